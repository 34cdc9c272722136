// SPDX-License-Identifier: MIT
#include "RecordStorage.h"

#include "CurrentInstance.h"
#include "RecordsLog.h"

namespace {
CurrentInstance<RecordStorage> s_current;

RecordStorage *current(const QString &key)
{
    if (!s_current)
        qCWarning(lcRecords) << "no record storage installed; key not kept:" << key;
    return s_current;
}
} // namespace

RecordStorage::RecordStorage()
{
    s_current.add(this);
}

RecordStorage::~RecordStorage()
{
    s_current.remove(this);
}

RecordStorage *RecordStorage::instance()
{
    return s_current.current();
}

void RecordStorage::saveSecretRecord(const QString &key, const QString &json,
                                     const QString &jsonWithoutPassword)
{
    RecordStorage *s = current(key);
    if (!s)
        return;
    if (s->secureAvailable()) {
        s->setSecureText(key, json);
        return;
    }
    static bool told = false;
    if (!told) {
        told = true;
        qCInfo(lcRecords) << "no secure storage on this device: passwords are not kept";
    }
    s->setSettingsText(key, jsonWithoutPassword);
}

QString RecordStorage::loadSecretRecord(const QString &key)
{
    RecordStorage *s = current(key);
    if (!s)
        return {};
    return s->secureAvailable() ? s->secureText(key) : s->settingsText(key);
}

void RecordStorage::saveRecord(const QString &key, const QString &json)
{
    if (RecordStorage *s = current(key))
        s->setSettingsText(key, json);
}

QString RecordStorage::loadRecord(const QString &key)
{
    RecordStorage *s = current(key);
    return s ? s->settingsText(key) : QString();
}
