// SPDX-License-Identifier: MIT
// The athlete's photo through the real QML against the real dorvel-server, with a synthetic
// camera: the live preview, the capture, the upload, and the photo read back from the server
// and shown on the athlete panel and the card.
#include "AppScenes.h"
#include "AppTestEnv.h"
#include "CameraController.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "DorvelServerProcess.h"
#include "ImageView.h"
#include "InputField.h"
#include "LoginInfo.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelAtletaController.h"
#include "PanelCapturePhotoController.h"
#include "PanelCartaoAtletaController.h"
#include "PanelUsageTermsController.h"
#include "PhotoPictures.h"
#include "PlatformRecordStorage.h"
#include "QmlHarness.h"
#include "SyntheticCameraService.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using PhotoPictures::colourName;

namespace {

const QString kPassword = u"atleta123"_s;

class PhotoJourney : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<DorvelServerProcess>(QStringList{u"--seed"_s, u"demo"_s});
        ASSERT_TRUE(s_server->start()) << qPrintable(s_server->errorString());
    }
    static void TearDownTestSuite()
    {
        if (s_server)
            s_server->stop();
        s_server.reset();
    }

    void SetUp() override
    {
        DebugLog::install();
        DebugLog::clearCaptured();
        DorvelController::userInfo.reset();
        DorvelController::academiaInfo.reset();
        LoginInfo::loginInfo = LoginInfo();
        env.config.endpoint = s_server->baseUrl();
        env.settings.setInt(PanelUsageTermsController::USAGE_TERM_KEY, 1);
        AppScenes::registerAll(*env.scenes);
        ASSERT_TRUE(ui.load());
    }
    void TearDown() override
    {
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            d->Close();
        env.loop.advance(0.5);
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
        EXPECT_FALSE(DebugLog::capturedLines().join(u'\n').contains(kPassword));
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
        if (!runUntil([&] { return QmlHarness::isUsable(itemIn(panel, name)); }))
            return false;
        const bool ok = ui.click(itemIn(panel, name));
        QCoreApplication::processEvents();
        return ok;
    }
    bool typeIn(const QString &panel, const QString &name, const QString &text)
    {
        QQuickItem *field = itemIn(panel, name);
        if (!QmlHarness::isUsable(field))
            return false;
        field->forceActiveFocus();
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, ui.window(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClick(ui.window(), Qt::Key_Tab);
        return true;
    }
    void loginAs(const QString &user, const QString &button)
    {
        env.scenes->loadSceneNow(u"SplashScreen"_s);
        ASSERT_TRUE(runUntil([this] {
            return env.scenes->currentSceneName() == DorvelScene::kName
                   && !TarnServicesAPI::sessionId.isEmpty();
        }));
        ASSERT_TRUE(clickIn(u"PanelMenuActions"_s, u"buttonAccessPanelLogin"_s));
        ASSERT_TRUE(waitShown(u"PanelLogin"_s));
        // The last login fills the fields; type over it.
        auto *login = scene()->panelController<PanelController>(PanelType::PanelLogin);
        for (const char *field : {"ifLogin", "ifPassWord"})
            login->property(field).value<InputField *>()->setText(QString());
        ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifLogin"_s, user));
        ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifPassWord"_s, kPassword));
        ASSERT_TRUE(clickIn(u"PanelLogin"_s, button));
    }

    static inline std::unique_ptr<DorvelServerProcess> s_server;
    AppTestEnv env;
    PlatformRecordStorage records;
    SyntheticCameraService cameras;
    mutable QmlHarness ui{env.scenes.get()};
};

TEST_F(PhotoJourney, TheAthleteTakesAPhotoThatTheServerKeepsAndThePanelAndCardShow)
{
    cameras.addPicture(u"Câmera traseira"_s, PhotoPictures::asymmetric());
    cameras.addPicture(u"Câmera frontal"_s, PhotoPictures::asymmetric());
    loginAs(u"ZQ1007"_s, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    const QByteArray seeded = DorvelController::userInfo->GetPhotoBytes();

    const QString P = u"PanelCapturePhoto"_s;
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonCapturarFoto"_s));
    ASSERT_TRUE(waitShown(P));
    auto *ctrl = scene()->panelController<PanelCapturePhotoController>(PanelType::PanelCapturePhoto);
    ASSERT_NE(ctrl, nullptr);
    CameraController *camera = ctrl->cameraController();
    EXPECT_EQ(CameraController::Instance, camera);
    ASSERT_TRUE(runUntil([&] { return camera->photoFrame()->hasImage(); }));
    env.loop.advance(0.1);
    EXPECT_TRUE(QmlHarness::isUsable(itemIn(P, u"photoFrame"_s)));
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(P, u"buttonNext"_s)));
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(P, u"txStatus"_s)));
    // The frame fits the viewport however large the camera's picture is.
    QQuickItem *frame = itemIn(P, u"photoFrame"_s);
    QQuickItem *viewport = itemIn(P, u"cameraViewport"_s);
    const QRectF shown = frame->mapRectToItem(viewport, QRectF(0, 0, frame->width(), frame->height()));
    EXPECT_LE(shown.width(), viewport->width() + 1);
    EXPECT_GE(shown.left(), -1);
    ui.screenshot(u"photo-live"_s);

    ASSERT_TRUE(clickIn(P, u"buttonCapturePhoto"_s));
    ASSERT_TRUE(runUntil([&] { return !ctrl->isCapturing() && DorvelController::userInfo->GetPhotoBytes() != seeded; }));
    const QByteArray jpeg = DorvelController::userInfo->GetPhotoBytes();
    const QImage taken = QImage::fromData(jpeg, "JPG");
    ASSERT_EQ(taken.size(), QSize(480, 480));
    EXPECT_STREQ(colourName(taken.pixel(240, 20)), "blue"); // device 1: counter-clockwise
    ui.screenshot(u"photo-captured"_s);

    ASSERT_TRUE(clickIn(P, u"buttonNext"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
    auto *atleta = scene()->panelController<PanelAtletaController>(PanelType::PanelAtleta);
    EXPECT_EQ(atleta->fotoAtleta()->image(), taken);
    ui.screenshot(u"athlete-with-photo"_s);

    // The server kept it: a new session's login brings back the same bytes, and the card shows
    // them.
    DorvelController::userInfo.reset();
    loginAs(u"ZQ1007"_s, u"buttonControleJoyStick"_s);
    ASSERT_TRUE(waitShown(u"PanelCartaoAtleta"_s));
    EXPECT_EQ(DorvelController::userInfo->GetPhotoBytes(), jpeg);
    auto *card = scene()->panelController<PanelCartaoAtletaController>(PanelType::PanelCartaoAtleta);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->fotoAtleta()->image(), taken);
    ui.screenshot(u"card-with-photo"_s);
}

TEST_F(PhotoJourney, WithoutACameraThePanelSaysSo)
{
    loginAs(u"ZQ1003"_s, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonCapturarFoto"_s));
    ASSERT_TRUE(waitShown(u"PanelCapturePhoto"_s));
    ASSERT_TRUE(runUntil([&] { return QmlHarness::isUsable(itemIn(u"PanelCapturePhoto"_s, u"txStatus"_s)); }));
    EXPECT_EQ(itemIn(u"PanelCapturePhoto"_s, u"txStatus"_s)->property("text").toString(),
              CameraController::kNoCameraText);
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(u"PanelCapturePhoto"_s, u"buttonCapturePhoto"_s)));
    ui.screenshot(u"photo-no-camera"_s);
    ASSERT_TRUE(clickIn(u"PanelCapturePhoto"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
}

} // namespace

int main(int argc, char **argv)
{
    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
