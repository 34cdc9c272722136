// SPDX-License-Identifier: MIT
#include "AppInfo.h"
#include "AppTestEnv.h"
#include "CoreScenes.h"
#include "QRCodeCreator.h"
#include "QRCodeScanner.h"
#include "QmlHarness.h"
#include "QmlPaths.h"
#include "SyntheticCameraService.h"

#include <QPainter>
#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A code that is not a card's: the bytes as they are, in byte mode.
QImage plainCode(const QByteArray &content)
{
    return QRCodeCreator::Draw(QRCodeCreator::Encode(content));
}

// The card's code as a phone camera sees it: smaller, off centre, on a grey desk.
QImage cameraShot(const QImage &code)
{
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(90, 90, 90));
    QPainter(&frame).drawImage(QRect(200, 60, 360, 360), code);
    return frame;
}

class QRCodeSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.registerCoreScenes();
        env.registerPlaceholderScenes({AppInfo::mainSceneName});
    }

    ARSceneController *open()
    {
        env.scenes->loadSceneNow(QRCodeScene::kName);
        env.pump();
        auto *scene = qobject_cast<QRCodeScene *>(env.scenes->currentScene());
        return scene ? scene->controller() : nullptr;
    }

    // Frames of the manual clock until `done` holds; decodes finish on the pool meanwhile.
    bool runUntil(const std::function<bool()> &done)
    {
        return AppTestEnv::waitUntil([&] {
            env.pump();
            return done();
        });
    }

    AppTestEnv env;
};

struct ReadCase
{
    const char *what;
    QImage picture;
    QString shown;
    QString identifier; // empty: not a card
};

} // namespace

TEST_F(QRCodeSceneTest, ShowsWhatTheCameraSeesAndReadsItsCode)
{
    const QString bad = ARSceneController::kBadCardText;
    const QList<ReadCase> cases = {
        {"card code as drawn", QRCodeCreator::CreateQRCode(u"104233"_s),
         u"Identificador do atleta: 104233\nEntre como árbitro para ver os dados do atleta."_s,
         u"104233"_s},
        {"card code, non-ASCII id", QRCodeCreator::CreateQRCode(u"Zé-42"_s),
         u"Identificador do atleta: Zé-42\nEntre como árbitro para ver os dados do atleta."_s,
         u"Zé-42"_s},
        {"card code through a front camera",
         QRCodeCreator::CreateQRCode(u"777"_s).mirrored(true, false),
         u"Identificador do atleta: 777\nEntre como árbitro para ver os dados do atleta."_s,
         u"777"_s},
        {"card code in a camera shot", cameraShot(QRCodeCreator::CreateQRCode(u"31"_s)),
         u"Identificador do atleta: 31\nEntre como árbitro para ver os dados do atleta."_s,
         u"31"_s},
        {"plain text",
         plainCode("https://dorvel.example/eventos/7"),
         u"https://dorvel.example/eventos/7"_s,
         {}},
        {"gzip magic, no gzip stream", plainCode("\x1f\x8b not really gzip"), bad, {}},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.what);
        SyntheticCameraService cameras;
        ASSERT_TRUE(cameras.addPicture(u"traseira"_s, c.picture));
        ARSceneController *ctrl = open();
        ASSERT_TRUE(ctrl && ctrl->camera());
        EXPECT_EQ(ctrl->textResult()->text(), ARSceneController::kHintText);

        EXPECT_TRUE(
            runUntil([&] { return ctrl->textResult()->text() != ARSceneController::kHintText; }));
        EXPECT_EQ(ctrl->textResult()->text(), c.shown);
        EXPECT_EQ(ctrl->lastIdentifier(), c.identifier);
        EXPECT_TRUE(ctrl->cameraPreview()->isVisible());
        EXPECT_EQ(ctrl->cameraPreview()->image(), c.picture) << "the preview shows the camera";
        EXPECT_EQ(ctrl->cameraPreview()->liveSource(), ctrl->camera());
    }
}

TEST_F(QRCodeSceneTest, WithoutACameraSaysSoAndShowsNoPreview)
{
    for (bool withService : {false, true}) {
        SCOPED_TRACE(withService ? "a service with no cameras" : "no camera service");
        std::optional<SyntheticCameraService> cameras;
        if (withService)
            cameras.emplace();
        ARSceneController *ctrl = open();
        ASSERT_TRUE(ctrl);
        env.pump(5);
        EXPECT_EQ(ctrl->camera(), nullptr);
        EXPECT_EQ(ctrl->textResult()->text(), u"Nenhuma câmera encontrada."_s);
        EXPECT_FALSE(ctrl->cameraPreview()->isVisible());
    }
}

