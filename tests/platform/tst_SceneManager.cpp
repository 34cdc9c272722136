// SPDX-License-Identifier: MIT
#include "FrameLoop.h"
#include "SceneManager.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SceneManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &name : {u"SplashScreen"_s, u"DorvelSystem"_s}) {
            manager.registerScene(name, [this, name](QObject *parent) {
                auto *scene = new Scene(name, QUrl(u"qrc:/scenes/"_s + name + u".qml"_s), parent);
                built.append(scene);
                return scene;
            });
        }
    }

    ManualFrameLoop loop;
    SceneManager manager;
    QList<QPointer<Scene>> built;
};

} // namespace

TEST_F(SceneManagerTest, LoadHappensAtTheNextFrameAndDestroysTheOldScene)
{
    manager.loadSceneNow(u"SplashScreen"_s);
    ASSERT_EQ(built.size(), 1);
    QPointer<Scene> splash = built.first();
    QSignalSpy dying(splash.data(), &Scene::aboutToBeDestroyed);
    QSignalSpy changed(&manager, &SceneManager::currentSceneChanged);

    manager.loadScene(u"DorvelSystem"_s);
    EXPECT_EQ(manager.currentSceneName(), u"SplashScreen"_s);
    EXPECT_TRUE(splash);

    loop.advanceFrames(1);
    EXPECT_EQ(manager.currentSceneName(), u"DorvelSystem"_s);
    EXPECT_FALSE(splash);
    EXPECT_EQ(dying.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().value<Scene *>(), manager.currentScene());
}

TEST_F(SceneManagerTest, ReloadingTheSameNameBuildsAFreshScene)
{
    manager.loadSceneNow(u"SplashScreen"_s);
    manager.loadSceneNow(u"SplashScreen"_s);
    ASSERT_EQ(built.size(), 2);
    EXPECT_FALSE(built[0]);
    EXPECT_EQ(manager.currentScene(), built[1].data());
}

TEST_F(SceneManagerTest, UnknownSceneKeepsTheCurrentOne)
{
    manager.loadSceneNow(u"SplashScreen"_s);
    manager.loadScene(u"QRCode"_s);
    loop.advanceFrames(1);
    EXPECT_EQ(manager.currentSceneName(), u"SplashScreen"_s);
    EXPECT_TRUE(built.first());
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveScenesAndAreFoundAndDestroyedByName)
{
    auto *service = new QObject;
    service->setObjectName(u"TarnServicesAPI"_s);
    QPointer<QObject> watch = service;
    manager.addPersistent(service);

    manager.loadSceneNow(u"SplashScreen"_s);
    manager.loadSceneNow(u"DorvelSystem"_s);
    EXPECT_EQ(manager.findPersistent(u"TarnServicesAPI"_s), service);
    EXPECT_EQ(manager.findPersistent(u"Other"_s), nullptr);

    manager.destroyPersistent(service);
    EXPECT_FALSE(watch);
    EXPECT_EQ(manager.findPersistent(u"TarnServicesAPI"_s), nullptr);
    EXPECT_TRUE(manager.findAllPersistent(u"TarnServicesAPI"_s).isEmpty());
}

TEST_F(SceneManagerTest, PersistentObjectDeletedElsewhereIsNotFound)
{
    auto *service = new QObject;
    service->setObjectName(u"TarnServicesAPI"_s);
    manager.addPersistent(service);
    delete service;
    EXPECT_EQ(manager.findPersistent(u"TarnServicesAPI"_s), nullptr);
}
