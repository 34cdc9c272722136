// SPDX-License-Identifier: MIT
#include "SettingsStore.h"

#include "CurrentInstance.h"

namespace {
CurrentInstance<SettingsStore> s_current;
}

SettingsStore::SettingsStore()
{
    s_current.add(this);
}

SettingsStore::~SettingsStore()
{
    s_current.remove(this);
}

SettingsStore *SettingsStore::instance()
{
    return s_current.current();
}