TEST_F(QRCodeSceneTest, BackLoadsTheMainSceneAndTheCameraStopsWithTheScene)
{
    SyntheticCameraService cameras;
    cameras.addPattern(u"traseira"_s);
    ARSceneController *ctrl = open();
    ASSERT_TRUE(ctrl && ctrl->camera());
    QPointer<CameraSource> camera = ctrl->camera();
    env.pump(3);
    EXPECT_TRUE(camera->isPlaying());
    bool stopped = false;
    QObject::connect(camera, &CameraSource::playingChanged,
                     [&stopped](bool playing) { stopped = !playing; });

    ctrl->OnButtonBackClicked();
    EXPECT_EQ(env.scenes->currentSceneName(), QRCodeScene::kName) << "the switch waits for a frame";
    env.pump();
    EXPECT_EQ(env.scenes->currentSceneName(), u"DorvelSystem"_s);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(camera.isNull());
}

// Frames come faster than they are read: one read at a time, and the next one is of the newest
// frame, not of a backlog.
TEST(QRCodeScannerTest, ReadsOneFrameAtATimeAndSkipsToTheNewest)
{
    QRCodeScanner scanner;
    QStringList read;
    QObject::connect(&scanner, &QRCodeScanner::frameDecoded,
                     [&read](const QRScanResult &r) { read.append(r.text); });
    scanner.offer(QRCodeCreator::CreateQRCode(u"1"_s));
    EXPECT_TRUE(scanner.isBusy());
    scanner.offer(QRCodeCreator::CreateQRCode(u"2"_s));
    scanner.offer(QRCodeCreator::CreateQRCode(u"3"_s));
    EXPECT_TRUE(scanner.hasPendingFrame());
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !scanner.isBusy(); }));
    EXPECT_EQ(read, (QStringList {u"1"_s, u"3"_s}));
    EXPECT_FALSE(scanner.hasPendingFrame());
}

TEST(QRCodeScannerTest, AFrameWithoutACodeReadsAsNothing)
{
    QImage blank(640, 480, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(QRCodeScanner::decode(blank).kind, QRScanResult::Kind::None);
    EXPECT_EQ(QRCodeScanner::decode(QImage()).kind, QRScanResult::Kind::None);
}

// The real scene file, drawn offscreen: the preview, the reading under it and the back button.
TEST_F(QRCodeSceneTest, TheSceneViewShowsThePreviewAndTheReadingAndGoesBack)
{
    env.scenes->registerScene(QRCodeScene::kName, [](QObject *parent) {
        return new QRCodeScene(QmlPaths::sceneUrl(QRCodeScene::kName), parent);
    });
    // Any scene file will do for where the back button leads; the start-up one needs nothing.
    env.scenes->registerScene(AppInfo::mainSceneName, [](QObject *parent) {
        return new Scene(AppInfo::mainSceneName, QmlPaths::sceneUrl(u"SplashScreen"_s), parent);
    });
    QmlHarness ui(env.scenes.get());
    ASSERT_TRUE(ui.load());
    SyntheticCameraService cameras;
    cameras.addPicture(u"traseira"_s, cameraShot(QRCodeCreator::CreateQRCode(u"104233"_s)));

    ARSceneController *ctrl = open();
    ASSERT_TRUE(ctrl);
    ASSERT_TRUE(runUntil([&] {
        QQuickItem *label = ui.item(u"textResult"_s);
        return label
            && label->property("text").toString()
            == u"Identificador do atleta: 104233\nEntre como árbitro para ver os dados do atleta."_s;
    }));
    QQuickItem *preview = ui.item(u"cameraPreview"_s);
    ASSERT_TRUE(QmlHarness::isUsable(preview));
    EXPECT_EQ(preview->property("source").toUrl(), ctrl->cameraPreview()->source());
    EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
    ui.screenshot(u"scene-QRCode-reading"_s);

    ASSERT_TRUE(ui.click(u"buttonBack"_s));
    env.pump();
    EXPECT_EQ(env.scenes->currentSceneName(), u"DorvelSystem"_s);
    EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
}
