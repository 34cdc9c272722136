// SPDX-License-Identifier: MIT
#include "HttpTestClient.h"
#include "SessionRegistry.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct FakeClock
{
    std::chrono::steady_clock::time_point now {};
    SessionRegistry::Clock fn()
    {
        return [this] { return now; };
    }
};

QString idOf(const QString &challenge)
{
    return challenge.mid(challenge.indexOf(u'-') + 1);
}

} // namespace

TEST(SessionRegistry, ChallengeCarriesTableWordsAndAPlainHexIdentifier)
{
    SessionRegistry reg(30min);
    const QString c = reg.openChallenge().value();
    static const QRegularExpression shape(u"^:([A-Z]+)\\+([a-z]+)-([0-9a-f]{32})$"_s);
    ASSERT_TRUE(shape.match(c).hasMatch()) << qPrintable(c);
    EXPECT_NE(idOf(reg.openChallenge().value()), idOf(c));
}

TEST(SessionRegistry, AnswerOpensOnceAndAWrongAnswerEndsTheChallenge)
{
    SessionRegistry reg(30min);
    const QString c = reg.openChallenge().value();
    const QString answer = HttpTestClient::answerFor(c);
    EXPECT_FALSE(reg.find(idOf(c))) << "pending sessions are not open";
    EXPECT_EQ(reg.authenticate(answer), SessionRegistry::AuthResult::Welcome);
    EXPECT_TRUE(reg.find(idOf(c)));
    EXPECT_EQ(reg.authenticate(answer), SessionRegistry::AuthResult::AlreadyOpen);

    const QString c2 = reg.openChallenge().value();
    QString wrong = HttpTestClient::answerFor(c2);
    wrong.replace(u"Hello, Who I m : "_s, u"Hello, Who I m : X"_s);
    EXPECT_EQ(reg.authenticate(wrong), SessionRegistry::AuthResult::WrongAnswer);
    EXPECT_EQ(reg.authenticate(HttpTestClient::answerFor(c2)),
              SessionRegistry::AuthResult::UnknownSession);
    EXPECT_EQ(reg.authenticate(u"no identifier"_s), SessionRegistry::AuthResult::UnknownSession);
}

TEST(SessionRegistry, IdleSessionsAreDroppedAndActivityKeepsThemAlive)
{
    FakeClock clock;
    SessionRegistry reg(30min, clock.fn());
    const QString c = reg.openChallenge().value();
    ASSERT_EQ(reg.authenticate(HttpTestClient::answerFor(c)), SessionRegistry::AuthResult::Welcome);
    clock.now += 29min;
    EXPECT_TRUE(reg.find(idOf(c)));
    clock.now += 29min; // 29 minutes after the last use
    EXPECT_TRUE(reg.update(idOf(c), [](SessionInfo &s) { s.principalId = 7; }));
    clock.now += 31min;
    EXPECT_FALSE(reg.find(idOf(c)));
    EXPECT_FALSE(reg.update(idOf(c), [](SessionInfo &) {}));

    // An unanswered challenge does not wait for the idle limit.
    const QString late = reg.openChallenge().value();
    clock.now += 10min;
    EXPECT_EQ(reg.authenticate(HttpTestClient::answerFor(late)),
              SessionRegistry::AuthResult::UnknownSession);
}
