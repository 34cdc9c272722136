// SPDX-License-Identifier: MIT
#include "DorvelController.h"

#include "AcademiaInfo.h"
#include "UserInfo.h"

#include "AppInfo.h"
#include "DebugLog.h"
#include "LoginInfo.h"
#include "MessageDialogCreator.h"
#include "PanelUsageTermsController.h"
#include "PanelsController.h"
#include "QueryStringParser.h"
#include "SceneManager.h"
#include "ServerReply.h"
#include "SettingsStore.h"
#include "UiLog.h"

using namespace Qt::StringLiterals;

CurrentInstance<DorvelController> DorvelController::instance;
std::shared_ptr<UserInfo> DorvelController::userInfo;
std::shared_ptr<AcademiaInfo> DorvelController::academiaInfo;
DorvelController::SmsRequestSender DorvelController::smsRequestSender;
DorvelController::SessionLogin DorvelController::sessionLogin;

DorvelController::DorvelController(QObject *parent)
    : Behaviour(parent)
    , m_panelLoading(new Panel(this))
{
    m_panelLoading->setObjectName(u"DorvelPanelLoading"_s);
    connect(m_buttonLogo, &Button::clicked, this, &DorvelController::OnButtonLogoClocked);
    instance.add(this);
}

DorvelController::~DorvelController()
{
    instance.remove(this);
}

void DorvelController::start()
{
    CreateUserAcademia();
    refreshLogo();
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
    if (!usageTermsAccepted())
        return;
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(AppInfo::qrCodeSceneName);
}

bool DorvelController::usageTermsAccepted()
{
    const SettingsStore *settings = SettingsStore::instance();
    return settings && settings->getInt(PanelUsageTermsController::USAGE_TERM_KEY, 0) == 1;
}

void DorvelController::refreshLogo()
{
    if (instance)
        instance->m_buttonLogo->setInteractable(usageTermsAccepted());
}

void DorvelController::logOut(bool forgetStoredLogin)
{
    sessionLogin = SessionLogin();
    userInfo = std::make_shared<UserInfo>();
    academiaInfo = std::make_shared<AcademiaInfo>();
    if (forgetStoredLogin) {
        LoginInfo::loginInfo = LoginInfo();
        LoginInfo::saveData();
    }
    // The start-up scene builds a new service object and session, as after an expired one.
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(AppInfo::splashSceneName);
}

void DorvelController::RequestSMSConfirmation()
{
    CreateUserAcademia();
    m_panelLoading->setActive(true);
    const bool sent
        = smsRequestSender
        && smsRequestSender(
              userInfo->foneNumber,
              [this](const QString &response) { OnRequestSMSConfirmation(response); }, this);
    if (!sent) {
        // No reply will ever come to take the indicator down.
        qCWarning(lcUi) << "no transport: SMS not requested";
        m_panelLoading->setActive(false);
    }
}

void DorvelController::OnRequestSMSConfirmation(const QString &response)
{
    m_panelLoading->setActive(false);
    // The redaction masks the CODE value.
    if (ServerReply::read(lcUi(), response))
        return;
    MessageDialogCreator::ShowMessageDialog(
        AppInfo::appName,
        u"Parece haver um problema com suas informações.\nPor favor confira suas informações "
        u"fornecidas ao "_s
            + AppInfo::appName + u"."_s,
        u"Ok"_s);
}
