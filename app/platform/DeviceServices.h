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
    // False when nothing could open it: not a web address, or no browser on the device.
    virtual bool openUrl(const QString &url) = 0;

    bool isAppPaused() const { return m_paused; }

Q_SIGNALS:
    // The app went to the background (another app or the lock screen in front of it) and came
    // back. Each is sent once per change; a camera or player is expected to let go meanwhile.
    void appPaused();
    void appResumed();

protected:
    explicit DeviceServices(QObject *parent = nullptr);
    // Emits appPaused() or appResumed() when the state changes.
    void setAppPaused(bool paused);

private:
    bool m_paused = false;
};
