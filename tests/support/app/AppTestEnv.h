// SPDX-License-Identifier: MIT
#pragma once

#include "AppConfig.h"
#include "FakeDeviceServices.h"
#include "FakeReachability.h"
#include "FrameLoop.h"
#include "MemorySecureStore.h"
#include "MemorySettingsStore.h"
#include "SceneManager.h"

#include <QString>

#include <functional>
#include <memory>

class MessageDialog;

// Everything a controller or service test needs around it, built fresh per test: the manual clock,
// the scene manager, in-memory stores, the device fakes and a configuration. Destroyed in reverse
// order, so scenes and the service object die before the clock they registered with.
struct AppTestEnv
{
    AppTestEnv();
    ~AppTestEnv();

    ManualFrameLoop loop;
    FakeReachability reachability;
    FakeDeviceServices device;
    MemorySettingsStore settings;
    MemorySecureStore secure;
    AppConfig config;
    std::unique_ptr<SceneManager> scenes;

    // Registers stand-ins for scenes a test does not build for real, named `names`.
    void registerPlaceholderScenes(const QStringList &names);
    // Registers the real start-up and QR scenes.
    void registerCoreScenes();

    // Spins the Qt event loop (network replies arrive there) until `done` holds; false on time-out.
    static bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000);
    // Runs `frames` frames of the manual clock, spinning the event loop between them.
    void pump(int frames = 1);

    static QList<MessageDialog *> dialogs();
    static QString dialogText(MessageDialog *dialog);
    static QString dialogTitle(MessageDialog *dialog);
};
