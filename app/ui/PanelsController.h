// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Panel.h"
#include "PanelType.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Shows one panel of the main scene at a time and keeps the history of panels shown. The history
// only grows on navigation; only OnButtonCloseClicked() removes entries.
class PanelsController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
public:
    explicit PanelsController(QObject *parent = nullptr);
    ~PanelsController() override;

    // The controller of the current main scene; set on construction, cleared on destruction.
    static PanelsController *instance;
    static PanelsController *GetPanelsController() { return instance; }

    // Indexed by PanelType value; an entry may be empty.
    QList<QPointer<Panel>> listOfPanels;
    // The last entry is the current panel.
    QList<PanelType> stackOfPanels;

    void setPanel(PanelType type, Panel *panel);

    void ShowPanel(PanelType panelType) { ShowPanel(panelType, true); }
    void ShowPanel(PanelType panelType, bool addToStack);
    Q_INVOKABLE void showPanel(int panelType) { ShowPanel(PanelType(panelType), true); }

    Q_INVOKABLE void OnButtonCloseClicked();

    // The stack must not be empty; an empty one answers PanelUsageTerms and logs the misuse.
    PanelType GetCurrentPanel() const;
};
