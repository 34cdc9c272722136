// SPDX-License-Identifier: MIT
// The two SMS requests through both components and the main scene's own request, against a
// scripted server.
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "GenericAPI.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "ScriptedHttpServer.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <QMutex>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

const QByteArray kServlet = "/WebKeltService/ServLet";

// Every message as it was written, before the log's own redaction: a caller that logs a secret
// shows here even though the installed log would mask it.
class RawLog
{
public:
    RawLog() { s_previous = qInstallMessageHandler(&RawLog::handle); }
    ~RawLog() { qInstallMessageHandler(s_previous); }
    static QString text()
    {
        QMutexLocker lock(&s_mutex);
        return s_lines.join(u'\n');
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&s_mutex);
        s_lines.append(message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};

class Sms : public ::testing::Test
{
protected:
    Sms()
    {
        EXPECT_TRUE(server.listen());
        // The session component fixes the endpoint from the configuration when it starts.
        env.config.endpoint = server.baseUrl() + QString::fromLatin1(kServlet);
        TarnServicesMobileAPI::urlFirstServer = env.config.endpoint;
        TarnServicesAPI::sessionId = u"s3ss"_s;
        env.registerPlaceholderScenes({u"DorvelSystem"_s});
        env.scenes->loadSceneNow(u"DorvelSystem"_s);
    }
    ~Sms() override
    {
        qDeleteAll(MessageDialogCreator::openDialogs());
        TarnServicesAPI::sessionId.clear();
    }
    QByteArray target(int i) const { return server.requests().at(i).target; }

    AppTestEnv env;
    ScriptedHttpServer server;
    TarnServicesAPI api;
    TarnServicesMobileAPI mobile;
    GenericAPI generic;
};

struct MobileResult
{
    bool success;
    QString code;
};
struct GenericResult
{
    bool success;
    QString code;
    QString error;
};

TEST_F(Sms, ARequestReportsCodeOrErrorThroughEachComponentsCallback)
{
    const struct
    {
        QByteArray reply;
        bool success;
        QString value; // CODE on success, ERROR on failure
    } cases[] = {
        {"STATUS=SUCCESS&CODE=REF-8812", true, u"REF-8812"_s},
        {"STATUS=FAIL&ERROR=Número de telefone inválido", false, u"Número de telefone inválido"_s},
        {"garbage", false, u""_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        server.clearRequests();
        server.setDefaultReply(Reply::ok(c.reply));
        std::optional<MobileResult> m;
        std::optional<GenericResult> g;
        mobile.SendSMSConfirmation(u"11 98765 4321"_s, [&](bool ok, const QString &code) {
            m = MobileResult {ok, code};
        });
        generic.SendSMSConfirmation(u" 11 98765 4321"_s,
                                    [&](bool ok, const QString &code, const QString &error) {
                                        g = GenericResult {ok, code, error};
                                    });
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return m && g; }));
        EXPECT_EQ(target(0),
                  kServlet + "?ACTION=SMS_REQUEST&USER_ID=s3ss&PHONE_NUMBER=11%2098765%204321");
        // Sent as passed: not trimmed.
        EXPECT_EQ(target(1),
                  kServlet + "?ACTION=SMS_REQUEST&USER_ID=s3ss&PHONE_NUMBER=%2011%2098765%204321");
        EXPECT_EQ(m->success, c.success);
        EXPECT_EQ(m->code, c.value);
        EXPECT_EQ(g->success, c.success);
        if (c.success) {
            EXPECT_EQ(g->code, c.value);
            EXPECT_TRUE(g->error.isEmpty() && !g->error.isNull());
        } else {
            EXPECT_TRUE(g->code.isNull());
            EXPECT_EQ(g->error, c.value);
        }
    }
}

TEST_F(Sms, AConfirmationSendsTheCodeAndReportsSuccessOnly)
{
    const struct
    {
        QByteArray reply;
        bool success;
    } cases[] = {{"STATUS=SUCCESS", true}, {"STATUS=FAIL&ERROR=Código incorreto", false}};
    for (const auto &c : cases) {
        server.clearRequests();
        server.setDefaultReply(Reply::ok(c.reply));
        std::optional<bool> m;
        std::optional<bool> g;
        mobile.SendSMSConfirmationCode(u"11987654321"_s, u"004 211"_s, [&](bool ok) { m = ok; });
        generic.SendSMSConfirmationCode(u"11987654321"_s, u"004 211"_s, [&](bool ok) { g = ok; });
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return m && g; }));
        const QByteArray expected = kServlet
            + "?ACTION=SMS_CONFIRMATION&USER_ID=s3ss&PHONE_NUMBER=11987654321"
              "&CONFIRMATION_CODE=004%20211";
        EXPECT_EQ(target(0), expected);
        EXPECT_EQ(target(1), expected);
        EXPECT_EQ(*m, c.success);
        EXPECT_EQ(*g, c.success);
    }
}

TEST_F(Sms, NoReplyIsAFailureThatSaysTheServerWasNotReached)
{
    server.stopListening();
    std::optional<MobileResult> m;
    std::optional<GenericResult> g;
    std::optional<bool> confirmed;
    mobile.SendSMSConfirmation(u"11987654321"_s, [&](bool ok, const QString &code) {
        m = MobileResult {ok, code};
    });
    generic.SendSMSConfirmation(u"11987654321"_s,
                                [&](bool ok, const QString &code, const QString &error) {
                                    g = GenericResult {ok, code, error};
                                });
    generic.SendSMSConfirmationCode(u"11987654321"_s, u"123456"_s,
                                    [&](bool ok) { confirmed = ok; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return m && g && confirmed; }));
    EXPECT_FALSE(m->success);
    EXPECT_EQ(m->code, u"o servidor não pôde ser alcançado.\nPor favor verifique sua conexão"_s);
    EXPECT_FALSE(g->success);
    EXPECT_TRUE(g->code.isNull());
    EXPECT_EQ(g->error, u"o servidor não pôde ser alcançado.\nPor favor verifique sua conexão"_s);
    EXPECT_FALSE(*confirmed);
}

