// SPDX-License-Identifier: MIT
#pragma once

#include "Reachability.h"

// Reachability over QNetworkInformation's default backend (NetworkManager on Linux, the
// connectivity service on phones). Without a backend the state is unknown, hence connected.
class QtReachability : public Reachability
{
    Q_OBJECT
public:
    explicit QtReachability(QObject *parent = nullptr);

    bool isConnected() const override;
    bool hasBackend() const { return m_hasBackend; }

private:
    bool m_hasBackend = false;
    bool m_lastConnected = true;
};
