// SPDX-License-Identifier: MIT
// The current-instance slots outside the platform (whose own are in tests/platform): each names
// the newest live object, falls back to the one before when that dies, and never dangles when the
// older one dies first.
#include "AppConfig.h"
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

#include <memory>

namespace {

// How a slot is read, and what it reads when no object is alive.
template<typename T, typename Made = T> struct Member
{
    using Concrete = Made;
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
struct Storage : Member<RecordStorage, MemoryRecordStorage>
{
    static const void *current() { return RecordStorage::instance(); }
};
// Never null: with no live configuration the built-in defaults are current.
struct Config : Member<AppConfig>
{
    static const void *none() { return &AppConfig::current(); }
    static const void *current() { return &AppConfig::current(); }
};

template<typename T> class CurrentInstanceSlot : public ::testing::Test
{
};

using Slots = ::testing::Types<Dorvel, Panels, Loading, Api, Session, Generic, Places, Songs,
                               Storage, Config>;
TYPED_TEST_SUITE(CurrentInstanceSlot, Slots);

} // namespace

TYPED_TEST(CurrentInstanceSlot, IsTheNewestLiveObjectWhateverOrderTheyDieIn)
{
    using Concrete = typename TypeParam::Concrete;
    const void *none = TypeParam::none();
    EXPECT_EQ(TypeParam::current(), none);

    auto a = std::make_unique<Concrete>();
    auto b = std::make_unique<Concrete>();
    EXPECT_EQ(TypeParam::current(), b.get());
    b.reset();
    EXPECT_EQ(TypeParam::current(), a.get());

    b = std::make_unique<Concrete>();
    a.reset(); // the older one dies first
    EXPECT_EQ(TypeParam::current(), b.get());
    b.reset();
    EXPECT_EQ(TypeParam::current(), none);
}
