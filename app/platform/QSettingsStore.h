// SPDX-License-Identifier: MIT
#pragma once

#include "SettingsStore.h"

#include <QSettings>

// SettingsStore over an INI file. Every write is synced at once so that a value survives the app
// being killed right after it was saved; the data is small and written rarely.
class QSettingsStore : public SettingsStore
{
public:
    // settings.ini in the app's config location.
    QSettingsStore();
    explicit QSettingsStore(const QString &iniFilePath);
    ~QSettingsStore() override;

    static QString defaultFilePath();

    int getInt(const QString &key, int defaultValue = 0) const override;
    void setInt(const QString &key, int value) override;
    QString getString(const QString &key, const QString &defaultValue = {}) const override;
    void setString(const QString &key, const QString &value) override;
    bool contains(const QString &key) const override;
    void remove(const QString &key) override;

    QString filePath() const { return m_settings.fileName(); }

private:
    void syncAndReport();

    QSettings m_settings;
};
