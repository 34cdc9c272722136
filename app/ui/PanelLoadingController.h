// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "CurrentInstance.h"
#include "Panel.h"

#include <QtQml/qqmlregistration.h>

// The full-screen busy indicator over the panels while a request is on its way. It is not one of
// the PanelType panels and never touches the panel history.
class PanelLoadingController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Panel *panelLoading READ panelLoading CONSTANT)
public:
    explicit PanelLoadingController(QObject *parent = nullptr);
    ~PanelLoadingController() override;

    static CurrentInstance<PanelLoadingController> Instance;

    // Without a current instance (a scene without the indicator) both do nothing.
    static void Show();
    static void Hide();

    Panel *panelLoading() const { return m_panelLoading; }

private:
    Panel *m_panelLoading;
};
