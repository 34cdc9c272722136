// SPDX-License-Identifier: MIT
#include "SqlStorage.h"

#include "RecordForms.h"
#include "ServerLog.h"

#include <QHash>
#include <QSqlError>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

// Names are searched in their case-folded form, computed here because SQLite's LOWER() only
// knows ASCII.
QString searchKey(const QString &name)
{
    return name.toCaseFolded();
}

QString digitsOf(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

const QString kAthleteColumns
    = u"a.id, a.reg_zenta, a.numero_cpf, a.dt_nascto, a.anuidade, a.nome_completo, a.cor_faixa,"
      " a.grau, a.carencia, COALESCE(a.academia_id, 0), COALESCE(ac.nome_fantasia, ''), a.e_mail,"
      " a.fone_number, a.peso, a.sexo, a.estado_id, a.ranking, a.inscricao, a.tipo_atleta,"
      " a.photo, a.photo_doc, a.senha_hash"
      " FROM atleta a LEFT JOIN academia ac ON ac.id = a.academia_id"_s;

// `Row` is the storage's Statement, named here by deduction.
template<class Row> WithHash<Athlete> athleteFrom(const Row &q)
{
    WithHash<Athlete> r;
    Athlete &a = r.row;
    int i = 0;
    a.id = q.integer(i++);
    a.regZenta = q.text(i++);
    a.numeroCpf = q.text(i++);
    a.dtNascto = q.text(i++);
    a.anuidade = q.text(i++);
    a.nomeCompleto = q.text(i++);
    a.corFaixa = q.text(i++);
    a.grau = q.text(i++);
    a.carencia = q.text(i++);
    a.academiaId = q.integer(i++);
    a.academiaNome = q.text(i++);
    a.email = q.text(i++);
    a.foneNumber = q.text(i++);
    a.peso = q.text(i++);
    a.sexo = q.text(i++);
    a.estadoId = q.text(i++);
    a.ranking = q.text(i++);
    a.inscricao = q.text(i++);
    a.tipoAtleta = q.text(i++);
    a.photo = q.blob(i++);
    a.photoDoc = q.blob(i++);
    r.passwordHash = q.text(i++);
    return r;
}

const QString kAcademyColumns
    = u"id, nome_fantasia, telefone, e_mail, academia_vinculada, tipo_academia, ultima_anuidade,"
      " cpf_cnpj, estado_id, web_site, latitude, longitude, senha_hash FROM academia"_s;

template<class Row> WithHash<Academy> academyFrom(const Row &q)
{
    WithHash<Academy> r;
    Academy &a = r.row;
    int i = 0;
    a.id = q.integer(i++);
    a.nomeFantasia = q.text(i++);
    a.telefone = q.text(i++);
    a.eMail = q.text(i++);
    a.academiaVinculada = q.text(i++);
    a.tipoAcademia = q.text(i++);
    a.ultimaAnuidade = q.text(i++);
    a.cpfCnpjNumero = q.text(i++);
    a.estadoId = q.text(i++);
    a.webSite = q.text(i++);
    a.latitude = q.text(i++);
    a.longitude = q.text(i++);
    r.passwordHash = q.text(i++);
    return r;
}

QVariant nullableId(qint64 id)
{
    return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::LongLong));
}

} // namespace

// WAL lets readers run beside the one writer. synchronous=FULL syncs the WAL at every commit, so
// an acknowledged write survives a power cut as well as a killed process (NORMAL would only
// cover the latter); the service's writes are rare next to its reads, so the fsync per commit
// costs little. Foreign keys are off in SQLite unless asked for on every connection.
SqlStorage::SqlStorage(const Config &config)
    : m_connections(config,
                    config.dialect == SqlSchema::Dialect::Sqlite
                        ? QStringList {u"PRAGMA journal_mode=WAL"_s, u"PRAGMA synchronous=FULL"_s,
                                       u"PRAGMA foreign_keys=ON"_s}
                        : QStringList {})
{
}

SqlStorage::~SqlStorage() = default;

