// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Counters behind the abuse limits, shared by every instance. Keys are texts such as
// "login-addr:203.0.113.9"; a store keeps only their keyed hashes.
class LimitStore
{
public:
    struct Hit
    {
        int hits = 0; // in the current window, this one included
        qint64 lockedUntil = 0; // ms since the epoch; 0 when never locked
    };
    virtual ~LimitStore() = default;
    // Counts one event against `key` in a window of `windowMs` that starts at its first event.
    virtual Hit hit(const QString &key, qint64 windowMs, qint64 nowMs) = 0;
    virtual void lock(const QString &key, qint64 untilMs) = 0;
    virtual qint64 lockedUntil(const QString &key) = 0;
    virtual void clear(const QString &key) = 0;
};

// Wall-clock milliseconds; tests hand in their own.
using WallClock = std::function<qint64()>;
qint64 wallNow(const WallClock &clock);

namespace AbuseLimits {

// Failed logins: the first `freeFailures` in a window cost nothing; each further one locks the
// key for baseLockMs, doubling per failure up to maxLockMs.
struct LockPolicy
{
    int freeFailures;
    qint64 windowMs;
    qint64 baseLockMs;
    qint64 maxLockMs;
};
// Per account (and per login text): short locks, so a stranger cannot keep a member out long.
inline constexpr LockPolicy kLoginAccount {5, qint64(15) * 60'000, 1'000, 60'000};
// Per client address: many more tries, then locks that grow to a quarter of an hour.
inline constexpr LockPolicy kLoginAddress {20, qint64(60) * 60'000, 1'000, qint64(15) * 60'000};

// The login keys of a login text for TIPO `kind` (and of the account, once it is known).
QString loginTextKey(const QString &kind, const QString &login);
QString accountKey(int principal, qint64 id);
QString addressKey(const QString &address);

// Milliseconds until every one of `accountKeys` and the address may try again; 0: now.
qint64 loginWait(LimitStore &store, const QStringList &accountKeys, const QString &address,
                 qint64 nowMs);
void loginFailed(LimitStore &store, const QStringList &accountKeys, const QString &address,
                 qint64 nowMs);
// A right password clears the account's counters; the address keeps its own, so one known
// password does not buy more guesses at other accounts.
void loginSucceeded(LimitStore &store, const QStringList &accountKeys);

// SMS requests per hour and per day, in fixed windows.
inline constexpr int kSmsPerSessionPerHour = 3;
inline constexpr int kSmsPerAddressPerHour = 10;
inline constexpr int kSmsPerNumberPerDay = 5;
// Counts the request; false when any of the three is over its limit.
bool takeSms(LimitStore &store, const QString &sessionId, const QString &address,
             const QString &numberDigits, qint64 nowMs);

} // namespace AbuseLimits
