// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>
#include <QString>

// Every reply handler starts the same way: the reply is parsed into QueryStringParser and noted
// in the log, and the result says whether its STATUS contains "SUCCESS", the test most handlers
// make.
//
// The log holds personal data only at debug level, and masked there: at the default level a
// line names the action, the STATUS and the size; at debug level the pairs follow, with CPF,
// e-mail, phone, names, birth dates and photo bytes masked and long lists cut.
//
// A null response (no reply came at all) reads as a failure whose ERROR and MSG_ERROR say that
// the server could not be reached, so every failure dialog built from them says so too.
namespace ServerReply {

bool read(const QLoggingCategory &category, const QString &response);

// What the failure dialogs show when no reply came.
QString noReplyError(); // appended to a handler's own sentence, after ",\n"
QString noReplyMessage(); // shown alone

// The pairs of a reply as the debug log shows them.
QString forDebugLog(const QString &response);

// The action of the reply being delivered, set by the transport around the callback.
class ActionScope
{
public:
    explicit ActionScope(const QString &action);
    ~ActionScope();
    ActionScope(const ActionScope &) = delete;
    ActionScope &operator=(const ActionScope &) = delete;

private:
    QString m_previous;
};

} // namespace ServerReply
