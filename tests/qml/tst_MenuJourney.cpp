// SPDX-License-Identifier: MIT
// The menu and the login as a newcomer meets them, through the real QML against the real
// dorvel-server: Enter logs in, the menu says who is in and lets him out, and an event page that
// cannot be opened says so.
#include "AppJourney.h"
#include "DorvelController.h"
#include "LoginInfo.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kMenu = u"PanelMenuActions"_s;
const QString kLogin = u"PanelLogin"_s;
const QString kDialog = u"messageDialog0"_s;

using MenuJourney = AppJourney;

} // namespace

TEST_F(MenuJourney, EnterLogsInAndSairForgetsTheSavedLoginWhenAsked)
{
    startApp();
    ASSERT_TRUE(press(kMenu, u"buttonAccessPanelLogin"_s));
    ASSERT_TRUE(waitShown(kLogin));
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(kMenu, u"buttonSair"_s)));
    ASSERT_TRUE(typeIn(kLogin, u"ifLogin"_s, u"ZQ1007"_s));
    ASSERT_TRUE(typeIn(kLogin, u"ifPassWord"_s, kAthletePassword));
    // Enter in the password field, at once: no waiting for the buttons to wake.
    itemIn(kLogin, u"ifPassWord"_s)->forceActiveFocus();
    QTest::keyClick(ui.window(), Qt::Key_Return);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    EXPECT_EQ(DorvelController::sessionLogin.name, u"Gabriela Teixeira"_s);

    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(kLogin));
    ASSERT_TRUE(clickIn(kLogin, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(kMenu));
    EXPECT_EQ(textOf(kMenu, u"txUsuarioLogado"_s), u"Conectado como Gabriela Teixeira"_s);
    EXPECT_EQ(textOf(kMenu, u"buttonSair"_s), u"Sair"_s);
    ui.screenshot(u"menu-logged-in"_s);

    // "Sair", then "Apagar": a new session, nobody in, and the fields come empty.
    const QString oldSession = TarnServicesAPI::sessionId;
    ASSERT_TRUE(press(kMenu, u"buttonSair"_s));
    ASSERT_TRUE(runUntil(
        [this] { return QmlHarness::isUsable(itemIn(kDialog, u"buttonConfirmationFalse"_s)); }));
    ui.screenshot(u"menu-sair"_s);
    ASSERT_TRUE(clickIn(kDialog, u"buttonConfirmationFalse"_s));
    ASSERT_TRUE(waitForSession(oldSession));
    ASSERT_TRUE(waitShown(kMenu));
    EXPECT_TRUE(DorvelController::sessionLogin.tipo.isEmpty());
    EXPECT_TRUE(DorvelController::userInfo->id.isEmpty());
    EXPECT_TRUE(LoginInfo::loginInfo.login.isEmpty());
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(kMenu, u"txUsuarioLogado"_s)));
    ASSERT_TRUE(press(kMenu, u"buttonAccessPanelLogin"_s));
    ASSERT_TRUE(waitShown(kLogin));
    EXPECT_EQ(textOf(kLogin, u"ifLogin"_s), QString());
    EXPECT_EQ(textOf(kLogin, u"ifPassWord"_s), QString());
}

TEST_F(MenuJourney, AnEventPageNoBrowserCanOpenSaysSo)
{
    env.device.browserAvailable = false;
    startApp();
    ASSERT_TRUE(waitShown(kMenu));
    ASSERT_TRUE(
        runUntil([this] { return QmlHarness::isUsable(itemIn(kMenu, u"ButtonEventPlace_0"_s)); }));
    ASSERT_TRUE(clickIn(kMenu, u"ButtonEventPlace_0"_s));
    EXPECT_EQ(answerDialogInFull(),
              u"DorvelSystem | Não foi possível abrir a página do evento.\nVerifique se há um "
              u"navegador instalado neste aparelho. | Ok"_s);
    EXPECT_EQ(env.device.openedUrls, QStringList {u"http://federacao.example/eventos/1"_s});
}
