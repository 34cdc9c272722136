// SPDX-License-Identifier: MIT
#include "RegistrationListSongManager.h"

#include "RecentList.h"
#include "RecordStorage.h"
#include "RecordsLog.h"

#include <memory>

CurrentInstance<RegistrationListSongManager> RegistrationListSongManager::instance;

RegistrationListSongManager::RegistrationListSongManager()
{
    instance.add(this);
    RefreshList();
}

RegistrationListSongManager::~RegistrationListSongManager()
{
    instance.remove(this);
}

RegistrationListSongManager &RegistrationListSongManager::GetInstance()
{
    static std::unique_ptr<RegistrationListSongManager> owned;
    if (!instance)
        owned = std::make_unique<RegistrationListSongManager>();
    return *instance;
}

void RegistrationListSongManager::RefreshList()
{
    RecentList::load(KEY_EVENT_SONG_LIST, registrationSongList, lcRecords(),
                     "stored song list unreadable, kept the one in memory:");
}

void RegistrationListSongManager::UpdateProfileList(const RegistrationSong &song)
{
    const QString id = song.id.trimmed();
    RecentList::putFirst(registrationSongList.listOfRegistrationSong, song,
                         [&id](const RegistrationSong &s) { return s.id.trimmed() == id; });
    RecordStorage::saveRecord(KEY_EVENT_SONG_LIST, registrationSongList.ToJSON());
}
