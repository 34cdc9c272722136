// SPDX-License-Identifier: MIT
#include "SplashScreenController.h"

#include "AppInfo.h"
#include "CoreLog.h"
#include "DeviceServices.h"
#include "FrameLoop.h"
#include "MessageDialogCreator.h"
#include "Reachability.h"
#include "SceneManager.h"
#include "ServiceObject.h"

using namespace Qt::StringLiterals;

SplashScreenController::SplashScreenController(QObject *parent)
    : Behaviour(parent)
{
}

void SplashScreenController::start()
{
    if (auto *loop = FrameLoop::instance())
        loop->setTimeScale(1.0);
    if (auto *device = DeviceServices::instance())
        device->setKeepScreenOn(true);

    const auto *reachability = Reachability::instance();
    const bool connected = !reachability || reachability->isConnected();
    if (!connected) {
        MessageDialogCreator::ShowMessageDialog(
            QString(),
            u"Seu celular parece não estar conectado a Internet.\nPor favor verifique sua conexão e reinicie o\n"_s
                + AppInfo::appName,
            u"Ok"_s, [this] { OnMessageDialogButtonOkClicked(); });
        return;
    }
    CreateTarnServicesAPI();
    if (auto *loop = FrameLoop::instance())
        loop->invokeAfter(kMainSceneDelay, this, [this] { LoadMainScene(); });
}

void SplashScreenController::CreateTarnServicesAPI()
{
    auto *scenes = SceneManager::instance();
    if (!scenes)
        return;
    while (QObject *old = scenes->findPersistent(ServiceObject::kName))
        scenes->destroyPersistent(old);
    scenes->addPersistent(new ServiceObject);
}

void SplashScreenController::LoadMainScene()
{
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(AppInfo::mainSceneName);
}

void SplashScreenController::OnMessageDialogButtonOkClicked()
{
    if (auto *device = DeviceServices::instance())
        device->quit();
}
