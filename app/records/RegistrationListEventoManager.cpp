// SPDX-License-Identifier: MIT
#include "RegistrationListEventoManager.h"

#include "RecentList.h"
#include "RecordStorage.h"
#include "RecordsLog.h"

#include <memory>

CurrentInstance<RegistrationListEventoManager> RegistrationListEventoManager::instance;

RegistrationListEventoManager::RegistrationListEventoManager()
{
    instance.add(this);
    RefreshList();
}

RegistrationListEventoManager::~RegistrationListEventoManager()
{
    instance.remove(this);
}

RegistrationListEventoManager &RegistrationListEventoManager::GetInstance()
{
    static std::unique_ptr<RegistrationListEventoManager> owned;
    if (!instance)
        owned = std::make_unique<RegistrationListEventoManager>();
    return *instance;
}

void RegistrationListEventoManager::RefreshList()
{
    RecentList::load(KEY_EVENT_PLACE_LIST, registrationEventList, lcRecords(),
                     "stored event place list unreadable, kept the one in memory:");
}

void RegistrationListEventoManager::ClearList()
{
    registrationEventList.listOfRegistrationEvent.clear();
}

void RegistrationListEventoManager::UpdateProfileList(const RegistrationEventPlace &place)
{
    const QString name = place.name.trimmed();
    const QString address = place.address.trimmed();
    RecentList::putFirst(registrationEventList.listOfRegistrationEvent, place,
                         [&](const RegistrationEventPlace &p) {
                             return p.name.trimmed() == name && p.address.trimmed() == address;
                         });
    RecordStorage::saveRecord(KEY_EVENT_PLACE_LIST, registrationEventList.ToJSON());
}
