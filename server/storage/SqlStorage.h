// SPDX-License-Identifier: MIT
#pragma once

#include "SqlConnections.h"
#include "Storage.h"

// Storage through Qt SQL: QSQLITE for a file, QPSQL for PostgreSQL, on a connection per server
// thread (SqlConnections).
class SqlStorage : public Storage
{
public:
    using Config = SqlConnections::Config;

    explicit SqlStorage(const Config &config);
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
    using Statement = SqlConnections::Statement;
    // Binds and runs a reusable statement of this thread's connection (SqlConnections::run).
    Statement run(const QString &sql, const QVariantList &binds = {})
    {
        return m_connections.run(sql, binds);
    }

    QSqlDatabase connection() { return m_connections.connection(); }
    // A transaction that holds the write lock from its start (SQLite's BEGIN IMMEDIATE), so a
    // read-then-write inside it cannot lose a race to another writer.
    bool beginWrite(QSqlDatabase &db);
    bool commit(QSqlDatabase &db);
    void rollback(QSqlDatabase &db);
    // Prepares, binds and runs one statement; logs and returns false on failure.
    static bool exec(QSqlQuery &q, const QString &sql, const QVariantList &binds = {})
    {
        return SqlConnections::exec(q, sql, binds);
    }
    bool isSqlite() const { return m_connections.isSqlite(); }

private:
    QString duplicatesBefore(QSqlQuery &q, int version);
    qint64 saveRow(const QString &table, const QStringList &columns, const QVariantList &values,
                   qint64 id, const std::optional<QString> &passwordHash);

    SqlConnections m_connections;
};
