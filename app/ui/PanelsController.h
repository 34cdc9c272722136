// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "CurrentInstance.h"
#include "Panel.h"
#include "PanelType.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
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
    static CurrentInstance<PanelsController> instance;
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

    // Views: screens outside PanelType (the music event screens), known by name. One is shown
    // in place of the current panel without entering the history; closing it shows the top of
    // the history again, and showing any panel closes it.
    void setView(const QString &name, Panel *panel);
    bool hasView(const QString &name) const { return !m_views.value(name).isNull(); }
    Q_INVOKABLE void ShowView(const QString &name);
    Q_INVOKABLE void CloseView();
    // Empty while no view is shown.
    QString currentView() const { return m_currentView; }

private:
    void hideView();

    QMap<QString, QPointer<Panel>> m_views;
    QString m_currentView;
};
