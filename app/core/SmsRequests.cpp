// SPDX-License-Identifier: MIT
#include "SmsRequests.h"

#include "CoreLog.h"
#include "DebugLog.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerReply.h"
#include "TarnServicesAPI.h"

using namespace Qt::StringLiterals;

namespace SmsRequests {

namespace {
bool readStatus(const QString &response)
{
    // The redaction masks the CODE and CONFIRMATION_CODE values.
    return ServerReply::read(lcCore(), response);
}
} // namespace

QString requestQuery(const QString &phoneNumber)
{
    return ProtocalCommand::fillTemplate(
        ProtocalCommand::SMS_REQUEST,
        {{u"USER_ID"_s, TarnServicesAPI::sessionId}, {u"PHONE_NUMBER"_s, phoneNumber}});
}

QString confirmationQuery(const QString &phoneNumber, const QString &confirmationCode)
{
    return ProtocalCommand::fillTemplate(ProtocalCommand::SMS_CONFIRMATION,
                                         {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                          {u"PHONE_NUMBER"_s, phoneNumber},
                                          {u"CONFIRMATION_CODE"_s, confirmationCode}});
}

RequestReply readRequestReply(const QString &response)
{
    RequestReply reply;
    reply.success = readStatus(response);
    if (reply.success) {
        reply.code = QueryStringParser::GetString(u"CODE"_s);
        reply.error = QString(u""_s);
    } else {
        reply.error = QueryStringParser::GetString(u"ERROR"_s);
    }
    return reply;
}

bool readConfirmationReply(const QString &response)
{
    return readStatus(response);
}

} // namespace SmsRequests
