// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceServices.h"

#include <optional>

// The device services on the running platform. On the Linux desktop the display is kept on
// through the session's ScreenSaver inhibitor; where there is no session bus or no such service
// nothing happens (a kiosk or a test machine simply has no screensaver to hold off).
class QtDeviceServices : public DeviceServices
{
    Q_OBJECT
public:
    explicit QtDeviceServices(QObject *parent = nullptr);
    ~QtDeviceServices() override;

    void setKeepScreenOn(bool on) override;
    // Desktop displays are left to the user.
    void setFullBrightness(bool on) override;
    void quit() override;
    // Only web addresses: the text comes from the server, and a file or custom scheme has no
    // business being handed to the desktop's opener.
    bool openUrl(const QString &url) override;

    bool keepScreenOnRequested() const { return m_wantScreenOn; }
    bool isInhibiting() const { return m_cookie.has_value(); }

Q_SIGNALS:
    // The inhibitor answered (granted or refused); lets a test wait for the asynchronous call.
    void inhibitFinished(bool granted);

private:
    void reconcile();

    bool m_wantScreenOn = false;
    bool m_inhibitPending = false;
    std::optional<uint> m_cookie;
};
