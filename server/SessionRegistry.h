// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// Who a session speaks for once USER_LOGIN has bound it.
enum class Principal { None, Athlete, Academy };

struct SessionInfo
{
    Principal principal = Principal::None;
    qint64 principalId = 0;
    bool referee = false;
    qint64 musicEventId = 0;
};

// The handshake's sessions, in memory. Identifiers are kept only as keyed hashes, so a memory
// dump or a debugger shows none of them; idle sessions are dropped.
class SessionRegistry
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit SessionRegistry(std::chrono::seconds idleLimit, Clock clock = {});

    // A new pending session; returns the challenge text for HELLO, or nothing when the registry
    // is full.
    std::optional<QString> openChallenge();

    enum class AuthResult { Welcome, WrongAnswer, UnknownSession, AlreadyOpen };
    // Checks the CHALLENGER text. A wrong answer ends the pending session, so its challenge
    // cannot be guessed at again.
    AuthResult authenticate(const QString &answer);

    // The session, if it is open and not idle too long; counts as activity.
    std::optional<SessionInfo> find(const QString &sessionId);
    // Changes an open session; false when it is gone.
    bool update(const QString &sessionId, const std::function<void(SessionInfo &)> &change);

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
