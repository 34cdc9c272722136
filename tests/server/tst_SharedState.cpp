// SPDX-License-Identifier: MIT
// The database state store as several instances see it: two stores on one database stand for
// two servers behind a balancer.
#include "HttpTestClient.h"
#include "SqlLocation.h"
#include "SqlStateStore.h"
#include "Storage.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString idOf(const QString &challenge)
{
    return challenge.mid(challenge.indexOf(u'-') + 1);
}

class SharedState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Storage::open(path(), &error)) << qPrintable(error); // migrates
        a = make();
        b = make();
    }
    QString path() const { return dir.filePath(u"db.sqlite"_s); }
    std::unique_ptr<SqlStateStore> make(const QString &key = {})
    {
        QString error;
        auto s = std::make_unique<SqlStateStore>(*sqlConfigOf(path(), &error), limits,
                                                 [this] { return now; });
        EXPECT_TRUE(s->open(key, &error)) << qPrintable(error);
        return s;
    }
    qint64 column(const char *sql)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"peek"_s);
        db.setDatabaseName(path());
        db.open();
        qint64 v = -1;
        {
            QSqlQuery q(db);
            if (q.exec(QString::fromLatin1(sql)) && q.next())
                v = q.value(0).toLongLong();
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"peek"_s);
        return v;
    }

    QTemporaryDir dir;
    SqlStateStore::Limits limits;
    qint64 now = 1'700'000'000'000;
    std::unique_ptr<SqlStateStore> a, b;
};

} // namespace

TEST_F(SharedState, EveryStepOfASessionWorksOnAnyInstance)
{
    using R = SessionStore::AuthResult;
    const QString c = a->openChallenge(u"192.0.2.1"_s).value();
    const QString answer = HttpTestClient::answerFor(c);
    EXPECT_FALSE(b->find(idOf(c))) << "a pending session is not open";
    EXPECT_EQ(b->authenticate(answer), R::Welcome);
    EXPECT_EQ(a->authenticate(answer), R::AlreadyOpen);
    ASSERT_TRUE(a->find(idOf(c)));
    EXPECT_TRUE(b->update(idOf(c), [](SessionInfo &s) {
        s.principal = Principal::Athlete;
        s.principalId = 7;
        s.musicEventId = 3;
    }));
    const auto seen = a->find(idOf(c));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->principal, Principal::Athlete);
    EXPECT_EQ(seen->principalId, 7);
    EXPECT_EQ(seen->musicEventId, 3);

    // A wrong answer ends the challenge on every instance.
    const QString c2 = b->openChallenge(u"192.0.2.1"_s).value();
    QString wrong = HttpTestClient::answerFor(c2);
    wrong.replace(u"Hello, Who I m : "_s, u"Hello, Who I m : X"_s);
    EXPECT_EQ(a->authenticate(wrong), R::WrongAnswer);
    EXPECT_EQ(b->authenticate(HttpTestClient::answerFor(c2)), R::UnknownSession);
    EXPECT_EQ(a->authenticate(u"no identifier"_s), R::UnknownSession);

    // Ending the other sessions of an athlete spares the one named and other principals.
    const QString mine = a->openChallenge({}).value(), theirs = a->openChallenge({}).value();
    for (const QString &ch : {mine, theirs}) {
        ASSERT_EQ(b->authenticate(HttpTestClient::answerFor(ch)), R::Welcome);
        b->update(idOf(ch),
                  [](SessionInfo &s) { s.principal = Principal::Athlete, s.principalId = 8; });
    }
    a->endOthers(Principal::Athlete, 8, idOf(mine));
    EXPECT_TRUE(b->find(idOf(mine)));
    EXPECT_FALSE(b->find(idOf(theirs)));
    EXPECT_TRUE(b->find(idOf(c))) << "athlete 7 keeps his session";

    // The database holds no identifier in clear, and a third instance shares the key.
    EXPECT_EQ(column(qPrintable(
                  u"SELECT COUNT(*) FROM open_session WHERE id_hash = '%1'"_s.arg(idOf(c)))),
              0);
    EXPECT_TRUE(make()->find(idOf(c)));
    EXPECT_FALSE(make(QString(64, u'a'))->find(idOf(c))) << "another key reads nothing";
}

TEST_F(SharedState, PendingChallengesAreBoundedPerAddressAndExpire)
{
    for (int i = 0; i < limits.pendingPerAddress; ++i)
        ASSERT_TRUE(a->openChallenge(u"192.0.2.1"_s)) << i;
    EXPECT_FALSE(b->openChallenge(u"192.0.2.1"_s)) << "the flooding address is held back";
    const auto other = b->openChallenge(u"192.0.2.2"_s);
    ASSERT_TRUE(other) << "another address is not";
    EXPECT_EQ(a->authenticate(HttpTestClient::answerFor(*other)),
              SessionStore::AuthResult::Welcome);

    now += limits.pendingLifetime.count() * 1000;
    EXPECT_EQ(a->authenticate(HttpTestClient::answerFor(a->openChallenge(u"192.0.2.3"_s).value())),
              SessionStore::AuthResult::Welcome);
    EXPECT_TRUE(a->openChallenge(u"192.0.2.1"_s)) << "expired challenges no longer count";
    // Expired rows go a few at a time with each new challenge, never in one sweep.
    const qint64 left = column("SELECT COUNT(*) FROM pending_challenge");
    EXPECT_LT(left, limits.pendingPerAddress + 1);
    EXPECT_GT(left, 1);
}

TEST_F(SharedState, IdleTimeIsWrittenAboutOnceAMinuteAndIdleSessionsEnd)
{
    const QString c = a->openChallenge({}).value();
    ASSERT_EQ(a->authenticate(HttpTestClient::answerFor(c)), SessionStore::AuthResult::Welcome);
    const qint64 opened = now;
    now += 30'000;
    ASSERT_TRUE(b->find(idOf(c)));
    EXPECT_EQ(column("SELECT last_seen_ms FROM open_session"), opened)
        << "no write within the minute";
    now += 31'000;
    ASSERT_TRUE(b->find(idOf(c)));
    EXPECT_EQ(column("SELECT last_seen_ms FROM open_session"), now);

    now += limits.idle.count() * 1000 - 1000;
    EXPECT_TRUE(a->find(idOf(c)));
    now += limits.idle.count() * 1000 + 1;
    EXPECT_FALSE(a->find(idOf(c)));
    EXPECT_FALSE(b->update(idOf(c), [](SessionInfo &) {}));
}