TEST_F(Sms, TheSessionComponentReportsEveryReplyToItsLatestCallerTheGenericOneToEachOwn)
{
    // Each number gets a reply naming it, so a reply reported to the wrong caller shows.
    server.setHandler([](const ScriptedHttpServer::Request &r) {
        return Reply::ok("STATUS=SUCCESS&CODE=" + r.target.right(4));
    });
    QStringList first, second, genericFirst, genericSecond;
    mobile.SendSMSConfirmation(u"11900000001"_s, [&](bool, const QString &c) { first << c; });
    mobile.SendSMSConfirmation(u"11900000002"_s, [&](bool, const QString &c) { second << c; });
    generic.SendSMSConfirmation(
        u"11900000001"_s, [&](bool, const QString &c, const QString &) { genericFirst << c; });
    generic.SendSMSConfirmation(
        u"11900000002"_s, [&](bool, const QString &c, const QString &) { genericSecond << c; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] {
        return second.size() == 2 && genericFirst.size() == 1 && genericSecond.size() == 1;
    }));
    EXPECT_TRUE(first.isEmpty());
    second.sort();
    EXPECT_EQ(second, (QStringList {u"0001"_s, u"0002"_s}));
    EXPECT_EQ(genericFirst, QStringList {u"0001"_s});
    EXPECT_EQ(genericSecond, QStringList {u"0002"_s});

    // Without a callback a reply reaches nobody, not the earlier caller.
    mobile.SendSMSConfirmation(u"11900000003"_s, nullptr);
    generic.SendSMSConfirmation(u"11900000003"_s, nullptr);
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() == 6; }));
    env.pump(5);
    EXPECT_EQ(second.size(), 2);
    EXPECT_EQ(genericSecond.size(), 1);
}

TEST_F(Sms, TheCodesNeverReachTheLog)
{
    // The reply's pairs are logged at debug level only.
    QLoggingCategory::setFilterRules(u"dorvel.core.debug=true"_s);
    RawLog log;
    server.setHandler([](const ScriptedHttpServer::Request &r) {
        return Reply::ok(r.target.contains("SMS_REQUEST") ? "STATUS=SUCCESS&CODE=739211"
                                                          : "STATUS=SUCCESS");
    });
    int replies = 0;
    mobile.SendSMSConfirmation(u"11987654321"_s, [&](bool, const QString &) { ++replies; });
    generic.SendSMSConfirmation(u"11987654321"_s,
                                [&](bool, const QString &, const QString &) { ++replies; });
    mobile.SendSMSConfirmationCode(u"11987654321"_s, u"582930"_s, [&](bool) { ++replies; });
    DorvelController scene;
    scene.RequestSMSConfirmation();
    ASSERT_TRUE(
        AppTestEnv::waitUntil([&] { return replies == 3 && !scene.panelLoading()->isActive(); }));
    QLoggingCategory::setFilterRules(QString());
    const QString text = RawLog::text();
    EXPECT_TRUE(text.contains(u"Response: STATUS=SUCCESS&CODE=***"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"739211"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"582930"_s)) << text.toStdString();
}

TEST_F(Sms, TheMainScenesRequestUsesTheAthletesNumberAndOnlyAFailureSpeaks)
{
    DorvelController::userInfo = std::make_shared<UserInfo>();
    DorvelController::userInfo->foneNumber = u"(11) 98765-4321"_s;
    DorvelController scene;
    const QString failure
        = u"Parece haver um problema com suas informações.\nPor favor confira suas "
          u"informações fornecidas ao DorvelSystem."_s;
    const struct
    {
        QByteArray reply;
        QStringList dialogs;
    } cases[] = {
        {"STATUS=SUCCESS&CODE=REF-1", {}},
        {"STATUS=FAIL&ERROR=Aguarde alguns segundos", {failure}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        server.clearRequests();
        server.setDefaultReply(Reply::ok(c.reply));
        scene.RequestSMSConfirmation();
        EXPECT_TRUE(scene.panelLoading()->isActive());
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !scene.panelLoading()->isActive(); }));
        EXPECT_EQ(target(0),
                  kServlet + "?ACTION=SMS_REQUEST&USER_ID=s3ss&PHONE_NUMBER=%2811%29%2098765-4321");
        QStringList shown;
        for (MessageDialog *d : MessageDialogCreator::openDialogs()) {
            shown << AppTestEnv::dialogText(d);
            EXPECT_EQ(AppTestEnv::dialogTitle(d), u"DorvelSystem"_s);
        }
        EXPECT_EQ(shown, c.dialogs);
        qDeleteAll(MessageDialogCreator::openDialogs());
    }

    // Without a transport nothing is sent and the indicator does not stay up.
    DorvelController::SmsRequestSender sender = DorvelController::smsRequestSender;
    DorvelController::smsRequestSender = nullptr;
    scene.RequestSMSConfirmation();
    EXPECT_FALSE(scene.panelLoading()->isActive());
    DorvelController::smsRequestSender = sender;
}

} // namespace
