// SPDX-License-Identifier: MIT
#include "SongFolders.h"

#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QStringList SongFolders::storageRoots()
{
    return {u"/sdcard"_s,
            u"/mnt/sdcard"_s,
            u"/sdcard2"_s,
            u"/mnt/sdcard/ext_sd"_s,
            u"/mnt/external1"_s,
            u"/storage"_s,
            u"/storage/sdcard0"_s,
            u"/storage/sdcard1"_s,
            u"/storage/emulated/0"_s,
            u"/storage/emulated/legacyode"_s};
}

QStringList SongFolders::searchFolders()
{
#if defined(Q_OS_ANDROID)
    return storageRoots();
#else
    QString setting;
    if (const SettingsStore *settings = SettingsStore::instance())
        setting = settings->getString(kSettingKey);
    QStringList folders;
    for (const QString &f : setting.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!f.trimmed().isEmpty())
            folders.append(f.trimmed());
    }
    if (folders.isEmpty())
        folders = QStandardPaths::standardLocations(QStandardPaths::MusicLocation);
    return folders;
#endif
}

QSet<QString> &SongFolders::uploaded()
{
    static QSet<QString> paths;
    return paths;
}

void SongFolders::rememberUploaded(const QList<Musica> &songs)
{
    for (const Musica &m : songs) {
        const QString canonical = QFileInfo(m.path).canonicalFilePath();
        if (!canonical.isEmpty())
            uploaded().insert(canonical);
    }
}

void SongFolders::forgetUploadedForTests()
{
    uploaded().clear();
}

bool SongFolders::isPlayable(const QString &path, const QStringList &folders)
{
    const QFileInfo file(path);
    if (!file.isAbsolute() || !file.isFile() || !file.isReadable())
        return false;
    if (file.suffix().toLower() != u"mp3"_s)
        return false;
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || QFileInfo(canonical).suffix().toLower() != u"mp3"_s)
        return false;
    if (uploaded().contains(canonical))
        return true;
    for (const QString &folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        if (root.isEmpty())
            continue;
        if (canonical.startsWith(root.endsWith(u'/') ? root : root + u'/'))
            return true;
    }
    return false;
}