bool SqlStorage::migrate(QString *error)
{
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        *error = u"não foi possível abrir o banco de dados: "_s + db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    if (!isSqlite()) {
        // Several servers may start at once against one database: one migrates, the others
        // wait and then find it done.
        q.exec(u"SELECT pg_advisory_lock(4711)"_s);
    }
    auto unlock = qScopeGuard([&] {
        if (!isSqlite())
            QSqlQuery(db).exec(u"SELECT pg_advisory_unlock(4711)"_s);
    });
    if (!q.exec(u"CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"_s)) {
        *error = q.lastError().text();
        return false;
    }
    int version = 0;
    if (q.exec(u"SELECT MAX(version) FROM schema_version"_s) && q.next())
        version = q.value(0).toInt();
    if (version > SqlSchema::latestVersion()) {
        *error = u"o banco de dados é de uma versão mais nova do servidor (%1)"_s.arg(version);
        return false;
    }
    for (int v = version + 1; v <= SqlSchema::latestVersion(); ++v) {
        if (!db.transaction()) {
            *error = db.lastError().text();
            return false;
        }
        if (const QString dup = duplicatesBefore(q, v); !dup.isEmpty()) {
            *error = u"migração %1: %2"_s.arg(v).arg(dup);
            db.rollback();
            return false;
        }
        for (const QString &stmt : SqlSchema::migration(v, m_connections.config().dialect)) {
            if (!q.exec(stmt)) {
                *error = u"migração %1: %2"_s.arg(v).arg(q.lastError().text());
                db.rollback();
                return false;
            }
        }
        if (!exec(q, u"INSERT INTO schema_version (version) VALUES (?)"_s, {v}) || !db.commit()) {
            *error = db.lastError().text();
            db.rollback();
            return false;
        }
    }
    return true;
}

// The values that several rows share where version `v` wants one row per value, as an
// operator's report ("CPF 12345678909 nos atletas 3, 7"); empty when there are none.
QString SqlStorage::duplicatesBefore(QSqlQuery &q, int v)
{
    QStringList report;
    for (const SqlSchema::UniqueColumn &u : SqlSchema::uniqueColumns(v)) {
        if (!q.exec(SqlSchema::duplicatesQuery(u))) {
            report << q.lastError().text();
            continue;
        }
        QString value;
        QStringList ids;
        auto flush = [&] {
            if (!ids.isEmpty())
                report << u"%1 %2 %3 %4"_s.arg(QString::fromUtf8(u.what), value,
                                               QString::fromLatin1(u.rows), ids.join(u", "_s));
            ids.clear();
        };
        while (q.next()) {
            if (q.value(0).toString() != value) {
                flush();
                value = q.value(0).toString();
            }
            ids << q.value(1).toString();
        }
        flush();
    }
    if (report.isEmpty())
        return {};
    return u"registros repetidos, corrija-os antes de atualizar (nenhum foi alterado): "_s
        + report.join(u"; "_s);
}

bool SqlStorage::isEmpty()
{
    auto q = run(u"SELECT (SELECT COUNT(*) FROM atleta) + (SELECT COUNT(*) FROM academia)"_s);
    return q.next() && q.integer(0) == 0;
}

QList<Top10Event> SqlStorage::top10Events()
{
    QList<Top10Event> out;
    auto q = run(u"SELECT button_label, event_url FROM top10_event ORDER BY pos LIMIT 10"_s);
    while (q.next())
        out.append({q.text(0), q.text(1)});
    return out;
}

bool SqlStorage::replaceTop10Events(const QList<Top10Event> &events)
{
    QSqlDatabase db = connection();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    bool ok = exec(q, u"DELETE FROM top10_event"_s);
    for (qsizetype i = 0; ok && i < events.size(); ++i)
        ok = exec(q, u"INSERT INTO top10_event (pos, button_label, event_url) VALUES (?, ?, ?)"_s,
                  {qint64(i), events[i].buttonLabel, events[i].eventUrl});
    if (ok && db.commit())
        return true;
    db.rollback();
    return false;
}

