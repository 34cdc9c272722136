// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

#include <QString>

class Button : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(
        bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit Button(QObject *parent = nullptr);
    Button(const QString &text, QObject *parent);

    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);

    QString text() const { return m_text; }
    void setText(const QString &text);

    // A press from the view, or from a test. A button that is not interactable or not visible
    // ignores it, as a real one cannot be pressed then.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void clicked();
    void interactableChanged(bool interactable);
    void textChanged(const QString &text);

private:
    bool m_interactable = true;
    QString m_text;
};
