// SPDX-License-Identifier: MIT
#include "CameraFixture.h"
#include "CapturedPhoto.h"
#include "PanelCapturePhotoController.h"
#include "PanelFixture.h"
#include "PanelLoadingController.h"

#include <QImage>

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;
using PhotoPictures::colourName;

namespace {

class PhotoPanel : public PanelFixture
{
protected:
    PhotoPanel()
    {
        UserInfo &u = *DorvelController::userInfo;
        u.id = u"7"_s;
        u.regZENTA = u"ZQ1007"_s;
        // Not ASCII: the body's byte count and its character count differ.
        u.nomeCompleto = u"Gabriela Teixeira Conceição"_s;
        u.academia = u"Academia Tigre Dourado"_s;
        install(PanelType::PanelCapturePhoto, &ctrl);
    }
    // The photo panel opened from the athlete panel, with `count` cameras.
    void open(int count)
    {
        addCameras(cameras, count);
        panels.ShowPanel(PanelType::PanelAtleta);
        panels.ShowPanel(PanelType::PanelCapturePhoto);
        env.loop.advance(0.1); // the first camera frames
    }
    bool capture()
    {
        ctrl.buttonCapturePhoto()->click();
        for (int i = 0; i < 20 && ctrl.isCapturing(); ++i)
            env.loop.advanceFrames(1);
        return !ctrl.isCapturing();
    }
    QImage photo() const
    {
        return QImage::fromData(DorvelController::userInfo->GetPhotoBytes(), "JPG");
    }
    CameraController &camera() { return *ctrl.cameraController(); }

    SyntheticCameraService cameras;
    PanelLoadingController loading;
    PanelCapturePhotoController ctrl;
};

} // namespace

struct TurnCase
{
    int cameras;
    int index;
    double frameRotation;
    const char *top, *bottom; // of the photo as shown
};

void PrintTo(const TurnCase &c, std::ostream *os)
{
    *os << c.cameras << " camera(s)";
}

class PhotoPanelTurn : public PhotoPanel, public ::testing::WithParamInterface<TurnCase>
{
};

// Device 1 turns the picture counter-clockwise (its right half, blue, goes up) and leaves the
// frame unturned; any other device turns it clockwise and the frame by half a turn.
INSTANTIATE_TEST_SUITE_P(Devices, PhotoPanelTurn,
                         ::testing::Values(TurnCase {2, 1, 0, "blue", "red"},
                                           TurnCase {1, 0, 180, "red", "blue"}));

TEST_P(PhotoPanelTurn, ACaptureTurnsTheStillByTheCameraAndPutsTheSquareJpegInTheRecord)
{
    const TurnCase c = GetParam();
    open(c.cameras);
    ASSERT_EQ(camera().currentCameraIndex, c.index);
    camera().photoFrame()->setRotation(33);
    EXPECT_FALSE(ctrl.buttonNext()->isInteractable());
    ASSERT_TRUE(capture());

    const QImage jpeg = photo();
    ASSERT_EQ(jpeg.size(), QSize(480, 480));
    EXPECT_STREQ(colourName(jpeg.pixel(240, 20)), c.top);
    EXPECT_STREQ(colourName(jpeg.pixel(240, 460)), c.bottom);
    // The still in the frame: the photo's block of the turned picture, before its JPEG.
    RawImage *frame = camera().photoFrame();
    EXPECT_EQ(frame->rotation(), c.frameRotation);
    EXPECT_FALSE(camera().showsLiveImage());
    EXPECT_EQ(frame->image().size(), QSize(480, 480));
    EXPECT_STREQ(colourName(frame->image().pixel(240, 20)), c.top);
    EXPECT_EQ(CapturedPhoto::encodeJpeg(frame->image()),
              DorvelController::userInfo->GetPhotoBytes());
    EXPECT_FALSE(camera().webcamTexture()->isPlaying());
    EXPECT_TRUE(ctrl.buttonNext()->isInteractable());

    // Change-camera goes back to the live picture of the same camera, a quarter second on.
    const QString device = shownDevice(camera());
    ctrl.buttonChangeCamera()->click();
    EXPECT_TRUE(camera().showsLiveImage());
    EXPECT_EQ(shownDevice(camera()), device);
    EXPECT_FALSE(camera().webcamTexture()->isPlaying());
    env.loop.advance(0.3);
    EXPECT_TRUE(camera().webcamTexture()->isPlaying());
    EXPECT_STREQ(colourName(frame->image().pixel(100, 240)), "red"); // upright again

    // Leaving the panel stops the camera.
    panels.OnButtonCloseClicked();
    EXPECT_EQ(current(), PanelType::PanelAtleta);
    EXPECT_FALSE(camera().webcamTexture()->isPlaying());
}

