// SPDX-License-Identifier: MIT
// Photos, belt texts, competition events, the referee's desk and the athletes' history.
#include "SqlStorage.h"

#include <QSqlError>

using namespace Qt::StringLiterals;

namespace {

QString beltKey(const QString &belt)
{
    return belt.trimmed().toCaseFolded();
}

template<class Row> CompetitionEvent eventFrom(const Row &q)
{
    return {q.integer(0), q.text(1), q.text(2), q.text(3)};
}

} // namespace

bool SqlStorage::saveAthletePhoto(qint64 id, const QByteArray &jpeg)
{
    auto q = run(u"UPDATE atleta SET photo = ? WHERE id = ?"_s, {jpeg, id});
    return q && q.rowsAffected() == 1;
}

std::optional<QString> SqlStorage::beltKnowledge(const QString &estado, const QString &belt)
{
    if (auto q = run(u"SELECT texto FROM belt_knowledge WHERE estado_id = ? AND faixa_key = ?"_s,
                     {estado.trimmed(), beltKey(belt)});
        q.next())
        return q.text(0);
    return std::nullopt;
}

bool SqlStorage::saveBeltKnowledge(const QString &estado, const QString &belt, const QString &text)
{
    return bool(
        run(u"INSERT INTO belt_knowledge (estado_id, faixa_key, faixa, texto) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (estado_id, faixa_key) DO UPDATE SET faixa = excluded.faixa,"
            " texto = excluded.texto"_s,
            {estado.trimmed(), beltKey(belt), belt.trimmed(), text}));
}

qint64 SqlStorage::saveEvent(const CompetitionEvent &e, const QStringList &modalidades)
{
    QSqlDatabase db = connection();
    if (!db.transaction())
        return 0;
    QSqlQuery q(db);
    qint64 id = 0;
    if (exec(q, u"INSERT INTO evento (nome, data, local) VALUES (?, ?, ?) RETURNING id"_s,
             {e.nome, e.data, e.local})
        && q.next())
        id = q.value(0).toLongLong();
    q.finish();
    bool ok = id > 0;
    for (const QString &m : modalidades)
        ok = ok
            && exec(q, u"INSERT INTO evento_modalidade (evento_id, tipo_id) VALUES (?, ?)"_s,
                    {id, m});
    if (ok && db.commit())
        return id;
    db.rollback();
    return 0;
}

QList<CompetitionEvent> SqlStorage::events()
{
    QList<CompetitionEvent> out;
    auto q = run(u"SELECT id, nome, data, local FROM evento ORDER BY data, id"_s);
    while (q.next())
        out.append(eventFrom(q));
    return out;
}

std::optional<CompetitionEvent> SqlStorage::event(qint64 id)
{
    if (auto q = run(u"SELECT id, nome, data, local FROM evento WHERE id = ?"_s, {id}); q.next())
        return eventFrom(q);
    return std::nullopt;
}

bool SqlStorage::eventHasModality(qint64 eventId, const QString &tipoId)
{
    return run(u"SELECT 1 FROM evento_modalidade WHERE evento_id = ? AND tipo_id = ?"_s,
               {eventId, tipoId})
        .next();
}

std::optional<EventEntry> SqlStorage::eventEntry(qint64 eventId, qint64 athleteId,
                                                 const QString &tipoId)
{
    auto row = run(u"SELECT categoria, peso, classificacao, COALESCE(arbitro_id, 0), inscrito FROM "
                   u"evento_atleta"
                   " WHERE evento_id = ? AND atleta_id = ? AND tipo_id = ?"_s,
                   {eventId, athleteId, tipoId});
    if (!row.next())
        return std::nullopt;
    EventEntry e {eventId,     athleteId,   tipoId,         row.text(0),
                  row.text(1), row.text(2), row.integer(3), row.integer(4) != 0};
    return e;
}

bool SqlStorage::saveEventEntry(const EventEntry &e)
{
    return bool(run(
        u"INSERT INTO evento_atleta (evento_id, atleta_id, tipo_id, categoria, peso, classificacao,"
        " arbitro_id, inscrito) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (evento_id, atleta_id, tipo_id) DO UPDATE SET categoria = excluded.categoria,"
        " peso = excluded.peso, classificacao = excluded.classificacao,"
        " arbitro_id = excluded.arbitro_id, inscrito = excluded.inscrito"_s,
        {e.eventoId, e.atletaId, e.tipoId, e.categoria, e.peso, e.classificacao, e.arbitroId,
         e.inscrito ? 1 : 0}));
}

bool SqlStorage::addHistory(qint64 athleteId, const QString &kind, const HistoryRow &row)
{
    return bool(
        run(u"INSERT INTO historico (atleta_id, tipo, data, descricao, classificacao, ranking)"
            " VALUES (?, ?, ?, ?, ?, ?)"_s,
            {athleteId, kind, row.data, row.descricao, row.classificacao, row.ranking}));
}

QList<HistoryRow> SqlStorage::history(qint64 athleteId, const QString &kind, int year)
{
    const QString from = u"%1-01-01"_s.arg(year, 4, 10, QLatin1Char('0'));
    const QString to = u"%1-01-01"_s.arg(year + 1, 4, 10, QLatin1Char('0'));
    // Two fixed texts, so each stays one prepared statement.
    static const QString kRows = u"SELECT data, descricao, classificacao, ranking FROM historico"
                                 " WHERE atleta_id = ? AND tipo = ? AND data >= ? AND data < ?"_s;
    static const QString kRowsWithDesk = kRows
        + u" UNION ALL SELECT e.data, e.nome, ea.classificacao, '' FROM evento_atleta ea"
          " JOIN evento e ON e.id = ea.evento_id WHERE ea.atleta_id = ? AND ea.classificacao <> ''"
          " AND e.data >= ? AND e.data < ? ORDER BY 1, 2"_s;
    static const QString kRowsOrdered = kRows + u" ORDER BY 1, 2"_s;
    const bool withDesk = kind == u"EVENTO"_s;
    QVariantList binds {athleteId, kind, from, to};
    if (withDesk)
        binds << athleteId << from << to;
    QList<HistoryRow> out;
    auto q = run(withDesk ? kRowsWithDesk : kRowsOrdered, binds);
    while (q.next())
        out.append({q.text(0), q.text(1), q.text(2), q.text(3)});
    return out;
}
