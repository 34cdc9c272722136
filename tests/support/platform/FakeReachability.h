// SPDX-License-Identifier: MIT
#pragma once

#include "Reachability.h"

// Test double: connected until told otherwise.
class FakeReachability : public Reachability
{
    Q_OBJECT
public:
    explicit FakeReachability(bool connected = true, QObject *parent = nullptr);

    bool isConnected() const override { return m_connected; }
    void setConnected(bool connected);

private:
    bool m_connected;
};
