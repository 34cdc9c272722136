// SPDX-License-Identifier: MIT
#include "InputField.h"

InputField::InputField(QObject *parent)
    : WidgetModel(parent)
{
}

QString InputField::limited(const QString &text) const
{
    return m_maxLength > 0 && text.size() > m_maxLength ? text.left(m_maxLength) : text;
}

void InputField::setText(const QString &text)
{
    const QString value = limited(text);
    if (m_text == value)
        return;
    m_text = value;
    Q_EMIT textChanged(m_text);
    Q_EMIT valueChanged(m_text);
}

void InputField::setTextWithoutNotify(const QString &text)
{
    const QString value = limited(text);
    if (m_text == value)
        return;
    m_text = value;
    Q_EMIT textChanged(m_text);
}

void InputField::setPlaceholder(const QString &placeholder)
{
    if (m_placeholder == placeholder)
        return;
    m_placeholder = placeholder;
    Q_EMIT placeholderChanged(placeholder);
}

void InputField::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    Q_EMIT interactableChanged(interactable);
}

void InputField::setMaxLength(int maxLength)
{
    maxLength = qMax(0, maxLength);
    if (m_maxLength == maxLength)
        return;
    m_maxLength = maxLength;
    Q_EMIT maxLengthChanged(maxLength);
    setText(m_text);
}

void InputField::setPassword(bool password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged(password);
}

void InputField::endEditing()
{
    Q_EMIT endEdit(m_text);
}
