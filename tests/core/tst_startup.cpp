// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"
#include "CoreScenes.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "ScriptedHttpServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        env.config.endpoint = server.baseUrl() + u"/WebKeltService/ServLet"_s;
        env.registerCoreScenes();
        env.registerPlaceholderScenes({u"DorvelSystem"_s});
    }

    AppTestEnv env;
    ScriptedHttpServer server;
};

TEST_F(Startup, WithoutNetworkOnlyTheDialogThenOkQuits)
{
    env.reachability.setConnected(false);
    env.scenes->loadSceneNow(u"SplashScreen"_s);
    env.loop.advance(3.0);
    QCoreApplication::processEvents();

    EXPECT_EQ(env.scenes->currentSceneName(), u"SplashScreen");
    EXPECT_EQ(env.scenes->findPersistent(u"TarnServicesAPI"_s), nullptr);
    ASSERT_EQ(AppTestEnv::dialogs().size(), 1);
    MessageDialog *dialog = AppTestEnv::dialogs().first();
    EXPECT_EQ(AppTestEnv::dialogTitle(dialog), u"");
    EXPECT_EQ(AppTestEnv::dialogText(dialog),
              u"Seu celular parece não estar conectado a Internet.\nPor favor verifique sua "
              u"conexão e reinicie o\nDorvelSystem");
    EXPECT_EQ(env.device.quitCount, 0);
    dialog->OnButtonOkClicked();
    EXPECT_EQ(env.device.quitCount, 1);
    EXPECT_EQ(server.connectionCount(), 0);
}

class StartupWithNetwork : public Startup, public ::testing::WithParamInterface<bool>
{
};

TEST_P(StartupWithNetwork, HelloGoesOutAndTheMainSceneFollowsAfterTwoSeconds)
{
    const bool serverAnswers = GetParam();
    server.setDefaultReply(serverAnswers ? Reply::ok("STATUS=FAIL") : Reply::stall());
    env.scenes->loadSceneNow(u"SplashScreen"_s);
    env.loop.advanceFrames(2);
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(server.requests()[0].target.contains("ACTION=HELLO"));
    EXPECT_TRUE(env.device.keepScreenOn);
    EXPECT_DOUBLE_EQ(env.loop.timeScale(), 1.0);

    env.loop.advance(1.9);
    EXPECT_EQ(env.scenes->currentSceneName(), u"SplashScreen");
    env.loop.advance(0.15);
    env.loop.advanceFrames(1);
    EXPECT_EQ(env.scenes->currentSceneName(), u"DorvelSystem");
    server.releaseStalled();
}

INSTANTIATE_TEST_SUITE_P(ServerAnswersOrNot, StartupWithNetwork, ::testing::Bool());

TEST_F(Startup, AnOpenDialogHoldsTheSceneLoad)
{
    server.setDefaultReply(Reply::ok("STATUS=FAIL"));
    env.scenes->loadSceneNow(u"SplashScreen"_s);
    env.loop.advanceFrames(1);
    MessageDialogCreator::ShowMessageDialog(u"t"_s, u"m"_s, u"Ok"_s, nullptr);
    env.loop.advance(5.0);
    EXPECT_EQ(env.scenes->currentSceneName(), u"SplashScreen");
    AppTestEnv::dialogs().first()->OnButtonOkClicked();
    env.loop.advance(2.1);
    EXPECT_EQ(env.scenes->currentSceneName(), u"DorvelSystem");
}

// A HELLO with no reply at all leaves the app without a session: the user hears that the
// service cannot be reached, and "Tentar novamente" runs the start-up again.
TEST_F(Startup, AnUnreachableServiceIsToldAndTryingAgainSaysHelloAgain)
{
    server.stopListening();
    env.scenes->loadSceneNow(u"SplashScreen"_s);
    env.loop.advanceFrames(1);
    ASSERT_TRUE(AppTestEnv::waitUntil([] { return !AppTestEnv::dialogs().isEmpty(); }));
    ASSERT_EQ(AppTestEnv::dialogs().size(), 1);
    MessageDialog *dialog = AppTestEnv::dialogs().first();
    EXPECT_EQ(AppTestEnv::dialogTitle(dialog), u"DorvelSystem");
    EXPECT_EQ(AppTestEnv::dialogText(dialog),
              u"Não foi possível alcançar o serviço do DorvelSystem.\n"
              u"Por favor verifique sua conexão e tente novamente."_s);

    server.setDefaultReply(Reply::ok("STATUS=FAIL"));
    ASSERT_TRUE(server.listen(server.port()));
    dialog->OnButtonConfirmationTrue();
    env.pump(3);
    EXPECT_EQ(env.scenes->currentSceneName(), u"SplashScreen");
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(server.requests()[0].target.contains("ACTION=HELLO"));
}

} // namespace
