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
#include "ServerRequest.h"
#include "UserInfo.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelAtletaController::PanelAtletaController(QObject *parent)
    : PanelController(parent)
    , m_record(this)
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonSalvarAtleta->setText(u"Salvar"_s);
    m_buttonCapturarFoto->setText(u"Foto"_s);
    m_buttonConhecimentoFaixa->setText(u"Faixa"_s);
    m_buttonCampeonato->setText(u"Campeonatos"_s);
    m_buttonPayment->setText(u"Pagamentos"_s);
    m_buttonDetalhes->setText(u"Detalhes"_s);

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
    connect(m_buttonPayment, &Button::clicked, this,
            &PanelAtletaController::onButtonPaymentClicked);
    connect(m_buttonDetalhes, &Button::clicked, this,
            &PanelAtletaController::onButtonDetalhesClicked);
}

void PanelAtletaController::onShown()
{
    DorvelController::CreateUserAcademia();
    const UserInfo &user = *DorvelController::userInfo;
    // Every field from the record shown now, e-mail and phone included: left as typed, another
    // athlete logging in on this phone would see them and a save would write them into his record.
    m_record.showRecord(user);
    const QImage photo = AthleteRecordFields::photoOf(user);
    if (photo.isNull())
        m_record.fotoAtleta->clear();
    else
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
            .cpfInvalid = u"O CPF é obrigatório para salvar seu registro e deve ser válido."_s,
            .dtNasctoInvalid = u"O Data Nascimento é obrigatório para salvar seu registro e deve "
                               u"ser uma data válida (DD/MM/AAAA)."_s,
            .emailInvalid = u"O E-Mail é obrigatório para salvar seu registro e deve ter a forma "
                            u"nome@dominio.."_s,
            .celularInvalid = u"O Número do Celular é obrigatório para salvar seu registro e deve "
                              u"ter DDD e 9 dígitos.."_s,
        });
    if (!refusal.isNull()) {
        showMessage(refusal);
        return;
    }
    salavarsuario();
}

void PanelAtletaController::salavarsuario()
{
    const ServerRequest request(lcAthletes(), "no transport: athlete not saved");
    if (!request)
        return;
    const UserInfo &user = *DorvelController::userInfo;
    DebugLog::addSecret(user.senha);
    const QString query = ServerRequest::query(ProtocalCommand::USER_UPDATE,
                                               {{u"ATLETA_ID"_s, user.id},
                                                {u"CPF_NUMERO"_s, user.numeroCPF},
                                                {u"DT_NASCTO"_s, user.dtNascto},
                                                {u"NOME"_s, user.nomeCompleto},
                                                {u"E_MAIL"_s, user.email},
                                                {u"N_CELULAR"_s, user.foneNumber},
                                                {u"PESO"_s, user.peso},
                                                {u"SEXO"_s, user.sexo},
                                                {u"SENHA"_s, user.senha}});
    request.get(query, this, [this](bool saved) { onUpdateReply(saved); });
}

void PanelAtletaController::onUpdateReply(bool saved)
{
    if (saved)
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
