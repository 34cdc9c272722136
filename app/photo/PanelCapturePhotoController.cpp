// SPDX-License-Identifier: MIT
#include "PanelCapturePhotoController.h"

#include "AppInfo.h"
#include "CameraController.h"
#include "CapturedPhoto.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "FrameLoop.h"
#include "MessageDialogCreator.h"
#include "PanelLoadingController.h"
#include "PanelsController.h"
#include "PhotoLog.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerReply.h"
#include "ServerRequest.h"
#include "UserInfo.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelCapturePhotoController::PanelCapturePhotoController(QObject *parent)
    : PanelController(parent)
    , m_cameraController(new CameraController(this))
{
    m_buttonNext->setText(u"Enviar foto"_s);
    m_buttonCapturePhoto->setText(u"Tirar foto"_s);
    m_buttonChangeCamera->setText(u"Trocar câmera"_s);
    m_buttonBack->setText(u"Voltar"_s);

    m_cameraController->setObjectName(u"cameraController"_s);
    // Nothing to send until a photo is taken.
    m_buttonNext->setInteractable(false);
    connect(m_buttonNext, &Button::clicked, this,
            &PanelCapturePhotoController::OnButtonSaveClicked);
    connect(m_buttonCapturePhoto, &Button::clicked, this,
            &PanelCapturePhotoController::OnButtonCapturePhotoClicked);
    connect(m_buttonChangeCamera, &Button::clicked, m_cameraController,
            &CameraController::OnButtonChangeCameraClicked);
    connect(m_buttonBack, &Button::clicked, this,
            &PanelCapturePhotoController::OnButtonBackClicked);
}

void PanelCapturePhotoController::onShown()
{
    m_buttonNext->setInteractable(false);
    m_cameraController->switchOn();
    // Without a camera the panel says so in the frame; its camera buttons have nothing to do.
    const bool hasCamera = m_cameraController->webcamTexture() != nullptr;
    m_buttonCapturePhoto->setInteractable(hasCamera);
    m_buttonChangeCamera->setInteractable(hasCamera);
}

void PanelCapturePhotoController::onHidden()
{
    m_cameraController->switchOff();
}

void PanelCapturePhotoController::OnButtonBackClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->OnButtonCloseClicked();
}

void PanelCapturePhotoController::OnButtonCapturePhotoClicked()
{
    CameraController *camera = CameraController::Instance;
    if (!camera || !camera->webcamTexture()) {
        showMessage(CameraController::kNoCameraText);
        return;
    }
    m_buttonNext->setInteractable(true);
    camera->Resume();
    UploadResidenseProve();
}

void PanelCapturePhotoController::UploadResidenseProve()
{
    // A second press while the first capture waits for its frame adds nothing.
    if (m_capturing)
        return;
    FrameLoop *loop = FrameLoop::instance();
    CameraController *camera = CameraController::Instance;
    if (!loop || !camera || !camera->webcamTexture())
        return;
    m_capturing = true;
    m_waitStartedAt = loop->realTime();
    m_staleFrame = 0;
    if (!camera->showsLiveImage()) {
        // The frame still shows the last capture: the camera's last frame is the one that was
        // taken then, so the photo is the next frame the resumed camera delivers.
        m_staleFrame = camera->webcamTexture()->frameNumber();
        camera->photoFrame()->setLiveSource(camera->webcamTexture());
    }
    // The capture reads the frame as drawn, after this frame.
    loop->invokeNextFrame(this, [this] { captureStep(); });
}

void PanelCapturePhotoController::captureStep()
{
    FrameLoop *loop = FrameLoop::instance();
    CameraController *camera = CameraController::Instance;
    CameraSource *source = camera ? camera->webcamTexture() : nullptr;
    if (!loop || !source || !camera->isEnabled()) {
        m_capturing = false;
        return;
    }
    if (source->currentFrame().isNull() || source->frameNumber() <= m_staleFrame) {
        if (loop->realTime() - m_waitStartedAt > kFrameWaitSeconds) {
            m_capturing = false;
            qCWarning(lcPhoto) << "no camera frame for the capture";
            showMessage(kNoPictureText);
            return;
        }
        loop->invokeNextFrame(this, [this] { captureStep(); });
        return;
    }
    const QImage copy = source->currentFrame();
    camera->Stop();

    RawImage *frame = camera->photoFrame();
    const int angle = camera->currentCameraIndex == 1 ? 90 : -90;
    frame->setRotation(angle == 90 ? 0 : 180);
    // One pass over the camera picture writes the photo's block and nothing else. The still is
    // that block: drawn centred in the frame it stands where it stood in the turned picture, and
    // the bands beside it held no picture.
    const QImage block = CapturedPhoto::turnedBlock(copy, angle);
    frame->setLiveSource(nullptr);
    frame->setImage(block);

    const QByteArray jpeg = CapturedPhoto::encodeJpeg(block);
    m_capturing = false;
    if (jpeg.isEmpty()) {
        showMessage(CameraController::kCameraErrorText);
        return;
    }
    DorvelController::CreateUserAcademia();
    DorvelController::userInfo->setPhotoBytes(jpeg);
    qCInfo(lcPhoto) << "photo taken:" << copy.size() << "camera picture," << jpeg.size()
                    << "bytes of JPEG";
    m_buttonNext->setInteractable(true);
}

void PanelCapturePhotoController::OnButtonSaveClicked()
{
    DorvelController::CreateUserAcademia();
    const QByteArray body = DorvelController::userInfo->toJsonUtf8();
    // GSON_USER keeps its placeholder: the record travels in the body.
    const QString query = ServerRequest::query(ProtocalCommand::USER_UPDATE_FOTO,
                                               {{u"SIZE"_s, QString::number(body.size())}});
    const ServerRequest request(lcPhoto(), "no transport: photo not sent");
    if (!request) {
        // Read as an empty reply, so the athlete is told the photo did not go.
        PanelLoadingController::Hide();
        onSaveReply(ServerReply::read(lcPhoto(), QString(u""_s)));
        return;
    }
    DebugLog::addSecret(DorvelController::userInfo->senha);
    request.post(
        query, body, u"application/json"_s, this, [this](bool sent) { onSaveReply(sent); },
        ServerRequest::Busy::Shown);
}

void PanelCapturePhotoController::onSaveReply(bool sent)
{
    if (sent) {
        if (auto *panels = PanelsController::GetPanelsController())
            panels->OnButtonCloseClicked();
        // Said over the panel it returns to, so the athlete knows the photo is on the server.
        MessageDialogCreator::ShowMessageDialog(AppInfo::appName, kSentText, u"Ok"_s);
        return;
    }
    const QString error = QueryStringParser::GetString(u"ERROR"_s);
    const QString message
        = error.contains(u"READ_ERROR"_s) || error.contains(u"COMUNICATION_FAIL_01"_s)
        ? kRetryText
        : kProcessingText + error;
    MessageDialogCreator::ShowMessageDialog(kFailTitle, message, u"Ok"_s);
}
