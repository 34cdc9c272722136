// SPDX-License-Identifier: MIT
#pragma once

#include "AbuseLimits.h"
#include "HttpTypes.h"
#include "QueryParams.h"
#include "SessionStore.h"

#include <QByteArray>
#include <QString>

#include <optional>

class SmsSender;
class Storage;

// What every action handler may use; owned by main() and shared by all threads.
struct Services
{
    Storage &storage;
    SessionStore &sessions;
    LimitStore &limits;
    SmsSender *sms = nullptr; // none: SMS_REQUEST is refused
    WallClock clock = {}; // empty: the system clock
    // The keyed hash under which a text is stored (SMS numbers).
    std::function<QString(const QString &)> hashOf = {};

    qint64 nowMs() const { return wallNow(clock); }
};

struct ActionContext
{
    const HttpRequest &request;
    const QueryParams &params;
    Services &services;
    // The request's session identifier: SESSION_ID in the command form, USER_ID otherwise.
    QString sessionId;
    // Set for the actions that need an open session (the router has checked it).
    std::optional<SessionInfo> session;

    QString param(QStringView key) const { return params.value(key); }
    qint64 nowMs() const { return services.nowMs(); }
};

// A handler answers with the reply text; it reports failures in the text, never by throwing.
using ActionHandler = QByteArray (*)(ActionContext &);
