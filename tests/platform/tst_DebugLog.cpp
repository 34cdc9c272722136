// SPDX-License-Identifier: MIT
#include "DebugLog.h"
#include "PlatformLog.h"

#include <QDebug>

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

struct RedactCase
{
    const char16_t *input;
    const char16_t *expected;
};

class Redact : public ::testing::TestWithParam<RedactCase>
{
protected:
    void SetUp() override
    {
        DebugLog::clearSecretsForTests();
        DebugLog::addSecret(u"s3ss#42 ção"_s);
        DebugLog::addSecret(u"abc"_s); // too short to register
    }
    void TearDown() override { DebugLog::clearSecretsForTests(); }
};

class DebugLogSink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DebugLog::isInstalled());
        DebugLog::clearSecretsForTests();
        DebugLog::clearCaptured();
    }
    void TearDown() override { DebugLog::clearSecretsForTests(); }

    static QString joined() { return DebugLog::capturedLines().join(u'\n'); }
};

} // namespace

TEST_P(Redact, MasksSecretsAndNothingElse)
{
    const auto c = GetParam();
    EXPECT_EQ(DebugLog::redact(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    DebugLog, Redact,
    ::testing::Values(
        RedactCase {u"?ACTION=USER_LOGIN&USER_ID=u1&LOGIN=ana&SENHA=p%40ss&TIPO=TIPO_ATLETA",
                    u"?ACTION=USER_LOGIN&USER_ID=***&LOGIN=ana&SENHA=***&TIPO=TIPO_ATLETA"},
        RedactCase {u"?ACTION=DEL_ESTABELECIMENTO_MOBILE&ENT_LOGIN=bar&ENT_SENHA=x%20y",
                    u"?ACTION=DEL_ESTABELECIMENTO_MOBILE&ENT_LOGIN=bar&ENT_SENHA=***"},
        RedactCase {u"?ACTION=GET_LISTA_EVENTOS_DATA&SESSION_ID=Zk9&FIELD_LIST=ACTION*SESSION_ID*",
                    u"?ACTION=GET_LISTA_EVENTOS_DATA&SESSION_ID=***&FIELD_LIST=ACTION*SESSION_ID*"},
        RedactCase {
            u"GET http://h/ServLet?ACTION=AUTHENTICATION&CHALLENGER=Hello,%20Who%20I%20m done",
            u"GET http://h/ServLet?ACTION=AUTHENTICATION&CHALLENGER=*** done"},
        RedactCase {u"&PHONE_NUMBER=119&CONFIRMATION_CODE=4821",
                    u"&PHONE_NUMBER=119&CONFIRMATION_CODE=***"},
        RedactCase {u"Response: STATUS=SUCCESS&CODE=777\nnext",
                    u"Response: STATUS=SUCCESS&CODE=***\nnext"},
        // Keys that only end in or start with a secret key's name are left alone.
        RedactCase {u"ZIPCODE=1&MY_USER_ID=2&CODEX=3&SENHA=",
                    u"ZIPCODE=1&MY_USER_ID=2&CODEX=3&SENHA="},
        RedactCase {u"{\"login\":\"ana\",\"senha\":\"a\\\"b,c\",\"tipo\":\"TIPO_ATLETA\"}",
                    u"{\"login\":\"ana\",\"senha\":\"***\",\"tipo\":\"TIPO_ATLETA\"}"},
        RedactCase {u"{ \"SENHA\" : \"x y\" }", u"{ \"SENHA\" : \"***\" }"},
        // As QDebug prints a quoted JSON text.
        RedactCase {u"\"{\\\"senha\\\":\\\"q\\\\\\\"w\\\",\\\"tipo\\\":\\\"T\\\"}\"",
                    u"\"{\\\"senha\\\":\\\"***\\\",\\\"tipo\\\":\\\"T\\\"}\""},
        RedactCase {u"sessão s3ss#42 ção aberta", u"sessão *** aberta"},
        RedactCase {u"GAME=x&ID=s3ss%2342%20%C3%A7%C3%A3o&Z=1", u"GAME=x&ID=***&Z=1"},
        RedactCase {u"abc abcd", u"abc abcd"},
        RedactCase {u"Response: STATUS=SUCCESS&MESSAGE=WELCOME&DATA=[{\"eventName\":\"Copa\"}]",
                    u"Response: STATUS=SUCCESS&MESSAGE=WELCOME&DATA=[{\"eventName\":\"Copa\"}]"},
        RedactCase {u"", u""}));

TEST_F(DebugLogSink, EveryMessageIsRedactedWhateverItsLevelCategoryOrThread)
{
    DebugLog::addSecret(u"Sess-ION-9f3"_s);
    const QString json = u"{\"login\":\"ana\",\"senha\":\"hunter2\"}"_s;
    qDebug() << "plain" << json; // quoted and escaped by QDebug
    qCInfo(lcPlatform, "printf %s", "USER_ID=Sess-ION-9f3");
    qCWarning(lcPlatform).noquote() << "?ACTION=X&SENHA=hunter2";
    std::thread([] { qCritical() << "from a worker: Sess-ION-9f3"; }).join();

    const QStringList lines = DebugLog::capturedLines();
    ASSERT_EQ(lines.size(), 4);
    const QString all = joined();
    EXPECT_FALSE(all.contains(u"hunter2"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"Sess-ION-9f3"_s)) << all.toStdString();
    EXPECT_TRUE(lines[2].startsWith(u"dorvel.platform: "_s)) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(u"SENHA=***"_s));
    EXPECT_TRUE(lines[3].contains(u"from a worker: ***"_s));
}

TEST_F(DebugLogSink, KeepsOnlyTheNewestLines)
{
    const int extra = 7;
    for (int i = 0; i < DebugLog::kCapturedLineLimit + extra; ++i)
        qDebug("line %d", i);
    const QStringList lines = DebugLog::capturedLines();
    ASSERT_EQ(lines.size(), DebugLog::kCapturedLineLimit);
    EXPECT_EQ(lines.first(), u"line %1"_s.arg(extra));
    DebugLog::clearCaptured();
    EXPECT_TRUE(DebugLog::capturedLines().isEmpty());
}
