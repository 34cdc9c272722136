// SPDX-License-Identifier: MIT
#pragma once

#include "SessionStore.h"

#include <QString>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// The handshake's sessions in one process's memory: the comparison point for the database
// store (`--sessions memory`), usable only by a single instance. Identifiers are kept only as
// keyed hashes, so a memory dump or a debugger shows none of them; idle sessions are dropped.
class SessionRegistry : public SessionStore
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit SessionRegistry(std::chrono::seconds idleLimit, Clock clock = {});

    // Nothing when the registry is full; `address` is not looked at.
    std::optional<QString> openChallenge(const QString &address = {}) override;
    AuthResult authenticate(const QString &answer) override;
    std::optional<SessionInfo> find(const QString &sessionId) override;
    bool update(const QString &sessionId,
                const std::function<void(SessionInfo &)> &change) override;
    void endOthers(Principal principal, qint64 principalId, const QString &keep) override;

    std::size_t size() const;

    static constexpr std::size_t kMaxSessions = 200'000;

private:
    struct Entry
    {
        QString expectedAnswer; // empty once the session is open
        bool open = false;
        std::chrono::steady_clock::time_point lastSeen;
        SessionInfo info;
    };

    std::string keyOf(const QString &sessionId) const;
    std::chrono::steady_clock::time_point now() const;
    void sweepLocked(std::chrono::steady_clock::time_point t);
    bool expiredLocked(const Entry &e, std::chrono::steady_clock::time_point t) const;

    std::chrono::seconds m_idleLimit;
    Clock m_clock;
    unsigned char m_hashKey[32];
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_sessions;
    std::chrono::steady_clock::time_point m_lastSweep;
};
