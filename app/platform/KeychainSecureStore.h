// SPDX-License-Identifier: MIT
#pragma once

#include "SecureStore.h"

// SecureStore over QtKeychain: Secret Service on Linux, Keystore on Android, Keychain on iOS.
// The insecure fallback is never enabled: without a keychain the passwords are simply not kept.
class KeychainSecureStore : public SecureStore
{
    Q_OBJECT
public:
    explicit KeychainSecureStore(const QString &service = QStringLiteral("DorvelSystem"),
                                 QObject *parent = nullptr);
    ~KeychainSecureStore() override;

    QString service() const { return m_service; }

protected:
    void readFromBackend(const QString &key, ReadDone done) override;
    void writeToBackend(const QString &key, const QString &value, WriteDone done) override;
    void removeFromBackend(const QString &key, WriteDone done) override;

private:
    QString m_service;
};
