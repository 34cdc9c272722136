// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"
#include "CoreLog.h"
#include "CoreScenes.h"
#include "DebugLog.h"
#include "GenericAPI.h"
#include "MessageDialog.h"
#include "ScriptedHttpServer.h"
#include "ServerReply.h"
#include "ServiceObject.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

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
    bool waitForCallback()
    {
        return AppTestEnv::waitUntil([this] { return callbacks > 0; });
    }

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

    // Each tag is removed in one pass, the opening ones first, as plain text removal does.
    EXPECT_EQ(TarnServicesAPI::cleanReply("a<html>b</html>c<html>"), u"abc");
    EXPECT_EQ(TarnServicesAPI::cleanReply("<ht<html>ml>"), u"<html>");
    EXPECT_EQ(TarnServicesAPI::cleanReply("</<html>html> x "), u"x");
    EXPECT_EQ(TarnServicesAPI::cleanReply("<html"), u"<html");

    // An empty body is the empty text, not null: the server was reached.
    callbacks = 0;
    server.setDefaultReply(Reply::ok(""));
    get(u"?ACTION=X"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_FALSE(last.isNull());
    EXPECT_TRUE(last.isEmpty());
}

// A transport given a network access manager sends through it (a test's own, say), with the
// same redirect policy, and leaves it to its owner.
TEST_F(Transport, AGivenNetworkAccessManagerCarriesTheRequests)
{
    QNetworkAccessManager nam;
    int finished = 0;
    QObject::connect(&nam, &QNetworkAccessManager::finished, [&] { ++finished; });
    {
        TarnServicesAPI own(&nam);
        EXPECT_EQ(own.networkAccessManager(), &nam);
        EXPECT_EQ(nam.redirectPolicy(), QNetworkRequest::ManualRedirectPolicy);
        server.setDefaultReply(Reply::ok("STATUS=SUCCESS"));
        QString reply;
        own.Get(u"?ACTION=X"_s, [&](const QString &r) { reply = r; });
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !reply.isNull(); }));
        EXPECT_EQ(reply, u"STATUS=SUCCESS");
        EXPECT_EQ(finished, 1);
    }
    // The manager outlives the transport it served, and serves the next one.
    TarnServicesAPI next(&nam);
    EXPECT_EQ(next.networkAccessManager(), &nam);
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
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(last.isNull()) << "no reply at all";
}

struct DropCase
{
    const char *name;
    bool post;
    bool reusedConnection; // the request goes out on a connection kept alive by an earlier one
};

class DropAfterRead : public Transport, public ::testing::WithParamInterface<DropCase>
{
};

// The server reads the request and closes without a word. It may have acted on it, so the
// request is not sent again (Qt's HTTP layer would, on its own), and the caller hears "no reply".
TEST_P(DropAfterRead, TheRequestGoesOutOnceAndTheCallerGetsNull)
{
    const DropCase &c = GetParam();
    server.setDefaultReply(Reply::ok("STATUS=SUCCESS"));
    if (c.reusedConnection) {
        get(u"?ACTION=WARM"_s);
        ASSERT_TRUE(waitForCallback());
        callbacks = 0;
    }
    const int before = server.requestCount();
    server.enqueue(Reply::drop());
    if (c.post)
        api.Post(u"?ACTION=SET_X"_s, "{\"k\":1}", u"application/json"_s, [this](const QString &r) {
            ++callbacks;
            last = r;
        });
    else
        get(u"?ACTION=SET_X"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_TRUE(last.isNull());
    // A later request is a barrier: anything sent again would have arrived before it.
    callbacks = 0;
    get(u"?ACTION=AFTER"_s);
    ASSERT_TRUE(waitForCallback());
    EXPECT_EQ(last, u"STATUS=SUCCESS");
    ASSERT_EQ(server.requestCount(), before + 2);
    EXPECT_TRUE(server.requests()[before].target.contains("ACTION=SET_X"));
    EXPECT_TRUE(server.requests()[before + 1].target.contains("ACTION=AFTER"));
}

INSTANTIATE_TEST_SUITE_P(Requests, DropAfterRead,
                         ::testing::Values(DropCase {"get_new_connection", false, false},
                                           DropCase {"get_reused_connection", false, true},
                                           DropCase {"post_new_connection", true, false},
                                           DropCase {"post_reused_connection", true, true}),
                         [](const auto &p) { return std::string(p.param.name); });

// A port whose accept queue is full: the kernel ignores further connection attempts, so a client
// waits in the connect phase until its own time-out, as with a host that does not answer.
class FullBacklogPort
{
public:
    FullBacklogPort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&addr), len) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        for (int i = 0; i < 3; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            // Non-blocking, so this returns EINPROGRESS; the filler only has to take a place in
            // the accept queue, whether or not it ever completes.
            (void)::connect(fd, reinterpret_cast<sockaddr *>(&addr), len);
            m_fillers.push_back(fd);
        }
    }
    ~FullBacklogPort()
    {
        for (int fd : m_fillers)
            ::close(fd);
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    quint16 m_port = 0;
    std::vector<int> m_fillers;
};

