// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Button.h"
#include "CameraSource.h"
#include "ModelProperty.h"
#include "QRCodeScanner.h"
#include "RawImage.h"
#include "TextLabel.h"

#include <QPointer>

#include <QtQml/qqmlregistration.h>
#include <functional>

// The QR-reading scene: the first camera's live picture, the code it shows read back (a card's
// code to the athlete identifier it carries, any other code as its text), and the way back to
// the main scene. The camera runs from the scene's first frame until the scene goes.
class ARSceneController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(RawImage, cameraPreview)
    DORVEL_MODEL(TextLabel, textResult)
public:
    static inline const QString kNoCameraText = QStringLiteral("Nenhuma câmera encontrada.");
    static inline const QString kCameraErrorText
        = QStringLiteral("Não foi possível usar a câmera.");
    static inline const QString kHintText
        = QStringLiteral("Aponte a câmera para o QR Code do cartão.");
    static inline const QString kCardText = QStringLiteral("Identificador do atleta: %1");
    static inline const QString kRefereeHintText
        = QStringLiteral("Entre como árbitro para ver os dados do atleta.");
    static inline const QString kToDeskText
        = QStringLiteral("Abrindo o atleta %1 na mesa do árbitro…");
    static inline const QString kBadCardText = QStringLiteral("QR Code de cartão inválido.");

    explicit ARSceneController(QObject *parent = nullptr);
    ~ARSceneController() override;

    // The running camera; null on a device without one.
    CameraSource *camera() const { return m_camera; }
    // The identifier of the last card read; empty until one is.
    QString lastIdentifier() const { return m_lastIdentifier; }

    void start() override;

    Q_INVOKABLE void OnButtonBackClicked();

    // What the app makes of a card read, set by whoever builds the scene: true when it took the
    // card (a referee's desk loads the athlete; the scene is left), false to only show the
    // identifier. Unset: only shown.
    std::function<bool(const QString &athleteId)> cardHandler;
    // Where "Voltar" leads; unset: the main scene.
    std::function<void()> backHandler;

Q_SIGNALS:
    // A code different from the one read before it.
    void codeRead(const QRScanResult &result);

private:
    void onFrame();
    void onDecoded(const QRScanResult &result);

    QRCodeScanner *m_scanner;
    QPointer<CameraSource> m_camera;
    QRScanResult m_last;
    QString m_lastIdentifier;
};
