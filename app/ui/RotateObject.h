// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"

#include <QVector3D>
#include <QtQml/qqmlregistration.h>

// Turns its object at `axisSpeed` degrees per second about its own x, y and z axes, on scaled
// time: it stands still while a message dialog holds the clock. A flat view reads `rotation.z`.
class RotateObject : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a controller")
    Q_PROPERTY(QVector3D axisSpeed READ axisSpeed WRITE setAxisSpeed NOTIFY axisSpeedChanged)
    Q_PROPERTY(QVector3D rotation READ rotation NOTIFY rotationChanged)
public:
    explicit RotateObject(QObject *parent = nullptr);
    RotateObject(const QVector3D &axisSpeed, QObject *parent);

    QVector3D axisSpeed() const { return m_axisSpeed; }
    void setAxisSpeed(const QVector3D &axisSpeed);
    // Each angle kept in [0, 360).
    QVector3D rotation() const { return m_rotation; }

    void update(double dt) override;

Q_SIGNALS:
    void axisSpeedChanged();
    void rotationChanged();

private:
    QVector3D m_axisSpeed;
    QVector3D m_rotation;
};