TEST_F(Transport, ConnectTimeOutsAreFailuresToConnectWithTheSharedBudget)
{
    FullBacklogPort port;
    ASSERT_NE(port.port(), 0);
    env.config.transferTimeoutMs = 150;
    TarnServicesMobileAPI::urlFirstServer
        = u"https://127.0.0.1:"_s + QString::number(port.port()) + u"/WebKeltService/ServLet"_s;
    get(u"?ACTION=X"_s);
    ASSERT_TRUE(waitForCallback());
    QCoreApplication::processEvents();
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(last.isNull());
}

// Callers show their busy sign or store state after Get()/Post() returns; a callback run inside
// the call would come before that.
TEST_F(Transport, CallbacksNeverRunInsideTheCall)
{
    const QString refused = u"http://192.0.2.1/WebKeltService/ServLet"_s;
    for (const bool post : {false, true}) {
        for (const QString &endpoint : {refused, TarnServicesMobileAPI::urlFirstServer}) {
            SCOPED_TRACE(endpoint.toStdString() + (post ? " POST" : " GET"));
            const QString saved = TarnServicesMobileAPI::urlFirstServer;
            if (endpoint != refused)
                server.stopListening(); // connection refused, five times
            TarnServicesMobileAPI::urlFirstServer = endpoint;
            callbacks = 0;
            last = u"unset"_s;
            if (post)
                api.Post(u"?ACTION=X"_s, "{}", u"application/json"_s,
                         [this](const QString &r) { ++callbacks, last = r; });
            else
                get(u"?ACTION=X"_s);
            EXPECT_EQ(callbacks, 0);
            ASSERT_TRUE(waitForCallback());
            EXPECT_TRUE(last.isNull());
            TarnServicesMobileAPI::urlFirstServer = saved;
        }
        server.listen(server.port());
    }
}

// Destroying the transport with requests in flight frees each request's state, its body and
// whatever reply bytes had arrived (the sanitizer run checks for leaks), and calls no callback.
TEST(TransportLifetime, DestroyedWithRequestsInFlightCallsNothingAndFreesThem)
{
    AppTestEnv env;
    ScriptedHttpServer server;
    ASSERT_TRUE(server.listen());
    TarnServicesMobileAPI::urlFirstServer = server.baseUrl() + u"/WebKeltService/ServLet"_s;
    server.enqueue(Reply::stall());
    server.enqueue(Reply::stall());
    server.enqueue(Reply::flood());
    int callbacks = 0;
    int received = 0;
    auto *api = new TarnServicesAPI;
    QObject::connect(api->networkAccessManager(), &QNetworkAccessManager::finished,
                     [&] { ++callbacks; });
    api->Get(u"?ACTION=A"_s, [&](const QString &) { ++callbacks; });
    api->Post(u"?ACTION=B"_s, "{\"k\":1}", u"application/json"_s,
              [&](const QString &) { ++callbacks; });
    api->Get(u"?ACTION=C"_s, [&](const QString &) { ++callbacks; });
    for (QNetworkReply *reply : api->networkAccessManager()->findChildren<QNetworkReply *>())
        QObject::connect(reply, &QNetworkReply::readyRead, [&] { ++received; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.stalledCount() == 2 && received > 0; }));
    delete api;
    AppTestEnv::waitUntil([&] { return server.openConnectionCount() == 0; });
    QCoreApplication::processEvents();
    EXPECT_EQ(callbacks, 0);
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
    env.config.replyLimitBytes = qint64 {256} * 1024;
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
    ASSERT_TRUE(waitForCallback());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(attempts, 0);
}

