// SPDX-License-Identifier: MIT
#include "WidgetModel.h"

WidgetModel::WidgetModel(QObject *parent)
    : QObject(parent)
{
}

void WidgetModel::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    Q_EMIT visibleChanged(visible);
}
