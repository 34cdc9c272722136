// SPDX-License-Identifier: MIT
#include "SqlStateStore.h"

#include "ServerLog.h"

#include <QLockFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <sodium.h>
#include <sqlite3.h>

#include <atomic>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

std::atomic<quint64> g_nextInstance {1};

// Each statement is prepared once per thread and reused.
enum Statement {
    ChallengeCount,
    ChallengeInsert,
    ChallengePurge,
    ChallengeTake,
    SessionInsert,
    SessionFind,
    SessionTouch,
    SessionUpdate,
    SessionDelete,
    SessionPurge,
    SessionEndOthers,
    CounterHit,
    CounterLock,
    CounterRead,
    CounterClear,
    CounterPurge,
    StatementCount
};

// Expired rows go a few at a time with the writes that add rows, through the expiry indexes,
// so no request ever sweeps a whole table.
constexpr int kPurgeBatch = 8;

const char *const kSql[StatementCount] = {
    "SELECT COUNT(*) FROM pending_challenge WHERE addr_hash = ? AND expires_ms > ?",
    // Counted again in the insert, so concurrent HELLOs cannot overshoot the bound together.
    "INSERT INTO pending_challenge (id_hash, addr_hash, answer_hash, expires_ms) SELECT ?, ?, ?, ?"
    " WHERE (SELECT COUNT(*) FROM pending_challenge WHERE addr_hash = ? AND expires_ms > ?) < ?",
    "DELETE FROM pending_challenge WHERE id_hash IN"
    " (SELECT id_hash FROM pending_challenge WHERE expires_ms <= ? LIMIT 8)",
    // Taking the row answers the challenge at most once, whichever instance gets the answer.
    "DELETE FROM pending_challenge WHERE id_hash = ? RETURNING answer_hash, expires_ms",
    "INSERT INTO open_session (id_hash, last_seen_ms) VALUES (?, ?)",
    "SELECT principal, principal_id, referee, music_event_id, last_seen_ms FROM open_session"
    " WHERE id_hash = ?",
    "UPDATE open_session SET last_seen_ms = ? WHERE id_hash = ?",
    "UPDATE open_session SET principal = ?, principal_id = ?, referee = ?, music_event_id = ?,"
    " last_seen_ms = ? WHERE id_hash = ?",
    "DELETE FROM open_session WHERE id_hash = ?",
    "DELETE FROM open_session WHERE id_hash IN"
    " (SELECT id_hash FROM open_session WHERE last_seen_ms < ? LIMIT 8)",
    "DELETE FROM open_session WHERE principal = ? AND principal_id = ? AND id_hash <> ?",
    "INSERT INTO limit_counter (key_hash, hits, window_start_ms, locked_until_ms) VALUES (?, 1, ?, "
    "0)"
    " ON CONFLICT (key_hash) DO UPDATE SET"
    " hits = CASE WHEN limit_counter.window_start_ms <= ? THEN 1 ELSE limit_counter.hits + 1 END,"
    " window_start_ms = CASE WHEN limit_counter.window_start_ms <= ? THEN ?"
    " ELSE limit_counter.window_start_ms END"
    " RETURNING hits, locked_until_ms",
    "UPDATE limit_counter SET locked_until_ms = ? WHERE key_hash = ?",
    "SELECT locked_until_ms FROM limit_counter WHERE key_hash = ?",
    "DELETE FROM limit_counter WHERE key_hash = ?",
    // A counter is kept a day past its window's start (the longest window) and past its lock.
    "DELETE FROM limit_counter WHERE key_hash IN (SELECT key_hash FROM limit_counter"
    " WHERE window_start_ms < ? AND locked_until_ms < ? LIMIT 8)",
};
static_assert(kPurgeBatch == 8, "the purge statements spell the batch size");

constexpr qint64 kCounterKeepMs = qint64(24) * 60 * 60'000;

QString hexOf(const unsigned char *data, std::size_t n)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(n)).toHex());
}

} // namespace

struct SqlStateStore::PerThread
{
    QString connectionName;
    QSqlDatabase db;
    std::unique_ptr<QSqlQuery> statements[StatementCount];
    // The session lookup runs on every request: on SQLite it goes straight to the library
    // behind Qt's driver, which saves the QVariant and QString round trips of QSqlQuery.
    sqlite3 *raw = nullptr;
    sqlite3_stmt *rawFind = nullptr;
    void finalize()
    {
        if (rawFind)
            sqlite3_finalize(rawFind);
        rawFind = nullptr;
        raw = nullptr;
    }
    QSqlQuery &statement(int which)
    {
        if (!statements[which]) {
            statements[which] = std::make_unique<QSqlQuery>(db);
            statements[which]->setForwardOnly(true);
            if (!statements[which]->prepare(QString::fromLatin1(kSql[which])))
                qCWarning(lcServer) << "prepare failed:" << statements[which]->lastError().text();
        }
        return *statements[which];
    }
};

