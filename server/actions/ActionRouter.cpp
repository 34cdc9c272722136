// SPDX-License-Identifier: MIT
#include "ActionRouter.h"

#include "AccessLog.h"
#include "ReplyBuilder.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace {

const char *kindOf(const std::optional<SessionInfo> &s)
{
    if (!s)
        return "none";
    switch (s->principal) {
    case Principal::Athlete:
        return s->referee ? "referee" : "athlete";
    case Principal::Academy:
        return "academy";
    case Principal::None:
        break;
    }
    return "open";
}

QByteArray statusOf(const QByteArray &reply)
{
    if (!reply.startsWith("STATUS="))
        return "-";
    const qsizetype end = reply.indexOf('&');
    return reply.mid(7, end < 0 ? -1 : end - 7);
}

} // namespace

ActionRouter::ActionRouter(Services &services, AccessLog *log)
    : m_services(services)
    , m_log(log)
{
}

void ActionRouter::add(const QString &action, Access access, ActionHandler handler)
{
    m_routes.insert(action, {access, handler});
}

HttpReply ActionRouter::handle(const HttpRequest &request)
{
    QElapsedTimer timer;
    timer.start();
    const QueryParams params = QueryParams::parse(request.query);
    const QString action = params.value(u"ACTION");
    ActionContext ctx {request, params, m_services, {}, {}};
    ctx.sessionId
        = params.contains(u"SESSION_ID") ? params.value(u"SESSION_ID") : params.value(u"USER_ID");

    HttpReply reply;
    const auto route = m_routes.constFind(action);
    QByteArray logAction = "UNKNOWN"; // a name we do not know could be anything the client sent
    if (action.isEmpty()) {
        reply.body = ReplyBuilder::fail(u"Requisição sem ação"_s);
    } else if (route == m_routes.constEnd()) {
        reply.body = ReplyBuilder::fail(u"Ação desconhecida"_s);
    } else {
        logAction = action.toLatin1();
        if (route->access == Access::Session) {
            ctx.session = m_services.sessions.find(ctx.sessionId);
            if (!ctx.session)
                reply.body = ReplyBuilder::notAuthenticated();
        }
        if (reply.body.isEmpty())
            reply.body = route->handler(ctx);
    }
    if (m_log)
        m_log->write(logAction, kindOf(ctx.session), statusOf(reply.body),
                     timer.nsecsElapsed() / 1000);
    return reply;
}
