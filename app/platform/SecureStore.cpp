// SPDX-License-Identifier: MIT
#include "SecureStore.h"

#include "CurrentInstance.h"
#include "PlatformLog.h"

#include <memory>

namespace {
CurrentInstance<SecureStore> s_current;
}

SecureStore::SecureStore(QObject *parent)
    : QObject(parent)
{
    s_current.add(this);
}

SecureStore::~SecureStore()
{
    s_current.remove(this);
}

SecureStore *SecureStore::instance()
{
    return s_current.current();
}

void SecureStore::preload(const QStringList &keys, std::function<void()> done)
{
    auto remaining = std::make_shared<qsizetype>(keys.size());
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    if (!isAvailable() || keys.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [finish] {
                if (*finish)
                    (*finish)();
            },
            Qt::QueuedConnection);
        return;
    }
    for (const QString &key : keys) {
        const quint64 generation = m_generation.value(key);
        readFromBackend(
            key, [this, key, generation, remaining, finish](Outcome outcome, const QString &value) {
                if (m_generation.value(key) == generation) {
                    if (outcome == Outcome::Ok)
                        m_values.insert(key, value);
                    else
                        m_values.remove(key);
                }
                if (outcome == Outcome::Unavailable)
                    markUnavailable();
                else if (outcome == Outcome::Failed)
                    qCWarning(lcPlatform) << "secure storage: could not read" << key;
                if (--*remaining == 0 && *finish)
                    (*finish)();
            });
    }
}

void SecureStore::setValue(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    ++m_generation[key];
    startWrite(key,
               [this, key, value](WriteDone cb) { writeToBackend(key, value, std::move(cb)); });
}

void SecureStore::remove(const QString &key)
{
    m_values.remove(key);
    ++m_generation[key];
    startWrite(key, [this, key](WriteDone cb) { removeFromBackend(key, std::move(cb)); });
}

void SecureStore::startWrite(const QString &key, const std::function<void(WriteDone)> &op)
{
    if (!isAvailable())
        return;
    ++m_pendingWrites;
    Q_EMIT pendingWritesChanged(m_pendingWrites);
    op([this, key](Outcome outcome) {
        if (outcome == Outcome::Unavailable)
            markUnavailable();
        if (outcome == Outcome::Unavailable || outcome == Outcome::Failed) {
            qCWarning(lcPlatform) << "secure storage: could not write" << key;
            Q_EMIT writeFailed(key);
        }
        --m_pendingWrites;
        Q_EMIT pendingWritesChanged(m_pendingWrites);
    });
}

void SecureStore::markUnavailable()
{
    m_available = false;
    if (m_reportedUnavailable)
        return;
    m_reportedUnavailable = true;
    qCWarning(lcPlatform).noquote() << "secure storage unavailable: passwords are not kept";
}
