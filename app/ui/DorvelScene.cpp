// SPDX-License-Identifier: MIT
#include "DorvelScene.h"

#include "DorvelController.h"
#include "PanelLoadingController.h"
#include "PanelsController.h"
#include "QmlPaths.h"
#include "SceneManager.h"

#include <utility>

DorvelScene::DorvelScene(QObject *parent, const Setup &setup)
    : Scene(kName, QmlPaths::sceneUrl(kName), parent)
    // The stack exists before anything starts, so any controller may navigate in its start().
    , m_panels(new PanelsController(this))
    , m_loading(new PanelLoadingController(this))
    , m_dorvel(new DorvelController(this))
{
    m_controllers.resize(kPanelTypeCount);
    for (int i = 0; i < kPanelTypeCount; ++i)
        setPanelController(PanelType(i), new PlaceholderPanelController(this));
    if (setup)
        setup(*this);
}

DorvelScene::~DorvelScene() = default;

void DorvelScene::registerScene(SceneManager &scenes, Setup setup)
{
    scenes.registerScene(kName, [setup = std::move(setup)](QObject *parent) {
        return new DorvelScene(parent, setup);
    });
}

void DorvelScene::setPanelController(PanelType type, PanelController *controller)
{
    const int index = int(type);
    if (!PanelTypes::isValidPanelType(index) || !controller)
        return;
    PanelController *old = m_controllers.at(index);
    if (old == controller)
        return;
    controller->setParent(this);
    const QString name = PanelTypes::panelTypeName(type);
    if (controller->objectName().isEmpty())
        controller->setObjectName(name + QStringLiteral("Controller"));
    controller->panel()->setObjectName(name);
    m_controllers[index] = controller;
    m_panels->setPanel(type, controller->panel());
    delete old;
}

PanelController *DorvelScene::panelController(PanelType type) const
{
    const int index = int(type);
    return PanelTypes::isValidPanelType(index) ? m_controllers.at(index).data() : nullptr;
}

PanelController *DorvelScene::controller(int panelType) const
{
    return panelController(PanelType(panelType));
}

void DorvelScene::setViewController(const QString &name, PanelController *controller)
{
    if (name.isEmpty() || !controller)
        return;
    PanelController *old = m_views.value(name);
    if (old == controller)
        return;
    controller->setParent(this);
    if (controller->objectName().isEmpty())
        controller->setObjectName(name + QStringLiteral("Controller"));
    controller->panel()->setObjectName(name);
    m_views.insert(name, controller);
    m_panels->setView(name, controller->panel());
    delete old;
}

PanelController *DorvelScene::viewController(const QString &name) const
{
    return m_views.value(name).data();
}