SqlStateStore::SqlStateStore(SqlStorage::Config config, Limits limits, WallClock clock)
    : m_config(std::move(config))
    , m_limits(limits)
    , m_clock(std::move(clock))
    , m_instance(g_nextInstance++)
{
}

SqlStateStore::~SqlStateStore()
{
    std::lock_guard lock(m_threadsMutex);
    for (const auto &t : m_threads) {
        t->finalize();
        for (auto &s : t->statements)
            s.reset();
        t->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(t->connectionName);
    }
    sodium_memzero(m_key, sizeof m_key);
}

SqlStateStore::PerThread &SqlStateStore::local()
{
    thread_local std::unordered_map<quint64, std::shared_ptr<PerThread>> mine;
    if (auto it = mine.find(m_instance); it != mine.end())
        return *it->second;
    auto t = std::make_shared<PerThread>();
    t->connectionName = u"dorvel-state-%1-%2"_s.arg(m_instance)
                            .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    t->db = QSqlDatabase::addDatabase(isSqlite() ? u"QSQLITE"_s : u"QPSQL"_s, t->connectionName);
    t->db.setDatabaseName(m_config.database);
    if (isSqlite()) {
        t->db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=10000"_s);
    } else {
        t->db.setHostName(m_config.host);
        if (m_config.port > 0)
            t->db.setPort(m_config.port);
        t->db.setUserName(m_config.user);
        t->db.setPassword(m_config.password);
        t->db.setConnectOptions(m_config.options);
    }
    if (!t->db.open())
        qCWarning(lcServer) << "cannot open the database:" << t->db.lastError().text();
    QSqlQuery q(t->db);
    // The WAL keeps what was committed across a killed process either way; NORMAL only skips
    // the fsync per commit.
    const QStringList setup = isSqlite()
        ? QStringList {u"PRAGMA journal_mode=WAL"_s, u"PRAGMA synchronous=NORMAL"_s}
        : QStringList {u"SET synchronous_commit TO off"_s};
    for (const QString &s : setup)
        if (!q.exec(s))
            qCWarning(lcServer) << s << "failed:" << q.lastError().text();
    if (isSqlite() && t->db.isOpen()) {
        const QVariant handle = t->db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            t->raw = *static_cast<sqlite3 *const *>(handle.constData());
        if (t->raw
            && sqlite3_prepare_v3(t->raw, kSql[SessionFind], -1, SQLITE_PREPARE_PERSISTENT,
                                  &t->rawFind, nullptr)
                != SQLITE_OK)
            t->finalize();
    }
    mine.emplace(m_instance, t);
    std::lock_guard lock(m_threadsMutex);
    m_threads.push_back(t);
    return *t;
}

bool SqlStateStore::run(QSqlQuery &q, std::initializer_list<QVariant> binds)
{
    int i = 0;
    for (const QVariant &v : binds)
        q.bindValue(i++, v);
    if (!q.exec()) {
        qCWarning(lcServer) << "query failed:" << q.lastError().text();
        return false;
    }
    return true;
}

QString SqlStateStore::hashOf(const QString &text) const
{
    const QByteArray bytes = text.toUtf8();
    unsigned char out[16];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(bytes.constData()),
                       static_cast<unsigned long long>(bytes.size()), m_key, sizeof m_key);
    return hexOf(out, sizeof out);
}

bool SqlStateStore::open(const QString &keyHex, QString *error)
{
    PerThread &t = local();
    if (!t.db.isOpen()) {
        *error = u"não foi possível abrir o banco de dados: "_s + t.db.lastError().text();
        return false;
    }
    QSqlQuery q(t.db);
    QString hex = keyHex;
    if (hex.isEmpty()) {
        // The first instance to start stores a key; the others, and later starts, read it.
        unsigned char fresh[32];
        randombytes_buf(fresh, sizeof fresh);
        q.prepare(
            u"INSERT INTO server_key (id, key_hex) VALUES (1, ?) ON CONFLICT (id) DO NOTHING"_s);
        q.addBindValue(hexOf(fresh, sizeof fresh));
        sodium_memzero(fresh, sizeof fresh);
        if (!q.exec() || !q.exec(u"SELECT key_hex FROM server_key WHERE id = 1"_s) || !q.next()) {
            *error = u"não foi possível ler a chave do servidor: "_s + q.lastError().text();
            return false;
        }
        hex = q.value(0).toString();
    }
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    if (raw.size() != qsizetype(sizeof m_key) || raw.toHex() != hex.toLatin1().toLower()) {
        *error = u"a chave do servidor deve ter 64 dígitos hexadecimais"_s;
        return false;
    }
    std::memcpy(m_key, raw.constData(), sizeof m_key);
    return true;
}

