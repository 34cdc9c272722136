// SPDX-License-Identifier: MIT
#include "DeviceServices.h"

#include "CurrentInstance.h"

namespace {
CurrentInstance<DeviceServices> s_current;
}

DeviceServices::DeviceServices(QObject *parent)
    : QObject(parent)
{
    s_current.add(this);
}

DeviceServices::~DeviceServices()
{
    s_current.remove(this);
}

DeviceServices *DeviceServices::instance()
{
    return s_current.current();
}

void DeviceServices::setAppPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    if (paused)
        Q_EMIT appPaused();
    else
        Q_EMIT appResumed();
}
