// SPDX-License-Identifier: MIT
#include "RotateObject.h"

#include <cmath>

RotateObject::RotateObject(QObject *parent)
    : Behaviour(parent)
{
}

RotateObject::RotateObject(const QVector3D &axisSpeed, QObject *parent)
    : Behaviour(parent)
    , m_axisSpeed(axisSpeed)
{
}

void RotateObject::setAxisSpeed(const QVector3D &axisSpeed)
{
    if (m_axisSpeed == axisSpeed)
        return;
    m_axisSpeed = axisSpeed;
    Q_EMIT axisSpeedChanged();
}

void RotateObject::update(double dt)
{
    // dt is the frame's scaled duration, 0 while a dialog is open.
    if (dt == 0.0 || m_axisSpeed.isNull())
        return;
    auto wrap = [](double degrees) {
        const double r = std::fmod(degrees, 360.0);
        return float(r < 0 ? r + 360.0 : r);
    };
    m_rotation = QVector3D(wrap(m_rotation.x() + m_axisSpeed.x() * dt),
                           wrap(m_rotation.y() + m_axisSpeed.y() * dt),
                           wrap(m_rotation.z() + m_axisSpeed.z() * dt));
    Q_EMIT rotationChanged();
}