TEST_F(PhotoPanel, ASecondCaptureWhileTheStillIsShownTakesTheNextCameraPicture)
{
    open(1);
    ASSERT_TRUE(capture());
    const quint64 firstFrame = camera().webcamTexture()->frameNumber();
    DorvelController::userInfo->photo.clear();
    ASSERT_TRUE(capture());
    EXPECT_GT(camera().webcamTexture()->frameNumber(), firstFrame);
    EXPECT_EQ(photo().size(), QSize(480, 480));
    EXPECT_FALSE(camera().webcamTexture()->isPlaying());
}

TEST_F(PhotoPanel, WithoutACameraTheCaptureSaysSoAndTheRecordKeepsItsPhoto)
{
    DorvelController::userInfo->setPhotoBytes("\xff\xd8old");
    open(0);
    EXPECT_EQ(camera().txStatus()->text(), CameraController::kNoCameraText);
    EXPECT_FALSE(ctrl.buttonCapturePhoto()->isInteractable());
    EXPECT_FALSE(ctrl.buttonChangeCamera()->isInteractable());
    ctrl.OnButtonCapturePhotoClicked();
    env.loop.advance(0.1);
    EXPECT_EQ(dialogTexts(), QStringList {CameraController::kNoCameraText});
    EXPECT_EQ(DorvelController::userInfo->GetPhotoBytes(), QByteArray("\xff\xd8old"));
    EXPECT_FALSE(ctrl.buttonNext()->isInteractable());
}

TEST_F(PhotoPanel, SendingPostsTheRecordAndReturnsToThePanelItCameFrom)
{
    open(1);
    ASSERT_TRUE(capture());
    server.enqueue(Reply::ok("STATUS=SUCCESS"));
    ctrl.buttonNext()->click();
    EXPECT_TRUE(loading.panelLoading()->isActive());
    waitForRequest();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return current() == PanelType::PanelAtleta; }));
    EXPECT_FALSE(loading.panelLoading()->isActive());

    const ScriptedHttpServer::Request &r = server.requests().at(0);
    const QByteArray body = DorvelController::userInfo->toJsonUtf8();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, body);
    EXPECT_NE(body.size(), DorvelController::userInfo->ToJSON().size());
    EXPECT_EQ(r.target,
              "/WebKeltService/ServLet?ACTION=USER_UPDATE_FOTO&USER_ID=%23sess%231&SIZE="
                  + QByteArray::number(body.size()) + "&GSON_USER=%23GSON_USER%23");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    // The record carries the photo just taken.
    EXPECT_TRUE(body.contains("\"photo\":[255,216,"));
    // Said once the server has it, over the panel the photo panel returned to.
    ASSERT_EQ(MessageDialogCreator::openDialogs().size(), 1);
    EXPECT_EQ(dialogTexts(), QStringList {u"Foto enviada com sucesso."_s});
    EXPECT_EQ(AppTestEnv::dialogTitle(MessageDialogCreator::openDialogs().first()),
              u"DorvelSystem"_s);
}

TEST_F(PhotoPanel, EachRefusalGetsItsDialogAndThePanelAndPhotoStay)
{
    struct Case
    {
        const char *what;
        QByteArray reply; // null: the server is gone
        QString message;
    };
    const QString retry = u"Erro no envio das informções.\nPor favor tente novamente."_s;
    const QString processing = u"Erro no processamento das informções.\nErro: "_s;
    const Case cases[] = {
        {"read error", "STATUS=FAIL&ERROR=READ_ERROR", retry},
        {"communication", "STATUS=FAIL&ERROR=COMUNICATION_FAIL_01", retry},
        {"other error", "STATUS=FAIL&ERROR=FOTO_INVALIDA", processing + u"FOTO_INVALIDA"_s},
        {"empty reply", "", processing},
        {"unreachable", QByteArray(),
         processing + u"o servidor não pôde ser alcançado.\nPor favor verifique sua conexão"_s},
    };
    open(1);
    ASSERT_TRUE(capture());
    const QByteArray taken = DorvelController::userInfo->GetPhotoBytes();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.reply.isNull())
            server.stopListening();
        else
            server.enqueue(Reply::ok(c.reply));
        ctrl.OnButtonSaveClicked();
        ASSERT_TRUE(waitForDialog());
        EXPECT_EQ(dialogTexts(), QStringList {c.message});
        EXPECT_EQ(AppTestEnv::dialogTitle(MessageDialogCreator::openDialogs().first()), u"Falha"_s);
        EXPECT_FALSE(loading.panelLoading()->isActive());
        EXPECT_EQ(current(), PanelType::PanelCapturePhoto);
        EXPECT_EQ(DorvelController::userInfo->GetPhotoBytes(), taken);
        MessageDialogCreator::openDialogs().first()->buttonOk()->click();
        env.loop.advance(0.2);
    }
}
