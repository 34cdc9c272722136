// SPDX-License-Identifier: MIT
#include "CurrentInstance.h"
#include "FakeDeviceServices.h"
#include "FakeReachability.h"
#include "FrameLoop.h"
#include "MemorySecureStore.h"
#include "MemorySettingsStore.h"
#include "SceneManager.h"
#include "SyntheticCameraService.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

template<typename Interface, typename Impl> struct Slot
{
    using Base = Interface;
    using Concrete = Impl;
};

template<typename T> class InstanceSlot : public ::testing::Test
{
};

using Slots
    = ::testing::Types<Slot<SettingsStore, MemorySettingsStore>,
                       Slot<SecureStore, MemorySecureStore>, Slot<Reachability, FakeReachability>,
                       Slot<DeviceServices, FakeDeviceServices>, Slot<FrameLoop, ManualFrameLoop>,
                       Slot<SceneManager, SceneManager>,
                       Slot<CameraService, SyntheticCameraService>>;
TYPED_TEST_SUITE(InstanceSlot, Slots);

} // namespace

TYPED_TEST(InstanceSlot, IsTheNewestLiveObjectWhateverOrderTheyDieIn)
{
    using Base = typename TypeParam::Base;
    using Concrete = typename TypeParam::Concrete;
    EXPECT_EQ(Base::instance(), nullptr);

    auto a = std::make_unique<Concrete>();
    auto b = std::make_unique<Concrete>();
    EXPECT_EQ(Base::instance(), b.get());
    b.reset();
    EXPECT_EQ(Base::instance(), a.get());

    b = std::make_unique<Concrete>();
    a.reset(); // the older one dies first
    EXPECT_EQ(Base::instance(), b.get());
    b.reset();
    EXPECT_EQ(Base::instance(), nullptr);
}

// The slot itself, as the classes with a public static slot use it.
TEST(CurrentInstance, RemoveSaysWhenTheCurrentOneLeavesAndTheSlotReadsLikeAPointer)
{
    struct Thing
    {
        int id;
    };
    CurrentInstance<Thing> slot;
    Thing a {1}, b {2}, c {3};
    EXPECT_FALSE(slot);
    slot.add(&a);
    slot.add(&b);
    slot.add(&c);
    EXPECT_EQ(slot->id, 3);

    EXPECT_FALSE(slot.remove(&b)); // out of order: the current one stays
    EXPECT_TRUE(slot == &c);
    EXPECT_TRUE(slot.remove(&c));
    EXPECT_EQ(slot.current(), &a);
    EXPECT_FALSE(slot.remove(&c)); // already gone: nothing changes
    EXPECT_TRUE(slot.remove(&a));
    EXPECT_EQ(slot.current(), nullptr);
}
