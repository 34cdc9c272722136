// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "WidgetModel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Shows a hint over a drop-down while its first, empty entry is chosen, and hides it otherwise.
class DropdownController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a controller")
    Q_PROPERTY(WidgetModel *placeHolder READ placeHolder CONSTANT)
public:
    explicit DropdownController(WidgetModel *placeHolder, QObject *parent = nullptr);

    WidgetModel *placeHolder() const { return m_placeHolder; }

    Q_INVOKABLE void OnValueChanged(int index);

private:
    QPointer<WidgetModel> m_placeHolder;
};
