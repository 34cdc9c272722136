// SPDX-License-Identifier: MIT
#include "SqlSchema.h"
#include "Storage.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Athlete athleteWith(const QString &reg, const QString &cpf)
{
    Athlete a;
    a.regZenta = reg;
    a.numeroCpf = cpf;
    a.nomeCompleto = reg + u" " + cpf;
    return a;
}

// A database as the previous server version left it, holding what it let in: rows that share
// a CPF and academies that share a CNPJ.
void writeVersion2(const QString &path, const QStringList &rows)
{
    const QString conn = u"version2"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, conn);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        QStringList all {u"CREATE TABLE schema_version (version INTEGER NOT NULL)"_s,
                         u"INSERT INTO schema_version VALUES (1), (2)"_s};
        all << SqlSchema::migration(1, SqlSchema::Dialect::Sqlite)
            << SqlSchema::migration(2, SqlSchema::Dialect::Sqlite) << rows;
        for (const QString &sql : all)
            ASSERT_TRUE(q.exec(sql)) << qPrintable(sql) << qPrintable(q.lastError().text());
    }
    QSqlDatabase::removeDatabase(conn);
}

} // namespace

// The reported confusion: a CPF of "1022" caught ZQ1022's login, since both kinds of login were
// compared with both columns and the lowest id won.
TEST(SqlStorage, ALoginIsMatchedOnlyAgainstItsOwnKind)
{
    QTemporaryDir dir;
    QString error;
    auto storage = Storage::open(dir.filePath(u"db.sqlite"_s), &error);
    ASSERT_TRUE(storage) << qPrintable(error);
    // Stored directly: the actions no longer accept such a CPF, older data may hold one.
    const qint64 shortCpf = storage->saveAthlete(athleteWith(u"ZQ2000"_s, u"1022"_s), std::nullopt);
    const qint64 reg = storage->saveAthlete(athleteWith(u"ZQ1022"_s, u""_s), std::nullopt);
    ASSERT_LT(shortCpf, reg);
    EXPECT_EQ(storage->athleteForLogin(u"ZQ1022"_s)->row.id, reg);
    EXPECT_EQ(storage->athleteForLogin(u" 1022 "_s)->row.id, shortCpf);
    EXPECT_EQ(storage->athleteForLogin(u"ZQ2000"_s)->row.id, shortCpf);
    EXPECT_FALSE(storage->athleteForLogin(u"zq1022"_s));
    EXPECT_FALSE(storage->athleteForLogin(u"..-"_s));
    EXPECT_FALSE(storage->athleteForLogin(u""_s));

    // The database itself keeps CPF digits, registration numbers and academy numbers unique.
    EXPECT_EQ(storage->saveAthlete(athleteWith(u"ZQ3000"_s, u"10.22"_s), std::nullopt), 0);
    EXPECT_EQ(storage->saveAthlete(athleteWith(u"ZQ1022"_s, u"52998224725"_s), std::nullopt), 0);
    EXPECT_GT(storage->saveAthlete(athleteWith(u""_s, u""_s), std::nullopt), 0);
    EXPECT_GT(storage->saveAthlete(athleteWith(u""_s, u""_s), std::nullopt), 0);
    Academy academy;
    academy.cpfCnpjNumero = u"12.345.678/0001-95"_s;
    ASSERT_GT(storage->saveAcademy(academy, std::nullopt), 0);
    academy.cpfCnpjNumero = u"12345678000195"_s;
    EXPECT_EQ(storage->saveAcademy(academy, std::nullopt), 0);
    EXPECT_FALSE(storage->academyForLogin(u"ZQ12345678000195"_s));
    EXPECT_TRUE(storage->academyForLogin(u"12345678000195"_s));

    // A created athlete gets his registration number in the same write.
    Athlete fresh = athleteWith(u"ignored"_s, u"529.982.247-25"_s);
    const qint64 id = storage->createAthlete(fresh, std::nullopt);
    ASSERT_GT(id, 0);
    EXPECT_EQ(fresh.regZenta, Storage::registrationNumber(id));
    EXPECT_EQ(storage->athleteForLogin(fresh.regZenta)->row.id, id);
    // A create that the CPF index refuses leaves no row behind.
    Athlete clash = athleteWith({}, u"52998224725"_s);
    EXPECT_EQ(storage->createAthlete(clash, std::nullopt), 0);
    EXPECT_FALSE(storage->athleteForLogin(Storage::registrationNumber(id + 1)));
}

TEST(SqlStorage, MigrationNamesRepeatedIdentitiesAndChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"old.sqlite"_s);
    writeVersion2(
        path,
        {u"INSERT INTO academia (id, cpf_cnpj_digits) VALUES (1, '12345678000195'), "
         "(2, '12345678000195'), (3, '')"_s,
         u"INSERT INTO atleta (id, reg_zenta, cpf_digits) VALUES (4, 'ZQ1004', '52998224725'),"
         " (5, 'ZQ1005', ''), (6, 'ZQ1006', ''), (9, 'ZQ1004', '52998224725'),"
         " (10, 'ZQ1010', '52998224725')"_s});
    QString error;
    EXPECT_FALSE(Storage::open(path, &error));
    EXPECT_EQ(
        error,
        u"migração 3: registros repetidos, corrija-os antes de atualizar (nenhum foi alterado): "
        "CPF 52998224725 nos atletas 4, 9, 10; número de registro ZQ1004 nos atletas 4, 9; "
        "CPF ou CNPJ 12345678000195 nas academias 1, 2"_s);

    // Once the operator has merged them, the same database migrates.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fix"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(u"SELECT MAX(version) FROM schema_version"_s) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 2);
        ASSERT_TRUE(q.exec(u"DELETE FROM atleta WHERE id IN (9, 10)"_s));
        ASSERT_TRUE(
            q.exec(u"UPDATE academia SET cpf_cnpj_digits = '98765432000198' WHERE id = 2"_s));
    }
    QSqlDatabase::removeDatabase(u"fix"_s);
    auto storage = Storage::open(path, &error);
    ASSERT_TRUE(storage) << qPrintable(error);
    EXPECT_EQ(storage->athleteForLogin(u"52998224725"_s)->row.id, 4);
}
