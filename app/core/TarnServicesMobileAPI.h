// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"

#include <QString>

// Fixes the endpoint URL and opens the server session as soon as the service object exists.
// Nothing waits for the handshake: screens work while it runs.
class TarnServicesMobileAPI : public Behaviour
{
    Q_OBJECT
public:
    explicit TarnServicesMobileAPI(QObject *parent = nullptr);
    ~TarnServicesMobileAPI() override;

    static TarnServicesMobileAPI *Instance;
    static QString urlFirstServer;

    bool sessionOpened = false;

    void start() override { GetApplicationAddress(); }

    void GetApplicationAddress();
    void OpenSessionOpenSession();
    void SendHello();
    void OnSendHello(const QString &response);
    void Challenge(const QString &challenger);
    void OnChallenge(const QString &response);

Q_SIGNALS:
    void sessionOpenedChanged(bool opened);
};
