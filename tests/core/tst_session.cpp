// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "Handshake.h"
#include "HandshakeTables.h"
#include "MessageDialog.h"
#include "PercentEncoding.h"
#include "ScriptedHttpServer.h"
#include "ServiceObject.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;
namespace T = HandshakeTables;

namespace {

// A service object talking to a scripted server that answers HELLO with `challenge` and
// AUTHENTICATION with `authReply`.
class Session : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        env.config.endpoint = server.baseUrl() + u"/WebKeltService/ServLet"_s;
        env.registerPlaceholderScenes({u"DorvelSystem"_s});
        env.scenes->loadSceneNow(u"DorvelSystem"_s);
        server.setHandler([this](const ScriptedHttpServer::Request &r) {
            if (r.target.contains("ACTION=HELLO"))
                return Reply::ok(helloReply.toUtf8());
            return Reply::ok(authReply);
        });
    }

    // Builds the service object and lets its session component start.
    ServiceObject *start()
    {
        auto *service = new ServiceObject;
        env.scenes->addPersistent(service);
        env.pump(1);
        return service;
    }

    QString challenge(int first, int second, const QString &id)
    {
        return Handshake::makeChallenge(T::upperWords()[first], T::lowerWords()[second], id);
    }

    AppTestEnv env;
    ScriptedHttpServer server;
    QString helloReply;
    QByteArray authReply = "STATUS=SUCCESS&MESSAGE=WELCOME";
};

TEST_F(Session, AnswersTheChallengeFromTheTablesAndOpens)
{
    helloReply = u"STATUS=SUCCESS&MESSAGE="_s + challenge(2, 5, u"#f00d#42"_s);
    ServiceObject *service = start();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return service->session()->sessionOpened; }));
    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests()[0].target,
              "/WebKeltService/ServLet?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM");
    const QString answer = u"Hello, Who I m : "_s + T::answerWord(2, 5) + u" - f00d42"_s;
    EXPECT_EQ(server.requests()[1].target,
              "/WebKeltService/ServLet?ACTION=AUTHENTICATION&CHALLENGER="
                  + PercentEncoding::encodeBytes(answer.toUtf8()));
    EXPECT_EQ(TarnServicesAPI::sessionId, u"#f00d#42");

    // Once open, asking again sends nothing.
    service->session()->OpenSessionOpenSession();
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(Session, WhiteSpaceAroundThePartsIsIgnored)
{
    helloReply = u"STATUS=SUCCESS&MESSAGE= : "_s + T::upperWords()[7] + u" + "_s
        + T::lowerWords()[1] + u" - abc "_s;
    ServiceObject *service = start();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return service->session()->sessionOpened; }));
    EXPECT_TRUE(server.requests()[1].target.endsWith(
        PercentEncoding::encodeBytes((T::answerWord(7, 1) + u" - abc"_s).toUtf8())));
}

TEST_F(Session, FailuresLeaveTheSessionClosed)
{
    struct Case
    {
        QString hello;
        QByteArray auth;
        int requests;
    };
    const QString good = u"STATUS=SUCCESS&MESSAGE="_s + challenge(1, 1, u"id1"_s);
    const std::vector<Case> cases = {
        {u"STATUS=FAIL&MESSAGE="_s + challenge(1, 1, u"id1"_s), "", 1},
        {u"STATUS=SUCCESS&MESSAGE=no signs here"_s, "", 1},
        {good, "STATUS=FAIL&MESSAGE=WELCOME", 2},
    };
    for (const auto &c : cases) {
        server.clearRequests();
        helloReply = c.hello;
        authReply = c.auth;
        ServiceObject *service = start();
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() == c.requests; }));
        env.pump(2);
        QCoreApplication::processEvents();
        EXPECT_FALSE(service->session()->sessionOpened);
        EXPECT_EQ(server.requestCount(), c.requests);
        EXPECT_TRUE(AppTestEnv::dialogs().isEmpty());
        env.scenes->destroyPersistent(service);
    }
}

TEST_F(Session, NoWelcomeShowsTheServerError)
{
    helloReply = u"STATUS=SUCCESS&MESSAGE="_s + challenge(0, 0, u"x1"_s);
    authReply = "STATUS=SUCCESS&MESSAGE=NOPE&ERROR=Resposta incorreta";
    start();
    ASSERT_TRUE(AppTestEnv::waitUntil([] { return !AppTestEnv::dialogs().isEmpty(); }));
    MessageDialog *dialog = AppTestEnv::dialogs().first();
    EXPECT_EQ(AppTestEnv::dialogTitle(dialog), u"DorvelSystem");
    EXPECT_EQ(AppTestEnv::dialogText(dialog),
              u"Não foi possivel Conectar ao Servidor.\nResposta incorreta.");
}

TEST_F(Session, TheLogNeverHoldsTheSessionIdentifier)
{
    DebugLog::install();
    DebugLog::clearCaptured();
    const QString id = u"9f8e7d6c5b4a39281706f5e4d3c2b1a0"_s;
    helloReply = u"STATUS=SUCCESS&MESSAGE="_s + challenge(4, 8, id);
    ServiceObject *service = start();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return service->session()->sessionOpened; }));
    const QStringList lines = DebugLog::capturedLines();
    EXPECT_TRUE(lines.join(u'\n').contains(u"Session Opened"_s));
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(id)) << line.toStdString();
}

} // namespace
