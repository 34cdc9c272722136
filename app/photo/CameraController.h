// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "CameraService.h"
#include "CameraSource.h"
#include "CurrentInstance.h"
#include "ModelProperty.h"
#include "RawImage.h"
#include "TextLabel.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The live picture of one of the device's cameras in the photo panel's camera frame. It runs
// while switched on (the photo panel on screen) and the app is in the foreground, switches to the
// next camera on request, and keeps the frame sized and turned like the camera's picture.
class CameraController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    DORVEL_MODEL(RawImage, photoFrame)
    DORVEL_MODEL(TextLabel, txStatus)
public:
    static inline const QString kNoCameraText = QStringLiteral("Nenhuma câmera encontrada.");
    static inline const QString kCameraErrorText
        = QStringLiteral("Não foi possível usar a câmera.");
    static constexpr double kResumeDelay = 0.25;

    explicit CameraController(QObject *parent = nullptr);
    ~CameraController() override;

    // The component created last.
    static CurrentInstance<CameraController> Instance;

    // The source being shown; null until first started, and on a device without cameras.
    CameraSource *webcamTexture() const { return m_webcamTexture; }
    QList<CameraDevice> devices() const { return m_devices; }
    double originalScale() const { return m_originalScale; }

    int currentCameraIndex = 1;

    // Enabling reads the device list again and starts the chosen camera; disabling stops it.
    void switchOn();
    void switchOff();

    Q_INVOKABLE void Resume();
    Q_INVOKABLE void Stop();
    Q_INVOKABLE void OnButtonChangeCameraClicked();

    // Whether the frame shows the live picture (rather than a captured still or nothing).
    bool showsLiveImage() const;

    void fixedUpdate(double dt) override;

private:
    void StartCamera();
    void setStatus(const QString &text);

    QPointer<CameraSource> m_webcamTexture;
    QList<CameraDevice> m_devices;
    double m_originalScale;
};
