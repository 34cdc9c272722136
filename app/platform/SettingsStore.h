// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Persistent key-value store of texts and integers (usage terms, academy record, configuration
// such as the endpoint and time-outs). Never for passwords: those go to SecureStore.
class SettingsStore
{
public:
    virtual ~SettingsStore();

    // The most recently constructed store that is still alive.
    static SettingsStore *instance();

    // A missing key, or a stored value that is not an integer, gives defaultValue.
    virtual int getInt(const QString &key, int defaultValue = 0) const = 0;
    virtual void setInt(const QString &key, int value) = 0;
    virtual QString getString(const QString &key, const QString &defaultValue = {}) const = 0;
    virtual void setString(const QString &key, const QString &value) = 0;
    virtual bool contains(const QString &key) const = 0;
    virtual void remove(const QString &key) = 0;

    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

protected:
    SettingsStore();
};
