// SPDX-License-Identifier: MIT
#pragma once

#include "Musica.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Where songs are searched for, and which song files the player may open. The server names the
// file to play; it is only opened when it is a song this device found and uploaded, or an
// existing MP3 file inside one of the searched folders, so a reply cannot make the app open
// any other file.
class SongFolders
{
public:
    // Settings key of the folders searched on a desktop, separated by the platform's list
    // separator (":" on Linux).
    static inline const QString kSettingKey = QStringLiteral("songFolders");

    // A phone's storage roots, in search order. They overlap, as phones mount them.
    static QStringList storageRoots();
    // What the event creation panel searches with its toggle on: the storage roots on a phone;
    // elsewhere the setting, by default the user's Music folder.
    static QStringList searchFolders();

    // Remembers the songs sent with an accepted song list, for the rest of the run.
    static void rememberUploaded(const QList<Musica> &songs);
    static void forgetUploadedForTests();

    // Whether the player may open `path`: an existing regular file named *.mp3 (in any case)
    // that was uploaded from here or lies, links resolved, inside one of `folders`.
    static bool isPlayable(const QString &path, const QStringList &folders = searchFolders());

private:
    static QSet<QString> &uploaded();
};
