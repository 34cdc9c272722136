// SPDX-License-Identifier: MIT
#include "PanelAtletaController.h"

#include "AppInfo.h"
#include "AthletesLog.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerReply.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelAtletaController::PanelAtletaController(QObject *parent)
    : PanelController(parent)
    , m_buttonBack(Widgets::button(this, u"buttonBack"_s, u"Voltar"_s))
    , m_buttonSalvarAtleta(Widgets::button(this, u"buttonSalvarAtleta"_s, u"Salvar"_s))
    , m_buttonCapturarFoto(Widgets::button(this, u"buttonCapturarFoto"_s, u"Foto"_s))
    , m_buttonConhecimentoFaixa(Widgets::button(this, u"buttonConhecimentoFaixa"_s, u"Faixa"_s))
    , m_buttonCampeonato(Widgets::button(this, u"buttonCampeonato"_s, u"Campeonatos"_s))
    , m_buttonPayment(Widgets::button(this, u"buttonPayment"_s, u"Pagamentos"_s))
    , m_buttonDetalhes(Widgets::button(this, u"buttonDetalhes"_s, u"Detalhes"_s))
    , m_record(this)
{
    m_record.ifEMail->setPlaceholder(u"seu@email.com"_s);
    // Not read by this panel, but open like the other fields the athlete may correct.
    m_record.ifSenha->setInteractable(true);

    connect(m_buttonBack, &Button::clicked, this, &PanelAtletaController::onButtonBackClicked);
    connect(m_buttonSalvarAtleta, &Button::clicked, this,
            &PanelAtletaController::onButtonSalvarAtletaClicked);
    connect(m_buttonCapturarFoto, &Button::clicked, this,
            &PanelAtletaController::onButtonCapturarFotoClicked);
    connect(m_buttonConhecimentoFaixa, &Button::clicked, this,
            &PanelAtletaController::onButtonConhecimentoFaixaClicked);
    connect(m_buttonCampeonato, &Button::clicked, this,
            &PanelAtletaController::onButtonCampeonatoClicked);
    connect(m_buttonPayment, &Button::clicked, this, &PanelAtletaController::onButtonPaymentClicked);
    connect(m_buttonDetalhes, &Button::clicked, this, &PanelAtletaController::onButtonDetalhesClicked);
}

void PanelAtletaController::onShown()
{
    DorvelController::CreateUserAcademia();
    const UserInfo &user = *DorvelController::userInfo;
    m_record.showCommon(user);
    // E-mail, phone, waiting period and password are not filled: they keep what was typed.
    // A short annuity, a missing photo or one that does not decode leave the field as it was.
    const QString annuity = AthleteRecordFields::annuityText(user.anuidade);
    if (!annuity.isNull())
        m_record.ifAnuidade->setText(annuity);
    const QImage photo = AthleteRecordFields::photoOf(user);
    if (!photo.isNull())
        m_record.fotoAtleta->setImage(photo);
}

void PanelAtletaController::onButtonSalvarAtletaClicked()
{
    DorvelController::CreateUserAcademia();
    // The full stops differ on purpose, one for the first two and two for the rest: these are
    // the texts athletes know.
    const QString refusal = m_record.writeChecked(
        *DorvelController::userInfo,
        {
            .cpf = u"O CPF é obrigatório para salvar seu registro."_s,
            .dtNascto = u"O Data Nascimento é obrigatório para salvar seu registro."_s,
            .nome = u"O Nome é obrigatório para salvar seu registro.."_s,
            .email = u"O E-Mail é obrigatório para salvar seu registro.."_s,
            .celular = u"O Número do Celular é obrigatório para salvar seu registro.."_s,
            .peso = u"O Peso é obrigatório para salvar seu registro.."_s,
        });
    if (!refusal.isNull()) {
        showMessage(refusal);
        return;
    }
    salavarsuario();
}

void PanelAtletaController::salavarsuario()
{
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api) {
        qCWarning(lcAthletes) << "no transport: athlete not saved";
        return;
    }
    const UserInfo &user = *DorvelController::userInfo;
    DebugLog::addSecret(user.senha);
    const QString query = ProtocalCommand::fillTemplate(
        ProtocalCommand::USER_UPDATE, {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                       {u"ATLETA_ID"_s, user.id},
                                       {u"CPF_NUMERO"_s, user.numeroCPF},
                                       {u"DT_NASCTO"_s, user.dtNascto},
                                       {u"NOME"_s, user.nomeCompleto},
                                       {u"E_MAIL"_s, user.email},
                                       {u"N_CELULAR"_s, user.foneNumber},
                                       {u"PESO"_s, user.peso},
                                       {u"SEXO"_s, user.sexo},
                                       {u"SENHA"_s, user.senha}});
    api->Get(query, [this](const QString &response) { onUpdateReply(response); }, this);
}

void PanelAtletaController::onUpdateReply(const QString &response)
{
    if (ServerReply::read(lcAthletes(), response))
        showMessage(u"Dados gravados com sucesso no sistema."_s);
    else
        showMessage(u"Não foi possivel gravar as informações no sistema,\n"_s
                    + QueryStringParser::GetString(u"ERROR"_s) + u"."_s);
}

void PanelAtletaController::onButtonCampeonatoClicked()
{
    DorvelController::CreateUserAcademia();
    if (DorvelController::userInfo->tipoAtleta.toUpper() == u"ARBITRO"_s)
        showPanel(PanelType::PanelClassificacao);
    else
        showMessage(u"Esta função é exclusiva para Arbitros."_s);
}

void PanelAtletaController::onButtonBackClicked()
{
    showPanel(PanelType::PanelLogin);
}

void PanelAtletaController::onButtonPaymentClicked()
{
    showPanel(PanelType::PanelPagamentoAtletas);
}

void PanelAtletaController::onButtonCapturarFotoClicked()
{
    showPanel(PanelType::PanelCapturePhoto);
}

void PanelAtletaController::onButtonConhecimentoFaixaClicked()
{
    showPanel(PanelType::PanelConhecimentoGub);
}

void PanelAtletaController::onButtonDetalhesClicked()
{
    showPanel(PanelType::PanelSubMenuAtleta);
}
