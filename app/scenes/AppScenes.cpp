// SPDX-License-Identifier: MIT
#include "AppScenes.h"

#include "CoreScenes.h"
#include "DorvelScene.h"
#include "PanelAtletaController.h"
#include "PanelCartaoAtletaController.h"
#include "PanelCartaoFrenteController.h"
#include "PanelCompeticaoController.h"
#include "PanelCreateEventController.h"
#include "PanelJoyStickFichtController.h"
#include "PanelLoginController.h"
#include "PanelMenuActionsController.h"
#include "PanelUseCreateEventController.h"
#include "PanelUsageTermsController.h"
#include "QmlPaths.h"
#include "SceneManager.h"

namespace AppScenes {

void registerAll(SceneManager &scenes)
{
    scenes.registerScene(SplashScene::kName, [](QObject *parent) {
        return new SplashScene(QmlPaths::sceneUrl(SplashScene::kName), parent);
    });
    scenes.registerScene(QRCodeScene::kName, [](QObject *parent) {
        return new QRCodeScene(QmlPaths::sceneUrl(QRCodeScene::kName), parent);
    });
    DorvelScene::registerScene(scenes, [](DorvelScene &scene) {
        scene.setPanelController(PanelType::PanelUsageTerms, new PanelUsageTermsController);
        scene.setPanelController(PanelType::PanelMenuActions, new PanelMenuActionsController);
        scene.setPanelController(PanelType::PanelLogin, new PanelLoginController);
        scene.setPanelController(PanelType::PanelAtleta, new PanelAtletaController);
        scene.setPanelController(PanelType::PanelCartaoAtleta, new PanelCartaoAtletaController);
        scene.setPanelController(PanelType::PanelCartaoFrente, new PanelCartaoFrenteController);
        scene.setPanelController(PanelType::PanelCompeticao, new PanelCompeticaoController);
        scene.setPanelController(PanelType::PanelJoystickFight, new PanelJoyStickFichtController);
        scene.setViewController(PanelMenuActionsController::kViewCreateEvent,
                                new PanelCreateEventController);
        scene.setViewController(PanelMenuActionsController::kViewUseCreateEvent,
                                new PanelUseCreateEventController);
    });
}

} // namespace AppScenes
