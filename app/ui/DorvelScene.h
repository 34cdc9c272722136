// SPDX-License-Identifier: MIT
#pragma once

#include "AppInfo.h"
#include "DorvelController.h"
#include "PanelController.h"
#include "PanelLoadingController.h"
#include "PanelType.h"
#include "PanelsController.h"
#include "Scene.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class SceneManager;

// The main scene: every screen of the app as a panel, each with its controller. Feature code
// puts its own controller in place of a panel's placeholder through the setup hook, which runs
// at the end of construction, before the scene is drawn and before any controller starts.
class DorvelScene : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by SceneManager")
    Q_PROPERTY(PanelsController *panelsController READ panelsController CONSTANT)
    Q_PROPERTY(PanelLoadingController *panelLoadingController READ panelLoadingController CONSTANT)
    Q_PROPERTY(DorvelController *dorvelController READ dorvelController CONSTANT)
public:
    using Setup = std::function<void(DorvelScene &)>;

    static inline const QString kName = AppInfo::mainSceneName;

    explicit DorvelScene(QObject *parent = nullptr, const Setup &setup = {});
    ~DorvelScene() override;

    // Registers the scene under its name; `setup` runs in every new instance.
    static void registerScene(SceneManager &scenes, Setup setup = {});

    PanelsController *panelsController() const { return m_panels; }
    PanelLoadingController *panelLoadingController() const { return m_loading; }
    DorvelController *dorvelController() const { return m_dorvel; }

    // Takes ownership and deletes the controller it replaces. Meant for the setup hook: the QML
    // asks for each panel's controller once, when it is drawn.
    void setPanelController(PanelType type, PanelController *controller);
    PanelController *panelController(PanelType type) const;
    template<typename T> T *panelController(PanelType type) const
    {
        return qobject_cast<T *>(panelController(type));
    }

    // The panel's controller, for the panel's QML; null for a value outside PanelType.
    Q_INVOKABLE PanelController *controller(int panelType) const;

    // A view (a screen outside PanelType, opened by name, see PanelsController::ShowView) and
    // its controller; takes ownership. For the setup hook, like setPanelController().
    void setViewController(const QString &name, PanelController *controller);
    // Null for a name without a view, so the scene's QML draws only the views that exist.
    Q_INVOKABLE PanelController *viewController(const QString &name) const;
    QStringList viewNames() const { return m_views.keys(); }

private:
    PanelsController *m_panels;
    PanelLoadingController *m_loading;
    DorvelController *m_dorvel;
    QList<QPointer<PanelController>> m_controllers;
    QMap<QString, QPointer<PanelController>> m_views;
};
