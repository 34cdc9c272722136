// SPDX-License-Identifier: MIT
#include "Toggle.h"

Toggle::Toggle(QObject *parent)
    : WidgetModel(parent)
{
}

void Toggle::setIsOn(bool isOn)
{
    if (m_isOn == isOn)
        return;
    m_isOn = isOn;
    Q_EMIT isOnChanged(isOn);
    Q_EMIT valueChanged(isOn);
}

void Toggle::setIsOnWithoutNotify(bool isOn)
{
    if (m_isOn == isOn)
        return;
    m_isOn = isOn;
    Q_EMIT isOnChanged(isOn);
}

void Toggle::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    Q_EMIT interactableChanged(interactable);
}

void Toggle::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged(text);
}
