// SPDX-License-Identifier: MIT
#pragma once

#include "SqlSchema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

#include <memory>
#include <mutex>
#include <vector>

// The connections to one database, one per thread that uses it (a Qt SQL connection belongs to
// the thread that opened it), each opened on first use and keeping the statements prepared on
// it. Every method may be called from any thread.
class SqlConnections
{
public:
    struct Config
    {
        SqlSchema::Dialect dialect = SqlSchema::Dialect::Sqlite;
        QString database; // file name, or database name for PostgreSQL
        QString host;
        int port = -1;
        QString user;
        QString password;
        QString options;
    };

    // `setup` runs on every new connection before its first use (pragmas, session settings).
    SqlConnections(Config config, QStringList setup);
    ~SqlConnections();
    SqlConnections(const SqlConnections &) = delete;
    SqlConnections &operator=(const SqlConnections &) = delete;

    const Config &config() const { return m_config; }
    bool isSqlite() const { return m_config.dialect == SqlSchema::Dialect::Sqlite; }

    // A statement of this thread's connection, prepared on its first use and kept for the next
    // ones; the handle releases the result set (and with it SQLite's read snapshot) when it goes.
    // On SQLite it drives the library directly: Qt's driver rebuilt a record of every column on
    // each run, which cost more than the query.
    class Statement
    {
    public:
        Statement(QSqlQuery *q, bool ok)
            : m_q(q)
            , m_ok(ok)
        {
        }
        Statement(sqlite3_stmt *s, sqlite3 *db, int rc);
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;
        ~Statement();
        explicit operator bool() const { return m_ok; }
        // The first call moves to the first row, as QSqlQuery::next does.
        bool next();
        QString text(int column) const;
        qint64 integer(int column) const;
        QByteArray blob(int column) const;
        int rowsAffected() const;

    private:
        QSqlQuery *m_q = nullptr;
        sqlite3_stmt *m_s = nullptr;
        sqlite3 *m_db = nullptr;
        bool m_ok = false;
        bool m_pendingRow = false; // the step run() made found a row that next() has not given
    };
    // Binds and runs a reusable statement. The SQL must be one of a fixed set of texts (a
    // constant of the caller), never built from a value: every text is kept per connection.
    Statement run(const QString &sql, const QVariantList &binds = {});

    // This thread's connection.
    QSqlDatabase connection();
    // Prepares, binds and runs one statement; logs and returns false on failure.
    static bool exec(QSqlQuery &q, const QString &sql, const QVariantList &binds = {});

private:
    struct PerThread;
    PerThread &perThread();

    Config m_config;
    QStringList m_setup;
    quint64 m_instance;
    std::mutex m_threadsMutex;
    std::vector<std::unique_ptr<PerThread>> m_threads;
};
