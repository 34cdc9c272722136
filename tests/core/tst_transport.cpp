// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"
#include "CoreScenes.h"
#include "GenericAPI.h"
#include "MessageDialog.h"
#include "ScriptedHttpServer.h"
#include "ServiceObject.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

class Transport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        TarnServicesMobileAPI::urlFirstServer = server.baseUrl() + u"/WebKeltService/ServLet"_s;
        connect();
    }

    void connect()
    {
        QObject::connect(&api, &TarnServicesAPI::attemptStarted, [this] { ++attempts; });
    }

    // Sends a GET and waits for its one callback.
    void get(const QString &query)
    {
        api.Get(query, [this](const QString &r) {
            ++callbacks;
            last = r;
        });
    }
    bool waitForCallback() { return AppTestEnv::waitUntil([this] { return callbacks > 0; }); }

    AppTestEnv env;
    ScriptedHttpServer server;
    TarnServicesAPI api;
    int attempts = 0;
    int callbacks = 0;
    QString last = u"unset"_s;
};

TEST_F(Transport, ClosedPortGivesFiveAttemptsAndOneNullCallback)
{
    server.stopListening();
    get(u"?ACTION=HELLO"_s);
    ASSERT_TRUE(waitForCallback());
    QCoreApplication::processEvents();
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(last.isNull());
}

