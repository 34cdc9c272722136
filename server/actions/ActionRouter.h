// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"
#include "HttpTypes.h"

#include <QHash>
#include <QString>

class AccessLog;

// Picks the handler for a request's ACTION, checks its session first when it needs one, and
// writes the access log line.
class ActionRouter
{
public:
    ActionRouter(Services &services, AccessLog *log = nullptr);

    enum class Access { Public, Session };
    void add(const QString &action, Access access, ActionHandler handler);

    HttpReply handle(const HttpRequest &request);

private:
    struct Route
    {
        Access access;
        ActionHandler handler;
    };
    Services &m_services;
    AccessLog *m_log;
    QHash<QString, Route> m_routes;
};
