// SPDX-License-Identifier: MIT
#pragma once

#include "SqlSchema.h"
#include "Storage.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

#include <memory>
#include <mutex>
#include <vector>

// Storage through Qt SQL: QSQLITE for a file, QPSQL for PostgreSQL. Qt SQL connections belong to
// the thread that opened them, so each server thread opens its own on first use.
class SqlStorage : public Storage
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

    explicit SqlStorage(Config config);
    ~SqlStorage() override;

    bool migrate(QString *error);

    bool isEmpty() override;
    QList<Top10Event> top10Events() override;
    bool replaceTop10Events(const QList<Top10Event> &events) override;
    std::optional<Athlete> athlete(qint64 id) override;
    std::optional<WithHash<Athlete>> athleteForLogin(const QString &login) override;
    qint64 saveAthlete(const Athlete &a, const std::optional<QString> &passwordHash) override;
    bool saveAthletePhoto(qint64 id, const QByteArray &jpeg) override;
    std::optional<Athlete> academyAthlete(qint64 academyId, Movement movement,
                                          qint64 currentId) override;
    std::optional<Athlete> athleteByRegistration(const QString &regZenta,
                                                 qint64 academyId) override;
    std::optional<Athlete> academyAthleteByName(qint64 academyId, const QString &name) override;
    QList<QPair<qint64, QString>> searchAcademyAthletes(qint64 academyId, const QString &regPattern,
                                                        const QString &namePattern,
                                                        int limit) override;
    std::optional<Academy> academy(qint64 id) override;
    std::optional<WithHash<Academy>> academyForLogin(const QString &cpfCnpj) override;
    qint64 saveAcademy(const Academy &a, const std::optional<QString> &passwordHash) override;

    std::optional<QString> beltKnowledge(const QString &estado, const QString &belt) override;
    bool saveBeltKnowledge(const QString &estado, const QString &belt,
                           const QString &text) override;
    qint64 saveEvent(const CompetitionEvent &e, const QStringList &modalidades) override;
    QList<CompetitionEvent> events() override;
    std::optional<CompetitionEvent> event(qint64 id) override;
    bool eventHasModality(qint64 eventId, const QString &tipoId) override;
    std::optional<EventEntry> eventEntry(qint64 eventId, qint64 athleteId,
                                         const QString &tipoId) override;
    bool saveEventEntry(const EventEntry &e) override;
    bool addHistory(qint64 athleteId, const QString &kind, const HistoryRow &row) override;
    QList<HistoryRow> history(qint64 athleteId, const QString &kind, int year) override;

    qint64 createMusicEvent(const MusicEvent &e) override;
    std::optional<MusicEvent> musicEvent(qint64 id) override;
    std::optional<MusicEvent> musicEventByName(const QString &name, int ownerKind,
                                               qint64 ownerId) override;
    bool deleteMusicEvent(qint64 id) override;
    bool replaceSongs(qint64 eventId, const QList<Song> &songs) override;
    QPair<int, int> songCounts(qint64 eventId) override;
    std::optional<QPair<int, Song>> nextSong(qint64 eventId, qint64 nowMs,
                                             qint64 repeatMs) override;
    bool confirmCommand(qint64 eventId, const QString &commandId, qint64 nowMs) override;
    bool saveSmsCode(const SmsCode &code) override;
    std::optional<SmsCode> smsCode(const QString &phoneDigits) override;
    bool takeSmsAttempt(const QString &phoneDigits, int maxAttempts) override;
    bool deleteSmsCode(const QString &phoneDigits) override;

    std::optional<qint64> athleteWithCpf(const QString &cpfDigits) override;
    qint64 createAthlete(Athlete &a, const std::optional<QString> &passwordHash) override;
    std::optional<qint64> academyWithCpfCnpj(const QString &digits) override;

protected:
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
    // constant of these files), never built from a value: every text is kept per connection.
    Statement run(const QString &sql, const QVariantList &binds = {});

    QSqlDatabase connection();
    // A transaction that holds the write lock from its start (SQLite's BEGIN IMMEDIATE), so a
    // read-then-write inside it cannot lose a race to another writer.
    bool beginWrite(QSqlDatabase &db);
    bool commit(QSqlDatabase &db);
    void rollback(QSqlDatabase &db);
    // Prepares, binds and runs one statement; logs and returns false on failure.
    bool exec(QSqlQuery &q, const QString &sql, const QVariantList &binds = {});
    bool isSqlite() const { return m_config.dialect == SqlSchema::Dialect::Sqlite; }

private:
    struct PerThread;
    PerThread &perThread();
    QString duplicatesBefore(QSqlQuery &q, int version);
    qint64 saveRow(const QString &table, const QStringList &columns, const QVariantList &values,
                   qint64 id, const std::optional<QString> &passwordHash);

    Config m_config;
    quint64 m_instance;
    std::mutex m_threadsMutex;
    std::vector<std::unique_ptr<PerThread>> m_threads;
};
