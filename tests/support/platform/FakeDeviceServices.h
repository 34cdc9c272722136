// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceServices.h"

#include <QStringList>

// Test double that only records what was asked of it.
class FakeDeviceServices : public DeviceServices
{
    Q_OBJECT
public:
    explicit FakeDeviceServices(QObject *parent = nullptr);

    void setKeepScreenOn(bool on) override;
    void setFullBrightness(bool on) override;
    void quit() override;
    bool openUrl(const QString &url) override;

    // The app going to the background and back, as the platform would report it.
    void pauseApp() { setAppPaused(true); }
    void resumeApp() { setAppPaused(false); }

    bool keepScreenOn = false;
    int keepScreenOnCalls = 0;
    bool fullBrightness = false;
    int quitCount = 0;
    QStringList openedUrls;
    // What openUrl answers: false stands for a device without a browser.
    bool browserAvailable = true;

Q_SIGNALS:
    void quitRequested();
};