bool SqlStateStore::exclusively(const std::function<bool()> &work)
{
    if (isSqlite()) {
        QLockFile lock(m_config.database + u".seed-lock"_s);
        lock.setStaleLockTime(0);
        if (!lock.lock())
            return false;
        return work();
    }
    PerThread &t = local();
    QSqlQuery q(t.db);
    // The key the migration takes: seeding waits for a migration in progress and vice versa.
    if (!q.exec(u"SELECT pg_advisory_lock(4711)"_s))
        return false;
    const bool ok = work();
    q.exec(u"SELECT pg_advisory_unlock(4711)"_s);
    return ok;
}

std::optional<QString> SqlStateStore::openChallenge(const QString &address)
{
    const Challenge c = newChallenge();
    const qint64 t = now();
    const QString addr = hashOf(u"challenge-addr:"_s + address);

    PerThread &p = local();
    QSqlQuery &count = p.statement(ChallengeCount);
    if (!run(count, {addr, t}) || !count.next())
        return std::nullopt;
    const int pending = count.value(0).toInt();
    count.finish();
    // Refused on a read alone: a flooding address costs no writes once it holds its share.
    if (pending >= m_limits.pendingPerAddress)
        return std::nullopt;
    {
        std::unique_lock lock(m_sqliteWrite, std::defer_lock);
        if (isSqlite())
            lock.lock();
        run(p.statement(ChallengePurge), {t});
        QSqlQuery &insert = p.statement(ChallengeInsert);
        if (!run(insert,
                 {hashOf(c.sessionId), addr, hashOf(c.answer),
                  t + qint64(m_limits.pendingLifetime.count()) * 1000, addr, t,
                  m_limits.pendingPerAddress})
            || insert.numRowsAffected() != 1)
            return std::nullopt;
    }
    return c.text;
}

SessionStore::AuthResult SqlStateStore::authenticate(const QString &answer)
{
    // The app answers "Hello, Who I m : WORD - ID"; the identifier follows the first "-".
    const qsizetype dash = answer.indexOf(u'-');
    if (dash < 0)
        return AuthResult::UnknownSession;
    const QString idHash = hashOf(answer.mid(dash + 1).trimmed());
    const qint64 t = now();
    PerThread &p = local();
    std::unique_lock lock(m_sqliteWrite, std::defer_lock);
    if (isSqlite())
        lock.lock();
    QSqlQuery &take = p.statement(ChallengeTake);
    if (!run(take, {idHash}))
        return AuthResult::UnknownSession;
    if (!take.next()) {
        take.finish();
        QSqlQuery &find = p.statement(SessionFind);
        const bool open = run(find, {idHash}) && find.next();
        find.finish();
        return open ? AuthResult::AlreadyOpen : AuthResult::UnknownSession;
    }
    const QByteArray want = take.value(0).toString().toLatin1();
    const qint64 expires = take.value(1).toLongLong();
    take.finish();
    if (expires <= t)
        return AuthResult::UnknownSession;
    const QByteArray got = hashOf(answer).toLatin1();
    if (want.size() != got.size()
        || sodium_memcmp(want.constData(), got.constData(), want.size()) != 0)
        return AuthResult::WrongAnswer;
    run(p.statement(SessionPurge), {t - qint64(m_limits.idle.count()) * 1000});
    if (!run(p.statement(SessionInsert), {idHash, t}))
        return AuthResult::UnknownSession;
    return AuthResult::Welcome;
}

