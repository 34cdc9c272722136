// SPDX-License-Identifier: MIT
#include "HoldPosition.h"

HoldPosition::HoldPosition(QObject *parent)
    : Behaviour(parent)
{
}

void HoldPosition::setPosition(const QVector3D &position)
{
    if (m_position == position)
        return;
    m_position = position;
    Q_EMIT positionChanged();
}

void HoldPosition::update(double)
{
    setPosition(kHeldPosition);
}
