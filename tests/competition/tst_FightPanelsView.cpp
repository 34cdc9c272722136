// SPDX-License-Identifier: MIT
#include "DorvelScene.h"
#include "FrameLoop.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelCompeticaoController.h"
#include "PanelJoyStickFichtController.h"
#include "PanelsController.h"
#include "QmlHarness.h"
#include "SceneManager.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

// The two fight panels in the real main scene: every model has its view, presses and keys reach
// the handlers, and both panels are captured in portrait and landscape.
TEST(FightPanelsViewTest, SetUpAndScoreboardWorkThroughTheirViews)
{
    ManualFrameLoop loop;
    SceneManager scenes;
    DorvelScene::registerScene(scenes, [](DorvelScene &scene) {
        scene.setPanelController(PanelType::PanelCompeticao, new PanelCompeticaoController);
        scene.setPanelController(PanelType::PanelJoystickFight, new PanelJoyStickFichtController);
    });
    scenes.loadSceneNow(DorvelScene::kName);
    QmlHarness ui(&scenes);
    ASSERT_TRUE(ui.load());
    loop.advanceFrames(2, 0.02);
    auto *scene = qobject_cast<DorvelScene *>(scenes.currentScene());
    ASSERT_NE(scene, nullptr);
    qDeleteAll(MessageDialogCreator::openDialogs()); // whatever the main scene opened at start

    scene->panelsController()->ShowPanel(PanelType::PanelCompeticao);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btIniciaLuta"_s)); }));
    for (const QString &name :
         {u"iFNomeAtletaAzul"_s, u"iFTotalRounds"_s, u"iFPontosVitoria"_s, u"btVoltar"_s})
        EXPECT_TRUE(QmlHarness::isUsable(ui.item(name))) << name.toStdString();
    ui.screenshot(u"fight-setup-portrait"_s);

    ASSERT_TRUE(ui.click(u"btIniciaLuta"_s));
    auto *board
        = scene->panelController<PanelJoyStickFichtController>(PanelType::PanelJoystickFight);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btAzulSoco"_s)); }));
    loop.advanceFrames(1, 0.02);
    ASSERT_TRUE(ui.click(u"btAzulChuteGiratorioCabeca"_s));
    ASSERT_TRUE(ui.click(u"btVermelhoSoco"_s));
    // Shortcuts go to the active window only.
    ui.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui.window()));
    QTest::keyClick(ui.window(), '2'); // blue kick to the body
    EXPECT_EQ(board->pontosAzul(), 6);
    EXPECT_EQ(board->pontosVermelho(), 1);
    EXPECT_TRUE(QmlHarness::waitFor(
        [&] { return ui.item(u"txAzulPlacar"_s)->property("text").toString() == u"6"_s; }));
    ASSERT_TRUE(ui.click(u"timerCountDown"_s));
    EXPECT_TRUE(board->ehPausa());
    QTest::keyClick(ui.window(), Qt::Key_Space);
    EXPECT_FALSE(board->ehPausa());
    // A referee typing while an announcement is open must not score behind it.
    MessageDialog *notice = MessageDialogCreator::ShowMessageDialog(u""_s, u"Intervalo"_s, u"Ok"_s);
    loop.advanceFrames(1, 0.02);
    QTest::keyClick(ui.window(), '1');
    QTest::keyClick(ui.window(), Qt::Key_Space);
    EXPECT_EQ(board->pontosAzul(), 6);
    EXPECT_FALSE(board->ehPausa());
    notice->Close();
    loop.advanceFrames(2, 0.02);
    QTest::keyClick(ui.window(), '1');
    EXPECT_EQ(board->pontosAzul(), 7);
    ui.screenshot(u"fight-scoreboard-portrait"_s);
    ui.window()->resize(892, 412);
    QmlHarness::waitFor([&] { return ui.item(u"PanelJoystickFight"_s)->width() == 892; });
    ui.screenshot(u"fight-scoreboard-landscape"_s);
    EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();

    ASSERT_TRUE(ui.click(u"btBack"_s));
    EXPECT_EQ(scene->panelsController()->GetCurrentPanel(), PanelType::PanelCompeticao);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btIniciaLuta"_s)); }));
    QmlHarness::waitFor([&] { return ui.item(u"PanelCompeticao"_s)->width() == 892; });
    ui.screenshot(u"fight-setup-landscape"_s);
    EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
}

int main(int argc, char **argv)
{
    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
