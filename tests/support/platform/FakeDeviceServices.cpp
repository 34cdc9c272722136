// SPDX-License-Identifier: MIT
#include "FakeDeviceServices.h"

FakeDeviceServices::FakeDeviceServices(QObject *parent)
    : DeviceServices(parent)
{
}

void FakeDeviceServices::setKeepScreenOn(bool on)
{
    keepScreenOn = on;
    ++keepScreenOnCalls;
}

void FakeDeviceServices::setFullBrightness(bool on)
{
    fullBrightness = on;
}

void FakeDeviceServices::quit()
{
    ++quitCount;
    Q_EMIT quitRequested();
}

bool FakeDeviceServices::openUrl(const QString &url)
{
    openedUrls.append(url);
    return browserAvailable;
}