TEST_F(Transport, ThreeRefusedConnectionsThenSuccessGiveOneCallback)
{
    server.stopListening();
    server.setDefaultReply(Reply::ok("STATUS=SUCCESS"));
    // The fourth attempt finds the server listening again.
    QObject::connect(&api, &TarnServicesAPI::attemptStarted, [this] {
        if (attempts == 4)
            server.listen(server.port());
    });
    get(u"?ACTION=HELLO"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(last, u"STATUS=SUCCESS");
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(Transport, RepliesAreCleanedOfTheHtmlWrapper)
{
    server.setDefaultReply(Reply::ok("<html>STATUS=SUCCESS</html>\r\n"));
    get(u"?ACTION=X"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_EQ(last, u"STATUS=SUCCESS");

    // An empty body is the empty text, not null: the server was reached.
    callbacks = 0;
    server.setDefaultReply(Reply::ok(""));
    get(u"?ACTION=X"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_FALSE(last.isNull());
    EXPECT_TRUE(last.isEmpty());
}

TEST_F(Transport, SpacesAndLeftoverPlaceholdersAreEncodedInGetAndPost)
{
    server.setDefaultReply(Reply::ok("STATUS=SUCCESS"));
    get(u"?ACTION=X&A=a b&B=#B#"_s);
    ASSERT_TRUE(waitForCallback());
    api.Post(u"?ACTION=Y&A=a b"_s, "{\"k\":1}", u"application/json"_s,
             [this](const QString &) { ++callbacks; });
    ASSERT_TRUE(AppTestEnv::waitUntil([this] { return callbacks == 2; }));
    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/WebKeltService/ServLet?ACTION=X&A=a%20b&B=%23B%23");
    EXPECT_EQ(server.requests()[1].method, "POST");
    EXPECT_EQ(server.requests()[1].target, "/WebKeltService/ServLet?ACTION=Y&A=a%20b");
    EXPECT_EQ(server.requests()[1].body, "{\"k\":1}");
    EXPECT_EQ(server.requests()[1].header("Content-Type"), "application/json");
}

TEST_F(Transport, HttpErrorStatusIsDeliveredNotRetried)
{
    server.setDefaultReply(Reply::withStatus(500, "STATUS=FAIL&ERROR=X"));
    get(u"?ACTION=X"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(last, u"STATUS=FAIL&ERROR=X");
}

TEST_F(Transport, StalledServerEndsInFailureAfterTheTimeout)
{
    env.config.transferTimeoutMs = 300;
    server.setDefaultReply(Reply::stall());
    get(u"?ACTION=X"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(last, u"");
}

// The process's peak resident memory in KiB since the last reset (Linux), or -1.
long long peakResidentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
bool resetPeakResident()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

TEST_F(Transport, RepliesOverTheLimitEndInFailure)
{
    env.config.replyLimitBytes = qint64{256} * 1024;
    for (const Reply &reply : {Reply::flood(), Reply::huge(64LL * 1024 * 1024)}) {
        callbacks = 0;
        last = u"unset"_s;
        server.setDefaultReply(reply);
        const bool measured = resetPeakResident();
        const long long before = peakResidentKiB();
        get(u"?ACTION=X"_s);
        ASSERT_TRUE(waitForCallback());
        EXPECT_EQ(last, u"");
        // Cut off near the limit, not read whole: 64 MiB kept would show here several times over.
        if (measured && before > 0) {
            EXPECT_LT(peakResidentKiB() - before, 24 * 1024);
        }
    }
    // The transport still works afterwards.
    callbacks = 0;
    server.setDefaultReply(Reply::ok("STATUS=SUCCESS"));
    get(u"?ACTION=X"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_EQ(last, u"STATUS=SUCCESS");
}

TEST_F(Transport, PlainHttpToAnotherHostIsRefusedBeforeSending)
{
    TarnServicesMobileAPI::urlFirstServer = u"http://192.0.2.1/WebKeltService/ServLet"_s;
    get(u"?ACTION=X"_s);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(attempts, 0);
}

TEST_F(Transport, CallbackIsDroppedWhenItsContextDies)
{
    server.setDefaultReply(Reply::ok("STATUS=SUCCESS"));
    auto *context = new QObject;
    api.Get(u"?ACTION=X"_s, [this](const QString &) { ++callbacks; }, context);
    delete context;
    ASSERT_TRUE(AppTestEnv::waitUntil([this] { return server.requestCount() == 1; }));
    get(u"?ACTION=Y"_s);
    ASSERT_TRUE(waitForCallback());
    QCoreApplication::processEvents();
    EXPECT_EQ(callbacks, 1);
}

struct ExpiryCase
{
    const char *name;
    QByteArray body;
    bool post;
    bool expires;
};

class SessionExpiry : public Transport, public ::testing::WithParamInterface<ExpiryCase>
{};

TEST_P(SessionExpiry, StartsTheExpiredPathOrDelivers)
{
    const auto &c = GetParam();
    env.registerPlaceholderScenes({u"DorvelSystem"_s});
    env.scenes->loadSceneNow(u"DorvelSystem"_s);
    QSignalSpy expired(&api, &TarnServicesAPI::sessionExpired);
    server.setDefaultReply(Reply::ok(c.body));
    if (c.post)
        api.Post(u"?ACTION=X"_s, "{}", u"application/json"_s,
                 [this](const QString &r) { ++callbacks, last = r; });
    else
        get(u"?ACTION=X"_s);
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return callbacks > 0 || expired.count() > 0; }));
    QCoreApplication::processEvents();
    if (!c.expires) {
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(last.toUtf8(), c.body);
        EXPECT_TRUE(AppTestEnv::dialogs().isEmpty());
        return;
    }
    EXPECT_EQ(callbacks, 0);
    ASSERT_EQ(AppTestEnv::dialogs().size(), 1);
    MessageDialog *dialog = AppTestEnv::dialogs().first();
    EXPECT_EQ(AppTestEnv::dialogTitle(dialog), u"DorvelSystem");
    EXPECT_EQ(AppTestEnv::dialogText(dialog), u"Sua conexão expirou. Vamos reconectar o DorvelSystem.");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SessionExpiry,
    ::testing::Values(
        ExpiryCase{"post_user_id_not_found", "STATUS=USER_ID_NOT_FOUND", true, true},
        ExpiryCase{"get_user_id_not_found", "STATUS=USER_ID_NOT_FOUND", false, false},
        ExpiryCase{"get_not_authenticated_inside_value",
                   "STATUS=FAIL&ERROR=xxUSER_NOT_AUTHENTICATEyy", false, true},
        ExpiryCase{"post_not_authenticated", "STATUS=USER_NOT_AUTHENTICATE", true, true}),
    [](const auto &p) { return std::string(p.param.name); });

// "Ok" on the expired dialog returns to the start-up scene, which rebuilds the service object and
// opens a new session.
TEST(SessionExpiredRestart, OkRebuildsTheServiceObjectAndSaysHelloAgain)
{
    AppTestEnv env;
    ScriptedHttpServer server;
    ASSERT_TRUE(server.listen());
    env.config.endpoint = server.baseUrl() + u"/WebKeltService/ServLet"_s;
    env.registerCoreScenes();
    env.registerPlaceholderScenes({u"DorvelSystem"_s});
    server.setHandler([](const ScriptedHttpServer::Request &r) {
        if (r.target.contains("ACTION=HELLO"))
            return Reply::ok("STATUS=FAIL");
        return Reply::ok("STATUS=USER_NOT_AUTHENTICATE");
    });

    env.scenes->loadSceneNow(u"SplashScreen"_s);
    env.loop.advance(2.1);
    ASSERT_EQ(env.scenes->currentSceneName(), u"DorvelSystem");
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() == 1; }));
    QObject *firstService = env.scenes->findPersistent(u"TarnServicesAPI"_s);
    ASSERT_NE(firstService, nullptr);

    TarnServicesAPI::GetAPI()->Get(u"?ACTION=ANY"_s, [](const QString &) { FAIL(); });
    ASSERT_TRUE(AppTestEnv::waitUntil([] { return !AppTestEnv::dialogs().isEmpty(); }));
    AppTestEnv::dialogs().first()->OnButtonOkClicked();
    env.pump(3);
    EXPECT_EQ(env.scenes->currentSceneName(), u"SplashScreen");

    const auto services = env.scenes->findAllPersistent(u"TarnServicesAPI"_s);
    ASSERT_EQ(services.size(), 1);
    auto *service = qobject_cast<ServiceObject *>(services.first());
    ASSERT_NE(service, nullptr);
    EXPECT_NE(service, firstService);
    EXPECT_EQ(TarnServicesAPI::GetAPI(), service->transport());
    EXPECT_EQ(TarnServicesMobileAPI::Instance, service->session());
    EXPECT_EQ(GenericAPI::Instance, service->generic());
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() == 3; }));
    EXPECT_TRUE(server.requests()[2].target.contains("ACTION=HELLO&GAME_ID=DORVEL_SYSTEM"));
}

} // namespace
