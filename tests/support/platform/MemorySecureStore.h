// SPDX-License-Identifier: MIT
#pragma once

#include "SecureStore.h"

// In-memory SecureStore for tests. The "backend" is a map the test can seed before preload()
// and inspect after the asynchronous writes have landed; it can also play a device without
// secure storage, or one whose reads fail.
class MemorySecureStore : public SecureStore
{
    Q_OBJECT
public:
    explicit MemorySecureStore(QObject *parent = nullptr);
    ~MemorySecureStore() override;

    // What the device would hold from an earlier run.
    void seed(const QString &key, const QString &value) { m_backend.insert(key, value); }
    QHash<QString, QString> backend() const { return m_backend; }

    // false: every backend operation reports that there is no secure storage, as on a device
    // without a keychain (the store marks itself unavailable on its first read).
    void setBackendAvailable(bool available) { m_backendAvailable = available; }
    // A device known to have no secure storage from the start: isAvailable() is false at once.
    void makeUnavailable()
    {
        m_backendAvailable = false;
        markUnavailable();
    }
    // Reads report a failure other than a missing backend (access denied, say).
    void setFailReads(bool fail) { m_failReads = fail; }

    int readCount() const { return m_readCount; }
    int writeCount() const { return m_writeCount; }

protected:
    void readFromBackend(const QString &key, ReadDone done) override;
    void writeToBackend(const QString &key, const QString &value, WriteDone done) override;
    void removeFromBackend(const QString &key, WriteDone done) override;

private:
    QHash<QString, QString> m_backend;
    bool m_backendAvailable = true;
    bool m_failReads = false;
    int m_readCount = 0;
    int m_writeCount = 0;
};
