// SPDX-License-Identifier: MIT
#include "FakeReachability.h"

FakeReachability::FakeReachability(bool connected, QObject *parent)
    : Reachability(parent)
    , m_connected(connected)
{
}

void FakeReachability::setConnected(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    Q_EMIT connectedChanged(connected);
}
