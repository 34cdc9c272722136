// SPDX-License-Identifier: MIT
#include "ARSceneController.h"

#include "AppInfo.h"
#include "Button.h"
#include "SceneManager.h"

using namespace Qt::StringLiterals;

ARSceneController::ARSceneController(QObject *parent)
    : Behaviour(parent)
    , m_buttonBack(new Button(this))
{
    m_buttonBack->setObjectName(u"buttonBack"_s);
    m_buttonBack->setText(u"Voltar"_s);
}

void ARSceneController::OnButtonBackClicked()
{
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(AppInfo::mainSceneName);
}
