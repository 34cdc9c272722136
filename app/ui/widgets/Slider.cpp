// SPDX-License-Identifier: MIT
#include "Slider.h"

#include <algorithm>

Slider::Slider(QObject *parent)
    : WidgetModel(parent)
{
}

void Slider::setValue(double value)
{
    value = std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
    if (qFuzzyCompare(1.0 + m_value, 1.0 + value))
        return;
    m_value = value;
    Q_EMIT valueChanged(value);
}

void Slider::setMinimum(double minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    if (m_maximum < m_minimum)
        m_maximum = m_minimum;
    Q_EMIT rangeChanged();
    setValue(m_value);
}

void Slider::setMaximum(double maximum)
{
    if (m_maximum == maximum)
        return;
    m_maximum = maximum;
    if (m_minimum > m_maximum)
        m_minimum = m_maximum;
    Q_EMIT rangeChanged();
    setValue(m_value);
}

void Slider::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    Q_EMIT interactableChanged(interactable);
}
