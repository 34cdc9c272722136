// SPDX-License-Identifier: MIT
#include "PanelConhecimentoController.h"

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

using namespace Qt::StringLiterals;

PanelConhecimentoController::PanelConhecimentoController(QObject *parent)
    : PanelController(parent)
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonCapturarFoto->setText(u"Foto"_s);
    m_conhecimento->setText(u"O que a federação exige na sua faixa aparece aqui."_s);
    connect(m_buttonBack, &Button::clicked, this,
            &PanelConhecimentoController::onButtonBackClicked);
    connect(m_buttonCapturarFoto, &Button::clicked, this,
            &PanelConhecimentoController::onButtonCapturarFotoClicked);
}

void PanelConhecimentoController::onShown()
{
    DorvelController::CreateUserAcademia();
    const QString belt = DorvelController::userInfo->corFaixa;
    m_txFaixa->setText(belt.trimmed().isEmpty() ? u"Faixa"_s : u"Faixa "_s + belt.trimmed());

    const ServerRequest request(lcAthletes(), "no transport: belt knowledge not asked for");
    if (!request)
        return;
    // EST_ID names the federation's state; this app serves one.
    const QString query = ServerRequest::query(ProtocalCommand::CONHECIMENTO_FAIXA,
                                               {{u"FAI_ID"_s, belt}, {u"EST_ID"_s, u"1"_s}});
    request.get(query, this, [this](bool found) { onConhecimentoReply(found); });
}

void PanelConhecimentoController::onConhecimentoReply(bool found)
{
    if (found) {
        m_conhecimento->setText(QueryStringParser::GetString(u"TEXTO_FAIXA"_s));
        return;
    }
    MessageDialogCreator::ShowMessageDialog(
        AppInfo::appName,
        u"Não foi possivel encontrar informações sobre essa faixa,\n"_s
            + QueryStringParser::GetString(u"ERROR"_s) + u"."_s,
        u"Ok"_s);
}

void PanelConhecimentoController::onButtonBackClicked()
{
    showPanel(PanelType::PanelAtleta);
}

void PanelConhecimentoController::onButtonCapturarFotoClicked()
{
    showPanel(PanelType::PanelCapturePhoto);
}
