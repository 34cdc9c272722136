// SPDX-License-Identifier: MIT
#include "AppScenes.h"

#include "AcademyListPanels.h"
#include "CoreScenes.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "PanelAcademiaController.h"
#include "PanelAtletaAcademiaController.h"
#include "PanelAtletaController.h"
#include "PanelCapturePhotoController.h"
#include "PanelCartaoAtletaController.h"
#include "PanelCartaoFrenteController.h"
#include "PanelClassificacaoCtrl.h"
#include "PanelCompeticaoController.h"
#include "PanelConhecimentoController.h"
#include "PanelController.h"
#include "PanelCreateEventController.h"
#include "PanelJoyStickFichtController.h"
#include "PanelListaAlunoEventoCtrl.h"
#include "PanelListaAlunosLocalizarCtrl.h"
#include "PanelLoginController.h"
#include "PanelMenuActionsController.h"
#include "PanelUsageTermsController.h"
#include "PanelUseCreateEventController.h"
#include "QmlPaths.h"
#include "SceneManager.h"
#include "SessionDialogs.h"

namespace AppScenes {

void registerAll(SceneManager &scenes)
{
    SessionDialogs::install();
    scenes.registerScene(SplashScene::kName, [](QObject *parent) {
        return new SplashScene(QmlPaths::sceneUrl(SplashScene::kName), parent);
    });
    scenes.registerScene(QRCodeScene::kName, [](QObject *parent) {
        auto *scene = new QRCodeScene(QmlPaths::sceneUrl(QRCodeScene::kName), parent);
        // With a referee logged in the reader belongs to his desk: a card read opens the
        // athlete there, and "Voltar" returns there. Anyone else only sees the identifier.
        ARSceneController *reader = scene->controller();
        reader->cardHandler = [](const QString &athleteId) {
            if (!DorvelController::refereeLoggedIn())
                return false;
            PanelClassificacaoCtrl::returnFromReader(athleteId);
            return true;
        };
        reader->backHandler = [] {
            if (DorvelController::refereeLoggedIn())
                PanelClassificacaoCtrl::returnFromReader(QString());
            else if (auto *manager = SceneManager::instance())
                manager->loadScene(DorvelScene::kName);
        };
        return scene;
    });
    DorvelScene::registerScene(scenes, [](DorvelScene &scene) {
        scene.setPanelController(PanelType::PanelUsageTerms, new PanelUsageTermsController);
        scene.setPanelController(PanelType::PanelMenuActions, new PanelMenuActionsController);
        scene.setPanelController(PanelType::PanelLogin, new PanelLoginController);
        // No handler shows it, but a panel of the scene must still look like the app.
        scene.setPanelController(PanelType::PanelLoading, new PanelController);
        scene.setPanelController(PanelType::PanelAtleta, new PanelAtletaController);
        scene.setPanelController(PanelType::PanelConhecimentoGub, new PanelConhecimentoController);
        scene.setPanelController(PanelType::PanelCapturePhoto, new PanelCapturePhotoController);
        scene.setPanelController(PanelType::PanelAcademia, new PanelAcademiaController);
        scene.setPanelController(PanelType::PanelAcademiaAtleta, new PanelAtletaAcademiaController);
        scene.setPanelController(PanelType::PanelPagamentoAcademia, new PanelAcademiaPagController);
        scene.setPanelController(PanelType::PanelListaAlunos,
                                 new PanelListaAlunosSelecaoController);
        scene.setPanelController(PanelType::PanelListaAlunosPag,
                                 new PanelListaAlunosSelecaoPagController);
        scene.setPanelController(PanelType::PanelListaAlunosPagaram, new PanelAlunosPagController);
        scene.setPanelController(PanelType::PanelPagamentoAtletas,
                                 new PanelAlunosPagController(PanelType::PanelAtleta));
        scene.setPanelController(PanelType::PanelListaAlunosLocalizar,
                                 new PanelListaAlunosLocalizarCtrl);
        scene.setPanelController(PanelType::PanelCartaoAtleta, new PanelCartaoAtletaController);
        scene.setPanelController(PanelType::PanelCartaoFrente, new PanelCartaoFrenteController);
        scene.setPanelController(PanelType::PanelCompeticao, new PanelCompeticaoController);
        scene.setPanelController(PanelType::PanelJoystickFight, new PanelJoyStickFichtController);
        scene.setPanelController(PanelType::PanelClassificacao, new PanelClassificacaoCtrl);
        // The athlete's details: the events and graduation exams of a year.
        scene.setPanelController(PanelType::PanelSubMenuAtleta, new PanelListaAlunoEventoCtrl);
        scene.setViewController(PanelMenuActionsController::kViewCreateEvent,
                                new PanelCreateEventController);
        scene.setViewController(PanelMenuActionsController::kViewUseCreateEvent,
                                new PanelUseCreateEventController);
    });
}

} // namespace AppScenes
