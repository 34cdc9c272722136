// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"

#include <QVector3D>
#include <QtQml/qqmlregistration.h>

// Pins its object to a fixed place relative to its parent, every frame, whatever a layout or an
// animation did to it in between. A flat view uses x and y as the offset from the parent's centre.
class HoldPosition : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a controller")
    Q_PROPERTY(QVector3D position READ position WRITE setPosition NOTIFY positionChanged)
public:
    static constexpr QVector3D kHeldPosition {0.0f, 0.0f, 0.36f};

    explicit HoldPosition(QObject *parent = nullptr);

    QVector3D position() const { return m_position; }
    // Anyone may move it; the next frame puts it back.
    void setPosition(const QVector3D &position);

    void update(double dt) override;

Q_SIGNALS:
    void positionChanged();

private:
    QVector3D m_position = kHeldPosition;
};
