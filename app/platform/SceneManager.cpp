// SPDX-License-Identifier: MIT
#include "SceneManager.h"

#include "CurrentInstance.h"
#include "FrameLoop.h"
#include "PlatformLog.h"

namespace {
// Newest live manager; survives instances dying out of construction order.
CurrentInstance<SceneManager> s_instances;
} // namespace

SceneManager::SceneManager(QObject *parent)
    : QObject(parent)
{
    s_instances.add(this);
}

SceneManager::~SceneManager()
{
    delete m_current.data();
    for (auto &p : m_persistent)
        delete p.data();
    s_instances.remove(this);
}

SceneManager *SceneManager::instance()
{
    return s_instances.current();
}

void SceneManager::registerScene(const QString &name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

QStringList SceneManager::sceneNames() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

void SceneManager::loadScene(const QString &name)
{
    auto *loop = FrameLoop::instance();
    if (!loop) {
        loadSceneNow(name);
        return;
    }
    loop->invokeNextFrame(this, [this, name] { loadSceneNow(name); });
}

void SceneManager::loadSceneNow(const QString &name)
{
    const auto it = m_factories.constFind(name);
    if (it == m_factories.constEnd()) {
        qCWarning(lcPlatform) << "no scene named" << name;
        return;
    }
    if (m_current) {
        Q_EMIT m_current->aboutToBeDestroyed();
        delete m_current.data();
    }
    m_current = (*it)(this);
    qCInfo(lcPlatform) << "scene loaded:" << name;
    Q_EMIT currentSceneChanged(m_current);
}

void SceneManager::addPersistent(QObject *object)
{
    object->setParent(this);
    m_persistent.emplace_back(object);
}

QObject *SceneManager::findPersistent(const QString &name) const
{
    for (const auto &p : m_persistent) {
        if (p && p->objectName() == name)
            return p;
    }
    return nullptr;
}

QList<QObject *> SceneManager::findAllPersistent(const QString &name) const
{
    QList<QObject *> found;
    for (const auto &p : m_persistent) {
        if (p && p->objectName() == name)
            found.append(p);
    }
    return found;
}

void SceneManager::destroyPersistent(QObject *object)
{
    std::erase_if(m_persistent,
                  [object](const QPointer<QObject> &p) { return p.isNull() || p == object; });
    delete object;
}
