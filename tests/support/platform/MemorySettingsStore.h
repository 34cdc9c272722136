// SPDX-License-Identifier: MIT
#pragma once

#include "SettingsStore.h"

#include <QHash>
#include <QVariant>

// In-memory SettingsStore for tests. Integers and texts share one map, as in an INI file, so
// getInt() of a text that is not a number gives the default.
class MemorySettingsStore : public SettingsStore
{
public:
    MemorySettingsStore() = default;

    int getInt(const QString &key, int defaultValue = 0) const override;
    void setInt(const QString &key, int value) override;
    QString getString(const QString &key, const QString &defaultValue = {}) const override;
    void setString(const QString &key, const QString &value) override;
    bool contains(const QString &key) const override;
    void remove(const QString &key) override;

    QStringList keys() const { return m_values.keys(); }
    void clear() { m_values.clear(); }

private:
    QHash<QString, QString> m_values;
};
