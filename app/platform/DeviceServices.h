// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Device services the app asks for: keeping the display on, brightness, quitting, and opening
// an address in the device's browser.
class DeviceServices : public QObject
{
    Q_OBJECT
public:
    ~DeviceServices() override;

    // The most recently constructed object that is still alive.
    static DeviceServices *instance();

    virtual void setKeepScreenOn(bool on) = 0;
    virtual void setFullBrightness(bool on) = 0;
    // Quits from the event loop, after the caller has returned.
    virtual void quit() = 0;
    virtual void openUrl(const QString &url) = 0;

protected:
    explicit DeviceServices(QObject *parent = nullptr);
};
