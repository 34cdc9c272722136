// SPDX-License-Identifier: MIT
#include "DropdownController.h"

DropdownController::DropdownController(WidgetModel *placeHolder, QObject *parent)
    : Behaviour(parent)
    , m_placeHolder(placeHolder)
{
}

void DropdownController::OnValueChanged(int index)
{
    if (m_placeHolder)
        m_placeHolder->setVisible(index == 0);
}
