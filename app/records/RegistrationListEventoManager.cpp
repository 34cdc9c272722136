// SPDX-License-Identifier: MIT
#include "RegistrationListEventoManager.h"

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
    const QString stored = RecordStorage::loadRecord(KEY_EVENT_PLACE_LIST);
    if (stored.trimmed().isEmpty())
        return;
    QString error;
    if (auto list = RegistrationEventList::FromJSON(stored, &error))
        registrationEventList = std::move(*list);
    else
        qCWarning(lcRecords) << "stored event place list unreadable, kept the one in memory:"
                             << error;
}

void RegistrationListEventoManager::ClearList()
{
    registrationEventList.listOfRegistrationEvent.clear();
}

void RegistrationListEventoManager::UpdateProfileList(const RegistrationEventPlace &place)
{
    auto &list = registrationEventList.listOfRegistrationEvent;
    const QString name = place.name.trimmed();
    const QString address = place.address.trimmed();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).name.trimmed() == name && list.at(i).address.trimmed() == address) {
            list.removeAt(i);
            break;
        }
    }
    list.prepend(place);
    RecordStorage::saveRecord(KEY_EVENT_PLACE_LIST, registrationEventList.ToJSON());
}
