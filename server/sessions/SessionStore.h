// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <optional>

// Who a session speaks for once USER_LOGIN has bound it.
enum class Principal { None, Athlete, Academy };

struct SessionInfo
{
    Principal principal = Principal::None;
    qint64 principalId = 0;
    bool referee = false;
    qint64 musicEventId = 0;
};

// The handshake's challenges and open sessions. Every method may be called from any thread.
class SessionStore
{
public:
    virtual ~SessionStore() = default;

    // A new pending session for a client at `address` (see clientAddressKey); the challenge
    // text for HELLO, or nothing when that address (or the store) holds too many.
    virtual std::optional<QString> openChallenge(const QString &address) = 0;

    enum class AuthResult { Welcome, WrongAnswer, UnknownSession, AlreadyOpen };
    // Checks the CHALLENGER text. A wrong answer ends the pending session, so its challenge
    // cannot be guessed at again.
    virtual AuthResult authenticate(const QString &answer) = 0;

    // The session, if it is open and not idle too long; counts as activity.
    virtual std::optional<SessionInfo> find(const QString &sessionId) = 0;
    // Changes an open session; false when it is gone.
    virtual bool update(const QString &sessionId, const std::function<void(SessionInfo &)> &change)
        = 0;
    // Ends every open session of that athlete or academy but `keep` (a password change).
    virtual void endOthers(Principal principal, qint64 principalId, const QString &keep) = 0;

protected:
    // A fresh challenge: the pending session's identifier, the answer AUTHENTICATION must bring
    // and the text HELLO sends.
    struct Challenge
    {
        QString sessionId;
        QString answer;
        QString text;
    };
    static Challenge newChallenge();
};
