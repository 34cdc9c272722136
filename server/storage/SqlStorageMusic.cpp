// SPDX-License-Identifier: MIT
// Music events, their song lists and playback position, and the pending SMS codes.
#include "SqlStorage.h"

#include "ServerLog.h"

#include <QSqlError>

using namespace Qt::StringLiterals;

namespace {

QString nameKey(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

MusicEvent musicEventFrom(const QSqlQuery &q)
{
    return {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt(),
            q.value(3).toLongLong()};
}

} // namespace

bool SqlStorage::beginWrite(QSqlDatabase &db)
{
    if (!isSqlite())
        return db.transaction();
    QSqlQuery q(db);
    if (q.exec(u"BEGIN IMMEDIATE"_s))
        return true;
    qCWarning(lcServer) << "cannot begin a write:" << q.lastError().text();
    return false;
}

bool SqlStorage::commit(QSqlDatabase &db)
{
    if (!isSqlite())
        return db.commit();
    QSqlQuery q(db);
    return q.exec(u"COMMIT"_s);
}

void SqlStorage::rollback(QSqlDatabase &db)
{
    if (!isSqlite()) {
        db.rollback();
        return;
    }
    QSqlQuery(db).exec(u"ROLLBACK"_s);
}

qint64 SqlStorage::createMusicEvent(const MusicEvent &e)
{
    QSqlQuery q(connection());
    if (exec(q,
             u"INSERT INTO music_event (nome, nome_key, owner_kind, owner_id) VALUES (?, ?, ?, ?)"
             " ON CONFLICT (nome_key, owner_kind, owner_id) DO NOTHING RETURNING id"_s,
             {e.nome, nameKey(e.nome), e.ownerKind, e.ownerId})
        && q.next())
        return q.value(0).toLongLong();
    return 0;
}

std::optional<MusicEvent> SqlStorage::musicEvent(qint64 id)
{
    QSqlQuery q(connection());
    if (exec(q, u"SELECT id, nome, owner_kind, owner_id FROM music_event WHERE id = ?"_s, {id})
        && q.next())
        return musicEventFrom(q);
    return std::nullopt;
}

std::optional<MusicEvent> SqlStorage::musicEventByName(const QString &name, int ownerKind,
                                                       qint64 ownerId)
{
    QSqlQuery q(connection());
    if (exec(q,
             u"SELECT id, nome, owner_kind, owner_id FROM music_event"
             " WHERE nome_key = ? AND owner_kind = ? AND owner_id = ?"_s,
             {nameKey(name), ownerKind, ownerId})
        && q.next())
        return musicEventFrom(q);
    return std::nullopt;
}

bool SqlStorage::deleteMusicEvent(qint64 id)
{
    QSqlQuery q(connection());
    return exec(q, u"DELETE FROM music_event WHERE id = ?"_s, {id}) && q.numRowsAffected() == 1;
}

bool SqlStorage::replaceSongs(qint64 eventId, const QList<Song> &songs)
{
    QSqlDatabase db = connection();
    if (!beginWrite(db))
        return false;
    bool ok = true;
    {
        QSqlQuery q(db);
        ok = exec(q, u"DELETE FROM music_song WHERE event_id = ?"_s, {eventId})
            && exec(
                 q,
                 u"UPDATE music_event SET next_pos = 0, last_pos = -1, last_at = 0 WHERE id = ?"_s,
                 {eventId})
            && q.numRowsAffected() == 1;
        if (ok && !songs.isEmpty()) {
            // One statement per song, prepared once.
            ok = q.prepare(
                u"INSERT INTO music_song (event_id, pos, path, nome, habilitada) VALUES (?, ?, ?, ?, ?)"_s);
            for (qsizetype i = 0; ok && i < songs.size(); ++i) {
                q.bindValue(0, eventId);
                q.bindValue(1, int(i));
                q.bindValue(2, songs[i].path.isNull() ? u""_s : songs[i].path);
                q.bindValue(3, songs[i].nome.isNull() ? u""_s : songs[i].nome);
                q.bindValue(4, songs[i].enabled ? 1 : 0);
                ok = q.exec();
            }
            if (!ok)
                qCWarning(lcServer) << "song insert failed:" << q.lastError().text();
        }
    }
    if (ok && commit(db))
        return true;
    rollback(db);
    return false;
}

QPair<int, int> SqlStorage::songCounts(qint64 eventId)
{
    QSqlQuery q(connection());
    if (exec(q,
             u"SELECT COUNT(*), COALESCE(SUM(habilitada), 0) FROM music_song WHERE event_id = ?"_s,
             {eventId})
        && q.next())
        return {q.value(0).toInt(), q.value(1).toInt()};
    return {0, 0};
}

std::optional<QPair<int, Song>> SqlStorage::nextSong(qint64 eventId, qint64 nowMs, qint64 repeatMs)
{
    QSqlDatabase db = connection();
    if (!beginWrite(db))
        return std::nullopt;
    std::optional<QPair<int, Song>> out;
    bool ok = false;
    {
        QSqlQuery q(db);
        if (exec(q,
                 u"SELECT next_pos, last_pos, last_at FROM music_event WHERE id = ?"_s
                     + (isSqlite() ? QString() : u" FOR UPDATE"_s),
                 {eventId})
            && q.next()) {
            const int nextPos = q.value(0).toInt();
            const int lastPos = q.value(1).toInt();
            const qint64 lastAt = q.value(2).toLongLong();
            q.finish();
            const bool repeat = lastPos >= 0 && nowMs - lastAt < repeatMs;
            const QString pick = repeat
                ? u"SELECT pos, path, nome FROM music_song WHERE event_id = ? AND pos = ?"_s
                : u"SELECT pos, path, nome FROM music_song WHERE event_id = ? AND pos >= ? AND "
                  u"habilitada = 1"
                  " ORDER BY pos LIMIT 1"_s;
            ok = exec(q, pick, {eventId, repeat ? lastPos : nextPos});
            if (ok && q.next()) {
                out = QPair<int, Song> {q.value(0).toInt(),
                                        {q.value(1).toString(), q.value(2).toString(), true}};
                q.finish();
                if (!repeat)
                    ok = exec(
                        q,
                        u"UPDATE music_event SET next_pos = ?, last_pos = ?, last_at = ? WHERE id = ?"_s,
                        {out->first + 1, out->first, nowMs, eventId});
            }
        }
    }
    if (ok && commit(db))
        return out;
    rollback(db);
    return std::nullopt;
}

bool SqlStorage::confirmCommand(qint64 eventId, const QString &commandId, qint64 nowMs)
{
    QSqlQuery q(connection());
    return exec(q, u"INSERT INTO music_confirmation (event_id, do_it_id, at_ms) VALUES (?, ?, ?)"_s,
                {eventId, commandId, nowMs});
}

bool SqlStorage::saveSmsCode(const SmsCode &c)
{
    QSqlQuery q(connection());
    return exec(q,
                u"INSERT INTO sms_code (phone_digits, code_hash, created_ms, expires_ms, attempts)"
                " VALUES (?, ?, ?, ?, 0) ON CONFLICT (phone_digits) DO UPDATE SET"
                " code_hash = excluded.code_hash, created_ms = excluded.created_ms,"
                " expires_ms = excluded.expires_ms, attempts = 0"_s,
                {c.phoneDigits, c.codeHash, c.createdMs, c.expiresMs});
}

std::optional<SmsCode> SqlStorage::smsCode(const QString &phoneDigits)
{
    QSqlQuery q(connection());
    if (exec(
            q,
            u"SELECT code_hash, created_ms, expires_ms, attempts FROM sms_code WHERE phone_digits = ?"_s,
            {phoneDigits})
        && q.next())
        return SmsCode {phoneDigits, q.value(0).toString(), q.value(1).toLongLong(),
                        q.value(2).toLongLong(), q.value(3).toInt()};
    return std::nullopt;
}

bool SqlStorage::takeSmsAttempt(const QString &phoneDigits, int maxAttempts)
{
    // One statement, so parallel guesses cannot all slip under the limit.
    QSqlQuery q(connection());
    return exec(
               q,
               u"UPDATE sms_code SET attempts = attempts + 1 WHERE phone_digits = ? AND attempts < ?"_s,
               {phoneDigits, maxAttempts})
        && q.numRowsAffected() == 1;
}

bool SqlStorage::deleteSmsCode(const QString &phoneDigits)
{
    QSqlQuery q(connection());
    return exec(q, u"DELETE FROM sms_code WHERE phone_digits = ?"_s, {phoneDigits});
}
