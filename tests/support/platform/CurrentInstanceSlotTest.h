// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>

// What every current-instance slot must do, for each test binary to run over the slots of the
// libraries it links: INSTANTIATE_TYPED_TEST_SUITE_P(Name, CurrentInstanceSlot, Slots). A slot
// type names the object made (Concrete), what the slot reads now (current()) and what it reads
// with no object alive (none()).
template<typename Slot> class CurrentInstanceSlot : public ::testing::Test
{
};
TYPED_TEST_SUITE_P(CurrentInstanceSlot);

TYPED_TEST_P(CurrentInstanceSlot, IsTheNewestLiveObjectWhateverOrderTheyDieIn)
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

REGISTER_TYPED_TEST_SUITE_P(CurrentInstanceSlot, IsTheNewestLiveObjectWhateverOrderTheyDieIn);

// The usual slot: Interface::instance(), null with no object alive; the object made is `Impl`.
template<typename Interface, typename Impl = Interface> struct InstanceSlot
{
    using Concrete = Impl;
    static const void *current() { return Interface::instance(); }
    static const void *none() { return nullptr; }
};
