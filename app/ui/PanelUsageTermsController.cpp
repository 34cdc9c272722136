// SPDX-License-Identifier: MIT
#include "PanelUsageTermsController.h"

#include "DorvelController.h"
#include "PanelsController.h"
#include "SettingsStore.h"
#include "UiLog.h"

using namespace Qt::StringLiterals;

PanelUsageTermsController::PanelUsageTermsController(QObject *parent)
    : PanelController(parent)
{
    m_buttonNext->setText(u"Avançar"_s);

    m_tgUsageTerms->setText(u"Li e aceito os termos de uso"_s);
    // Nothing is accepted until the user says so.
    m_buttonNext->setInteractable(false);
    connect(m_tgUsageTerms, &Toggle::valueChanged, this,
            &PanelUsageTermsController::OnToggleUsageTermsClicked);
    connect(m_buttonNext, &Button::clicked, this, &PanelUsageTermsController::OnButtonNextClicked);
}

void PanelUsageTermsController::onShown()
{
    const bool accepted = DorvelController::usageTermsAccepted();
    // The toggle shows what is stored, so a user who comes back sees his own answer.
    m_tgUsageTerms->setIsOnWithoutNotify(accepted);
    m_buttonNext->setInteractable(accepted);
    if (accepted) {
        if (auto *panels = PanelsController::GetPanelsController())
            panels->ShowPanel(PanelType::PanelMenuActions);
    }
}

void PanelUsageTermsController::OnToggleUsageTermsClicked(bool value)
{
    if (SettingsStore *settings = SettingsStore::instance())
        settings->setInt(USAGE_TERM_KEY, value ? 1 : 0);
    else
        qCWarning(lcUi) << "no settings store: the answer to the usage terms is not kept";
    m_buttonNext->setInteractable(value);
    DorvelController::refreshLogo();
}

void PanelUsageTermsController::OnButtonNextClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(PanelType::PanelMenuActions);
}
