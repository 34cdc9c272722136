// SPDX-License-Identifier: MIT
#pragma once

class SceneManager;

// Registers the app's three scenes with their QML files and puts each feature's panel controller
// into the main scene. The one place that knows every subsystem, so no subsystem has to know
// another's panels.
namespace AppScenes {
void registerAll(SceneManager &scenes);
}
