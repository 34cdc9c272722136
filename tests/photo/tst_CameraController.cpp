// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"
#include "CameraFixture.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CameraControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { env.loop.advanceFrames(1); }
    // One fixed tick and a frame of the synthetic camera.
    void tick() { env.loop.advance(0.05); }

    AppTestEnv env;
    SyntheticCameraService cameras;
};

} // namespace

TEST_F(CameraControllerTest, ChangingCameraCyclesTheDevicesAndResumesAfterAQuarterSecond)
{
    addCameras(cameras, 2);
    CameraController camera;
    EXPECT_EQ(CameraController::Instance, &camera);
    EXPECT_EQ(camera.currentCameraIndex, 1);
    camera.switchOn();
    EXPECT_EQ(shownDevice(camera), u"cam1"_s);
    EXPECT_TRUE(camera.webcamTexture()->isPlaying());
    QPointer<CameraSource> source = camera.webcamTexture();

    for (const char *expected : {"cam0", "cam1", "cam0"}) {
        camera.OnButtonChangeCameraClicked();
        EXPECT_EQ(shownDevice(camera), QString::fromLatin1(expected));
        EXPECT_FALSE(camera.webcamTexture()->isPlaying());
        env.loop.advance(0.2);
        EXPECT_FALSE(camera.webcamTexture()->isPlaying());
        env.loop.advance(0.1);
        EXPECT_TRUE(camera.webcamTexture()->isPlaying()) << expected;
    }
    // One source all along, bound to device after device.
    EXPECT_EQ(camera.webcamTexture(), source.data());

    // Two presses within the delay: two resumes, the camera simply plays.
    camera.OnButtonChangeCameraClicked();
    env.loop.advance(0.1);
    camera.OnButtonChangeCameraClicked();
    env.loop.advance(0.5);
    EXPECT_EQ(shownDevice(camera), u"cam0"_s);
    EXPECT_TRUE(camera.webcamTexture()->isPlaying());

    // A camera plugged in after the switch-on is not in the list read then: the index wraps to
    // the first entry instead of naming a camera that is not shown.
    camera.switchOff();
    CameraController single;
    SyntheticCameraService fewer;
    addCameras(fewer, 1);
    single.switchOn();
    addCameras(fewer, 2);
    single.OnButtonChangeCameraClicked();
    EXPECT_EQ(single.currentCameraIndex, 0);
    EXPECT_EQ(shownDevice(single), u"cam0"_s);
}

TEST_F(CameraControllerTest, TheFrameTakesTheCameraSizeRotationAndTheHalfTurnOfDeviceZero)
{
    addCameras(cameras, 2);
    CameraController camera;
    RawImage *frame = camera.photoFrame();
    const double original = camera.originalScale();
    EXPECT_EQ(original, 1.0);
    camera.switchOn();
    tick();
    EXPECT_EQ(frame->size(), QSizeF(640, 480));
    EXPECT_EQ(frame->scale(), original);
    EXPECT_EQ(frame->image().size(), QSize(640, 480));

    // Angle 0 leaves an earlier rotation alone; any other angle is taken at every tick.
    frame->setRotation(45);
    tick();
    EXPECT_EQ(frame->rotation(), 45);
    static_cast<SyntheticCameraSource *>(camera.webcamTexture())->setRotationAngle(90);
    tick();
    EXPECT_EQ(frame->rotation(), 90);
    frame->setRotation(0);
    tick();
    EXPECT_EQ(frame->rotation(), 90);

    camera.OnButtonChangeCameraClicked(); // to device 0
    tick();
    EXPECT_EQ(camera.currentCameraIndex, 0);
    EXPECT_EQ(frame->scale(), -1.0);
    camera.OnButtonChangeCameraClicked(); // back to 1
    tick();
    EXPECT_EQ(frame->scale(), original);
}

TEST_F(CameraControllerTest, PauseStopsAndResumePlaysTheSameSourceOnlyWhileSwitchedOn)
{
    addCameras(cameras, 1);
    CameraController camera;
    camera.switchOn();
    EXPECT_EQ(camera.currentCameraIndex, 0); // 1 is past the one device
    QPointer<CameraSource> source = camera.webcamTexture();
    ASSERT_TRUE(source && source->isPlaying());

    env.device.pauseApp();
    EXPECT_FALSE(source->isPlaying());
    env.device.resumeApp();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(camera.webcamTexture(), source.data());

    // Off: stopped, the last picture kept; the app coming back does not start it.
    tick();
    camera.switchOff();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(camera.photoFrame()->hasImage());
    env.device.pauseApp();
    env.device.resumeApp();
    EXPECT_FALSE(source->isPlaying());
    // A change pressed just before the panel went does not restart it a quarter second later.
    camera.switchOn();
    camera.OnButtonChangeCameraClicked();
    camera.switchOff();
    env.loop.advance(0.5);
    ASSERT_TRUE(camera.webcamTexture());
    EXPECT_FALSE(camera.webcamTexture()->isPlaying());

    // On again: a fresh source for the chosen device, on the frame, playing.
    camera.switchOn();
    EXPECT_TRUE(camera.webcamTexture()->isPlaying());
    EXPECT_EQ(camera.photoFrame()->liveSource(), camera.webcamTexture());
}

TEST_F(CameraControllerTest, WithoutAnyCameraItSaysSoAndEveryActionIsHarmless)
{
    CameraController camera;
    camera.switchOn();
    EXPECT_EQ(camera.webcamTexture(), nullptr);
    EXPECT_TRUE(camera.txStatus()->isVisible());
    EXPECT_EQ(camera.txStatus()->text(), CameraController::kNoCameraText);
    camera.OnButtonChangeCameraClicked();
    camera.Resume();
    tick();
    env.loop.advance(0.5);
    camera.Stop();
    camera.switchOff();
    EXPECT_EQ(camera.webcamTexture(), nullptr);

    // A camera plugged in meanwhile is found at the next switch-on.
    addCameras(cameras, 1);
    camera.switchOn();
    EXPECT_EQ(shownDevice(camera), u"cam0"_s);
    EXPECT_FALSE(camera.txStatus()->isVisible());
}