std::optional<SessionInfo> SqlStateStore::find(const QString &sessionId)
{
    if (sessionId.isEmpty())
        return std::nullopt;
    const QString idHash = hashOf(sessionId);
    const qint64 t = now();
    PerThread &p = local();
    SessionInfo s;
    qint64 lastSeen = 0;
    if (p.rawFind) {
        const QByteArray key = idHash.toLatin1();
        sqlite3_bind_text(p.rawFind, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(p.rawFind);
        if (rc == SQLITE_ROW) {
            s.principal = static_cast<Principal>(sqlite3_column_int(p.rawFind, 0));
            s.principalId = sqlite3_column_int64(p.rawFind, 1);
            s.referee = sqlite3_column_int(p.rawFind, 2) != 0;
            s.musicEventId = sqlite3_column_int64(p.rawFind, 3);
            lastSeen = sqlite3_column_int64(p.rawFind, 4);
        } else if (rc != SQLITE_DONE) {
            qCWarning(lcServer) << "session lookup failed:" << sqlite3_errmsg(p.raw);
        }
        sqlite3_reset(p.rawFind);
        sqlite3_clear_bindings(p.rawFind);
        if (rc != SQLITE_ROW)
            return std::nullopt;
    } else {
        QSqlQuery &q = p.statement(SessionFind);
        if (!run(q, {idHash}) || !q.next())
            return std::nullopt;
        s.principal = static_cast<Principal>(q.value(0).toInt());
        s.principalId = q.value(1).toLongLong();
        s.referee = q.value(2).toInt() != 0;
        s.musicEventId = q.value(3).toLongLong();
        lastSeen = q.value(4).toLongLong();
        q.finish();
    }
    const qint64 age = t - lastSeen;
    if (age > qint64(m_limits.idle.count()) * 1000) {
        std::unique_lock lock(m_sqliteWrite, std::defer_lock);
        if (isSqlite())
            lock.lock();
        run(p.statement(SessionDelete), {idHash});
        return std::nullopt;
    }
    if (age > kTouchEveryMs) {
        std::unique_lock lock(m_sqliteWrite, std::defer_lock);
        if (isSqlite())
            lock.lock();
        run(p.statement(SessionTouch), {t, idHash});
    }
    return s;
}

bool SqlStateStore::update(const QString &sessionId,
                           const std::function<void(SessionInfo &)> &change)
{
    std::optional<SessionInfo> s = find(sessionId);
    if (!s)
        return false;
    change(*s);
    PerThread &p = local();
    std::unique_lock lock(m_sqliteWrite, std::defer_lock);
    if (isSqlite())
        lock.lock();
    QSqlQuery &q = p.statement(SessionUpdate);
    return run(q,
               {int(s->principal), s->principalId, int(s->referee), s->musicEventId, now(),
                hashOf(sessionId)})
        && q.numRowsAffected() == 1;
}

void SqlStateStore::endOthers(Principal principal, qint64 principalId, const QString &keep)
{
    PerThread &p = local();
    std::unique_lock lock(m_sqliteWrite, std::defer_lock);
    if (isSqlite())
        lock.lock();
    run(p.statement(SessionEndOthers), {int(principal), principalId, hashOf(keep)});
}

LimitStore::Hit SqlStateStore::hit(const QString &key, qint64 windowMs, qint64 nowMs)
{
    PerThread &p = local();
    std::unique_lock lock(m_sqliteWrite, std::defer_lock);
    if (isSqlite())
        lock.lock();
    run(p.statement(CounterPurge), {nowMs - kCounterKeepMs, nowMs});
    QSqlQuery &q = p.statement(CounterHit);
    const qint64 windowOpen = nowMs - windowMs;
    Hit h;
    // A failing database counts as over every limit rather than as no limit at all.
    h.hits = std::numeric_limits<int>::max();
    if (run(q, {hashOf(key), nowMs, windowOpen, windowOpen, nowMs}) && q.next()) {
        h.hits = q.value(0).toInt();
        h.lockedUntil = q.value(1).toLongLong();
    }
    q.finish();
    return h;
}

void SqlStateStore::lock(const QString &key, qint64 untilMs)
{
    PerThread &p = local();
    std::unique_lock lock(m_sqliteWrite, std::defer_lock);
    if (isSqlite())
        lock.lock();
    run(p.statement(CounterLock), {untilMs, hashOf(key)});
}

qint64 SqlStateStore::lockedUntil(const QString &key)
{
    QSqlQuery &q = local().statement(CounterRead);
    qint64 until = 0;
    if (run(q, {hashOf(key)}) && q.next())
        until = q.value(0).toLongLong();
    q.finish();
    return until;
}

void SqlStateStore::clear(const QString &key)
{
    PerThread &p = local();
    std::unique_lock lock(m_sqliteWrite, std::defer_lock);
    if (isSqlite())
        lock.lock();
    run(p.statement(CounterClear), {hashOf(key)});
}
