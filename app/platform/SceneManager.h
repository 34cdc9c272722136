// SPDX-License-Identifier: MIT
#pragma once

#include "Scene.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

// Loads scenes by name and keeps the objects that must survive scene changes (the service object).
// A load requested from inside a scene (a dialog's callback, say) must not delete the code that is
// running, so loadScene() only records the request; the switch happens at the start of the next
// frame, where nothing of the old scene is on the stack.
class SceneManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")
    Q_PROPERTY(Scene *currentScene READ currentScene NOTIFY currentSceneChanged)
public:
    using Factory = std::function<Scene *(QObject *parent)>;

    explicit SceneManager(QObject *parent = nullptr);
    ~SceneManager() override;

    static SceneManager *instance();

    void registerScene(const QString &name, Factory factory);
    bool hasScene(const QString &name) const { return m_factories.contains(name); }
    QStringList sceneNames() const;

    // Deferred to the next frame of FrameLoop::instance().
    void loadScene(const QString &name);
    // Switches at once; for start-up and for tests that hold no scene code on the stack.
    void loadSceneNow(const QString &name);

    Scene *currentScene() const { return m_current; }
    QString currentSceneName() const { return m_current ? m_current->name() : QString(); }

    // Registry of persistent objects, found and destroyed by objectName. The manager owns them.
    void addPersistent(QObject *object);
    QObject *findPersistent(const QString &name) const;
    QList<QObject *> findAllPersistent(const QString &name) const;
    void destroyPersistent(QObject *object);

Q_SIGNALS:
    void currentSceneChanged(Scene *scene);

private:
    QHash<QString, Factory> m_factories;
    QPointer<Scene> m_current;
    std::vector<QPointer<QObject>> m_persistent;
};
