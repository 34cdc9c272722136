// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ModelProperty.h"
#include "PanelController.h"

#include <QImage>

#include <QtQml/qqmlregistration.h>
#include <vector>

class CameraController;

// The photo panel: the camera's live picture, a capture that turns it by a quarter turn, keeps
// the central block and puts its JPEG into the current athlete record (the athlete panel and the
// card show it from then on), and the upload of the record with USER_UPDATE_FOTO.
class PanelCapturePhotoController : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    DORVEL_MODEL(Button, buttonNext)
    DORVEL_MODEL(Button, buttonCapturePhoto)
    DORVEL_MODEL(Button, buttonChangeCamera)
    DORVEL_MODEL(Button, buttonBack)
    Q_PROPERTY(CameraController *cameraController READ cameraController CONSTANT)
public:
    static inline const QString kFailTitle = QStringLiteral("Falha");
    static inline const QString kRetryText
        = QStringLiteral("Erro no envio das informções.\nPor favor tente novamente.");
    static inline const QString kProcessingText
        = QStringLiteral("Erro no processamento das informções.\nErro: ");
    static inline const QString kSentText = QStringLiteral("Foto enviada com sucesso.");
    static inline const QString kNoPictureText
        = QStringLiteral("A câmera ainda não enviou imagem. Tente novamente.");
    // How long a capture waits for the camera's first picture.
    static constexpr double kFrameWaitSeconds = 5.0;

    explicit PanelCapturePhotoController(QObject *parent = nullptr);

    CameraController *cameraController() const { return m_cameraController; }

    // True from a capture's start until its photo is in the record (or it gave up).
    bool isCapturing() const { return m_capturing; }

    Q_INVOKABLE void OnButtonCapturePhotoClicked();
    Q_INVOKABLE void OnButtonSaveClicked();
    Q_INVOKABLE void OnButtonBackClicked();

    // `originTexture` turned by `angle` degrees about its centre, counter-clockwise as shown for
    // a positive angle, in a frame of the same W x H; where no source pixel falls it is
    // transparent black.
    static QImage RotateImage(const QImage &originTexture, int angle);

protected:
    void onShown() override;
    void onHidden() override;

private:
    void UploadResidenseProve();
    void captureStep();
    void onSaveReply(bool sent);
    // The pixel work of RotateImage, on rows counted from the bottom.
    static std::vector<QRgb> RotateSquare(const std::vector<QRgb> &arr, double phi,
                                          const QImage &originTexture);

    CameraController *m_cameraController;
    bool m_capturing = false;
    double m_waitStartedAt = 0.0;
    quint64 m_staleFrame = 0;
};
