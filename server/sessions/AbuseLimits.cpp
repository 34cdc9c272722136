// SPDX-License-Identifier: MIT
#include "AbuseLimits.h"

#include "RecordForms.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

qint64 wallNow(const WallClock &clock)
{
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

namespace AbuseLimits {
namespace {

qint64 lockLength(const LockPolicy &p, int hits)
{
    const int over = hits - p.freeFailures;
    if (over <= 0)
        return 0;
    const int doublings = std::min(over - 1, 30);
    return std::min(p.maxLockMs, p.baseLockMs << doublings);
}

void fail(LimitStore &store, const QString &key, const LockPolicy &p, qint64 nowMs)
{
    const LimitStore::Hit h = store.hit(key, p.windowMs, nowMs);
    if (const qint64 length = lockLength(p, h.hits))
        store.lock(key, std::max(h.lockedUntil, nowMs + length));
}

} // namespace

QString loginTextKey(const QString &kind, const QString &login)
{
    // "123.456.789-09" and "12345678909" are one login, read as the storage reads a CPF or
    // CNPJ login; so are "zq1005" and "ZQ1005".
    const QString t = login.trimmed();
    const QString digits = RecordForms::identityDigits(t);
    return u"login-text:"_s + kind + u':' + (digits.isNull() ? t.toUpper() : digits);
}

QString accountKey(int principal, qint64 id)
{
    return u"login-account:%1:%2"_s.arg(principal).arg(id);
}

QString addressKey(const QString &address)
{
    return u"login-addr:"_s + address;
}

qint64 loginWait(LimitStore &store, const QStringList &accountKeys, const QString &address,
                 qint64 nowMs)
{
    qint64 until = store.lockedUntil(addressKey(address));
    for (const QString &k : accountKeys)
        until = std::max(until, store.lockedUntil(k));
    return std::max<qint64>(0, until - nowMs);
}

void loginFailed(LimitStore &store, const QStringList &accountKeys, const QString &address,
                 qint64 nowMs)
{
    fail(store, addressKey(address), kLoginAddress, nowMs);
    for (const QString &k : accountKeys)
        fail(store, k, kLoginAccount, nowMs);
}

void loginSucceeded(LimitStore &store, const QStringList &accountKeys)
{
    for (const QString &k : accountKeys)
        store.clear(k);
}

bool takeSms(LimitStore &store, const QString &sessionId, const QString &address,
             const QString &numberDigits, qint64 nowMs)
{
    constexpr qint64 kHour = qint64(60) * 60'000;
    const bool session
        = store.hit(u"sms-session:"_s + sessionId, kHour, nowMs).hits <= kSmsPerSessionPerHour;
    const bool addr
        = store.hit(u"sms-addr:"_s + address, kHour, nowMs).hits <= kSmsPerAddressPerHour;
    const bool number
        = store.hit(u"sms-number:"_s + numberDigits, 24 * kHour, nowMs).hits <= kSmsPerNumberPerDay;
    return session && addr && number;
}

} // namespace AbuseLimits
