// SPDX-License-Identifier: MIT
#include "TextLabel.h"

TextLabel::TextLabel(QObject *parent)
    : WidgetModel(parent)
{
}

TextLabel::TextLabel(const QString &text, QObject *parent)
    : WidgetModel(parent)
    , m_text(text)
{
}

void TextLabel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged(text);
}

void TextLabel::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged(color);
}
