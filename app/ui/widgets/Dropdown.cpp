// SPDX-License-Identifier: MIT
#include "Dropdown.h"

Dropdown::Dropdown(QObject *parent)
    : WidgetModel(parent)
{
}

void Dropdown::setOptions(const QStringList &options)
{
    if (m_options == options)
        return;
    m_options = options;
    Q_EMIT optionsChanged(options);
    if (m_index < 0 || m_index >= m_options.size())
        setIndex(m_options.isEmpty() ? -1 : 0);
}

bool Dropdown::assignIndex(int index)
{
    const bool valid
        = (index >= 0 && index < m_options.size()) || (index == -1 && m_options.isEmpty());
    if (!valid || index == m_index)
        return false;
    m_index = index;
    Q_EMIT indexChanged(index);
    return true;
}

void Dropdown::setIndex(int index)
{
    if (assignIndex(index))
        Q_EMIT valueChanged(index);
}

void Dropdown::setIndexWithoutNotify(int index)
{
    assignIndex(index);
}

void Dropdown::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    Q_EMIT interactableChanged(interactable);
}
