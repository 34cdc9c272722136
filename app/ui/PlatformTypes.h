// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Scene.h"
#include "SceneManager.h"

#include <QtQml/qqml.h>

// The platform library is not a QML module; its scene types are made known to QML here, so the
// root window can declare `required property SceneManager sceneManager` and scenes can be typed.
struct SceneForeign
{
    Q_GADGET
    QML_FOREIGN(Scene)
    QML_NAMED_ELEMENT(Scene)
    QML_UNCREATABLE("Scenes are built by SceneManager")
};

struct SceneManagerForeign
{
    Q_GADGET
    QML_FOREIGN(SceneManager)
    QML_NAMED_ELEMENT(SceneManager)
    QML_UNCREATABLE("Owned by the application")
};

struct BehaviourForeign
{
    Q_GADGET
    QML_FOREIGN(Behaviour)
    QML_NAMED_ELEMENT(Behaviour)
    QML_UNCREATABLE("Controllers are built by their scene")
};