TEST_F(Transport, CallbackIsDroppedWhenItsContextDies)
{
    server.setDefaultReply(Reply::ok("STATUS=SUCCESS"));
    auto *context = new QObject;
    api.Get(
        u"?ACTION=X"_s, [this](const QString &) { ++callbacks; }, context);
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
{
};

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
    EXPECT_EQ(AppTestEnv::dialogText(dialog),
              u"Sua conexão expirou. Vamos reconectar o DorvelSystem.");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SessionExpiry,
    ::testing::Values(
        ExpiryCase {"post_user_id_not_found", "STATUS=USER_ID_NOT_FOUND", true, true},
        ExpiryCase {"get_user_id_not_found", "STATUS=USER_ID_NOT_FOUND", false, false},
        ExpiryCase {"get_not_authenticated_inside_value",
                    "STATUS=FAIL&ERROR=xxUSER_NOT_AUTHENTICATEyy", false, true},
        ExpiryCase {"post_not_authenticated", "STATUS=USER_NOT_AUTHENTICATE", true, true}),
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

// Personal data is protected by law: the default log keeps a reply's action, STATUS and size;
// only the debug level shows its pairs, with a person's fields masked and long lists cut.
TEST_F(Transport, RepliesReachTheLogWithoutPersonalData)
{
    DebugLog::install();
    QLoggingCategory::setFilterRules(QString::fromLatin1(DebugLog::kDefaultRules));
    QString photo;
    for (int i = 0; i < 400; ++i)
        photo += QString::number(i % 256) + u',';
    photo.chop(1);
    const QString record = u"{\"regZENTA\":\"ZQ1001\",\"numeroCPF\":\"529.982.247-25\","
                           u"\"nomeCompleto\":\"Ana Souza\",\"email\":\"ana@exemplo.com\","
                           u"\"foneNumber\":\"(11) 98765-4321\",\"corFaixa\":\"Azul [1,2,3,4]\","
                           u"\"senha\":\"segredo1\",\"photo\":["_s
        + photo + u"]}"_s;
    const QString reply = u"STATUS=SUCCESS&FILIADO="_s + record
        + u"&LISTA_ALUNOS=ZQ1-Ana Souza*ZQ2-Bia Lima*ZQ3-Caio*ZQ4-Davi*ZQ5-Edu*"_s;
    server.setDefaultReply(Reply::ok(reply.toUtf8()));
    const QStringList personal
        = {u"529.982.247-25"_s, u"Ana Souza"_s, u"ana@exemplo.com"_s, u"98765-4321"_s,
           u"Bia Lima"_s,       u"segredo1"_s,  u"255,0,1"_s};
    auto readReply = [&] {
        DebugLog::clearCaptured();
        callbacks = 0;
        api.Get(u"?ACTION=USER_LOGIN&LOGIN=ZQ1001"_s, [this](const QString &r) {
            ++callbacks;
            ServerReply::read(lcCore(), r);
        });
        EXPECT_TRUE(waitForCallback());
        return DebugLog::capturedLines().join(u'\n');
    };

    const QString normal = readReply();
    EXPECT_TRUE(normal.contains(u"Response: USER_LOGIN STATUS=SUCCESS ("_s
                                + QString::number(reply.size()) + u" chars)"_s))
        << normal.toStdString();
    for (const QString &p : personal)
        EXPECT_FALSE(normal.contains(p)) << p.toStdString();
    EXPECT_FALSE(normal.contains(u"ZQ1001\""_s));

    QLoggingCategory::setFilterRules(u"dorvel.*.debug=true"_s);
    const QString debug = readReply();
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(debug.contains(u"\"regZENTA\":\"ZQ1001\""_s)) << debug.toStdString();
    // Text that looks like a list inside a value is left alone.
    EXPECT_TRUE(debug.contains(u"\"corFaixa\":\"Azul [1,2,3,4]\""_s));
    EXPECT_TRUE(debug.contains(u"\"photo\":\"*** (400 items)\""_s));
    EXPECT_TRUE(debug.contains(u"LISTA_ALUNOS=ZQ1-****ZQ2-****ZQ3-**** ... 2 more"_s));
    for (const QString &p : personal)
        EXPECT_FALSE(debug.contains(p)) << p.toStdString();
}

} // namespace
