// SPDX-License-Identifier: MIT
#include "QSettingsStore.h"

#include "PlatformLog.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

QSettingsStore::QSettingsStore()
    : QSettingsStore(defaultFilePath())
{
}

QSettingsStore::QSettingsStore(const QString &iniFilePath)
    : m_settings(iniFilePath, QSettings::IniFormat)
{
    // A damaged or unreadable file leaves whatever QSettings could parse (possibly nothing);
    // readers then fall back to their defaults.
    if (m_settings.status() != QSettings::NoError)
        qCWarning(lcPlatform) << "settings file could not be read, using defaults:" << iniFilePath;
}

QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u"/settings.ini"_s;
}

int QSettingsStore::getInt(const QString &key, int defaultValue) const
{
    const QVariant v = m_settings.value(key);
    if (!v.isValid())
        return defaultValue;
    bool ok = false;
    const int value = v.toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void QSettingsStore::setInt(const QString &key, int value)
{
    m_settings.setValue(key, value);
    syncAndReport();
}

QString QSettingsStore::getString(const QString &key, const QString &defaultValue) const
{
    const QVariant v = m_settings.value(key);
    if (!v.isValid())
        return defaultValue;
    // A hand-edited INI value with an unquoted comma reads back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(u", "_s);
    if (!v.canConvert<QString>())
        return defaultValue;
    return v.toString();
}

void QSettingsStore::setString(const QString &key, const QString &value)
{
    m_settings.setValue(key, value);
    syncAndReport();
}

bool QSettingsStore::contains(const QString &key) const
{
    return m_settings.contains(key);
}

void QSettingsStore::remove(const QString &key)
{
    m_settings.remove(key);
    syncAndReport();
}

void QSettingsStore::syncAndReport()
{
    m_settings.sync();
    if (m_settings.status() == QSettings::AccessError)
        qCWarning(lcPlatform) << "settings file could not be written:" << m_settings.fileName();
}
