// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the records keep their JSON between runs. The records library is shared with the server
// and so cannot link the device's settings and keychain; the app installs an implementation that
// forwards to them (PlatformRecordStorage), tests install an in-memory one. Constructing an
// implementation makes it the current one; destroying it hands the slot back to the one before.
class RecordStorage
{
public:
    RecordStorage();
    virtual ~RecordStorage();
    RecordStorage(const RecordStorage &) = delete;
    RecordStorage &operator=(const RecordStorage &) = delete;

    static RecordStorage *instance();

    // Ordinary settings: "" when nothing is stored.
    virtual QString settingsText(const QString &key) const = 0;
    virtual void setSettingsText(const QString &key, const QString &value) = 0;

    // Encrypted, app-private storage for the records that hold a password.
    virtual bool secureAvailable() const = 0;
    virtual QString secureText(const QString &key) const = 0;
    virtual void setSecureText(const QString &key, const QString &value) = 0;

    // The two password-holding records: to the secure store when there is one; otherwise the
    // caller's password-free form goes to the settings, so the login is remembered without it.
    static void saveSecretRecord(const QString &key, const QString &json,
                                 const QString &jsonWithoutPassword);
    static QString loadSecretRecord(const QString &key);
    static void saveRecord(const QString &key, const QString &json);
    static QString loadRecord(const QString &key);
};
