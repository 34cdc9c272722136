// SPDX-License-Identifier: MIT
#include "SqlStateStore.h"

#include <QLockFile>
#include <QSqlError>

#include <sodium.h>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Each statement is prepared once per connection and reused.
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

SqlStateStore::SqlStateStore(const SqlStorage::Config &config, Limits limits, WallClock clock)
    // The WAL keeps what was committed across a killed process either way; NORMAL only skips
    // the fsync per commit.
    : m_db(config,
           config.dialect == SqlSchema::Dialect::Sqlite
               ? QStringList {u"PRAGMA journal_mode=WAL"_s, u"PRAGMA synchronous=NORMAL"_s}
               : QStringList {u"SET synchronous_commit TO off"_s})
    , m_limits(limits)
    , m_clock(std::move(clock))
{
}

SqlStateStore::~SqlStateStore()
{
    sodium_memzero(m_key, sizeof m_key);
}

SqlConnections::Statement SqlStateStore::run(int statement, const QVariantList &binds)
{
    static const auto texts = [] {
        std::array<QString, StatementCount> t;
        for (int i = 0; i < StatementCount; ++i)
            t[std::size_t(i)] = QString::fromLatin1(kSql[i]);
        return t;
    }();
    return m_db.run(texts[std::size_t(statement)], binds);
}

std::unique_lock<std::mutex> SqlStateStore::writeTurn()
{
    return isSqlite() ? std::unique_lock(m_sqliteWrite) : std::unique_lock<std::mutex>();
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
    const QSqlDatabase db = m_db.connection();
    if (!db.isOpen()) {
        *error = u"não foi possível abrir o banco de dados: "_s + db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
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
        QLockFile lock(m_db.config().database + u".seed-lock"_s);
        lock.setStaleLockTime(0);
        if (!lock.lock())
            return false;
        return work();
    }
    QSqlQuery q(m_db.connection());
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

    {
        auto count = run(ChallengeCount, {addr, t});
        // Refused on a read alone: a flooding address costs no writes once it holds its share.
        if (!count.next() || count.integer(0) >= m_limits.pendingPerAddress)
            return std::nullopt;
    }
    const auto turn = writeTurn();
    run(ChallengePurge, {t});
    const auto insert = run(ChallengeInsert,
                            {hashOf(c.sessionId), addr, hashOf(c.answer),
                             t + qint64(m_limits.pendingLifetime.count()) * 1000, addr, t,
                             m_limits.pendingPerAddress});
    if (!insert || insert.rowsAffected() != 1)
        return std::nullopt;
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
    const auto turn = writeTurn();
    bool pending = false;
    QByteArray want;
    qint64 expires = 0;
    {
        auto take = run(ChallengeTake, {idHash});
        if (!take)
            return AuthResult::UnknownSession;
        pending = take.next();
        if (pending) {
            want = take.text(0).toLatin1();
            expires = take.integer(1);
        }
    }
    if (!pending) {
        const bool open = run(SessionFind, {idHash}).next();
        return open ? AuthResult::AlreadyOpen : AuthResult::UnknownSession;
    }
    if (expires <= t)
        return AuthResult::UnknownSession;
    const QByteArray got = hashOf(answer).toLatin1();
    if (want.size() != got.size()
        || sodium_memcmp(want.constData(), got.constData(), want.size()) != 0)
        return AuthResult::WrongAnswer;
    run(SessionPurge, {t - qint64(m_limits.idle.count()) * 1000});
    if (!run(SessionInsert, {idHash, t}))
        return AuthResult::UnknownSession;
    return AuthResult::Welcome;
}

std::optional<SessionInfo> SqlStateStore::find(const QString &sessionId)
{
    if (sessionId.isEmpty())
        return std::nullopt;
    const QString idHash = hashOf(sessionId);
    const qint64 t = now();
    SessionInfo s;
    qint64 lastSeen = 0;
    {
        auto q = run(SessionFind, {idHash});
        if (!q.next())
            return std::nullopt;
        s.principal = static_cast<Principal>(q.integer(0));
        s.principalId = q.integer(1);
        s.referee = q.integer(2) != 0;
        s.musicEventId = q.integer(3);
        lastSeen = q.integer(4);
    }
    const qint64 age = t - lastSeen;
    if (age > qint64(m_limits.idle.count()) * 1000) {
        const auto turn = writeTurn();
        run(SessionDelete, {idHash});
        return std::nullopt;
    }
    if (age > kTouchEveryMs) {
        const auto turn = writeTurn();
        run(SessionTouch, {t, idHash});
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
    const auto turn = writeTurn();
    const auto q = run(SessionUpdate,
                       {int(s->principal), s->principalId, int(s->referee), s->musicEventId, now(),
                        hashOf(sessionId)});
    return q && q.rowsAffected() == 1;
}

void SqlStateStore::endOthers(Principal principal, qint64 principalId, const QString &keep)
{
    const auto turn = writeTurn();
    run(SessionEndOthers, {int(principal), principalId, hashOf(keep)});
}

LimitStore::Hit SqlStateStore::hit(const QString &key, qint64 windowMs, qint64 nowMs)
{
    const auto turn = writeTurn();
    run(CounterPurge, {nowMs - kCounterKeepMs, nowMs});
    const qint64 windowOpen = nowMs - windowMs;
    Hit h;
    // A failing database counts as over every limit rather than as no limit at all.
    h.hits = std::numeric_limits<int>::max();
    if (auto q = run(CounterHit, {hashOf(key), nowMs, windowOpen, windowOpen, nowMs}); q.next()) {
        h.hits = int(q.integer(0));
        h.lockedUntil = q.integer(1);
    }
    return h;
}

void SqlStateStore::lock(const QString &key, qint64 untilMs)
{
    const auto turn = writeTurn();
    run(CounterLock, {untilMs, hashOf(key)});
}

qint64 SqlStateStore::lockedUntil(const QString &key)
{
    auto q = run(CounterRead, {hashOf(key)});
    return q.next() ? q.integer(0) : 0;
}

void SqlStateStore::clear(const QString &key)
{
    const auto turn = writeTurn();
    run(CounterClear, {hashOf(key)});
}
