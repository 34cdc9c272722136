// SPDX-License-Identifier: MIT
// The athlete's belt knowledge screen through the real QML, against the real
// dorvel-server and, for the failure, a scripted one.
#include "AppScenes.h"
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "DorvelServerProcess.h"
#include "LoginInfo.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelUsageTermsController.h"
#include "PlatformRecordStorage.h"
#include "QmlHarness.h"
#include "ScriptedHttpServer.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "UserInfo.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AthleteExtras : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<DorvelServerProcess>(QStringList{u"--seed"_s, u"demo"_s});
        ASSERT_TRUE(s_server->start()) << qPrintable(s_server->errorString());
    }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override
    {
        DebugLog::install();
        DorvelController::userInfo.reset();
        DorvelController::academiaInfo.reset();
        LoginInfo::loginInfo = LoginInfo();
        env.config.endpoint = s_server->baseUrl();
        AppScenes::registerAll(*env.scenes);
        ASSERT_TRUE(ui.load());
    }
    void TearDown() override
    {
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            d->Close();
        env.loop.advance(0.5);
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
    }

    bool runUntil(const std::function<bool()> &done)
    {
        QDeadlineTimer deadline(20000);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            env.loop.advance(0.02, 0.02);
        }
        QCoreApplication::processEvents();
        return true;
    }
    DorvelScene *scene() const { return qobject_cast<DorvelScene *>(env.scenes->currentScene()); }
    QQuickItem *itemIn(const QString &panel, const QString &name) const
    {
        QQuickItem *root = ui.item(panel);
        for (QQuickItem *i : ui.host().allItems()) {
            if (root && i->objectName() == name && root->isAncestorOf(i))
                return i;
        }
        return nullptr;
    }
    bool waitShown(const QString &panel)
    {
        return runUntil([&] { return QmlHarness::isUsable(ui.item(panel)); });
    }
    bool clickIn(const QString &panel, const QString &name)
    {
        const bool ok = ui.click(itemIn(panel, name));
        QCoreApplication::processEvents();
        return ok;
    }
    QString textOf(const QString &panel, const QString &name) const
    {
        QQuickItem *i = itemIn(panel, name);
        return i ? i->property("text").toString() : u"<missing>"_s;
    }
    bool waitText(const QString &panel, const QString &name, const QString &text)
    {
        return runUntil([&] { return textOf(panel, name) == text; });
    }
    void typeIn(const QString &panel, const QString &name, const QString &text)
    {
        QQuickItem *field = itemIn(panel, name);
        ASSERT_TRUE(QmlHarness::isUsable(field));
        field->forceActiveFocus();
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, ui.window(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClick(ui.window(), Qt::Key_Tab);
    }
    void loginAthlete(const QString &user)
    {
        env.settings.setInt(PanelUsageTermsController::USAGE_TERM_KEY, 1);
        env.scenes->loadSceneNow(u"SplashScreen"_s);
        ASSERT_TRUE(runUntil([this] {
            return env.scenes->currentSceneName() == DorvelScene::kName
                   && !TarnServicesAPI::sessionId.isEmpty();
        }));
        ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
        ASSERT_TRUE(clickIn(u"PanelMenuActions"_s, u"buttonAccessPanelLogin"_s));
        ASSERT_TRUE(waitShown(u"PanelLogin"_s));
        typeIn(u"PanelLogin"_s, u"ifLogin"_s, user);
        typeIn(u"PanelLogin"_s, u"ifPassWord"_s, u"atleta123"_s);
        ASSERT_TRUE(runUntil([&] { return QmlHarness::isUsable(itemIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s)); }));
        ASSERT_TRUE(clickIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s));
        ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    }

    static inline std::unique_ptr<DorvelServerProcess> s_server;
    AppTestEnv env;
    PlatformRecordStorage records;
    mutable QmlHarness ui{env.scenes.get()};
};

TEST_F(AthleteExtras, TheBeltPanelShowsTheFederationsTextForTheAthletesBelt)
{
    loginAthlete(u"ZQ1007"_s);
    const QString P = u"PanelConhecimentoGub"_s;
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonConhecimentoFaixa"_s));
    ASSERT_TRUE(waitShown(P));
    EXPECT_TRUE(waitText(P, u"conhecimento"_s,
                         u"Poomsae Taeguk Ee Jang; defesa alta Olgul Makki; chute Yop Tchagui; a origem "
                         u"do Taekwondo."_s));
    EXPECT_EQ(textOf(P, u"txFaixa"_s), u"Faixa Amarela"_s);
    ui.screenshot(u"belt-knowledge"_s);

    // A belt whose name has blanks reaches the server intact.
    ASSERT_TRUE(clickIn(P, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    DorvelController::userInfo->corFaixa = u"Vermelha e Preta"_s;
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonConhecimentoFaixa"_s));
    ASSERT_TRUE(waitShown(P));
    EXPECT_TRUE(waitText(P, u"conhecimento"_s,
                         u"Poomsae Koryo; os deveres do Pon; ética e disciplina do Taekwondo."_s));
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
}

TEST_F(AthleteExtras, ARefusedBeltShowsTheFailureDialogAndKeepsTheText)
{
    ScriptedHttpServer federation;
    ASSERT_TRUE(federation.listen());
    federation.setHandler([](const ScriptedHttpServer::Request &r) {
        if (r.target.contains("ACTION=CONHECIMENTO_FAIXA"))
            return ScriptedHttpServer::Reply::ok(
                QStringLiteral("STATUS=FAIL&ERROR=a faixa Lilás não está cadastrada").toUtf8());
        return ScriptedHttpServer::Reply::ok("STATUS=FAIL");
    });
    TarnServicesMobileAPI::urlFirstServer = federation.baseUrl() + u"/WebKeltService/ServLet"_s;
    TarnServicesAPI api;
    env.scenes->loadSceneNow(DorvelScene::kName);
    ASSERT_TRUE(waitShown(u"PanelUsageTerms"_s));
    DorvelController::userInfo->corFaixa = u"Lilás"_s;
    TarnServicesAPI::sessionId = u"f00d"_s;
    const QString P = u"PanelConhecimentoGub"_s;
    scene()->panelsController()->ShowPanel(PanelType::PanelConhecimentoGub);
    ASSERT_TRUE(waitShown(P));
    const QString before = textOf(P, u"conhecimento"_s);
    ASSERT_TRUE(runUntil([&] { return QmlHarness::isUsable(itemIn(u"messageDialog0"_s, u"buttonOk"_s)); }));
    EXPECT_EQ(textOf(u"messageDialog0"_s, u"textMessage"_s),
              u"Não foi possivel encontrar informações sobre essa faixa,\na faixa Lilás não está cadastrada."_s);
    EXPECT_EQ(textOf(u"messageDialog0"_s, u"buttonOk"_s), u"Ok"_s);
    ui.screenshot(u"belt-knowledge-refused"_s);
    ASSERT_TRUE(clickIn(u"messageDialog0"_s, u"buttonOk"_s));
    ASSERT_TRUE(runUntil([] { return MessageDialogCreator::openDialogs().isEmpty(); }));
    EXPECT_EQ(textOf(P, u"conhecimento"_s), before);
    EXPECT_EQ(federation.requests().last().target,
              "/WebKeltService/ServLet?ACTION=CONHECIMENTO_FAIXA&USER_ID=f00d&EST_ID=1&FAI_ID=Lil%C3%A1s");
    TarnServicesAPI::sessionId.clear();
}

} // namespace
