// SPDX-License-Identifier: MIT
#include "SessionRegistry.h"

#include <sodium.h>

using namespace std::chrono_literals;

namespace {
// A challenge not answered within this time is forgotten.
constexpr auto kPendingLimit = 120s;
constexpr auto kSweepEvery = 30s;
} // namespace

SessionRegistry::SessionRegistry(std::chrono::seconds idleLimit, Clock clock)
    : m_idleLimit(idleLimit)
    , m_clock(std::move(clock))
{
    randombytes_buf(m_hashKey, sizeof m_hashKey);
    m_lastSweep = now();
}

std::chrono::steady_clock::time_point SessionRegistry::now() const
{
    return m_clock ? m_clock() : std::chrono::steady_clock::now();
}

std::string SessionRegistry::keyOf(const QString &sessionId) const
{
    const QByteArray id = sessionId.toUtf8();
    unsigned char out[16];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(id.constData()),
                       static_cast<unsigned long long>(id.size()), m_hashKey, sizeof m_hashKey);
    return std::string(reinterpret_cast<const char *>(out), sizeof out);
}

bool SessionRegistry::expiredLocked(const Entry &e, std::chrono::steady_clock::time_point t) const
{
    return t - e.lastSeen
        > (e.open ? std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_idleLimit)
                  : std::chrono::duration_cast<std::chrono::steady_clock::duration>(kPendingLimit));
}

void SessionRegistry::sweepLocked(std::chrono::steady_clock::time_point t)
{
    if (t - m_lastSweep < kSweepEvery && m_sessions.size() < kMaxSessions)
        return;
    m_lastSweep = t;
    std::erase_if(m_sessions, [&](const auto &kv) { return expiredLocked(kv.second, t); });
}

std::optional<QString> SessionRegistry::openChallenge(const QString &)
{
    Challenge c = newChallenge();
    Entry e;
    e.expectedAnswer = std::move(c.answer);
    const auto t = now();
    e.lastSeen = t;
    {
        std::lock_guard lock(m_mutex);
        sweepLocked(t);
        if (m_sessions.size() >= kMaxSessions)
            return std::nullopt;
        m_sessions.insert_or_assign(keyOf(c.sessionId), std::move(e));
    }
    return c.text;
}

SessionRegistry::AuthResult SessionRegistry::authenticate(const QString &answer)
{
    // The app answers "Hello, Who I m : WORD - ID"; the identifier follows the first "-".
    const qsizetype dash = answer.indexOf(u'-');
    if (dash < 0)
        return AuthResult::UnknownSession;
    const QString sessionId = answer.mid(dash + 1).trimmed();
    const auto t = now();
    std::lock_guard lock(m_mutex);
    auto it = m_sessions.find(keyOf(sessionId));
    if (it == m_sessions.end() || expiredLocked(it->second, t)) {
        if (it != m_sessions.end())
            m_sessions.erase(it);
        return AuthResult::UnknownSession;
    }
    Entry &e = it->second;
    if (e.open)
        return AuthResult::AlreadyOpen;
    const QByteArray want = e.expectedAnswer.toUtf8();
    const QByteArray got = answer.toUtf8();
    if (want.size() != got.size()
        || sodium_memcmp(want.constData(), got.constData(), want.size()) != 0) {
        m_sessions.erase(it);
        return AuthResult::WrongAnswer;
    }
    e.open = true;
    e.expectedAnswer.clear();
    e.lastSeen = t;
    return AuthResult::Welcome;
}

std::optional<SessionInfo> SessionRegistry::find(const QString &sessionId)
{
    if (sessionId.isEmpty())
        return std::nullopt;
    const auto t = now();
    std::lock_guard lock(m_mutex);
    auto it = m_sessions.find(keyOf(sessionId));
    if (it == m_sessions.end())
        return std::nullopt;
    if (expiredLocked(it->second, t)) {
        m_sessions.erase(it);
        return std::nullopt;
    }
    if (!it->second.open)
        return std::nullopt;
    it->second.lastSeen = t;
    return it->second.info;
}

bool SessionRegistry::update(const QString &sessionId,
                             const std::function<void(SessionInfo &)> &change)
{
    const auto t = now();
    std::lock_guard lock(m_mutex);
    auto it = m_sessions.find(keyOf(sessionId));
    if (it == m_sessions.end() || !it->second.open || expiredLocked(it->second, t))
        return false;
    change(it->second.info);
    it->second.lastSeen = t;
    return true;
}

void SessionRegistry::endOthers(Principal principal, qint64 principalId, const QString &keep)
{
    const std::string kept = keyOf(keep);
    std::lock_guard lock(m_mutex);
    std::erase_if(m_sessions, [&](const auto &kv) {
        return kv.second.open && kv.second.info.principal == principal
            && kv.second.info.principalId == principalId && kv.first != kept;
    });
}

std::size_t SessionRegistry::size() const
{
    std::lock_guard lock(m_mutex);
    return m_sessions.size();
}
