// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Panel.h"
#include "PanelType.h"

#include <QtQml/qqmlregistration.h>

// Base of every panel's controller. It owns the panel's model; onShown() runs each time the panel
// is shown (the panel's filling step), onHidden() each time it is hidden, and the frame clock
// ticks the controller (update, fixedUpdate) only while the panel is on screen.
class PanelController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Panel *panel READ panel CONSTANT)
    Q_PROPERTY(bool placeholder READ isPlaceholder CONSTANT)
public:
    explicit PanelController(QObject *parent = nullptr);

    Panel *panel() const { return m_panel; }

    // True for the stand-in the main scene holds until a feature puts its controller in place;
    // the scene then draws a placeholder screen instead of the panel's own QML, which expects
    // the feature's controller.
    virtual bool isPlaceholder() const { return false; }

    bool isActive() const override { return isEnabled() && m_panel->isActive(); }

protected:
    virtual void onShown() { }
    virtual void onHidden() { }

    // Moves to another panel of the scene, onto the history so that back returns here.
    static void showPanel(PanelType type);
    // The one-button message every panel uses: the app's name as title, "Ok", no action.
    static void showMessage(const QString &message);

private:
    Panel *m_panel;
};

class PlaceholderPanelController : public PanelController
{
    Q_OBJECT
public:
    using PanelController::PanelController;
    bool isPlaceholder() const override { return true; }
};
