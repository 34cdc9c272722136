// SPDX-License-Identifier: MIT
#include "GradientEffect.h"

GradientEffect::GradientEffect(QObject *parent)
    : WidgetModel(parent)
{
}

void GradientEffect::setStartColor(const QColor &color)
{
    if (m_start == color)
        return;
    m_start = color;
    Q_EMIT colorsChanged();
}

void GradientEffect::setEndColor(const QColor &color)
{
    if (m_end == color)
        return;
    m_end = color;
    Q_EMIT colorsChanged();
}

void GradientEffect::setHorizontal(bool horizontal)
{
    if (m_horizontal == horizontal)
        return;
    m_horizontal = horizontal;
    Q_EMIT horizontalChanged(horizontal);
}
