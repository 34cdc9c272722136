// SPDX-License-Identifier: MIT
#include "PanelController.h"

#include "AppInfo.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"

using namespace Qt::StringLiterals;

PanelController::PanelController(QObject *parent)
    : Behaviour(parent)
    , m_panel(new Panel(this))
{
    // Virtual dispatch through the signal, so a subclass's handler runs even though the
    // connection is made here in the base constructor.
    connect(m_panel, &Panel::shown, this, [this] { onShown(); });
    connect(m_panel, &Panel::hidden, this, [this] { onHidden(); });
}

void PanelController::showPanel(PanelType type)
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(type, true);
}

void PanelController::showMessage(const QString &message)
{
    MessageDialogCreator::ShowMessageDialog(AppInfo::appName, message, u"Ok"_s);
}
