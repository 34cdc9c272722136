// SPDX-License-Identifier: MIT
#include "ServerRequest.h"

#include "PanelLoadingController.h"
#include "ServerReply.h"
#include "TarnServicesAPI.h"

using namespace Qt::StringLiterals;

ServerRequest::ServerRequest(const QLoggingCategory &category, const char *noTransport)
    : m_category(&category)
    , m_api(TarnServicesAPI::GetAPI())
{
    if (!m_api && noTransport)
        qCWarning(category) << noTransport;
}

QString ServerRequest::query(const QString &tmpl, const ProtocalCommand::Values &values)
{
    ProtocalCommand::Values all {{u"USER_ID"_s, TarnServicesAPI::sessionId}};
    all += values;
    return ProtocalCommand::fillTemplate(tmpl, all);
}

void ServerRequest::startCommand(const QString &action)
{
    ProtocalCommand::clearCommand();
    ProtocalCommand::setCommand(u"ACTION"_s, action);
    ProtocalCommand::setCommand(u"SESSION_ID"_s, TarnServicesAPI::sessionId);
}

std::function<void(const QString &)> ServerRequest::reader(Handler handler, Busy busy) const
{
    return [category = m_category, handler = std::move(handler), busy](const QString &response) {
        // Down before anything the handler shows, so a dialog never opens under the busy sign.
        if (busy == Busy::Shown)
            PanelLoadingController::Hide();
        const bool success = ServerReply::read(*category, response);
        if (handler)
            handler(success);
    };
}

bool ServerRequest::get(const QString &query, QObject *context, Handler handler, Busy busy) const
{
    if (!m_api)
        return false;
    if (busy == Busy::Shown)
        PanelLoadingController::Show();
    m_api->Get(query, reader(std::move(handler), busy), context);
    return true;
}

bool ServerRequest::post(const QString &query, const QByteArray &body, const QString &contentType,
                         QObject *context, Handler handler, Busy busy) const
{
    if (!m_api)
        return false;
    if (busy == Busy::Shown)
        PanelLoadingController::Show();
    m_api->Post(query, body, contentType, reader(std::move(handler), busy), context);
    return true;
}
