// SPDX-License-Identifier: MIT
#include "DorvelController.h"
#include "DorvelScene.h"
#include "FrameLoop.h"
#include "MemorySettingsStore.h"
#include "MessageDialogCreator.h"
#include "ModelViews.h"
#include "PanelLoadingController.h"
#include "PanelUsageTermsController.h"
#include "QmlHarness.h"
#include "SceneManager.h"
#include "StandInScenes.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SceneViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTestScenes(scenes);
        ASSERT_TRUE(ui.load());
    }
    void TearDown() override
    {
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            d->Close();
        loop.advance(1.0);
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
    }
    void show(const QString &scene)
    {
        scenes.loadSceneNow(scene);
        loop.advance(0);
        QCoreApplication::processEvents();
    }
    bool shown(const QString &objectName) { return QmlHarness::isUsable(ui.item(objectName)); }

    ManualFrameLoop loop;
    SceneManager scenes;
    QmlHarness ui {&scenes};
};

TEST_F(SceneViews, EverySceneLoadsWithoutWarningsAndDrawsEveryWidgetModel)
{
    for (const QString &name : scenes.sceneNames()) {
        SCOPED_TRACE(name.toStdString());
        show(name);
        EXPECT_TRUE(shown(name) || name == kGalleryScene) << "scene root not on screen";
        const QSet<WidgetModel *> bound = ModelViews::modelsWithAView(ui.host().allItems());
        for (WidgetModel *model : ModelViews::modelsOf(scenes.currentScene()))
            EXPECT_TRUE(bound.contains(model))
                << "no view for " << ModelViews::describe(model).toStdString();
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
        ui.screenshot(u"scene-"_s + name);
    }
}

TEST_F(SceneViews, TheSelfTestFailsOnASceneWhoseQmlBreaks)
{
    EXPECT_EQ(ui.host().runSelfTest(), 0);
    scenes.registerScene(u"Broken"_s, [](QObject *p) {
        return new StandInScene(u"Broken"_s, QUrl(u"NoSuchScene.qml"_s), p);
    });
    EXPECT_EQ(ui.host().runSelfTest(), 1);
    EXPECT_FALSE(ui.warnings().isEmpty());
    ui.host().clearWarnings();
}

TEST_F(SceneViews, TheMainSceneShowsExactlyTheCurrentPanel)
{
    show(DorvelScene::kName);
    EXPECT_TRUE(shown(u"PanelUsageTerms"_s));
    PanelsController::GetPanelsController()->ShowPanel(PanelType::PanelLogin);
    QCoreApplication::processEvents();
    for (int i = 0; i < kPanelTypeCount; ++i) {
        const QString name = PanelTypes::panelTypeName(PanelType(i));
        SCOPED_TRACE(name.toStdString());
        ASSERT_NE(ui.item(name), nullptr);
        EXPECT_EQ(shown(name), PanelType(i) == PanelType::PanelLogin);
    }
}

TEST_F(SceneViews, ClicksReachTheirHandlers)
{
    show(u"QRCode"_s);
    auto *ctrl = qobject_cast<StandInBackController *>(
        static_cast<StandInScene *>(scenes.currentScene())->controller());
    ASSERT_TRUE(ui.click(u"buttonBack"_s));
    EXPECT_EQ(ctrl->backClicks, 1);

    // The logo leads anywhere only once the usage terms are accepted.
    MemorySettingsStore settings;
    settings.setInt(PanelUsageTermsController::USAGE_TERM_KEY, 1);
    show(DorvelScene::kName);
    ASSERT_TRUE(ui.click(u"buttonLogo"_s));
    loop.advance(0); // the scene switch waits for the next frame
    EXPECT_EQ(scenes.currentSceneName(), u"QRCode"_s);
    EXPECT_TRUE(QmlHarness::waitFor([this] { return shown(u"QRCode"_s); }));
}

TEST_F(SceneViews, TheBusyIndicatorCoversThePanels)
{
    show(DorvelScene::kName);
    EXPECT_FALSE(shown(u"busyIndicator"_s));
    PanelLoadingController::Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(u"busyIndicator"_s));

    ui.click(u"buttonLogo"_s); // under the indicator: the press must not get through
    loop.advance(0);
    EXPECT_EQ(scenes.currentSceneName(), DorvelScene::kName);

    PanelLoadingController::Hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown(u"busyIndicator"_s));

    // The SMS request's own indicator is the same scrim.
    Panel *sms
        = qobject_cast<DorvelScene *>(scenes.currentScene())->dorvelController()->panelLoading();
    sms->setActive(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(u"busyIndicator"_s));
    sms->setActive(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown(u"busyIndicator"_s));
}

TEST_F(SceneViews, DialogsAreDrawnAboveEverythingAndAnsweredByTheirButtons)
{
    show(DorvelScene::kName);
    // The overlay rebuilds its dialog items when the list changes: look items up afresh.
    auto inside = [this](const QString &dialog, const QString &child) -> QQuickItem * {
        QQuickItem *root = ui.item(dialog);
        for (QQuickItem *i : ui.host().allItems()) {
            if (root && i->objectName() == child && root->isAncestorOf(i))
                return i;
        }
        return nullptr;
    };
    int okPressed = 0;
    MessageDialogCreator::ShowMessageDialog(u"DorvelSystem"_s, u"Primeira linha\nSegunda linha"_s,
                                            u"Ok"_s, [&] { ++okPressed; });
    bool confirmed = false;
    MessageDialogCreator::ShowMessageDialog(
        u"DorvelSystem"_s, u"Confirma?"_s, u"Sim"_s, u"Não"_s, [&] { confirmed = true; }, {},
        false);
    ASSERT_TRUE(QmlHarness::waitFor([this] { return shown(u"messageDialog1"_s); }));
    ui.screenshot(u"dialogs"_s);
    EXPECT_EQ(inside(u"messageDialog0"_s, u"textMessage"_s)->property("lineCount").toInt(), 2);
    EXPECT_EQ(inside(u"messageDialog1"_s, u"buttonConfirmationTrue"_s)->property("text").toString(),
              u"Sim"_s);

    // A press where the first dialog has its OK lands on the newest dialog, drawn above it
    // (its "yes" button sits at the same place).
    QQuickItem *firstOk = inside(u"messageDialog0"_s, u"buttonOk"_s);
    ASSERT_TRUE(ui.click(firstOk));
    EXPECT_EQ(okPressed, 0);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(MessageDialogCreator::openDialogs().size(), 1);

    ASSERT_TRUE(QmlHarness::waitFor([this] { return !shown(u"messageDialog1"_s); }));
    ASSERT_TRUE(ui.click(inside(u"messageDialog0"_s, u"buttonOk"_s)));
    EXPECT_EQ(okPressed, 1);
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
    EXPECT_EQ(loop.timeScale(), 1.0);
    EXPECT_TRUE(QmlHarness::waitFor([this] { return !shown(u"messageDialog0"_s); }));
}

} // namespace
