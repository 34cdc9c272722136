// SPDX-License-Identifier: MIT
// Login and SMS limits through the actions, on a clock the test moves.
#include "AbuseLimits.h"
#include "HttpTestClient.h"
#include "InProcessServer.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const std::string kWrong = "STATUS=FAIL&ERROR=Login ou senha inválidos";

std::string lockedFor(int seconds)
{
    return "STATUS=FAIL&ERROR=Muitas tentativas de login. Tente novamente em "
        + std::to_string(seconds) + (seconds == 1 ? " segundo" : " segundos");
}

std::string status(const std::string &reply)
{
    return HttpTestClient::field(reply, "STATUS");
}

// The wait a lock refusal names, in seconds; 0 for any other reply.
int waitOf(const std::string &reply)
{
    const auto m = QRegularExpression(u"em (\\d+) segundo"_s).match(QString::fromStdString(reply));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

TEST(LoginLimits, FailuresLockTheAccountForGrowingTimesAndTheRightPasswordClearsThem)
{
    InProcessServer s;
    const QString sid = s.openSession();
    const int free = AbuseLimits::kLoginAccount.freeFailures;
    for (int i = 0; i < free; ++i)
        ASSERT_EQ(s.login(sid, u"ZQ2001"_s, u"errada"_s), kWrong) << i;
    EXPECT_EQ(s.login(sid, u"ZQ2001"_s, u"errada"_s), kWrong);
    // Locked now: not even the right password is checked, under either login of the account.
    EXPECT_EQ(s.login(sid, u"ZQ2001"_s, u"certa"_s), lockedFor(1));
    EXPECT_EQ(s.login(sid, u"529.982.247-25"_s, u"certa"_s), lockedFor(1));
    s.advanceSeconds(1);
    EXPECT_EQ(s.login(sid, u"52998224725"_s, u"errada"_s), kWrong);
    EXPECT_EQ(s.login(sid, u"ZQ2001"_s, u"certa"_s), lockedFor(2))
        << "the next lock is twice as long";
    s.advanceSeconds(2);
    EXPECT_EQ(status(s.login(sid, u"ZQ2001"_s, u"certa"_s)), "SUCCESS");
    EXPECT_EQ(s.login(sid, u"ZQ2001"_s, u"errada"_s), kWrong)
        << "a login clears the account's count";

    // An unknown login is counted the same way, so locks do not tell which logins exist.
    for (int i = 0; i <= free; ++i)
        EXPECT_EQ(s.login(sid, u"ZQ9999"_s, u"x"_s), kWrong);
    EXPECT_EQ(s.login(sid, u"ZQ9999"_s, u"x"_s), lockedFor(1));

    // The academies' logins and the music event's credentials are under the same limits.
    const std::string music = "ACTION=GET_ESTABELECIMENTO_MOBILE&USER_ID="
        + HttpTestClient::enc(sid) + "&ENT_NAME=x&ENT_LOGIN=11222333000181&ENT_SENHA=";
    for (int i = 0; i <= free; ++i)
        EXPECT_EQ(
            s.login(sid, u"11.222.333/0001-81"_s, u"errada"_s, u"192.0.2.1"_s, "TIPO_ACADEMIA"),
            kWrong);
    EXPECT_EQ(s.call(music + "certa"), lockedFor(1));
    s.advanceSeconds(1);
    EXPECT_EQ(s.call(music + "certa"), "STATUS=FAIL&ERROR=Nome, login ou senha não conferem");
}

TEST(LoginLimits, AStrangerHoldsAMemberBackAMinuteAtMostAndLocksOnlyHisOwnAddress)
{
    InProcessServer s;
    const QString stranger = s.openSession(u"198.51.100.7"_s);
    const qint64 start = s.now;
    int tries = 0, longestWait = 0;
    bool otherAccountHeldBack = false;
    // Guessing for two hours as fast as the locks allow.
    while (s.now - start < qint64(2) * 3600 * 1000) {
        const std::string r = s.login(stranger, u"ZQ2001"_s, u"guess"_s, u"198.51.100.7"_s);
        if (const int wait = waitOf(r)) {
            if (wait > 60 && !otherAccountHeldBack) {
                // Longer than any account lock: the address is locked, for every account.
                otherAccountHeldBack = waitOf(s.login(stranger, u"11222333000181"_s, u"certa"_s,
                                                      u"198.51.100.7"_s, "TIPO_ACADEMIA"))
                    > 0;
            }
            longestWait = std::max(longestWait, wait);
            s.advanceSeconds(wait);
            continue;
        }
        ASSERT_EQ(r, kWrong);
        ++tries;
    }
    EXPECT_LE(tries, 70) << "about thirty guesses an hour, not thousands";
    EXPECT_EQ(longestWait, 15 * 60) << "the address lock grows to a quarter of an hour";
    EXPECT_TRUE(otherAccountHeldBack);

    const QString member = s.openSession(u"203.0.113.5"_s);
    const int memberWait = waitOf(s.login(member, u"ZQ2001"_s, u"certa"_s, u"203.0.113.5"_s));
    EXPECT_LE(memberWait, 60);
    s.advanceSeconds(memberWait);
    EXPECT_EQ(status(s.login(member, u"ZQ2001"_s, u"certa"_s, u"203.0.113.5"_s)), "SUCCESS");

    // Another address logs in to another account meanwhile.
    EXPECT_EQ(
        status(s.login(member, u"11222333000181"_s, u"certa"_s, u"203.0.113.5"_s, "TIPO_ACADEMIA")),
        "SUCCESS");
}

TEST(SmsLimits, OnlyLoggedInSessionsAndEverySpellingOfANumberIsOneNumber)
{
    InProcessServer s;
    auto request
        = [&](const QString &sid, const QString &phone, const QString &peer = u"192.0.2.1"_s) {
              return s.call("ACTION=SMS_REQUEST&USER_ID=" + HttpTestClient::enc(sid)
                                + "&PHONE_NUMBER=" + HttpTestClient::enc(phone),
                            peer);
          };
    const QString anonymous = s.openSession();
    EXPECT_EQ(request(anonymous, u"11987654321"_s),
              "STATUS=FAIL&ERROR=É preciso entrar no sistema antes de pedir um código por SMS");
    EXPECT_TRUE(s.outbox.sent.isEmpty());

    const QString sid = s.openSession();
    ASSERT_EQ(status(s.login(sid, u"ZQ2001"_s, u"certa"_s)), "SUCCESS");
    ASSERT_EQ(status(request(sid, u"(11) 98765-4321"_s)), "SUCCESS");
    EXPECT_EQ(s.outbox.sent.value(0).section(u' ', 0, 0), u"+5511987654321"_s);
    for (const QString &same :
         {u"11987654321"_s, u"+55 (11) 98765-4321"_s, u"5511987654321"_s, u"011 98765 4321"_s})
        EXPECT_EQ(request(sid, same),
                  "STATUS=FAIL&ERROR=Aguarde alguns segundos antes de pedir outro código")
            << qPrintable(same);
    for (const QString &bad : {u"987654321"_s, u"5501987654321"_s, u"00 11 98765 4321"_s})
        EXPECT_EQ(request(sid, bad), "STATUS=FAIL&ERROR=Número de telefone inválido")
            << qPrintable(bad);
    // The code is confirmed under another spelling of the number.
    const QString code = s.outbox.sent.value(0).section(u' ', 1);
    EXPECT_EQ(s.call("ACTION=SMS_CONFIRMATION&USER_ID=" + HttpTestClient::enc(sid)
                     + "&PHONE_NUMBER=5511987654321&CONFIRMATION_CODE=" + code.toStdString()),
              "STATUS=SUCCESS");
}

TEST(SmsLimits, RequestsAreCountedPerSessionAddressAndNumberAndTheWindowsReset)
{
    InProcessServer s;
    auto request = [&](const QString &sid, const QString &phone, const QString &peer) {
        return status(s.call("ACTION=SMS_REQUEST&USER_ID=" + HttpTestClient::enc(sid)
                                 + "&PHONE_NUMBER=" + HttpTestClient::enc(phone),
                             peer));
    };
    auto member = [&](const QString &peer) {
        QString sid = s.openSession(peer);
        EXPECT_EQ(status(s.login(sid, u"ZQ2001"_s, u"certa"_s, peer)), "SUCCESS");
        return sid;
    };
    const QString a = u"192.0.2.1"_s, b = u"192.0.2.2"_s;
    // Per session: three an hour.
    const QString first = member(a);
    for (int i = 0; i < AbuseLimits::kSmsPerSessionPerHour; ++i)
        ASSERT_EQ(request(first, u"1190000000%1"_s.arg(i), a), "SUCCESS") << i;
    EXPECT_EQ(request(first, u"11900000009"_s, a), "FAIL");
    s.advanceSeconds(3600);
    EXPECT_EQ(request(first, u"11900000009"_s, a), "SUCCESS") << "a new hour";

    // Per address: ten an hour, over any number of sessions; another address is not affected.
    int sent = 0;
    for (int round = 0; sent < AbuseLimits::kSmsPerAddressPerHour - 1; ++round) {
        const QString sid = member(a);
        for (int i = 0; i < 3 && sent < AbuseLimits::kSmsPerAddressPerHour - 1; ++i, ++sent)
            ASSERT_EQ(request(sid, u"21%1"_s.arg(round * 10 + i + 900000000), a), "SUCCESS");
    }
    const QString fresh = member(a);
    EXPECT_EQ(request(fresh, u"31900000000"_s, a), "FAIL");
    EXPECT_EQ(request(member(b), u"31900000000"_s, b), "SUCCESS");

    // Per number: five a day, whoever asks, from wherever.
    s.advanceSeconds(3600);
    const QString victim = u"41988887777"_s;
    int granted = 0;
    for (int i = 0; i < 8; ++i) {
        s.advanceSeconds(31); // past the wait between two codes for one number
        if (request(member(i % 2 ? a : b), victim, i % 2 ? a : b) == "SUCCESS")
            ++granted;
    }
    EXPECT_EQ(granted, AbuseLimits::kSmsPerNumberPerDay);
    s.advanceSeconds(qint64(24) * 3600);
    EXPECT_EQ(request(member(a), victim, a), "SUCCESS");
}
