// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

class Slider : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(
        bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
public:
    explicit Slider(QObject *parent = nullptr);

    double value() const { return m_value; }
    // Clamped into [minimum, maximum].
    void setValue(double value);

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);

    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);

Q_SIGNALS:
    void valueChanged(double value);
    void rangeChanged();
    void interactableChanged(bool interactable);

private:
    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 1.0;
    bool m_interactable = true;
};
