// SPDX-License-Identifier: MIT
// The app's own transport and session component against the real dorvel-server.
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "DorvelServerProcess.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServiceObject.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

TEST(ReferenceServer, HandshakeOpensASessionThatLaterRequestsUse)
{
    DorvelServerProcess server({u"--seed"_s, u"demo"_s});
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    AppTestEnv env;
    env.config.endpoint = server.baseUrl();
    env.registerPlaceholderScenes({u"DorvelSystem"_s});
    env.scenes->loadSceneNow(u"DorvelSystem"_s);
    DebugLog::install();
    DebugLog::clearCaptured();

    auto *service = new ServiceObject;
    env.scenes->addPersistent(service);
    env.pump(1);
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return service->session()->sessionOpened; }));
    ASSERT_FALSE(TarnServicesAPI::sessionId.isEmpty());

    // A protected action with the new session is answered, not sent back to the start.
    QString reply;
    bool expired = false;
    QObject::connect(service->transport(), &TarnServicesAPI::sessionExpired, [&] { expired = true; });
    service->transport()->Get(
        ProtocalCommand::fillTemplate(ProtocalCommand::USER_LOGIN,
                                      {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                       {u"LOGIN"_s, u"ZQ1001"_s},
                                       {u"SENHA"_s, u"atleta123"_s},
                                       {u"TIPO"_s, u"TIPO_ATLETA"_s},
                                       {u"ESTADO"_s, u"ZQ"_s}}),
        [&](const QString &r) { reply = r; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !reply.isNull() || expired; }));
    EXPECT_FALSE(expired);
    QueryStringParser::Init(reply);
    EXPECT_EQ(QueryStringParser::GetString(u"STATUS"_s), u"SUCCESS");
    EXPECT_FALSE(QueryStringParser::GetString(u"FILIADO"_s).isEmpty());

    // A session the server does not know starts the expired path.
    TarnServicesAPI::sessionId = u"00000000000000000000000000000000"_s;
    service->transport()->Get(
        ProtocalCommand::fillTemplate(ProtocalCommand::USER_LOGIN,
                                      {{u"USER_ID"_s, TarnServicesAPI::sessionId}}),
        [](const QString &) { FAIL() << "callback after an expired session"; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return expired; }));

    for (const QString &line : DebugLog::capturedLines())
        EXPECT_FALSE(line.contains(u"atleta123"_s)) << line.toStdString();
}

} // namespace
