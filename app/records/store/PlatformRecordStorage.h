// SPDX-License-Identifier: MIT
#pragma once

#include "RecordStorage.h"

#include <QStringList>

// The records' storage on the device: the settings store for the academy record and the lists,
// the secure store for the two records that hold a password. The secure store answers from
// memory, so preload secureKeys() into it at start-up, before the main scene.
class PlatformRecordStorage : public RecordStorage
{
public:
    static QStringList secureKeys();

    QString settingsText(const QString &key) const override;
    void setSettingsText(const QString &key, const QString &value) override;
    bool secureAvailable() const override;
    QString secureText(const QString &key) const override;
    void setSecureText(const QString &key, const QString &value) override;
};
