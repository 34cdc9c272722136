// SPDX-License-Identifier: MIT
#pragma once

#include "StorageTypes.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The service's data, whatever holds it. Every method may be called from any server thread at
// once; a write that returns true is durable.
class Storage
{
public:
    virtual ~Storage() = default;

    // "postgresql://..." opens PostgreSQL, anything else is an SQLite file. The schema is
    // created or migrated before it returns.
    static std::unique_ptr<Storage> open(const QString &spec, QString *error);

    virtual bool isEmpty() = 0;

    virtual QList<Top10Event> top10Events() = 0;
    virtual bool replaceTop10Events(const QList<Top10Event> &events) = 0;

    virtual std::optional<Athlete> athlete(qint64 id) = 0;
    // An athlete logs in with his CPF number (digits only compared) or his registration number.
    virtual std::optional<WithHash<Athlete>> athleteForLogin(const QString &login) = 0;
    // Inserts when `a.id` is 0 and returns the new id; updates otherwise (the password hash only
    // when `passwordHash` is set). Returns 0 on failure.
    virtual qint64 saveAthlete(const Athlete &a, const std::optional<QString> &passwordHash) = 0;

    enum class Movement { First, Previous, Next, Last, Current };
    // An academy's athletes in the order of their identifiers; nothing past either end.
    virtual std::optional<Athlete> academyAthlete(qint64 academyId, Movement movement,
                                                  qint64 currentId) = 0;
    // `academyId` 0: in any academy.
    virtual std::optional<Athlete> athleteByRegistration(const QString &regZenta, qint64 academyId) = 0;
    // The first of the academy's athletes, by name, whose name holds `name` (any letter case).
    virtual std::optional<Athlete> academyAthleteByName(qint64 academyId, const QString &name) = 0;
    // Identifier and name of the academy's athletes matching both patterns, by name; in a
    // pattern "$" stands for any run of characters and everything else is literal, an empty
    // pattern matches all.
    virtual QList<QPair<qint64, QString>> searchAcademyAthletes(qint64 academyId,
                                                                const QString &regPattern,
                                                                const QString &namePattern,
                                                                int limit) = 0;

    virtual std::optional<Academy> academy(qint64 id) = 0;
    // An academy logs in with its CPF or CNPJ number (digits only compared).
    virtual std::optional<WithHash<Academy>> academyForLogin(const QString &cpfCnpj) = 0;
    virtual qint64 saveAcademy(const Academy &a, const std::optional<QString> &passwordHash) = 0;
};
