// SPDX-License-Identifier: MIT
#include "PanelCartaoFrenteController.h"

#include "CardDesigns.h"
#include "CardPanels.h"
#include "Graduation.h"
#include "QRCodeCreator.h"
#include "UserInfo.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelCartaoFrenteController::PanelCartaoFrenteController(QObject *parent)
    : PanelController(parent)
    , corFaixa(CardDesigns::beltColours())
    , cartao(CardDesigns::backgrounds())
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonAtleta->setText(u"Verso"_s);

    imageQrCode = {Widgets::named(new RawImage(this), u"imageQrCode0"_s),
                   Widgets::named(new RawImage(this), u"imageQrCode1"_s)};
    m_panel4->setVisible(false);
    connect(m_buttonBack, &Button::clicked, this,
            &PanelCartaoFrenteController::onButtonBackClicked);
    connect(m_buttonAtleta, &Button::clicked, this,
            &PanelCartaoFrenteController::onButtonAtletaClicked);
}

int PanelCartaoFrenteController::backgroundIndex(int code)
{
    const int index = code <= 19 ? code - 13 : code - 14;
    return index >= 1 && index <= 15 ? index : 0;
}

void PanelCartaoFrenteController::showWhiteCard(int code)
{
    // Below 0 there is no grade: such a record is painted as an unreadable one, code 0.
    const int g = qMax(code, 0);
    const bool gub = g <= 10;
    const QColor belt = corFaixa.value(gub ? g : 0).toRgb();
    m_gradienteCorFaixa->setStartColor(belt);
    m_gradienteCorFaixa->setEndColor(g == 1 ? QColor(Qt::black) : belt);
    m_txtGub->setText(u"%1º"_s.arg(gub ? g : g - 10));
}

void PanelCartaoFrenteController::onShown()
{
    CardPanels::setFullBrightness(true);
    const UserInfo &user = CardPanels::currentUser();
    const int g = Graduation::code(user.grau);
    if (g <= 13) {
        m_cartaoBranca->setVisible(true);
        m_panel4->setVisible(false);
        showWhiteCard(g);
        m_txRegZentaBranca->setText(user.regZENTA);
        m_txNomeBranca->setText(user.nomeCompleto);
    } else {
        m_cartaoBranca->setVisible(false);
        m_panel4->setVisible(true);
        m_txRegZenta->setText(user.regZENTA);
        m_txNome->setText(user.nomeCompleto);
        m_cartaoResto->setImage(cartao.value(backgroundIndex(g)));
    }
    CardPanels::showAnnuityStatus(user, m_txStatusAnuidade);
    const QImage qr = QRCodeCreator::CreateQRCode(user.id);
    for (RawImage *view : imageQrCode)
        view->setImage(qr);
}

void PanelCartaoFrenteController::onHidden()
{
    CardPanels::setFullBrightness(false);
}

void PanelCartaoFrenteController::onButtonAtletaClicked()
{
    CardPanels::showPanel(PanelType::PanelCartaoAtleta);
}

void PanelCartaoFrenteController::onButtonBackClicked()
{
    CardPanels::showPanel(PanelType::PanelLogin);
}
