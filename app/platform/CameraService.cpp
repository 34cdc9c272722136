// SPDX-License-Identifier: MIT
#include "CameraService.h"

#include "CurrentInstance.h"

namespace {
CurrentInstance<CameraService> s_current;
}

CameraService::CameraService(QObject *parent)
    : QObject(parent)
{
    s_current.add(this);
}

CameraService::~CameraService()
{
    s_current.remove(this);
}

CameraService *CameraService::instance()
{
    return s_current.current();
}
