// SPDX-License-Identifier: MIT
#include "PanelAcademiaController.h"

#include "AcademiaInfo.h"
#include "AcademyLog.h"
#include "AthleteRecords.h"
#include "CpfCnpjNumber.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "InputFieldMaskTelefone.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerRequest.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelAcademiaController::PanelAcademiaController(QObject *parent)
    : PanelController(parent)
    , m_maskCelPhone(new InputFieldMaskTelefone(m_ifCelPhone))
{
    m_buttonSalvarAcademia->setText(u"Salvar dados"_s);
    m_buttonAlunos->setText(u"Atletas"_s);
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonPayment->setText(u"Pagamentos"_s);
    m_buttonReceimentos->setText(u"Recebimentos"_s);
    m_ifId->setInteractable(false);
    m_ifNomeFantasia->setPlaceholder(u"Nome da academia"_s);
    m_ifCpfCnpjNumero->setPlaceholder(u"CPF ou CNPJ"_s);
    m_ifAnuidade->setInteractable(false);
    m_ifAcademia->setInteractable(false);
    m_ifEMail->setPlaceholder(u"email@exemplo.com"_s);
    m_ifCelPhone->setPlaceholder(u"DDD e número"_s);
    m_ifTipoAcademia->setInteractable(false);
    m_ifWebSite->setInteractable(false);
    m_ifLatidute->setInteractable(false);
    m_ifLongitude->setInteractable(false);

    using C = PanelAcademiaController;
    connect(m_buttonSalvarAcademia, &Button::clicked, this, &C::onButtonSalvarAcademiaClicked);
    connect(m_buttonAlunos, &Button::clicked, this, &C::onButtonAlunosClicked);
    connect(m_buttonBack, &Button::clicked, this, &C::onButtonBackClicked);
    connect(m_buttonPayment, &Button::clicked, this, &C::onButtonPaymentClicked);
    connect(m_buttonReceimentos, &Button::clicked, this, &C::onButtonReceimentos);
}

InputFieldMaskTelefone *PanelAcademiaController::maskCelPhone() const
{
    return m_maskCelPhone;
}

void PanelAcademiaController::onShown()
{
    DorvelController::CreateUserAcademia();
    const AcademiaInfo &a = *DorvelController::academiaInfo;
    m_ifId->setText(a.id);
    m_ifNomeFantasia->setText(a.nomeFantasia);
    m_ifCpfCnpjNumero->setText(a.cpfCnpjNumero);
    m_ifAnuidade->setText(a.ultimaAnuidade);
    m_ifAcademia->setText(a.academiaVinculada);
    m_ifEMail->setText(a.eMail);
    m_maskCelPhone->showStored(a.telefone);
    m_ifTipoAcademia->setText(a.tipoAcademia);
    m_ifWebSite->setText(a.webSite);
    m_ifLatidute->setText(a.latitude);
    m_ifLongitude->setText(a.longitude);
}

void PanelAcademiaController::onButtonSalvarAcademiaClicked()
{
    DorvelController::CreateUserAcademia();
    AcademiaInfo &a = *DorvelController::academiaInfo;
    struct Step
    {
        InputField *field;
        QString AcademiaInfo::*member;
        QString message;
    };
    const Step steps[] = {
        {m_ifCpfCnpjNumero, &AcademiaInfo::cpfCnpjNumero,
         u"O CPF é obrigatório para salvar seu registro.."_s},
        {m_ifNomeFantasia, &AcademiaInfo::nomeFantasia,
         u"O Nome é obrigatório para salvar seu registro.."_s},
        {m_ifEMail, &AcademiaInfo::eMail, u"O E-Mail é obrigatório para salvar seu registro.."_s},
        {m_ifCelPhone, &AcademiaInfo::telefone,
         u"O Número do Celular é obrigatório para salvar seu registro.."_s},
    };
    for (const Step &step : steps) {
        const QString value = step.field->text().trimmed();
        if (value.isEmpty()) {
            showMessage(step.message);
            return;
        }
        // Failing check digits are a typing mistake; saved, they would stand as the academy's
        // number on record.
        if (step.member == &AcademiaInfo::cpfCnpjNumero && !CpfCnpjNumber::isValid(value)) {
            showMessage(u"O CPF é obrigatório para salvar seu registro e deve ser um CPF ou CNPJ "
                        u"válido.."_s);
            return;
        }
        a.*step.member = value;
    }
    salvarAcademia();
}

void PanelAcademiaController::salvarAcademia()
{
    const ServerRequest request(lcAcademy(), "no transport: academy not saved");
    if (!request)
        return;
    const AcademiaInfo &a = *DorvelController::academiaInfo;
    const QString query = ServerRequest::query(ProtocalCommand::ACADEMIA_UPDATE,
                                               {{u"ACADEMIA_ID"_s, a.id},
                                                {u"CPF_NUMERO"_s, a.cpfCnpjNumero},
                                                {u"NOME_FANTASIA"_s, a.nomeFantasia},
                                                {u"E_MAIL"_s, a.eMail},
                                                {u"N_CELULAR"_s, a.telefone},
                                                {u"WEB_SITE"_s, a.webSite},
                                                {u"LATITUDE"_s, a.latitude},
                                                {u"LONGITUDE"_s, a.longitude}});
    request.get(
        query, this, [this](bool saved) { onUpdateReply(saved); }, ServerRequest::Busy::Shown);
}

void PanelAcademiaController::onUpdateReply(bool saved)
{
    if (saved)
        showMessage(u"Dados gravados com sucesso no sistema."_s);
    else
        showMessage(u"Não foi possivel gravar as informações no sistema,\n"_s
                    + QueryStringParser::GetString(u"ERROR"_s) + u"."_s);
}

void PanelAcademiaController::onButtonAlunosClicked()
{
    AthleteRecords::open(AthleteRecords::PRIMEIRO, u"0"_s, this);
}

void PanelAcademiaController::onButtonBackClicked()
{
    showPanel(PanelType::PanelLogin);
}

void PanelAcademiaController::onButtonPaymentClicked()
{
    showPanel(PanelType::PanelPagamentoAcademia);
}

void PanelAcademiaController::onButtonReceimentos()
{
    showPanel(PanelType::PanelListaAlunosPagaram);
}
