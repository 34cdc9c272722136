// SPDX-License-Identifier: MIT
// The current-instance slots outside the platform (whose own are in tests/platform): each names
// the newest live object, falls back to the one before when that dies, and never dangles when the
// older one dies first.
#include "AppConfig.h"
#include "CurrentInstanceSlotTest.h"
#include "DorvelController.h"
#include "GenericAPI.h"
#include "PanelLoadingController.h"
#include "PanelsController.h"
#include "RegistrationListEventoManager.h"
#include "RegistrationListSongManager.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "records/MemoryRecordStorage.h"

#include <gtest/gtest.h>

namespace {

// How a slot is read, and what it reads when no object is alive.
template<typename T> struct Member
{
    using Concrete = T;
    static const void *none() { return nullptr; }
};

struct Dorvel : Member<DorvelController>
{
    static const void *current() { return DorvelController::instance; }
};
struct Panels : Member<PanelsController>
{
    static const void *current() { return PanelsController::GetPanelsController(); }
};
struct Loading : Member<PanelLoadingController>
{
    static const void *current() { return PanelLoadingController::Instance; }
};
struct Api : Member<TarnServicesAPI>
{
    static const void *current() { return TarnServicesAPI::GetAPI(); }
};
struct Session : Member<TarnServicesMobileAPI>
{
    static const void *current() { return TarnServicesMobileAPI::Instance; }
};
struct Generic : Member<GenericAPI>
{
    static const void *current() { return GenericAPI::Instance; }
};
struct Places : Member<RegistrationListEventoManager>
{
    static const void *current() { return RegistrationListEventoManager::instance; }
};
struct Songs : Member<RegistrationListSongManager>
{
    static const void *current() { return RegistrationListSongManager::instance; }
};
using Storage = InstanceSlot<RecordStorage, MemoryRecordStorage>;
// Never null: with no live configuration the built-in defaults are current.
struct Config : Member<AppConfig>
{
    static const void *none() { return &AppConfig::current(); }
    static const void *current() { return &AppConfig::current(); }
};

using Slots = ::testing::Types<Dorvel, Panels, Loading, Api, Session, Generic, Places, Songs,
                               Storage, Config>;

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Core, CurrentInstanceSlot, Slots);
