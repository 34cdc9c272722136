// SPDX-License-Identifier: MIT
#include "Button.h"

Button::Button(QObject *parent)
    : WidgetModel(parent)
{
}

Button::Button(const QString &text, QObject *parent)
    : WidgetModel(parent)
    , m_text(text)
{
}

void Button::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    Q_EMIT interactableChanged(interactable);
}

void Button::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged(text);
}

void Button::click()
{
    if (!m_interactable || !isVisible())
        return;
    Q_EMIT clicked();
}
