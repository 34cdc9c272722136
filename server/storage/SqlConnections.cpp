// SPDX-License-Identifier: MIT
#include "SqlConnections.h"

#include "ServerLog.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

std::atomic<quint64> g_nextInstance {1};

} // namespace

struct SqlConnections::PerThread
{
    QString name;
    QSqlDatabase db;
    sqlite3 *sqlite = nullptr; // the connection's own handle, when it is SQLite
    QHash<QString, QSqlQuery *> statements;
    QHash<QString, sqlite3_stmt *> sqliteStatements;
    ~PerThread()
    {
        qDeleteAll(statements);
        for (sqlite3_stmt *s : std::as_const(sqliteStatements))
            sqlite3_finalize(s);
    }
};

SqlConnections::SqlConnections(Config config, QStringList setup)
    : m_config(std::move(config))
    , m_setup(std::move(setup))
    , m_instance(g_nextInstance++)
{
}

SqlConnections::~SqlConnections()
{
    std::lock_guard lock(m_threadsMutex);
    // The threads that opened these have ended; the statements go before their connections.
    for (auto &t : m_threads) {
        const QString name = t->name;
        t.reset();
        QSqlDatabase::removeDatabase(name);
    }
}

SqlConnections::PerThread &SqlConnections::perThread()
{
    // Looked up without any lock: Qt's own connection registry takes a lock on every lookup,
    // which all server threads would share.
    thread_local std::unordered_map<quint64, PerThread *> mine;
    if (auto it = mine.find(m_instance); it != mine.end())
        return *it->second;

    auto t = std::make_unique<PerThread>();
    t->name = u"dorvel-%1-%2"_s.arg(m_instance)
                  .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    QSqlDatabase db = QSqlDatabase::addDatabase(isSqlite() ? u"QSQLITE"_s : u"QPSQL"_s, t->name);
    db.setDatabaseName(m_config.database);
    if (!isSqlite()) {
        db.setHostName(m_config.host);
        if (m_config.port > 0)
            db.setPort(m_config.port);
        db.setUserName(m_config.user);
        db.setPassword(m_config.password);
        db.setConnectOptions(m_config.options);
    } else {
        // Writers from several threads wait for each other instead of failing at once.
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=10000"_s);
    }
    if (!db.open())
        qCWarning(lcServer) << "cannot open the database:" << db.lastError().text();
    {
        QSqlQuery q(db);
        for (const QString &s : std::as_const(m_setup))
            if (!q.exec(s))
                qCWarning(lcServer) << s << "failed:" << q.lastError().text();
    }
    t->db = db;
    if (isSqlite() && db.isOpen()) {
        const QVariant handle = db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            t->sqlite = *static_cast<sqlite3 *const *>(handle.constData());
    }
    PerThread *raw = t.get();
    {
        std::lock_guard lock(m_threadsMutex);
        m_threads.push_back(std::move(t));
    }
    mine.emplace(m_instance, raw);
    return *raw;
}

QSqlDatabase SqlConnections::connection()
{
    return perThread().db;
}

