// SPDX-License-Identifier: MIT
#include "MemorySettingsStore.h"

int MemorySettingsStore::getInt(const QString &key, int defaultValue) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return defaultValue;
    bool ok = false;
    const int value = it->trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void MemorySettingsStore::setInt(const QString &key, int value)
{
    m_values.insert(key, QString::number(value));
}

QString MemorySettingsStore::getString(const QString &key, const QString &defaultValue) const
{
    return m_values.value(key, defaultValue);
}

void MemorySettingsStore::setString(const QString &key, const QString &value)
{
    m_values.insert(key, value);
}

bool MemorySettingsStore::contains(const QString &key) const
{
    return m_values.contains(key);
}

void MemorySettingsStore::remove(const QString &key)
{
    m_values.remove(key);
}
