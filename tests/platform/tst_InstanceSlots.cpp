// SPDX-License-Identifier: MIT
#include "CurrentInstance.h"
#include "CurrentInstanceSlotTest.h"
#include "FakeDeviceServices.h"
#include "FakeReachability.h"
#include "FrameLoop.h"
#include "MemorySecureStore.h"
#include "MemorySettingsStore.h"
#include "SceneManager.h"
#include "SyntheticCameraService.h"

#include <gtest/gtest.h>

namespace {

using Slots = ::testing::Types<
    InstanceSlot<SettingsStore, MemorySettingsStore>, InstanceSlot<SecureStore, MemorySecureStore>,
    InstanceSlot<Reachability, FakeReachability>, InstanceSlot<DeviceServices, FakeDeviceServices>,
    InstanceSlot<FrameLoop, ManualFrameLoop>, InstanceSlot<SceneManager>,
    InstanceSlot<CameraService, SyntheticCameraService>>;

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Platform, CurrentInstanceSlot, Slots);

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
