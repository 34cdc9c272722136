// SPDX-License-Identifier: MIT
#pragma once

class SceneManager;

// Registers the app's three scenes with their QML files, puts each feature's panel controller
// into the main scene and installs the service object's dialogs (SessionDialogs). The one place
// that knows every subsystem, so no subsystem has to know another's panels.
namespace AppScenes {
void registerAll(SceneManager &scenes);
}
