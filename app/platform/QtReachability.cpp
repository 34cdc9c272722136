// SPDX-License-Identifier: MIT
#include "QtReachability.h"

#include "PlatformLog.h"

#include <QNetworkInformation>

QtReachability::QtReachability(QObject *parent)
    : Reachability(parent)
{
    // The backend is process-wide and loaded once; later instances reuse it.
    m_hasBackend = QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend();
    auto *info = QNetworkInformation::instance();
    if (!m_hasBackend || !info) {
        m_hasBackend = false;
        qCInfo(lcPlatform) << "no network information backend: reachability unknown";
        return;
    }
    m_lastConnected = QtReachability::isConnected();
    connect(info, &QNetworkInformation::reachabilityChanged, this, [this] {
        const bool connected = isConnected();
        if (connected == m_lastConnected)
            return;
        m_lastConnected = connected;
        Q_EMIT connectedChanged(connected);
    });
}

bool QtReachability::isConnected() const
{
    const auto *info = QNetworkInformation::instance();
    if (!info)
        return true;
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}
