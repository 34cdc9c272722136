// SPDX-License-Identifier: MIT
#include "PanelController.h"

PanelController::PanelController(QObject *parent)
    : Behaviour(parent)
    , m_panel(new Panel(this))
{
    // Virtual dispatch through the signal, so a subclass's handler runs even though the
    // connection is made here in the base constructor.
    connect(m_panel, &Panel::shown, this, [this] { onShown(); });
    connect(m_panel, &Panel::hidden, this, [this] { onHidden(); });
}
