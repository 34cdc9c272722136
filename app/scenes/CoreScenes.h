// SPDX-License-Identifier: MIT
#pragma once

#include "ARSceneController.h"
#include "AppInfo.h"
#include "Scene.h"
#include "SplashScreenController.h"

#include <QtQml/qqmlregistration.h>

class SplashScene : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by SceneManager")
    Q_PROPERTY(SplashScreenController *controller READ controller CONSTANT)
public:
    static inline const QString kName = AppInfo::splashSceneName;
    explicit SplashScene(const QUrl &qml, QObject *parent = nullptr);
    SplashScreenController *controller() const { return m_controller; }

private:
    SplashScreenController *m_controller;
};

class QRCodeScene : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by SceneManager")
    Q_PROPERTY(ARSceneController *controller READ controller CONSTANT)
public:
    static inline const QString kName = AppInfo::qrCodeSceneName;
    explicit QRCodeScene(const QUrl &qml, QObject *parent = nullptr);
    ARSceneController *controller() const { return m_controller; }

private:
    ARSceneController *m_controller;
};
