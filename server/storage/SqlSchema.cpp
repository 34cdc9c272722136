// SPDX-License-Identifier: MIT
#include "SqlSchema.h"

using namespace Qt::StringLiterals;

namespace SqlSchema {
namespace {

// Written once for both engines; the two spellings that differ are filled in below.
const char *const kVersion1[] = {
    "CREATE TABLE academia ("
    " id %ID%,"
    " nome_fantasia TEXT NOT NULL DEFAULT '', telefone TEXT NOT NULL DEFAULT '',"
    " e_mail TEXT NOT NULL DEFAULT '', academia_vinculada TEXT NOT NULL DEFAULT '',"
    " tipo_academia TEXT NOT NULL DEFAULT '', ultima_anuidade TEXT NOT NULL DEFAULT '',"
    " cpf_cnpj TEXT NOT NULL DEFAULT '', cpf_cnpj_digits TEXT NOT NULL DEFAULT '',"
    " estado_id TEXT NOT NULL DEFAULT '', web_site TEXT NOT NULL DEFAULT '',"
    " latitude TEXT NOT NULL DEFAULT '', longitude TEXT NOT NULL DEFAULT '',"
    " senha_hash TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX academia_login ON academia (cpf_cnpj_digits)",
    "CREATE TABLE atleta ("
    " id %ID%,"
    " reg_zenta TEXT NOT NULL DEFAULT '', numero_cpf TEXT NOT NULL DEFAULT '',"
    " cpf_digits TEXT NOT NULL DEFAULT '', dt_nascto TEXT NOT NULL DEFAULT '',"
    " anuidade TEXT NOT NULL DEFAULT '', nome_completo TEXT NOT NULL DEFAULT '',"
    " nome_busca TEXT NOT NULL DEFAULT '',"
    " cor_faixa TEXT NOT NULL DEFAULT '', grau TEXT NOT NULL DEFAULT '',"
    " carencia TEXT NOT NULL DEFAULT '',"
    " academia_id BIGINT REFERENCES academia (id),"
    " e_mail TEXT NOT NULL DEFAULT '', fone_number TEXT NOT NULL DEFAULT '',"
    " peso TEXT NOT NULL DEFAULT '', sexo TEXT NOT NULL DEFAULT '',"
    " estado_id TEXT NOT NULL DEFAULT '', ranking TEXT NOT NULL DEFAULT '',"
    " inscricao TEXT NOT NULL DEFAULT '', tipo_atleta TEXT NOT NULL DEFAULT '',"
    " photo %BLOB%, photo_doc %BLOB%,"
    " senha_hash TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX atleta_academia ON atleta (academia_id, id)",
    "CREATE INDEX atleta_cpf ON atleta (cpf_digits)",
    "CREATE INDEX atleta_reg ON atleta (reg_zenta)",
    ("CREATE TABLE top10_event ("
     " pos INTEGER PRIMARY KEY, button_label TEXT NOT NULL, event_url TEXT NOT NULL)"),
};

// Events, history, belt texts, music events and SMS codes.
const char *const kVersion2[] = {
    "CREATE TABLE belt_knowledge ("
    " estado_id TEXT NOT NULL, faixa_key TEXT NOT NULL, faixa TEXT NOT NULL, texto TEXT NOT NULL,"
    " PRIMARY KEY (estado_id, faixa_key))",
    "CREATE TABLE evento ("
    " id %ID%, nome TEXT NOT NULL, data TEXT NOT NULL, local TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE evento_modalidade ("
    " evento_id BIGINT NOT NULL REFERENCES evento (id) ON DELETE CASCADE, tipo_id TEXT NOT NULL,"
    " PRIMARY KEY (evento_id, tipo_id))",
    "CREATE TABLE evento_atleta ("
    " evento_id BIGINT NOT NULL REFERENCES evento (id) ON DELETE CASCADE,"
    " atleta_id BIGINT NOT NULL REFERENCES atleta (id) ON DELETE CASCADE,"
    " tipo_id TEXT NOT NULL, categoria TEXT NOT NULL DEFAULT '', peso TEXT NOT NULL DEFAULT '',"
    " classificacao TEXT NOT NULL DEFAULT '', arbitro_id BIGINT REFERENCES atleta (id),"
    " inscrito INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (evento_id, atleta_id, tipo_id))",
    "CREATE INDEX evento_atleta_atleta ON evento_atleta (atleta_id)",
    "CREATE TABLE historico ("
    " id %ID%, atleta_id BIGINT NOT NULL REFERENCES atleta (id) ON DELETE CASCADE,"
    " tipo TEXT NOT NULL, data TEXT NOT NULL, descricao TEXT NOT NULL DEFAULT '',"
    " classificacao TEXT NOT NULL DEFAULT '', ranking TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX historico_atleta ON historico (atleta_id, tipo, data)",
    "CREATE TABLE music_event ("
    " id %ID%, nome TEXT NOT NULL, nome_key TEXT NOT NULL, owner_kind INTEGER NOT NULL,"
    " owner_id BIGINT NOT NULL, next_pos INTEGER NOT NULL DEFAULT 0,"
    " last_pos INTEGER NOT NULL DEFAULT -1, last_at BIGINT NOT NULL DEFAULT 0,"
    " UNIQUE (nome_key, owner_kind, owner_id))",
    "CREATE TABLE music_song ("
    " event_id BIGINT NOT NULL REFERENCES music_event (id) ON DELETE CASCADE,"
    " pos INTEGER NOT NULL, path TEXT NOT NULL, nome TEXT NOT NULL,"
    " habilitada INTEGER NOT NULL DEFAULT 1, PRIMARY KEY (event_id, pos))",
    "CREATE TABLE music_confirmation ("
    " event_id BIGINT NOT NULL REFERENCES music_event (id) ON DELETE CASCADE,"
    " do_it_id TEXT NOT NULL, at_ms BIGINT NOT NULL)",
    "CREATE TABLE sms_code ("
    " phone_digits TEXT PRIMARY KEY, code_hash TEXT NOT NULL, created_ms BIGINT NOT NULL,"
    " expires_ms BIGINT NOT NULL, attempts INTEGER NOT NULL DEFAULT 0)",
};

// One person, one login: a CPF, a registration number and an academy's CPF or CNPJ each belong
// to one record, compared in the forms the logins use (digits; the registration number as
// stored, since the server writes it). Empty stays allowed and repeats.
const char *const kVersion3[] = {
    "DROP INDEX atleta_cpf",
    "DROP INDEX atleta_reg",
    "DROP INDEX academia_login",
    "CREATE UNIQUE INDEX atleta_cpf ON atleta (cpf_digits) WHERE cpf_digits <> ''",
    "CREATE UNIQUE INDEX atleta_reg ON atleta (reg_zenta) WHERE reg_zenta <> ''",
    "CREATE UNIQUE INDEX academia_login ON academia (cpf_cnpj_digits) WHERE cpf_cnpj_digits <> ''",
};

const UniqueColumn kVersion3Unique[] = {
    {"CPF", "atleta", "cpf_digits", "nos atletas"},
    {"número de registro", "atleta", "reg_zenta", "nos atletas"},
    {"CPF ou CNPJ", "academia", "cpf_cnpj_digits", "nas academias"},
};

// State that every instance behind a balancer shares: the identifier-hashing key, pending
// handshake challenges, open sessions and the abuse-limit counters. Identifiers, addresses and
// login texts appear only as keyed hashes. On SQLite the rows live in their primary key's tree
// (WITHOUT ROWID), so a session lookup is one B-tree search rather than an index and a table.
const char *const kVersion4[] = {
    "CREATE TABLE server_key (id INTEGER PRIMARY KEY, key_hex TEXT NOT NULL)",
    "CREATE TABLE pending_challenge ("
    " id_hash TEXT PRIMARY KEY, addr_hash TEXT NOT NULL, answer_hash TEXT NOT NULL,"
    " expires_ms BIGINT NOT NULL)%KEYED%",
    "CREATE INDEX pending_challenge_addr ON pending_challenge (addr_hash, expires_ms)",
    "CREATE INDEX pending_challenge_expiry ON pending_challenge (expires_ms)",
    "CREATE TABLE open_session ("
    " id_hash TEXT PRIMARY KEY, principal INTEGER NOT NULL DEFAULT 0,"
    " principal_id BIGINT NOT NULL DEFAULT 0, referee INTEGER NOT NULL DEFAULT 0,"
    " music_event_id BIGINT NOT NULL DEFAULT 0, last_seen_ms BIGINT NOT NULL)%KEYED%",
    "CREATE INDEX open_session_principal ON open_session (principal, principal_id)",
    "CREATE INDEX open_session_idle ON open_session (last_seen_ms)",
    "CREATE TABLE limit_counter ("
    " key_hash TEXT PRIMARY KEY, hits INTEGER NOT NULL, window_start_ms BIGINT NOT NULL,"
    " locked_until_ms BIGINT NOT NULL DEFAULT 0)%KEYED%",
    "CREATE INDEX limit_counter_age ON limit_counter (window_start_ms)",
};

QStringList fill(const char *const *begin, const char *const *end, Dialect d)
{
    QStringList out;
    for (auto it = begin; it != end; ++it) {
        QString s = QString::fromLatin1(*it);
        s.replace(u"%ID%"_s,
                  d == Dialect::Sqlite ? u"INTEGER PRIMARY KEY"_s
                                       : u"BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"_s);
        s.replace(u"%BLOB%"_s, d == Dialect::Sqlite ? u"BLOB"_s : u"BYTEA"_s);
        s.replace(u"%KEYED%"_s, d == Dialect::Sqlite ? u" WITHOUT ROWID"_s : QString());
        out << s;
    }
    return out;
}

} // namespace

QStringList migration(int version, Dialect dialect)
{
    switch (version) {
    case 1:
        return fill(std::begin(kVersion1), std::end(kVersion1), dialect);
    case 2:
        return fill(std::begin(kVersion2), std::end(kVersion2), dialect);
    case 3:
        return fill(std::begin(kVersion3), std::end(kVersion3), dialect);
    case 4:
        return fill(std::begin(kVersion4), std::end(kVersion4), dialect);
    default:
        return {};
    }
}

QList<UniqueColumn> uniqueColumns(int version)
{
    if (version == 3)
        return QList<UniqueColumn>(std::begin(kVersion3Unique), std::end(kVersion3Unique));
    return {};
}

QString duplicatesQuery(const UniqueColumn &u)
{
    const QString c = QString::fromLatin1(u.column);
    const QString t = QString::fromLatin1(u.table);
    return u"SELECT %1, id FROM %2 WHERE %1 IN (SELECT %1 FROM %2 WHERE %1 <> '' GROUP BY %1"
           " HAVING COUNT(*) > 1) ORDER BY %1, id"_s.arg(c, t);
}

int latestVersion()
{
    return 4;
}

} // namespace SqlSchema