namespace {

void bindAll(QSqlQuery &q, const QVariantList &binds)
{
    for (qsizetype i = 0; i < binds.size(); ++i) {
        const QVariant &v = binds[i];
        // The text columns are NOT NULL, and a default-constructed QString binds as NULL.
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            q.bindValue(int(i), QString(u""_s));
        else
            q.bindValue(int(i), v);
    }
}

bool bindSqlite(sqlite3_stmt *s, const QVariantList &binds)
{
    for (qsizetype i = 0; i < binds.size(); ++i) {
        const QVariant &v = binds[i];
        const int n = int(i) + 1;
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::QString: {
            // The text columns are NOT NULL, and a default-constructed QString means empty.
            const QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text(s, n, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            rc = sqlite3_bind_blob(s, n, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            rc = v.isNull() ? sqlite3_bind_null(s, n) : sqlite3_bind_int64(s, n, v.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(s, n, v.toDouble());
            break;
        default:
            rc = v.isNull()
                ? sqlite3_bind_null(s, n)
                : sqlite3_bind_text(s, n, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

} // namespace

SqlConnections::Statement::Statement(sqlite3_stmt *s, sqlite3 *db, int rc)
    : m_s(s)
    , m_db(db)
    , m_ok(rc == SQLITE_ROW || rc == SQLITE_DONE)
    , m_pendingRow(rc == SQLITE_ROW)
{
}

SqlConnections::Statement::~Statement()
{
    if (m_q)
        m_q->finish();
    if (m_s) {
        sqlite3_reset(m_s);
        sqlite3_clear_bindings(m_s);
    }
}

bool SqlConnections::Statement::next()
{
    if (!m_ok)
        return false;
    if (m_q)
        return m_q->next();
    if (m_pendingRow) {
        m_pendingRow = false;
        return true;
    }
    const int rc = sqlite3_step(m_s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        qCWarning(lcServer) << "query failed:" << sqlite3_errmsg(m_db);
    return rc == SQLITE_ROW;
}

QString SqlConnections::Statement::text(int column) const
{
    if (m_q)
        return m_q->value(column).toString();
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_s, column));
    return QString::fromUtf8(p, sqlite3_column_bytes(m_s, column));
}

qint64 SqlConnections::Statement::integer(int column) const
{
    return m_q ? m_q->value(column).toLongLong() : sqlite3_column_int64(m_s, column);
}

QByteArray SqlConnections::Statement::blob(int column) const
{
    if (m_q)
        return m_q->value(column).toByteArray();
    const auto *p = static_cast<const char *>(sqlite3_column_blob(m_s, column));
    return QByteArray(p, sqlite3_column_bytes(m_s, column));
}

int SqlConnections::Statement::rowsAffected() const
{
    return m_q ? m_q->numRowsAffected() : sqlite3_changes(m_db);
}

SqlConnections::Statement SqlConnections::run(const QString &sql, const QVariantList &binds)
{
    PerThread &t = perThread();
    if (t.sqlite) {
        sqlite3_stmt *&s = t.sqliteStatements[sql];
        if (!s) {
            const QByteArray utf8 = sql.toUtf8();
            if (sqlite3_prepare_v3(t.sqlite, utf8.constData(), int(utf8.size()),
                                   SQLITE_PREPARE_PERSISTENT, &s, nullptr)
                != SQLITE_OK) {
                qCWarning(lcServer) << "prepare failed:" << sqlite3_errmsg(t.sqlite);
                sqlite3_finalize(s);
                t.sqliteStatements.remove(sql);
                return Statement(nullptr, false);
            }
        }
        if (!bindSqlite(s, binds)) {
            qCWarning(lcServer) << "bind failed:" << sqlite3_errmsg(t.sqlite);
            return Statement(s, t.sqlite, SQLITE_ERROR);
        }
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            qCWarning(lcServer) << "query failed:" << sqlite3_errmsg(t.sqlite);
        return Statement(s, t.sqlite, rc);
    }
    QSqlQuery *&q = t.statements[sql];
    if (!q) {
        q = new QSqlQuery(t.db);
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            qCWarning(lcServer) << "prepare failed:" << q->lastError().text();
            delete q;
            t.statements.remove(sql);
            return Statement(nullptr, false);
        }
    }
    bindAll(*q, binds);
    if (!q->exec()) {
        qCWarning(lcServer) << "query failed:" << q->lastError().text();
        return Statement(q, false);
    }
    return Statement(q, true);
}

bool SqlConnections::exec(QSqlQuery &q, const QString &sql, const QVariantList &binds)
{
    if (!q.prepare(sql)) {
        qCWarning(lcServer) << "prepare failed:" << q.lastError().text();
        return false;
    }
    bindAll(q, binds);
    if (!q.exec()) {
        qCWarning(lcServer) << "query failed:" << q.lastError().text();
        return false;
    }
    return true;
}
