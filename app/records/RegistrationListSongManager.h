// SPDX-License-Identifier: MIT
#pragma once

#include "CurrentInstance.h"
#include "RegistrationSongList.h"

// The stored song list, most recent first; works like RegistrationListEventoManager.
class RegistrationListSongManager
{
public:
    // The constant's name and its key differ; the key is what is stored on devices.
    inline static const QString KEY_EVENT_SONG_LIST = QStringLiteral("KEY_SONG_PLACE_LIST");

    RegistrationListSongManager();
    ~RegistrationListSongManager();
    RegistrationListSongManager(const RegistrationListSongManager &) = delete;
    RegistrationListSongManager &operator=(const RegistrationListSongManager &) = delete;

    static CurrentInstance<RegistrationListSongManager> instance;
    static RegistrationListSongManager &GetInstance();

    RegistrationSongList registrationSongList;

    void RefreshList();
    // Moves the first entry with the same trimmed id (or adds the song) to the front, then
    // stores the whole list.
    void UpdateProfileList(const RegistrationSong &registrationSong);
};
