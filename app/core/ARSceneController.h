// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Button.h"

#include <QtQml/qqmlregistration.h>

// The back button of the QR-reading scene.
class ARSceneController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
public:
    explicit ARSceneController(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }

    Q_INVOKABLE void OnButtonBackClicked();

private:
    Button *m_buttonBack;
};
