// SPDX-License-Identifier: MIT
// The desk's three records for the event: enrolment, weigh-in and classification.
#include "PanelClassificacaoCtrl.h"

#include "DebugLog.h"
#include "DorvelController.h"
#include "EventsLog.h"
#include "MessageDialogCreator.h"
#include "PlatformConfig.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerRequest.h"

using namespace Qt::StringLiterals;

namespace {

void showDialog(const QString &message, const QString &button = u"OK"_s)
{
    MessageDialogCreator::ShowMessageDialog(PlatformConfig::applicationName, message, button);
}

} // namespace

bool PanelClassificacaoCtrl::readyFor(DeskAction action, const QString &noAthleteMessage)
{
    if (!m_atleta || m_atleta->id.isEmpty()) {
        showDialog(noAthleteMessage);
        return false;
    }
    // With no option at all (the event list never came) there is nothing to name; a chosen
    // option, even the empty last one, goes to the server as it is.
    if (m_ddEvento->index() < 0) {
        showDialog(kNoEvent);
        return false;
    }
    if (m_ddModalidade->index() < 0) {
        showDialog(kNoModality);
        return false;
    }
    if (action == DeskAction::Classify && m_ddClassificacao->index() < 0) {
        showDialog(kNoClassification);
        return false;
    }
    // "até  kg" would go on record as a weigh-in, and the server takes it.
    if (action != DeskAction::Classify && m_peso->text().trimmed().isEmpty()) {
        showDialog(kNoWeight);
        return false;
    }
    return true;
}

void PanelClassificacaoCtrl::onButtonPesoOKClicked()
{
    if (readyFor(DeskAction::Weigh, kSelectToWeigh))
        sendDeskCommand(DeskAction::Weigh);
}

void PanelClassificacaoCtrl::onButtonClassificacaoClicked()
{
    if (readyFor(DeskAction::Classify, kSelectToClassify))
        sendDeskCommand(DeskAction::Classify);
}

void PanelClassificacaoCtrl::onButtonInscreverFiliadoClicked()
{
    // Enrolling nobody would only earn a refusal from the server; the desk says why at once.
    if (readyFor(DeskAction::Enrol, kSelectToEnrol))
        sendDeskCommand(DeskAction::Enrol);
}

void PanelClassificacaoCtrl::sendDeskCommand(DeskAction action)
{
    const ServerRequest request(lcEvents(), "no transport: the desk action is not sent");
    if (!request)
        return;
    DorvelController::CreateUserAcademia();
    const QString modality = optionIdentifier(m_ddModalidade->currentText());
    static const QString actions[]
        = {u"SET_PESO_FILIADO_EVENTO"_s, u"SET_CLASSIFICACAO_FILIADO_EVENTO"_s,
           u"SET_INSCREVER_FILIADO_EVENTO"_s};
    ServerRequest::startCommand(actions[int(action)]);
    ProtocalCommand::setCommand(u"EST_ID"_s, u"0"_s);
    ProtocalCommand::setCommand(u"EVENTO_ID"_s, optionIdentifier(m_ddEvento->currentText()));
    ProtocalCommand::setCommand(u"ATLETA_ID"_s, m_atleta->id);
    ProtocalCommand::setCommand(u"ARBITRO_ID"_s, DorvelController::userInfo->id);
    switch (action) {
    case DeskAction::Weigh:
        ProtocalCommand::setCommand(u"TIPO_ID"_s, modality);
        ProtocalCommand::setCommand(u"PESO"_s, weightText());
        break;
    case DeskAction::Classify:
        ProtocalCommand::setCommand(u"CLASSIFICACAO"_s,
                                    optionIdentifier(m_ddClassificacao->currentText()));
        ProtocalCommand::setCommand(u"TIPO_ID"_s, modality);
        break;
    case DeskAction::Enrol:
        ProtocalCommand::setCommand(u"CATEGORIA"_s, m_ddListaCategoria->currentText());
        ProtocalCommand::setCommand(u"TIPO_ID"_s, modality);
        ProtocalCommand::setCommand(u"PESO"_s, weightText());
        break;
    }
    const auto busy
        = action != DeskAction::Enrol ? ServerRequest::Busy::Shown : ServerRequest::Busy::No;
    request.get(
        ProtocalCommand::getCommand(true), this,
        [this, action](bool done) { onDeskReply(action, done); }, busy);
}

void PanelClassificacaoCtrl::onDeskReply(DeskAction action, bool done)
{
    if (!done) {
        showDialog(QueryStringParser::GetString(u"MSG_ERROR"_s));
        return;
    }
    const QString message = QueryStringParser::GetString(u"MSG_USER"_s);
    if (!message.isEmpty())
        showDialog(message, u"Ok"_s);
    // A weigh-in or classification is done with this athlete; the next one loads him again. His
    // card goes with him: the desk shows only the athlete it holds.
    if (action != DeskAction::Enrol) {
        m_atleta.reset();
        clearCard();
    }
}
