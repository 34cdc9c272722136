// SPDX-License-Identifier: MIT
#include "LoginLimits.h"

#include "ReplyBuilder.h"

using namespace Qt::StringLiterals;

namespace LoginLimits {

Attempt::Attempt(ActionContext &ctx, const QString &kind, const QString &login)
    : m_ctx(ctx)
    , m_keys {AbuseLimits::loginTextKey(kind, login)}
{
}

void Attempt::addLoginText(const QString &kind, const QString &login)
{
    m_keys << AbuseLimits::loginTextKey(kind, login);
}

void Attempt::addAccount(Principal principal, qint64 id)
{
    const QString key = AbuseLimits::accountKey(int(principal), id);
    if (!m_keys.contains(key))
        m_keys << key;
}

std::optional<QByteArray> Attempt::refusal()
{
    const qint64 waitMs
        = AbuseLimits::loginWait(m_ctx.services.limits, m_keys, m_ctx.request.peer, m_ctx.nowMs());
    if (waitMs <= 0)
        return std::nullopt;
    const qint64 seconds = (waitMs + 999) / 1000;
    return ReplyBuilder::fail(
        seconds == 1
            ? u"Muitas tentativas de login. Tente novamente em 1 segundo"_s
            : u"Muitas tentativas de login. Tente novamente em %1 segundos"_s.arg(seconds));
}

void Attempt::failed()
{
    AbuseLimits::loginFailed(m_ctx.services.limits, m_keys, m_ctx.request.peer, m_ctx.nowMs());
}

void Attempt::succeeded()
{
    AbuseLimits::loginSucceeded(m_ctx.services.limits, m_keys);
}

} // namespace LoginLimits
