// SPDX-License-Identifier: MIT
// The athlete's photo through the real QML against the real dorvel-server, with a synthetic
// camera: the live preview, the capture, the upload, and the photo read back from the server
// and shown on the athlete panel and the card.
#include "AppJourney.h"
#include "CameraController.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "ImageView.h"
#include "MessageDialogCreator.h"
#include "PanelAtletaController.h"
#include "PanelCapturePhotoController.h"
#include "PanelCartaoAtletaController.h"
#include "PhotoPictures.h"
#include "SyntheticCameraService.h"
#include "UserInfo.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;
using PhotoPictures::colourName;

namespace {

class PhotoJourney : public AppJourney
{
protected:
    PhotoJourney()
        : AppJourney({.cameras = true})
    {
    }

    // A new start of the app each time, so a second login is a new session.
    void loginAs(const QString &user, const QString &button)
    {
        startApp();
        logIn(user, kAthletePassword, button);
    }
};

TEST_F(PhotoJourney, TheAthleteTakesAPhotoThatTheServerKeepsAndThePanelAndCardShow)
{
    cameras->addPicture(u"Câmera traseira"_s, PhotoPictures::asymmetric());
    cameras->addPicture(u"Câmera frontal"_s, PhotoPictures::asymmetric());
    loginAs(u"ZQ1007"_s, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    const QByteArray seeded = DorvelController::userInfo->GetPhotoBytes();

    const QString P = u"PanelCapturePhoto"_s;
    ASSERT_TRUE(press(u"PanelAtleta"_s, u"buttonCapturarFoto"_s));
    ASSERT_TRUE(waitShown(P));
    auto *ctrl
        = scene()->panelController<PanelCapturePhotoController>(PanelType::PanelCapturePhoto);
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
    const QRectF shown
        = frame->mapRectToItem(viewport, QRectF(0, 0, frame->width(), frame->height()));
    EXPECT_LE(shown.width(), viewport->width() + 1);
    EXPECT_GE(shown.left(), -1);
    ui.screenshot(u"photo-live"_s);

    ASSERT_TRUE(press(P, u"buttonCapturePhoto"_s));
    ASSERT_TRUE(runUntil([&] {
        return !ctrl->isCapturing() && DorvelController::userInfo->GetPhotoBytes() != seeded;
    }));
    const QByteArray jpeg = DorvelController::userInfo->GetPhotoBytes();
    const QImage taken = QImage::fromData(jpeg, "JPG");
    ASSERT_EQ(taken.size(), QSize(480, 480));
    EXPECT_STREQ(colourName(taken.pixel(240, 20)), "blue"); // device 1: counter-clockwise
    ui.screenshot(u"photo-captured"_s);

    ASSERT_TRUE(press(P, u"buttonNext"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    EXPECT_EQ(answerDialog(), u"Foto enviada com sucesso."_s);
    auto *atleta = scene()->panelController<PanelAtletaController>(PanelType::PanelAtleta);
    EXPECT_EQ(atleta->fotoAtleta()->image(), taken);
    ui.screenshot(u"athlete-with-photo"_s);

    // The server kept it: a new session's login brings back the same bytes, and the card shows
    // them.
    DorvelController::userInfo.reset();
    loginAs(u"ZQ1007"_s, u"buttonControleJoyStick"_s);
    ASSERT_TRUE(waitShown(u"PanelCartaoAtleta"_s));
    EXPECT_EQ(DorvelController::userInfo->GetPhotoBytes(), jpeg);
    auto *card
        = scene()->panelController<PanelCartaoAtletaController>(PanelType::PanelCartaoAtleta);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->fotoAtleta()->image(), taken);
    ui.screenshot(u"card-with-photo"_s);
}

TEST_F(PhotoJourney, WithoutACameraThePanelSaysSo)
{
    loginAs(u"ZQ1003"_s, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(press(u"PanelAtleta"_s, u"buttonCapturarFoto"_s));
    ASSERT_TRUE(waitShown(u"PanelCapturePhoto"_s));
    ASSERT_TRUE(runUntil(
        [&] { return QmlHarness::isUsable(itemIn(u"PanelCapturePhoto"_s, u"txStatus"_s)); }));
    EXPECT_EQ(itemIn(u"PanelCapturePhoto"_s, u"txStatus"_s)->property("text").toString(),
              CameraController::kNoCameraText);
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(u"PanelCapturePhoto"_s, u"buttonCapturePhoto"_s)));
    ui.screenshot(u"photo-no-camera"_s);
    ASSERT_TRUE(press(u"PanelCapturePhoto"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
}

} // namespace
