// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "PanelLoadingController.h"
#include "QueryStringParser.h"
#include "ScriptedHttpServer.h"
#include "ServerReply.h"
#include "ServerRequest.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

Q_LOGGING_CATEGORY(lcRequestTest, "dorvel.test.request")

class ServerRequests : public ::testing::Test
{
protected:
    ServerRequests()
    {
        DebugLog::install();
        DebugLog::clearCaptured();
        EXPECT_TRUE(server.listen());
        TarnServicesMobileAPI::urlFirstServer = server.baseUrl() + u"/WebKeltService/ServLet"_s;
        TarnServicesAPI::sessionId = u"s1"_s;
    }
    ~ServerRequests() override { TarnServicesAPI::sessionId.clear(); }

    bool busy() const { return loading.panelLoading()->isActive(); }
    static QString log() { return DebugLog::capturedLines().join(u'\n'); }

    AppTestEnv env;
    ScriptedHttpServer server;
    PanelLoadingController loading;
    QObject context;
};

TEST_F(ServerRequests, TheSessionIsAddedAndTheHandlerSeesTheReplyWithTheBusySignDown)
{
    TarnServicesAPI api;
    struct Case
    {
        QByteArray body;
        bool success;
    };
    for (const Case &c :
         {Case {"STATUS=SUCCESS&TEXTO=ok", true}, Case {"STATUS=FAIL&ERROR=x", false}}) {
        SCOPED_TRACE(c.body.toStdString());
        server.enqueue(Reply::ok(c.body));
        std::optional<bool> handled;
        bool busyInHandler = true;
        const ServerRequest request(lcRequestTest(), "no transport: never logged");
        ASSERT_TRUE(request.get(
            ServerRequest::query(u"?ACTION=PING&USER_ID=#USER_ID#&NOME=#NOME#"_s,
                                 {{u"NOME"_s, u"Ana Luz"_s}}),
            &context,
            [&](bool success) {
                handled = success;
                busyInHandler = busy();
            },
            ServerRequest::Busy::Shown));
        EXPECT_TRUE(busy());
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return handled.has_value(); }));
        EXPECT_EQ(*handled, c.success);
        EXPECT_FALSE(busyInHandler);
        EXPECT_EQ(server.requests().last().target,
                  "/WebKeltService/ServLet?ACTION=PING&USER_ID=s1&NOME=Ana%20Luz");
    }
    // A request that does not ask for the busy sign leaves it as it is.
    server.enqueue(Reply::ok("STATUS=SUCCESS"));
    bool handled = false;
    ServerRequest::startCommand(u"PING"_s);
    ProtocalCommand::setCommand(u"N"_s, u"1"_s);
    ServerRequest(lcRequestTest(), nullptr)
        .get(ProtocalCommand::getCommand(false), &context, [&](bool) { handled = busy(); });
    EXPECT_FALSE(busy());
    loading.panelLoading()->setActive(true);
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return handled; }));
    EXPECT_EQ(server.requests().last().target,
              "/WebKeltService/ServLet?ACTION=PING&SESSION_ID=s1&N=1");
}

TEST_F(ServerRequests, AReplyThatNeverCameReadsAsTheNoReplyFailure)
{
    TarnServicesAPI api;
    server.enqueue(Reply::drop());
    std::optional<bool> handled;
    ServerRequest(lcRequestTest(), nullptr)
        .post(
            ServerRequest::query(u"?ACTION=SEND&USER_ID=#USER_ID#"_s), "{}", u"application/json"_s,
            &context, [&](bool success) { handled = success; }, ServerRequest::Busy::Shown);
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return handled.has_value(); }));
    EXPECT_FALSE(*handled);
    EXPECT_FALSE(busy());
    EXPECT_EQ(QueryStringParser::GetString(u"ERROR"_s), ServerReply::noReplyError());
}

TEST_F(ServerRequests, WithoutATransportNothingIsSentShownOrHandledAndTheCallerSaysWhy)
{
    bool handled = false;
    const ServerRequest request(lcRequestTest(), "no transport: the ping is not sent");
    EXPECT_FALSE(request);
    EXPECT_FALSE(request.get(
        u"?ACTION=PING"_s, &context, [&](bool) { handled = true; }, ServerRequest::Busy::Shown));
    EXPECT_FALSE(busy());
    env.loop.advanceFrames(2);
    EXPECT_FALSE(handled);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(log().contains(u"no transport: the ping is not sent"_s)) << log().toStdString();

    // A quiet request says nothing.
    DebugLog::clearCaptured();
    EXPECT_FALSE(ServerRequest(lcRequestTest(), nullptr).get(u"?ACTION=PING"_s, &context, {}));
    EXPECT_FALSE(log().contains(u"no transport"_s));
}

} // namespace
