// SPDX-License-Identifier: MIT
#pragma once

#include "AbuseLimits.h"
#include "SessionStore.h"
#include "SqlStorage.h"

#include <QByteArray>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

// Sessions, challenges and limit counters in the service's database, so that any instance can
// answer any request. Each thread keeps its own connection with its statements prepared once;
// these connections commit without waiting for the disk (losing the last second of sessions
// to a power cut is harmless, and it keeps a handshake flood from queueing on fsync).
class SqlStateStore : public SessionStore, public LimitStore
{
public:
    struct Limits
    {
        std::chrono::seconds idle {30 * 60};
        std::chrono::seconds pendingLifetime {60};
        int pendingPerAddress = 128;
    };

    SqlStateStore(SqlStorage::Config config, Limits limits, WallClock clock = {});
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
    struct PerThread;
    PerThread &local();
    // Runs a prepared statement; logs and returns false on failure.
    bool run(QSqlQuery &q, std::initializer_list<QVariant> binds);
    qint64 now() const { return wallNow(m_clock); }
    bool isSqlite() const { return m_config.dialect == SqlSchema::Dialect::Sqlite; }

    SqlStorage::Config m_config;
    Limits m_limits;
    WallClock m_clock;
    unsigned char m_key[32] = {};
    quint64 m_instance;
    // SQLite lets one writer in at a time and makes the others poll with sleeps; within one
    // process they wait here instead, in order.
    std::mutex m_sqliteWrite;
    std::mutex m_threadsMutex;
    std::vector<std::shared_ptr<PerThread>> m_threads;
};
