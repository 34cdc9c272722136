// SPDX-License-Identifier: MIT
#include "PanelsController.h"

#include "UiLog.h"

CurrentInstance<PanelsController> PanelsController::instance;

PanelsController::PanelsController(QObject *parent)
    : Behaviour(parent)
{
    listOfPanels.resize(kPanelTypeCount);
    instance.add(this);
}

PanelsController::~PanelsController()
{
    instance.remove(this);
}

void PanelsController::setPanel(PanelType type, Panel *panel)
{
    const int index = int(type);
    if (!PanelTypes::isValidPanelType(index))
        return;
    listOfPanels[index] = panel;
}

void PanelsController::ShowPanel(PanelType panelType, bool addToStack)
{
    const int index = int(panelType);
    Panel *target = PanelTypes::isValidPanelType(index) ? listOfPanels.at(index).data() : nullptr;
    if (!target) {
        // A scene-building error. Leave the screen and the history as they are rather than
        // blanking the screen or recording a panel that cannot be shown.
        qCCritical(lcUi) << "no panel for" << index << PanelTypes::panelTypeName(panelType);
        return;
    }

    hideView();
    // Copy: a hidden handler may itself navigate and change the list's entries.
    const auto panels = listOfPanels;
    for (const auto &panel : panels) {
        if (panel)
            panel->setActive(false);
    }
    if (addToStack)
        stackOfPanels.append(panelType);
    // The shown handler may call ShowPanel again; that inner call hides this panel and ends on
    // top of the stack, which is what the usage-terms panel relies on.
    target->setActive(true);
}

void PanelsController::OnButtonCloseClicked()
{
    if (stackOfPanels.isEmpty())
        return;
    stackOfPanels.removeLast();
    if (!stackOfPanels.isEmpty())
        ShowPanel(stackOfPanels.last(), false);
}

PanelType PanelsController::GetCurrentPanel() const
{
    if (stackOfPanels.isEmpty()) {
        qCWarning(lcUi) << "GetCurrentPanel() with an empty history";
        return PanelType::PanelUsageTerms;
    }
    return stackOfPanels.last();
}

void PanelsController::setView(const QString &name, Panel *panel)
{
    if (!name.isEmpty())
        m_views.insert(name, panel);
}

void PanelsController::ShowView(const QString &name)
{
    Panel *target = m_views.value(name).data();
    if (!target) {
        qCCritical(lcUi) << "no view named" << name;
        return;
    }
    if (m_currentView == name)
        return;
    hideView();
    const auto panels = listOfPanels;
    for (const auto &panel : panels) {
        if (panel)
            panel->setActive(false);
    }
    m_currentView = name;
    target->setActive(true);
}

void PanelsController::CloseView()
{
    if (m_currentView.isEmpty())
        return;
    hideView();
    if (!stackOfPanels.isEmpty())
        ShowPanel(stackOfPanels.last(), false);
}

void PanelsController::hideView()
{
    if (m_currentView.isEmpty())
        return;
    Panel *view = m_views.value(m_currentView).data();
    m_currentView.clear();
    if (view)
        view->setActive(false);
}
