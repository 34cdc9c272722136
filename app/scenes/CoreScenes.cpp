// SPDX-License-Identifier: MIT
#include "CoreScenes.h"

#include "ARSceneController.h"
#include "SplashScreenController.h"

SplashScene::SplashScene(const QUrl &qml, QObject *parent)
    : Scene(kName, qml, parent)
    , m_controller(new SplashScreenController(this))
{
}

QRCodeScene::QRCodeScene(const QUrl &qml, QObject *parent)
    : Scene(kName, qml, parent)
    , m_controller(new ARSceneController(this))
{
}
