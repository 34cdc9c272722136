// SPDX-License-Identifier: MIT
#include "CameraController.h"

#include "DeviceServices.h"
#include "FrameLoop.h"
#include "PhotoLog.h"

#include <utility>

using namespace Qt::StringLiterals;

CurrentInstance<CameraController> CameraController::Instance;

CameraController::CameraController(QObject *parent)
    : Behaviour(parent)
{
    m_txStatus->setVisible(false);
    m_originalScale = m_photoFrame->scale();
    // Off until the photo panel switches it on: no ticks, no camera.
    setEnabled(false);
    Instance.add(this);
    // The camera is given up in the background (other apps may want it, and it costs battery);
    // only a component that is switched on takes it back.
    if (auto *device = DeviceServices::instance()) {
        connect(device, &DeviceServices::appPaused, this, [this] {
            if (isEnabled())
                Stop();
        });
        connect(device, &DeviceServices::appResumed, this, [this] {
            if (isEnabled())
                Resume();
        });
    }
}

CameraController::~CameraController()
{
    Instance.remove(this);
    Stop();
}

void CameraController::switchOn()
{
    if (isEnabled())
        return;
    setEnabled(true);
    CameraService *service = CameraService::instance();
    m_devices = service ? service->devices() : QList<CameraDevice>();
    if (currentCameraIndex >= m_devices.size() || currentCameraIndex < 0)
        currentCameraIndex = 0;
    StartCamera();
    Resume();
}

void CameraController::switchOff()
{
    if (!isEnabled())
        return;
    setEnabled(false);
    Stop();
}

void CameraController::StartCamera()
{
    CameraService *service = CameraService::instance();
    if (m_webcamTexture) {
        m_photoFrame->setLiveSource(nullptr);
        delete std::exchange(m_webcamTexture, nullptr).data();
    }
    if (!service || currentCameraIndex < 0 || currentCameraIndex >= m_devices.size()) {
        qCInfo(lcPhoto) << "no camera to show";
        setStatus(kNoCameraText);
        return;
    }
    m_webcamTexture = service->createSource(m_devices.at(currentCameraIndex).name, this);
    if (!m_webcamTexture) {
        // The camera went away between the list and now.
        setStatus(kNoCameraText);
        return;
    }
    setStatus(QString());
    connect(m_webcamTexture, &CameraSource::errorOccurred, this, [this](const QString &message) {
        qCWarning(lcPhoto).noquote() << "camera error:" << message;
        setStatus(kCameraErrorText);
    });
    m_photoFrame->setLiveSource(m_webcamTexture);
}

void CameraController::Resume()
{
    if (!m_webcamTexture)
        StartCamera();
    if (m_webcamTexture)
        m_webcamTexture->play();
}

void CameraController::Stop()
{
    if (m_webcamTexture && m_webcamTexture->isPlaying())
        m_webcamTexture->stop();
}

bool CameraController::showsLiveImage() const
{
    return m_webcamTexture && m_photoFrame->liveSource() == m_webcamTexture.data();
}

void CameraController::OnButtonChangeCameraClicked()
{
    if (showsLiveImage()) {
        Stop();
        CameraService *service = CameraService::instance();
        const qsizetype count = service ? service->devices().size() : 0;
        const int previous = currentCameraIndex;
        ++currentCameraIndex;
        if (currentCameraIndex >= count)
            currentCameraIndex = 0;
        // The name comes from the list read when the component was switched on. A camera
        // plugged in since then is not in it: wrap to its first entry, so that the index always
        // names the camera shown (the frame's half turn depends on it).
        if (currentCameraIndex >= m_devices.size())
            currentCameraIndex = 0;
        if (!m_webcamTexture->setDevice(m_devices.at(currentCameraIndex).name)) {
            qCWarning(lcPhoto) << "camera" << currentCameraIndex << "is gone; keeping the old one";
            currentCameraIndex = previous;
        }
    } else if (m_webcamTexture) {
        m_photoFrame->setLiveSource(m_webcamTexture);
    }
    if (auto *loop = FrameLoop::instance())
        loop->invokeAfter(kResumeDelay, this, [this] {
            // The panel may have gone meanwhile; the camera runs only while it is shown.
            if (isEnabled())
                Resume();
        });
}

void CameraController::fixedUpdate(double)
{
    if (!m_webcamTexture)
        return;
    m_photoFrame->setSize(QSizeF(m_webcamTexture->width(), m_webcamTexture->height()));
    if (const int angle = m_webcamTexture->rotationAngle(); angle != 0)
        m_photoFrame->setRotation(angle);
    m_photoFrame->setScale(currentCameraIndex == 0 ? -1.0 : m_originalScale);
}

void CameraController::setStatus(const QString &text)
{
    m_txStatus->setText(text);
    m_txStatus->setVisible(!text.isEmpty());
}
