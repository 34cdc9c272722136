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
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonAtleta->setText(u"Frente"_s);

    connect(m_buttonBack, &Button::clicked, this,
            &PanelCartaoAtletaController::onButtonBackClicked);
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
