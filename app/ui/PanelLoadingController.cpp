// SPDX-License-Identifier: MIT
#include "PanelLoadingController.h"

#include "UiLog.h"

using namespace Qt::StringLiterals;

CurrentInstance<PanelLoadingController> PanelLoadingController::Instance;

PanelLoadingController::PanelLoadingController(QObject *parent)
    : Behaviour(parent)
    , m_panelLoading(new Panel(this))
{
    m_panelLoading->setObjectName(u"PanelLoadingBusy"_s);
    Instance.add(this);
}

PanelLoadingController::~PanelLoadingController()
{
    Instance.remove(this);
}

void PanelLoadingController::Show()
{
    if (!Instance) {
        qCDebug(lcUi) << "busy indicator requested with none in the scene";
        return;
    }
    Instance->m_panelLoading->setActive(true);
}

void PanelLoadingController::Hide()
{
    if (Instance)
        Instance->m_panelLoading->setActive(false);
}
