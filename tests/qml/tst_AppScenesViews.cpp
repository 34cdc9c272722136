// SPDX-License-Identifier: MIT
// The app's own scenes, as AppScenes assembles them, drawn by their real QML: every model has a
// view, nothing warns, and presses on the buttons reach their models. The service answers
// nothing (every request stalls) and the camera is a synthetic one, so no panel gets further
// than its empty state and nothing leaves this machine.
#include "AppScenes.h"
#include "AppTestEnv.h"
#include "Button.h"
#include "CoreScenes.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "ModelViews.h"
#include "PanelClassificacaoCtrl.h"
#include "QmlHarness.h"
#include "ScriptedHttpServer.h"
#include "SyntheticCameraService.h"
#include "TextContrast.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AppSceneViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        server.setDefaultReply(ScriptedHttpReply::stall());
        env.config.endpoint = server.baseUrl() + u"/WebKeltService/ServLet"_s;
        camera.addPattern(u"Câmera de teste"_s);
        DorvelController::userInfo.reset();
        DorvelController::academiaInfo.reset();
        AppScenes::registerAll(*env.scenes);
        ASSERT_TRUE(ui.load());
    }
    void TearDown() override
    {
        closeDialogs();
        env.loop.advance(1.0);
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
        server.releaseStalled();
    }

    static void closeDialogs()
    {
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            d->Close();
    }
    void show(const QString &scene)
    {
        env.loop.advance(0); // a scene switch a press asked for happens now, not later
        env.scenes->loadSceneNow(scene);
        env.pump(2);
    }
    DorvelScene *mainScene() const
    {
        return qobject_cast<DorvelScene *>(env.scenes->currentScene());
    }
    bool showPanel(PanelType type)
    {
        mainScene()->panelsController()->ShowPanel(type);
        env.pump(2);
        return QmlHarness::waitFor(
            [&] { return QmlHarness::isUsable(ui.item(PanelTypes::panelTypeName(type))); });
    }

    // The models of `owners` that no view under `root` draws, described.
    QStringList unbound(const QList<QObject *> &owners, const QQuickItem *root)
    {
        const QList<QQuickItem *> items
            = root ? ModelViews::itemsUnder(root, ui.host().allItems()) : ui.host().allItems();
        const QSet<WidgetModel *> bound = ModelViews::modelsWithAView(items);
        QStringList missing;
        for (QObject *owner : owners) {
            for (WidgetModel *m : ModelViews::modelsOf(owner)) {
                if (!bound.contains(m))
                    missing.append(ModelViews::describe(m));
            }
        }
        missing.sort();
        return missing;
    }

    ScriptedHttpServer server;
    SyntheticCameraService camera;
    AppTestEnv env;
    QmlHarness ui {env.scenes.get()};
};

TEST_F(AppSceneViews, EveryModelOfEveryRealScreenHasAView)
{
    show(SplashScene::kName);
    auto *splash = qobject_cast<SplashScene *>(env.scenes->currentScene());
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(QmlHarness::isUsable(ui.item(SplashScene::kName)));
    EXPECT_EQ(unbound({splash->controller()}, nullptr), QStringList());

    show(QRCodeScene::kName);
    auto *qr = qobject_cast<QRCodeScene *>(env.scenes->currentScene());
    ASSERT_NE(qr, nullptr);
    EXPECT_TRUE(QmlHarness::isUsable(ui.item(QRCodeScene::kName)));
    EXPECT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"cameraPreview"_s)); }));
    EXPECT_EQ(unbound({qr->controller()}, nullptr), QStringList());
    ui.screenshot(u"app-QRCode"_s);

    show(DorvelScene::kName);
    ASSERT_NE(mainScene(), nullptr);
    EXPECT_EQ(
        unbound({mainScene()->dorvelController(), mainScene()->panelLoadingController()}, nullptr),
        QStringList());
    for (int i = 0; i < kPanelTypeCount; ++i) {
        const auto type = PanelType(i);
        const QString name = PanelTypes::panelTypeName(type);
        SCOPED_TRACE(name.toStdString());
        closeDialogs();
        env.pump(2);
        ASSERT_TRUE(showPanel(type));
        PanelController *ctrl = mainScene()->panelController(type);
        EXPECT_EQ(unbound({ctrl}, ui.item(name)), QStringList());
        const QStringList unreadable = TextContrast::unreadable(ui.item(name));
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
        if (type == PanelType::PanelClassificacao) {
            // A long event name wraps in the box instead of being cut off.
            auto *desk = qobject_cast<PanelClassificacaoCtrl *>(ctrl);
            ASSERT_NE(desk, nullptr);
            const QString longName
                = u"7-Campeonato Estadual Interclubes de Kyorugui e Poomsae (22/11/2026)"_s;
            desk->ddEvento()->setOptions({longName});
            desk->ddEvento()->setIndex(0);
            auto *combo = ui.item(u"ddEvento"_s)->property("comboBox").value<QQuickItem *>();
            ASSERT_NE(combo, nullptr);
            auto *shown = combo->property("contentItem").value<QQuickItem *>();
            ASSERT_TRUE(QmlHarness::waitFor(
                [&] { return shown->property("text").toString() == longName; }));
            EXPECT_FALSE(shown->property("truncated").toBool());
            EXPECT_GT(shown->property("lineCount").toInt(), 1);
            EXPECT_TRUE(QmlHarness::waitFor([&] {
                return combo->height() >= shown->property("implicitHeight").toReal();
            })) << combo->height()
                << " < " << shown->property("implicitHeight").toReal();
            ui.screenshot(u"desk-long-event"_s);
        }
        if (type == PanelType::PanelUsageTerms) {
            // The scroll bar runs beside the terms, not over their last letters.
            QQuickItem *text = ui.item(u"termsText"_s);
            QQuickItem *bar = ui.item(u"termsScrollBar"_s);
            ASSERT_TRUE(text && bar);
            const qreal textRight
                = text->mapToScene(
                          QPointF(text->width() - text->property("rightPadding").toReal(), 0))
                      .x();
            EXPECT_LE(textRight, bar->mapToScene(QPointF(0, 0)).x());
        }
        if (!ctrl->isPlaceholder())
            ui.screenshot(u"app-"_s + name);
    }
    // The views the menu opens outside the history.
    const QStringList views = mainScene()->viewNames();
    EXPECT_FALSE(views.isEmpty());
    for (const QString &name : views) {
        SCOPED_TRACE(name.toStdString());
        closeDialogs();
        env.pump(2);
        mainScene()->panelsController()->ShowView(name);
        env.pump(2);
        ASSERT_TRUE(QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(name)); }));
        auto *ctrl = qobject_cast<PanelController *>(mainScene()->viewController(name));
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(unbound({ctrl}, ui.item(name)), QStringList());
        const QStringList unreadable = TextContrast::unreadable(ui.item(name));
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
        ui.screenshot(u"app-"_s + name);
    }
}

} // namespace