namespace {

// The athlete reads, written out once so each is one reusable statement.
const QString kAthleteById = u"SELECT "_s + kAthleteColumns + u" WHERE a.id = ?"_s;
// The partial unique indexes serve only queries that say the value is not empty.
const QString kAthleteByCpf
    = u"SELECT "_s + kAthleteColumns + u" WHERE a.cpf_digits = ? AND a.cpf_digits <> ''"_s;
const QString kAthleteByReg
    = u"SELECT "_s + kAthleteColumns + u" WHERE a.reg_zenta = ? AND a.reg_zenta <> ''"_s;
const QString kAthleteByRegInAcademy = u"SELECT "_s + kAthleteColumns
    + u" WHERE a.reg_zenta = ? AND a.reg_zenta <> '' AND a.academia_id = ?"_s;
const QString kAcademyFirst
    = u"SELECT "_s + kAthleteColumns + u" WHERE a.academia_id = ? ORDER BY a.id ASC LIMIT 1"_s;
const QString kAcademyLast
    = u"SELECT "_s + kAthleteColumns + u" WHERE a.academia_id = ? ORDER BY a.id DESC LIMIT 1"_s;
const QString kAcademyNext = u"SELECT "_s + kAthleteColumns
    + u" WHERE a.academia_id = ? AND a.id > ? ORDER BY a.id ASC LIMIT 1"_s;
const QString kAcademyPrevious = u"SELECT "_s + kAthleteColumns
    + u" WHERE a.academia_id = ? AND a.id < ? ORDER BY a.id DESC LIMIT 1"_s;
const QString kAcademyCurrent
    = u"SELECT "_s + kAthleteColumns + u" WHERE a.academia_id = ? AND a.id = ?"_s;
const QString kAcademyByName = u"SELECT "_s + kAthleteColumns
    + u" WHERE a.academia_id = ? AND a.nome_busca LIKE ? ESCAPE '\\'"
      " ORDER BY a.nome_completo, a.id LIMIT 1"_s;
const QString kAcademyById = u"SELECT "_s + kAcademyColumns + u" WHERE id = ?"_s;
const QString kAcademyByDigits
    = u"SELECT "_s + kAcademyColumns + u" WHERE cpf_cnpj_digits = ? AND cpf_cnpj_digits <> ''"_s;

} // namespace

std::optional<Athlete> SqlStorage::athlete(qint64 id)
{
    if (auto q = run(kAthleteById, {id}); q.next())
        return athleteFrom(q).row;
    return std::nullopt;
}

// A registration number is matched only against registration numbers, a CPF only against CPFs:
// a text of digits and the CPF's punctuation is a CPF, anything else (the server's numbers
// carry letters) a registration number. Both columns are unique, so there is never a choice.
std::optional<WithHash<Athlete>> SqlStorage::athleteForLogin(const QString &login)
{
    const QString trimmed = login.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString digits = RecordForms::identityDigits(trimmed);
    if (!digits.isNull()) {
        if (auto q = run(kAthleteByCpf, {digits}); q.next())
            return athleteFrom(q);
        return std::nullopt;
    }
    if (auto q = run(kAthleteByReg, {trimmed}); q.next())
        return athleteFrom(q);
    return std::nullopt;
}

std::optional<qint64> SqlStorage::athleteWithCpf(const QString &cpfDigits)
{
    if (auto q
        = run(u"SELECT id FROM atleta WHERE cpf_digits = ? AND cpf_digits <> ''"_s, {cpfDigits});
        q.next())
        return q.integer(0);
    return std::nullopt;
}

