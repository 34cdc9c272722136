// SPDX-License-Identifier: MIT
#include "PlatformRecordStorage.h"

#include "LoginInfo.h"
#include "SecureStore.h"
#include "SettingsStore.h"
#include "UserInfo.h"

QStringList PlatformRecordStorage::secureKeys()
{
    return {LoginInfo::LOG_DATA_KEY, UserInfo::USER_DATA_KEY};
}

QString PlatformRecordStorage::settingsText(const QString &key) const
{
    const SettingsStore *s = SettingsStore::instance();
    return s ? s->getString(key) : QString();
}

void PlatformRecordStorage::setSettingsText(const QString &key, const QString &value)
{
    if (SettingsStore *s = SettingsStore::instance())
        s->setString(key, value);
}

bool PlatformRecordStorage::secureAvailable() const
{
    const SecureStore *s = SecureStore::instance();
    return s && s->isAvailable();
}

QString PlatformRecordStorage::secureText(const QString &key) const
{
    const SecureStore *s = SecureStore::instance();
    return s ? s->value(key) : QString();
}

void PlatformRecordStorage::setSecureText(const QString &key, const QString &value)
{
    if (SecureStore *s = SecureStore::instance())
        s->setValue(key, value);
}
