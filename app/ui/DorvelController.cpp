// SPDX-License-Identifier: MIT
#include "DorvelController.h"

#include "AcademiaInfo.h"
#include "UserInfo.h"

#include "PanelsController.h"
#include "SceneManager.h"
#include "UiLog.h"

using namespace Qt::StringLiterals;

DorvelController *DorvelController::instance = nullptr;
std::shared_ptr<UserInfo> DorvelController::userInfo;
std::shared_ptr<AcademiaInfo> DorvelController::academiaInfo;

DorvelController::DorvelController(QObject *parent)
    : Behaviour(parent)
    , m_panelLoading(new Panel(this))
    , m_buttonLogo(new Button(this))
{
    m_panelLoading->setObjectName(u"DorvelPanelLoading"_s);
    m_buttonLogo->setObjectName(u"buttonLogo"_s);
    connect(m_buttonLogo, &Button::clicked, this, &DorvelController::OnButtonLogoClocked);
    instance = this;
}

DorvelController::~DorvelController()
{
    if (instance == this)
        instance = nullptr;
}

void DorvelController::start()
{
    CreateUserAcademia();
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(PanelType::PanelUsageTerms);
    else
        qCCritical(lcUi) << "main scene without a PanelsController";
}

void DorvelController::CreateUserAcademia()
{
    if (!userInfo)
        userInfo = std::make_shared<UserInfo>();
    if (!academiaInfo)
        academiaInfo = std::make_shared<AcademiaInfo>();
}

void DorvelController::OnButtonLogoClocked()
{
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(u"QRCode"_s);
}
