// SPDX-License-Identifier: MIT
#pragma once

#include "ProtocalCommand.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <functional>

class QObject;
class TarnServicesAPI;

// One request of a controller, sent through the transport. It finds the transport (and logs, at
// warning level in the caller's category, why nothing was sent when there is none), shows the
// busy sign when the caller asks for it and takes it down when the reply comes, reads the reply
// with ServerReply::read and hands the handler the result: true for a STATUS with "SUCCESS",
// with QueryStringParser holding the reply's pairs. What a reply means and every text shown for
// it stay with the handler.
//
// A reply is handed over only while `context` lives, as with the transport itself.
class ServerRequest
{
public:
    enum class Busy { No, Shown };
    using Handler = std::function<void(bool success)>;

    // `noTransport`, a literal, is the warning logged when there is no transport; null for the
    // requests that are quietly skipped then.
    ServerRequest(const QLoggingCategory &category, const char *noTransport);

    // False when there is no transport: nothing will be sent.
    explicit operator bool() const { return m_api != nullptr; }

    // A template of ProtocalCommand filled with the session's USER_ID and `values`.
    static QString query(const QString &tmpl, const ProtocalCommand::Values &values = {});
    // Starts a ProtocalCommand line with its ACTION and the session's SESSION_ID.
    static void startCommand(const QString &action);

    // False, sending nothing, without a transport.
    bool get(const QString &query, QObject *context, Handler handler, Busy busy = Busy::No) const;
    bool post(const QString &query, const QByteArray &body, const QString &contentType,
              QObject *context, Handler handler, Busy busy = Busy::No) const;

private:
    std::function<void(const QString &)> reader(Handler handler, Busy busy) const;

    const QLoggingCategory *m_category;
    TarnServicesAPI *m_api;
};
