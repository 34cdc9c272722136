// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

#include <QString>

class Toggle : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(
        bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit Toggle(QObject *parent = nullptr);

    bool isOn() const { return m_isOn; }
    // Emits valueChanged when the state changes, whoever changes it.
    void setIsOn(bool isOn);
    void setIsOnWithoutNotify(bool isOn);

    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);

    QString text() const { return m_text; }
    void setText(const QString &text);

Q_SIGNALS:
    void valueChanged(bool isOn);
    void isOnChanged(bool isOn);
    void interactableChanged(bool interactable);
    void textChanged(const QString &text);

private:
    bool m_isOn = false;
    bool m_interactable = true;
    QString m_text;
};
