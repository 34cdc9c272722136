// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Whether the device has a network. Only a definite "not reachable" counts as disconnected: an
// unknown state (no backend, not yet determined) lets the app go on and try.
class Reachability : public QObject
{
    Q_OBJECT
public:
    ~Reachability() override;

    // The most recently constructed object that is still alive.
    static Reachability *instance();

    virtual bool isConnected() const = 0;

Q_SIGNALS:
    void connectedChanged(bool connected);

protected:
    explicit Reachability(QObject *parent = nullptr);
};
