// SPDX-License-Identifier: MIT
#include "RegistrationListSongManager.h"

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
    const QString stored = RecordStorage::loadRecord(KEY_EVENT_SONG_LIST);
    if (stored.trimmed().isEmpty())
        return;
    QString error;
    if (auto list = RegistrationSongList::FromJSON(stored, &error))
        registrationSongList = std::move(*list);
    else
        qCWarning(lcRecords) << "stored song list unreadable, kept the one in memory:" << error;
}

void RegistrationListSongManager::UpdateProfileList(const RegistrationSong &song)
{
    auto &list = registrationSongList.listOfRegistrationSong;
    const QString id = song.id.trimmed();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id.trimmed() == id) {
            list.removeAt(i);
            break;
        }
    }
    list.prepend(song);
    RecordStorage::saveRecord(KEY_EVENT_SONG_LIST, registrationSongList.ToJSON());
}
