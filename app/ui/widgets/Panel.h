// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

// A screen of the main scene, or an overlay such as the busy indicator. `active` is the panel's
// own state; shown() and hidden() fire only on a change, so hiding a panel that is already
// hidden runs nobody's hidden handler.
class Panel : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    explicit Panel(QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    // shown()/hidden() run synchronously and may themselves show or hide panels.
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged(bool active);
    void shown();
    void hidden();

private:
    bool m_active = false;
};
