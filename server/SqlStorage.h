// SPDX-License-Identifier: MIT
#pragma once

#include "SqlSchema.h"
#include "Storage.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

#include <mutex>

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
    std::optional<Athlete> academyAthlete(qint64 academyId, Movement movement, qint64 currentId) override;
    std::optional<Athlete> athleteByRegistration(const QString &regZenta, qint64 academyId) override;
    std::optional<Athlete> academyAthleteByName(qint64 academyId, const QString &name) override;
    QList<QPair<qint64, QString>> searchAcademyAthletes(qint64 academyId, const QString &regPattern,
                                                        const QString &namePattern, int limit) override;
    std::optional<Academy> academy(qint64 id) override;
    std::optional<WithHash<Academy>> academyForLogin(const QString &cpfCnpj) override;
    qint64 saveAcademy(const Academy &a, const std::optional<QString> &passwordHash) override;

protected:
    QSqlDatabase connection();
    // Prepares, binds and runs one statement; logs and returns false on failure.
    bool exec(QSqlQuery &q, const QString &sql, const QVariantList &binds = {});
    bool isSqlite() const { return m_config.dialect == SqlSchema::Dialect::Sqlite; }

private:
    Config m_config;
    quint64 m_instance;
    std::mutex m_namesMutex;
    QStringList m_connectionNames;
};
