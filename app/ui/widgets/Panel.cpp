// SPDX-License-Identifier: MIT
#include "Panel.h"

Panel::Panel(QObject *parent)
    : WidgetModel(parent)
{
}

void Panel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged(active);
    if (active)
        Q_EMIT shown();
    else
        Q_EMIT hidden();
}
