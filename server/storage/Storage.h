// SPDX-License-Identifier: MIT
#pragma once

#include "StorageTypes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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
    static std::unique_ptr<Storage> open(const QString &location, QString *error);

    virtual bool isEmpty() = 0;

    virtual QList<Top10Event> top10Events() = 0;
    virtual bool replaceTop10Events(const QList<Top10Event> &events) = 0;

    virtual std::optional<Athlete> athlete(qint64 id) = 0;
    // An athlete logs in with his CPF number (digits only compared) or his registration number;
    // a login text is one or the other, never compared with both.
    virtual std::optional<WithHash<Athlete>> athleteForLogin(const QString &login) = 0;
    // The athlete whose CPF has these digits (CPFs are unique).
    virtual std::optional<qint64> athleteWithCpf(const QString &cpfDigits) = 0;
    // Inserts when `a.id` is 0 and returns the new id; updates otherwise (the password hash only
    // when `passwordHash` is set). Returns 0 on failure, a taken CPF or registration number
    // included.
    virtual qint64 saveAthlete(const Athlete &a, const std::optional<QString> &passwordHash) = 0;
    // Inserts a new athlete with his registration number, both or neither; sets `a.id` and
    // `a.regZenta` and returns the id, 0 on failure.
    virtual qint64 createAthlete(Athlete &a, const std::optional<QString> &passwordHash) = 0;
    // The registration number the federation gives the athlete with this id.
    static QString registrationNumber(qint64 id) { return QStringLiteral("ZQ%1").arg(1000 + id); }

    // Only the photo, so an upload never undoes a concurrent record update.
    virtual bool saveAthletePhoto(qint64 id, const QByteArray &jpeg) = 0;

    enum class Movement { First, Previous, Next, Last, Current };
    // An academy's athletes in the order of their identifiers; nothing past either end.
    virtual std::optional<Athlete> academyAthlete(qint64 academyId, Movement movement,
                                                  qint64 currentId)
        = 0;
    // `academyId` 0: in any academy.
    virtual std::optional<Athlete> athleteByRegistration(const QString &regZenta, qint64 academyId)
        = 0;
    // The first of the academy's athletes, by name, whose name holds `name` (any letter case).
    virtual std::optional<Athlete> academyAthleteByName(qint64 academyId, const QString &name) = 0;
    // Identifier and name of the academy's athletes matching both patterns, by name; in a
    // pattern "$" stands for any run of characters and everything else is literal, an empty
    // pattern matches all.
    virtual QList<QPair<qint64, QString>>
    searchAcademyAthletes(qint64 academyId, const QString &regPattern, const QString &namePattern,
                          int limit)
        = 0;

    virtual std::optional<Academy> academy(qint64 id) = 0;
    // An academy logs in with its CPF or CNPJ number (digits only compared).
    virtual std::optional<WithHash<Academy>> academyForLogin(const QString &cpfCnpj) = 0;
    // The academy whose CPF or CNPJ has these digits (they are unique among academies).
    virtual std::optional<qint64> academyWithCpfCnpj(const QString &digits) = 0;
    virtual qint64 saveAcademy(const Academy &a, const std::optional<QString> &passwordHash) = 0;

    // The knowledge text of a belt; `belt` is compared trimmed and in any letter case.
    virtual std::optional<QString> beltKnowledge(const QString &estado, const QString &belt) = 0;
    virtual bool saveBeltKnowledge(const QString &estado, const QString &belt, const QString &text)
        = 0;

    virtual qint64 saveEvent(const CompetitionEvent &e, const QStringList &modalidades) = 0;
    // Events in date order.
    virtual QList<CompetitionEvent> events() = 0;
    virtual std::optional<CompetitionEvent> event(qint64 id) = 0;
    virtual bool eventHasModality(qint64 eventId, const QString &tipoId) = 0;
    virtual std::optional<EventEntry> eventEntry(qint64 eventId, qint64 athleteId,
                                                 const QString &tipoId)
        = 0;
    // Inserts or replaces the row of (event, athlete, modality).
    virtual bool saveEventEntry(const EventEntry &e) = 0;

    // `kind` is "EVENTO" or "GRADUACAO"; rows of one year in date order. The event rows include
    // the classifications recorded at the referee's desk.
    virtual bool addHistory(qint64 athleteId, const QString &kind, const HistoryRow &row) = 0;
    virtual QList<HistoryRow> history(qint64 athleteId, const QString &kind, int year) = 0;

    // Music events. A name is unique per owner, compared trimmed and in any letter case.
    virtual qint64 createMusicEvent(const MusicEvent &e) = 0; // 0 when it exists or fails
    virtual std::optional<MusicEvent> musicEvent(qint64 id) = 0;
    virtual std::optional<MusicEvent> musicEventByName(const QString &name, int ownerKind,
                                                       qint64 ownerId)
        = 0;
    virtual bool deleteMusicEvent(qint64 id) = 0;
    // Replaces the event's list and starts its playback from the top.
    virtual bool replaceSongs(qint64 eventId, const QList<Song> &songs) = 0;
    virtual QPair<int, int> songCounts(qint64 eventId) = 0; // all, enabled
    // The song to play next, in list order, and moves past it; asked again within `repeatMs` it
    // answers the same song, since the app asks once per frame until an answer arrives. Nothing
    // once the list is done. The first of the pair is the song's position.
    virtual std::optional<QPair<int, Song>> nextSong(qint64 eventId, qint64 nowMs, qint64 repeatMs)
        = 0;
    virtual bool confirmCommand(qint64 eventId, const QString &commandId, qint64 nowMs) = 0;

    // At most one pending code per number; saving replaces it.
    virtual bool saveSmsCode(const SmsCode &code) = 0;
    virtual std::optional<SmsCode> smsCode(const QString &phoneDigits) = 0;
    // Counts one try against the code; false once `maxAttempts` were used (or no code is pending).
    virtual bool takeSmsAttempt(const QString &phoneDigits, int maxAttempts) = 0;
    virtual bool deleteSmsCode(const QString &phoneDigits) = 0;
};
