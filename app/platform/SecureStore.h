// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>

// Secure credential storage for the records that hold passwords. The records are read once into
// memory at start-up with preload(); after that value() answers from memory and writes go to
// memory at once and through to the backend asynchronously, so nothing ever waits on the
// backend (no nested event loop). Where the device has no secure storage the values live in
// memory for this run only: a password is never written anywhere in clear.
class SecureStore : public QObject
{
    Q_OBJECT
public:
    ~SecureStore() override;

    // The most recently constructed store that is still alive.
    static SecureStore *instance();

    virtual bool isAvailable() const { return m_available; }

    // Reads `keys` from the backend into memory and then calls `done` once, always from the event
    // loop (never from inside this call), also when the storage is unavailable or a read fails;
    // such keys are then empty. A key written or removed during the preload keeps that newer
    // value.
    void preload(const QStringList &keys, std::function<void()> done);

    QString value(const QString &key) const { return m_values.value(key); }
    bool contains(const QString &key) const { return m_values.contains(key); }
    void setValue(const QString &key, const QString &value);
    void remove(const QString &key);

    // Backend writes and removals started and not yet finished.
    int pendingWrites() const { return m_pendingWrites; }

Q_SIGNALS:
    void pendingWritesChanged(int pending);
    // A write or removal of `key` did not reach the backend (the memory value stays).
    void writeFailed(const QString &key);

protected:
    explicit SecureStore(QObject *parent = nullptr);

    enum class Outcome { Ok, NotFound, Unavailable, Failed };
    using ReadDone = std::function<void(Outcome, const QString &value)>;
    using WriteDone = std::function<void(Outcome)>;

    // Backend operations. Each must call its callback exactly once, from the event loop, unless
    // the store is destroyed first.
    virtual void readFromBackend(const QString &key, ReadDone done) = 0;
    virtual void writeToBackend(const QString &key, const QString &value, WriteDone done) = 0;
    virtual void removeFromBackend(const QString &key, WriteDone done) = 0;

    // From now on values stay in memory only. Logged once per store.
    void markUnavailable();

private:
    void startWrite(const QString &key, const std::function<void(WriteDone)> &op);

    QHash<QString, QString> m_values;
    // Bumped by every local write, so a slower preload read cannot overwrite a newer value.
    QHash<QString, quint64> m_generation;
    int m_pendingWrites = 0;
    bool m_available = true;
    bool m_reportedUnavailable = false;
};
