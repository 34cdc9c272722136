// SPDX-License-Identifier: MIT
#include "TarnServicesMobileAPI.h"

#include "AppConfig.h"
#include "AppInfo.h"
#include "CoreLog.h"
#include "Handshake.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServiceNotices.h"
#include "SmsRequests.h"
#include "TarnServicesAPI.h"

using namespace Qt::StringLiterals;

CurrentInstance<TarnServicesMobileAPI> TarnServicesMobileAPI::Instance;
QString TarnServicesMobileAPI::urlFirstServer;

TarnServicesMobileAPI::TarnServicesMobileAPI(QObject *parent)
    : Behaviour(parent)
{
    Instance.add(this);
}

TarnServicesMobileAPI::~TarnServicesMobileAPI()
{
    Instance.remove(this);
}

void TarnServicesMobileAPI::GetApplicationAddress()
{
    urlFirstServer = AppConfig::current().endpoint;
    if (!sessionOpened)
        SendHello();
}

void TarnServicesMobileAPI::OpenSessionOpenSession()
{
    if (!sessionOpened)
        SendHello();
}

void TarnServicesMobileAPI::SendHello()
{
    const QString query = ProtocalCommand::fillTemplate(ProtocalCommand::HELLO,
                                                        {{u"GAME_ID"_s, AppInfo::appNameID}});
    if (auto *api = TarnServicesAPI::GetAPI())
        api->Get(
            query, [this](const QString &r) { OnSendHello(r); }, this);
}

void TarnServicesMobileAPI::OnSendHello(const QString &response)
{
    if (response.isNull()) {
        // Without a session nothing works, and the menu would only stay empty: say why and
        // offer to start over.
        qCInfo(lcCore) << "HELLO got no reply; the service is unreachable";
        if (ServiceNotices::serviceUnreachable)
            ServiceNotices::serviceUnreachable();
        return;
    }
    QueryStringParser::Init(response.trimmed());
    if (QueryStringParser::GetString(u"STATUS"_s) != u"SUCCESS")
        return;
    const QString message = QueryStringParser::GetString(u"MESSAGE"_s);
    if (!Handshake::parseChallenge(message).valid) {
        qCInfo(lcCore) << "HELLO reply without a usable challenge; session stays closed";
        return;
    }
    Challenge(TarnServicesAPI::ResponseAuthentication(message));
}

void TarnServicesMobileAPI::Challenge(const QString &challenger)
{
    const QString query = ProtocalCommand::fillTemplate(ProtocalCommand::CHALLENGER,
                                                        {{u"CHALLENGER"_s, challenger}});
    if (auto *api = TarnServicesAPI::GetAPI())
        api->Get(
            query, [this](const QString &r) { OnChallenge(r); }, this);
}

void TarnServicesMobileAPI::OnChallenge(const QString &response)
{
    QueryStringParser::Init(response.isNull() ? QString(u""_s) : response.trimmed());
    if (QueryStringParser::GetString(u"STATUS"_s) != u"SUCCESS")
        return;
    if (QueryStringParser::GetString(u"MESSAGE"_s) == u"WELCOME") {
        sessionOpened = true;
        qCInfo(lcCore).noquote() << u"===========Session Opened==========="_s;
        Q_EMIT sessionOpenedChanged(true);
        return;
    }
    qCInfo(lcCore) << "the server did not welcome the handshake";
    if (ServiceNotices::sessionRefused)
        ServiceNotices::sessionRefused(QueryStringParser::GetString(u"ERROR"_s));
}

void TarnServicesMobileAPI::SendSMSConfirmation(const QString &phoneNumber,
                                                OnSendSMSConfirmation callback)
{
    const QString query = SmsRequests::requestQuery(phoneNumber);
    onSendSMSConfirmation = std::move(callback);
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api) {
        qCWarning(lcCore) << "no transport: SMS not requested";
        return;
    }
    api->Get(
        query,
        [this](const QString &response) {
            const SmsRequests::RequestReply reply = SmsRequests::readRequestReply(response);
            // A copy: the callback may send the next request, which replaces the member.
            if (const OnSendSMSConfirmation latest = onSendSMSConfirmation)
                latest(reply.success, reply.success ? reply.code : reply.error);
        },
        this);
}

void TarnServicesMobileAPI::SendSMSConfirmationCode(const QString &phoneNumber,
                                                    const QString &confirmationCode,
                                                    OnSendSMSConfirmationCode callback)
{
    const QString query = SmsRequests::confirmationQuery(phoneNumber, confirmationCode);
    onSendSMSConfirmationCode = std::move(callback);
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api) {
        qCWarning(lcCore) << "no transport: SMS code not sent";
        return;
    }
    api->Get(
        query,
        [this](const QString &response) {
            const bool success = SmsRequests::readConfirmationReply(response);
            if (const OnSendSMSConfirmationCode latest = onSendSMSConfirmationCode)
                latest(success);
        },
        this);
}