qint64 SqlStorage::saveAthlete(const Athlete &a, const std::optional<QString> &passwordHash)
{
    static const QStringList columns
        = {u"reg_zenta"_s,     u"numero_cpf"_s, u"cpf_digits"_s,  u"dt_nascto"_s,   u"anuidade"_s,
           u"nome_completo"_s, u"nome_busca"_s, u"cor_faixa"_s,   u"grau"_s,        u"carencia"_s,
           u"academia_id"_s,   u"e_mail"_s,     u"fone_number"_s, u"peso"_s,        u"sexo"_s,
           u"estado_id"_s,     u"ranking"_s,    u"inscricao"_s,   u"tipo_atleta"_s, u"photo"_s,
           u"photo_doc"_s};
    const QVariantList values = {a.regZenta,
                                 a.numeroCpf,
                                 digitsOf(a.numeroCpf),
                                 a.dtNascto,
                                 a.anuidade,
                                 a.nomeCompleto,
                                 searchKey(a.nomeCompleto),
                                 a.corFaixa,
                                 a.grau,
                                 a.carencia,
                                 nullableId(a.academiaId),
                                 a.email,
                                 a.foneNumber,
                                 a.peso,
                                 a.sexo,
                                 a.estadoId,
                                 a.ranking,
                                 a.inscricao,
                                 a.tipoAtleta,
                                 a.photo,
                                 a.photoDoc};
    return saveRow(u"atleta"_s, columns, values, a.id, passwordHash);
}

// The row and its registration number in one transaction: a crash between the two would leave
// an athlete no one can find by number and who cannot log in with one.
qint64 SqlStorage::createAthlete(Athlete &a, const std::optional<QString> &passwordHash)
{
    QSqlDatabase db = connection();
    if (!beginWrite(db))
        return 0;
    Athlete row = a;
    row.id = 0;
    row.regZenta.clear();
    const qint64 id = saveAthlete(row, passwordHash);
    bool ok = id > 0;
    const QString reg = Storage::registrationNumber(id);
    if (ok) {
        auto q = run(u"UPDATE atleta SET reg_zenta = ? WHERE id = ?"_s, {reg, id});
        ok = q && q.rowsAffected() == 1;
    }
    if (ok && commit(db)) {
        a.id = id;
        a.regZenta = reg;
        return id;
    }
    rollback(db);
    return 0;
}

std::optional<Athlete> SqlStorage::academyAthlete(qint64 academyId, Movement movement,
                                                  qint64 currentId)
{
    const QString *sql = nullptr;
    switch (movement) {
    case Movement::First:
        sql = &kAcademyFirst;
        break;
    case Movement::Last:
        sql = &kAcademyLast;
        break;
    case Movement::Next:
        sql = &kAcademyNext;
        break;
    case Movement::Previous:
        sql = &kAcademyPrevious;
        break;
    case Movement::Current:
        sql = &kAcademyCurrent;
        break;
    }
    const bool fromCurrent = movement != Movement::First && movement != Movement::Last;
    auto q
        = run(*sql, fromCurrent ? QVariantList {academyId, currentId} : QVariantList {academyId});
    if (q.next())
        return athleteFrom(q).row;
    return std::nullopt;
}

std::optional<Athlete> SqlStorage::athleteByRegistration(const QString &regZenta, qint64 academyId)
{
    const QString reg = regZenta.trimmed();
    if (reg.isEmpty())
        return std::nullopt;
    auto q = academyId ? run(kAthleteByRegInAcademy, {reg, academyId}) : run(kAthleteByReg, {reg});
    if (q.next())
        return athleteFrom(q).row;
    return std::nullopt;
}

namespace {

// The app's "$" wildcard as an SQL LIKE pattern; the user's own "%", "_" and "\" stay literal.
QString likePattern(const QString &appPattern, bool contains)
{
    QString out;
    for (QChar c : appPattern) {
        if (c == u'$')
            out += u'%';
        else if (c == u'%' || c == u'_' || c == u'\\')
            out += u'\\' + QString(c);
        else
            out += c;
    }
    if (contains || out.isEmpty())
        out = u'%' + out + u'%';
    return out.toCaseFolded();
}

} // namespace

std::optional<Athlete> SqlStorage::academyAthleteByName(qint64 academyId, const QString &name)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    if (auto q = run(kAcademyByName, {academyId, likePattern(name.trimmed(), true)}); q.next())
        return athleteFrom(q).row;
    return std::nullopt;
}

