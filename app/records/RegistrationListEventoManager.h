// SPDX-License-Identifier: MIT
#pragma once

#include "CurrentInstance.h"
#include "RegistrationEventList.h"

// The stored list of event places, most recent first, one manager per run. Constructing a
// manager makes it the current instance (so a test starts from a fresh one); GetInstance()
// makes one on first use.
class RegistrationListEventoManager
{
public:
    inline static const QString KEY_EVENT_PLACE_LIST = QStringLiteral("KEY_EVENT_PLACE_LIST");

    RegistrationListEventoManager();
    ~RegistrationListEventoManager();
    RegistrationListEventoManager(const RegistrationListEventoManager &) = delete;
    RegistrationListEventoManager &operator=(const RegistrationListEventoManager &) = delete;

    static CurrentInstance<RegistrationListEventoManager> instance;
    static RegistrationListEventoManager &GetInstance();

    RegistrationEventList registrationEventList;

    // Reloads from storage; nothing stored, blank or unreadable text keeps the list in memory.
    void RefreshList();
    void ClearList(); // memory only
    // Moves the first entry with the same trimmed name and address (or adds the place) to the
    // front, then stores the whole list.
    void UpdateProfileList(const RegistrationEventPlace &registrationEventPlace);
};
