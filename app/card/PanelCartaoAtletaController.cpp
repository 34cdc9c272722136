// SPDX-License-Identifier: MIT
#include "PanelCartaoAtletaController.h"

#include "AthleteRecordFields.h"
#include "CardPanels.h"
#include "Graduation.h"
#include "QRCodeCreator.h"
#include "UserInfo.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelCartaoAtletaController::PanelCartaoAtletaController(QObject *parent)
    : PanelController(parent)
    , m_buttonBack(new Button(u"Voltar"_s, this))
    , m_buttonAtleta(new Button(u"Frente"_s, this))
    , m_ifRegZenta(Widgets::label(this, u"ifRegZenta"_s))
    , m_ifCpfNumero(Widgets::label(this, u"ifCpfNumero"_s))
    , m_ifDTNascto(Widgets::label(this, u"ifDTNascto"_s))
    , m_ifAnuidade(Widgets::label(this, u"ifAnuidade"_s))
    , m_txStatusAnuidade(Widgets::label(this, u"txStatusAnuidade"_s))
    , m_ifNome(Widgets::label(this, u"ifNome"_s))
    , m_ifGrau(Widgets::label(this, u"ifGrau"_s))
    , m_ifFaixa(Widgets::label(this, u"ifFaixa"_s))
    , m_ifAcademia(Widgets::label(this, u"ifAcademia"_s))
    , m_ifPeso(Widgets::label(this, u"ifPeso"_s))
    , m_ifSexo(Widgets::label(this, u"ifSexo"_s))
    , m_fotoAtleta(new ImageView(this))
    , m_imageQrCode(new RawImage(this))
{
    m_buttonBack->setObjectName(u"buttonBack"_s);
    m_buttonAtleta->setObjectName(u"buttonAtleta"_s);
    m_fotoAtleta->setObjectName(u"fotoAtleta"_s);
    m_imageQrCode->setObjectName(u"imageQrCode"_s);
    connect(m_buttonBack, &Button::clicked, this, &PanelCartaoAtletaController::onButtonBackClicked);
    connect(m_buttonAtleta, &Button::clicked, this,
            &PanelCartaoAtletaController::onButtonAtletaClicked);
}

void PanelCartaoAtletaController::onShown()
{
    CardPanels::setFullBrightness(true);
    const UserInfo &user = CardPanels::currentUser();
    m_ifRegZenta->setText(user.regZENTA);
    m_ifCpfNumero->setText(user.numeroCPF);
    m_ifDTNascto->setText(user.dtNascto);
    const QString annuity = AthleteRecordFields::annuityText(user.anuidade);
    if (!annuity.isNull())
        m_ifAnuidade->setText(annuity);
    m_ifAnuidade->setColor(CardPanels::annuityColor(user));
    CardPanels::showAnnuityStatus(user, m_txStatusAnuidade);
    m_ifNome->setText(user.nomeCompleto);
    m_ifGrau->setText(Graduation::cardText(Graduation::code(user.grau)));
    m_ifFaixa->setText(user.corFaixa);
    m_ifAcademia->setText(user.academia);
    m_ifPeso->setText(user.peso);
    m_ifSexo->setText(user.sexo == u"0"_s ? u"Masculino"_s : u"Feminino"_s);
    CardPanels::showPhoto(user, m_fotoAtleta);
    m_imageQrCode->setImage(QRCodeCreator::CreateQRCode(user.id));
}

void PanelCartaoAtletaController::onHidden()
{
    CardPanels::setFullBrightness(false);
}

void PanelCartaoAtletaController::onButtonAtletaClicked()
{
    CardPanels::showPanel(PanelType::PanelCartaoFrente);
}

void PanelCartaoAtletaController::onButtonBackClicked()
{
    CardPanels::showPanel(PanelType::PanelLogin);
}
