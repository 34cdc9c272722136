// SPDX-License-Identifier: MIT
#include "ServerReply.h"

#include "DebugLog.h"
#include "QueryStringParser.h"

using namespace Qt::StringLiterals;

namespace ServerReply {

bool read(const QLoggingCategory &category, const QString &response)
{
    qCInfo(category).noquote() << u"Response: "_s + DebugLog::redact(response);
    QueryStringParser::Init(response);
    return QueryStringParser::GetString(u"STATUS"_s).contains(u"SUCCESS"_s);
}

} // namespace ServerReply
