// SPDX-License-Identifier: MIT
#pragma once

#include "CameraController.h"
#include "PhotoPictures.h"
#include "SyntheticCameraService.h"

#include <QStringList>

// Synthetic cameras showing the asymmetric picture, named "cam0", "cam1", ...
inline void addCameras(SyntheticCameraService &service, int count)
{
    for (int i = 0; i < count; ++i)
        service.addPicture(QStringLiteral("cam%1").arg(i), PhotoPictures::asymmetric());
}

inline QString shownDevice(const CameraController &camera)
{
    return camera.webcamTexture() ? camera.webcamTexture()->deviceName() : QStringLiteral("<none>");
}
