// SPDX-License-Identifier: MIT
#include "MemorySecureStore.h"

MemorySecureStore::MemorySecureStore(QObject *parent)
    : SecureStore(parent)
{
}

MemorySecureStore::~MemorySecureStore() = default;

// Every completion is queued, like a real keychain's, so callers cannot come to rely on a
// synchronous answer that the device would never give.
void MemorySecureStore::readFromBackend(const QString &key, ReadDone done)
{
    ++m_readCount;
    QMetaObject::invokeMethod(
        this,
        [this, key, done = std::move(done)] {
            if (!m_backendAvailable)
                done(Outcome::Unavailable, {});
            else if (m_failReads)
                done(Outcome::Failed, {});
            else if (const auto it = m_backend.constFind(key); it != m_backend.constEnd())
                done(Outcome::Ok, *it);
            else
                done(Outcome::NotFound, {});
        },
        Qt::QueuedConnection);
}

void MemorySecureStore::writeToBackend(const QString &key, const QString &value, WriteDone done)
{
    ++m_writeCount;
    QMetaObject::invokeMethod(
        this,
        [this, key, value, done = std::move(done)] {
            if (!m_backendAvailable) {
                done(Outcome::Unavailable);
                return;
            }
            m_backend.insert(key, value);
            done(Outcome::Ok);
        },
        Qt::QueuedConnection);
}

void MemorySecureStore::removeFromBackend(const QString &key, WriteDone done)
{
    ++m_writeCount;
    QMetaObject::invokeMethod(
        this,
        [this, key, done = std::move(done)] {
            if (!m_backendAvailable) {
                done(Outcome::Unavailable);
                return;
            }
            m_backend.remove(key);
            done(Outcome::Ok);
        },
        Qt::QueuedConnection);
}
