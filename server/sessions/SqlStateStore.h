// SPDX-License-Identifier: MIT
#pragma once

#include "AbuseLimits.h"
#include "SessionStore.h"
#include "SqlStorage.h"

#include <QByteArray>

#include <chrono>
#include <mutex>

// Sessions, challenges and limit counters in the service's database, so that any instance can
// answer any request. Its connections (SqlConnections, one per thread) are its own, and they
// commit without waiting for the disk (losing the last second of sessions to a power cut is
// harmless, and it keeps a handshake flood from queueing on fsync).
class SqlStateStore : public SessionStore, public LimitStore
{
public:
    struct Limits
    {
        std::chrono::seconds idle {30 * 60};
        std::chrono::seconds pendingLifetime {60};
        int pendingPerAddress = 128;
    };

    SqlStateStore(const SqlStorage::Config &config, Limits limits, WallClock clock = {});
    ~SqlStateStore() override;

    // Reads the hashing key every instance shares, storing a new one on first start; `keyHex`
    // (64 hex digits) replaces it when given. False with `error` set when the database fails.
    bool open(const QString &keyHex, QString *error);

    // Runs `work` while no other instance does the same, under the migration lock.
    bool exclusively(const std::function<bool()> &work);

    std::optional<QString> openChallenge(const QString &address) override;
    AuthResult authenticate(const QString &answer) override;
    std::optional<SessionInfo> find(const QString &sessionId) override;
    bool update(const QString &sessionId,
                const std::function<void(SessionInfo &)> &change) override;
    void endOthers(Principal principal, qint64 principalId, const QString &keep) override;

    Hit hit(const QString &key, qint64 windowMs, qint64 nowMs) override;
    void lock(const QString &key, qint64 untilMs) override;
    qint64 lockedUntil(const QString &key) override;
    void clear(const QString &key) override;

    // The keyed hash of a text, as stored (hex).
    QString hashOf(const QString &text) const;

    // Idle time is written at most this often per session.
    static constexpr qint64 kTouchEveryMs = 60'000;

private:
    // One of the store's fixed statements, bound and run on this thread's connection.
    SqlConnections::Statement run(int statement, const QVariantList &binds);
    // The in-process writers' turn (see m_sqliteWrite); holds nothing on PostgreSQL.
    std::unique_lock<std::mutex> writeTurn();
    qint64 now() const { return wallNow(m_clock); }
    bool isSqlite() const { return m_db.isSqlite(); }

    SqlConnections m_db;
    Limits m_limits;
    WallClock m_clock;
    unsigned char m_key[32] = {};
    // SQLite lets one writer in at a time and makes the others poll with sleeps; within one
    // process they wait here instead, in order.
    std::mutex m_sqliteWrite;
};
