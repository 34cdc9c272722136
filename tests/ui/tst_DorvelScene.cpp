// SPDX-License-Identifier: MIT
#include "AcademiaInfo.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "FrameLoop.h"
#include "MemorySettingsStore.h"
#include "PanelUsageTermsController.h"
#include "SceneManager.h"
#include "UserInfo.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using P = PanelType;

// What the usage-terms panel does once the terms were accepted.
class MovesOnController : public PanelController
{
public:
    using PanelController::PanelController;

protected:
    void onShown() override
    {
        PanelsController::GetPanelsController()->ShowPanel(P::PanelMenuActions);
    }
};

class MainScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scenes.registerScene(u"QRCode"_s,
                             [](QObject *p) { return new Scene(u"QRCode"_s, QUrl(), p); });
    }
    DorvelScene *load(DorvelScene::Setup setup = {})
    {
        DorvelScene::registerScene(scenes, std::move(setup));
        scenes.loadSceneNow(DorvelScene::kName);
        loop.advance(0); // start() of every controller
        return qobject_cast<DorvelScene *>(scenes.currentScene());
    }

    ManualFrameLoop loop;
    SceneManager scenes;
};

TEST_F(MainScene, HasAPanelForEveryTypeAndOpensOnTheUsageTerms)
{
    DorvelScene *scene = load();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->qmlUrl(), QUrl(u"qrc:/Dorvel/scenes/DorvelSystem.qml"_s));
    auto *panels = scene->panelsController();
    EXPECT_EQ(PanelsController::GetPanelsController(), panels);
    for (int i = 0; i < kPanelTypeCount; ++i) {
        SCOPED_TRACE(i);
        auto *ctrl = qobject_cast<PanelController *>(scene->controller(i));
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(panels->listOfPanels.at(i), ctrl->panel());
        EXPECT_EQ(ctrl->panel()->objectName(), PanelTypes::panelTypeName(P(i)));
        EXPECT_EQ(ctrl->panel()->isActive(), i == int(P::PanelUsageTerms));
    }
    EXPECT_EQ(scene->controller(kPanelTypeCount), nullptr);
    EXPECT_EQ(scene->controller(-1), nullptr);
    EXPECT_EQ(panels->stackOfPanels, QList<P> {P::PanelUsageTerms});
}

TEST_F(MainScene, AFeatureControllerReplacesThePlaceholder)
{
    QPointer<PanelController> placeholder;
    DorvelScene *scene = load([&](DorvelScene &s) {
        placeholder = s.panelController(P::PanelUsageTerms);
        s.setPanelController(P::PanelUsageTerms, new MovesOnController);
    });
    EXPECT_TRUE(placeholder.isNull());
    EXPECT_NE(dynamic_cast<MovesOnController *>(scene->panelController(P::PanelUsageTerms)),
              nullptr);
    EXPECT_EQ(scene->panelController(P::PanelUsageTerms)->parent(), scene);
    EXPECT_EQ(scene->panelsController()->stackOfPanels,
              (QList<P> {P::PanelUsageTerms, P::PanelMenuActions}));
    EXPECT_TRUE(scene->panelController(P::PanelMenuActions)->panel()->isActive());
}

TEST_F(MainScene, ANewMainSceneStartsWithAnEmptyHistoryAndKeepsTheCurrentRecords)
{
    load();
    ASSERT_TRUE(DorvelController::userInfo);
    ASSERT_TRUE(DorvelController::academiaInfo);
    DorvelController::userInfo->nomeCompleto = u"Ana Lima"_s;
    const auto academia = DorvelController::academiaInfo;
    scenes.currentScene()->findChild<PanelsController *>()->ShowPanel(P::PanelLogin);
    scenes.loadSceneNow(DorvelScene::kName);
    loop.advance(0);
    auto *scene = qobject_cast<DorvelScene *>(scenes.currentScene());
    EXPECT_EQ(scene->panelsController()->stackOfPanels, QList<P> {P::PanelUsageTerms});
    EXPECT_EQ(DorvelController::userInfo->nomeCompleto, u"Ana Lima"_s);
    EXPECT_EQ(DorvelController::academiaInfo, academia);
}

TEST_F(MainScene, TheLogoButtonLeavesForTheQRCodeSceneAtTheNextFrameOnceTheTermsAreAccepted)
{
    MemorySettingsStore settings;
    DorvelScene *scene = load();
    // Before the terms: not usable, and a press that gets through anyway stays.
    EXPECT_FALSE(scene->dorvelController()->buttonLogo()->isInteractable());
    scene->dorvelController()->OnButtonLogoClocked();
    loop.advance(0);
    EXPECT_EQ(scenes.currentSceneName(), DorvelScene::kName);

    settings.setInt(PanelUsageTermsController::USAGE_TERM_KEY, 1);
    DorvelController::refreshLogo();
    ASSERT_TRUE(scene->dorvelController()->buttonLogo()->isInteractable());
    scene->dorvelController()->buttonLogo()->click();
    EXPECT_EQ(scenes.currentSceneName(), DorvelScene::kName);
    loop.advance(0);
    EXPECT_EQ(scenes.currentSceneName(), u"QRCode"_s);
    EXPECT_EQ(DorvelController::instance, nullptr);
}

} // namespace
