// SPDX-License-Identifier: MIT
#include "ARSceneController.h"

#include "AppInfo.h"
#include "CameraService.h"
#include "CameraSource.h"
#include "CoreLog.h"
#include "SceneManager.h"

using namespace Qt::StringLiterals;

ARSceneController::ARSceneController(QObject *parent)
    : Behaviour(parent)
    , m_scanner(new QRCodeScanner(this))
{
    m_buttonBack->setText(u"Voltar"_s);
    connect(m_scanner, &QRCodeScanner::frameDecoded, this, &ARSceneController::onDecoded);
}

ARSceneController::~ARSceneController()
{
    if (m_camera)
        m_camera->stop();
}

void ARSceneController::start()
{
    CameraService *service = CameraService::instance();
    const QList<CameraDevice> devices = service ? service->devices() : QList<CameraDevice>();
    if (service && !devices.isEmpty())
        m_camera = service->createSource(devices.first().name, this);
    if (!m_camera) {
        m_cameraPreview->setVisible(false);
        m_textResult->setText(kNoCameraText);
        return;
    }
    m_textResult->setText(kHintText);
    connect(m_camera, &CameraSource::frameChanged, this, &ARSceneController::onFrame);
    connect(m_camera, &CameraSource::errorOccurred, this,
            [this](const QString &) { m_textResult->setText(kCameraErrorText); });
    m_cameraPreview->setLiveSource(m_camera);
    m_camera->play();
}

void ARSceneController::onFrame()
{
    m_cameraPreview->setRotation(m_camera->rotationAngle());
    m_scanner->offer(m_camera->currentFrame());
}

void ARSceneController::onDecoded(const QRScanResult &result)
{
    // A frame without a code (the hand moved) keeps the last reading on screen.
    if (result.kind == QRScanResult::Kind::None)
        return;
    if (result.kind == m_last.kind && result.text == m_last.text)
        return;
    m_last = result;
    switch (result.kind) {
    case QRScanResult::Kind::Card:
        m_lastIdentifier = result.text;
        if (cardHandler && cardHandler(result.text))
            m_textResult->setText(kToDeskText.arg(result.text));
        else
            m_textResult->setText(kCardText.arg(result.text) + u'\n' + kRefereeHintText);
        break;
    case QRScanResult::Kind::BadCard:
        m_textResult->setText(kBadCardText);
        break;
    case QRScanResult::Kind::Text:
        m_textResult->setText(result.text);
        break;
    case QRScanResult::Kind::None:
        break;
    }
    qCDebug(lcCore) << "QR code read, kind" << int(result.kind);
    Q_EMIT codeRead(result);
}

void ARSceneController::OnButtonBackClicked()
{
    if (backHandler) {
        backHandler();
        return;
    }
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(AppInfo::mainSceneName);
}
