// SPDX-License-Identifier: MIT
#pragma once

#include "RecordStorage.h"

#include <QHash>

// Both stores in memory; "a new run" in a test is a new record or manager over the same storage.
class MemoryRecordStorage : public RecordStorage
{
public:
    QHash<QString, QString> settings;
    QHash<QString, QString> secure;
    bool secureOn = true;

    QString settingsText(const QString &key) const override { return settings.value(key); }
    void setSettingsText(const QString &key, const QString &value) override
    {
        settings.insert(key, value);
    }
    bool secureAvailable() const override { return secureOn; }
    QString secureText(const QString &key) const override { return secure.value(key); }
    void setSecureText(const QString &key, const QString &value) override
    {
        secure.insert(key, value);
    }
};
