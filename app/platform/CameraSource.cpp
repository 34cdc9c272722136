// SPDX-License-Identifier: MIT
#include "CameraSource.h"

CameraSource::CameraSource(const QString &deviceName, QObject *parent)
    : QObject(parent)
    , m_deviceName(deviceName)
{
}

void CameraSource::publishFrame(const QImage &frame, int rotationAngle)
{
    if (frame.isNull())
        return;
    m_frame = frame;
    m_rotationAngle = rotationAngle;
    ++m_frameNumber;
    Q_EMIT frameChanged();
}

void CameraSource::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    Q_EMIT playingChanged(playing);
}

void CameraSource::setDeviceName(const QString &name)
{
    if (m_deviceName == name)
        return;
    m_deviceName = name;
    Q_EMIT deviceChanged(name);
}