QList<QPair<qint64, QString>> SqlStorage::searchAcademyAthletes(qint64 academyId,
                                                                const QString &regPattern,
                                                                const QString &namePattern,
                                                                int limit)
{
    QList<QPair<qint64, QString>> out;
    auto q = run(u"SELECT id, nome_completo FROM atleta WHERE academia_id = ?"
                 " AND LOWER(reg_zenta) LIKE ? ESCAPE '\\' AND nome_busca LIKE ? ESCAPE '\\'"
                 " ORDER BY nome_completo, id LIMIT ?"_s,
                 {academyId, likePattern(regPattern.trimmed(), false),
                  likePattern(namePattern.trimmed(), false), limit});
    while (q.next())
        out.append({q.integer(0), q.text(1)});
    return out;
}

std::optional<Academy> SqlStorage::academy(qint64 id)
{
    if (auto q = run(kAcademyById, {id}); q.next())
        return academyFrom(q).row;
    return std::nullopt;
}

std::optional<WithHash<Academy>> SqlStorage::academyForLogin(const QString &cpfCnpj)
{
    const QString digits = RecordForms::identityDigits(cpfCnpj.trimmed());
    if (digits.isEmpty())
        return std::nullopt;
    if (auto q = run(kAcademyByDigits, {digits}); q.next())
        return academyFrom(q);
    return std::nullopt;
}

std::optional<qint64> SqlStorage::academyWithCpfCnpj(const QString &digits)
{
    if (auto q
        = run(u"SELECT id FROM academia WHERE cpf_cnpj_digits = ? AND cpf_cnpj_digits <> ''"_s,
              {digits});
        q.next())
        return q.integer(0);
    return std::nullopt;
}

qint64 SqlStorage::saveAcademy(const Academy &a, const std::optional<QString> &passwordHash)
{
    static const QStringList columns
        = {u"nome_fantasia"_s, u"telefone"_s,        u"e_mail"_s,   u"academia_vinculada"_s,
           u"tipo_academia"_s, u"ultima_anuidade"_s, u"cpf_cnpj"_s, u"cpf_cnpj_digits"_s,
           u"estado_id"_s,     u"web_site"_s,        u"latitude"_s, u"longitude"_s};
    const QVariantList values
        = {a.nomeFantasia, a.telefone,       a.eMail,         a.academiaVinculada,
           a.tipoAcademia, a.ultimaAnuidade, a.cpfCnpjNumero, digitsOf(a.cpfCnpjNumero),
           a.estadoId,     a.webSite,        a.latitude,      a.longitude};
    return saveRow(u"academia"_s, columns, values, a.id, passwordHash);
}

// Inserts the row when id is 0, otherwise updates it. The password hash is written on insert
// (empty when none), and on update only when one is given, so an update without a password keeps
// the old one. Table and column names are constants of this file; every value is bound.
qint64 SqlStorage::saveRow(const QString &table, const QStringList &columns,
                           const QVariantList &values, qint64 id,
                           const std::optional<QString> &passwordHash)
{
    QVariantList binds = values;
    if (id == 0) {
        const QStringList all = columns + QStringList {u"senha_hash"_s};
        binds << passwordHash.value_or(QString());
        const QString sql = u"INSERT INTO "_s + table + u" ("_s + all.join(u", "_s)
            + u") VALUES ("_s + QStringList(all.size(), u"?"_s).join(u", "_s) + u") RETURNING id"_s;
        if (auto q = run(sql, binds); q.next())
            return q.integer(0);
        return 0;
    }
    QStringList assignments;
    for (const QString &column : columns)
        assignments << column + u" = ?"_s;
    if (passwordHash) {
        assignments << u"senha_hash = ?"_s;
        binds << *passwordHash;
    }
    binds << id;
    const QString sql
        = u"UPDATE "_s + table + u" SET "_s + assignments.join(u", "_s) + u" WHERE id = ?"_s;
    if (auto q = run(sql, binds); q && q.rowsAffected() == 1)
        return id;
    return 0;
}
