// SPDX-License-Identifier: MIT
#include "Behaviour.h"
#include "FrameLoop.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

class Recorder : public Behaviour
{
public:
    using Behaviour::Behaviour;
    void start() override { log.emplace_back("start"); }
    void update(double) override
    {
        log.emplace_back("update");
        ++updates;
        if (onUpdate)
            onUpdate();
    }
    void fixedUpdate(double dt) override
    {
        ++fixedTicks;
        lastFixedDt = dt;
    }

    std::vector<std::string> log;
    int updates = 0;
    int fixedTicks = 0;
    double lastFixedDt = 0;
    std::function<void()> onUpdate;
};

struct FixedCase
{
    double scale;
    double seconds;
    int ticks;
};

class FixedTicks : public ::testing::TestWithParam<FixedCase>
{
};

} // namespace

TEST_P(FixedTicks, FollowScaledTime)
{
    const auto c = GetParam();
    ManualFrameLoop loop;
    Recorder r;
    loop.setTimeScale(c.scale);
    loop.advance(c.seconds);
    EXPECT_EQ(r.fixedTicks, c.ticks);
    EXPECT_NEAR(loop.time(), c.scale * c.seconds, 1e-9);
    if (c.ticks > 0) {
        EXPECT_DOUBLE_EQ(r.lastFixedDt, 0.02);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameLoop, FixedTicks,
                         ::testing::Values(FixedCase {1.0, 1.0, 50}, FixedCase {0.5, 1.0, 25},
                                           FixedCase {2.0, 1.0, 100}, FixedCase {1.0, 0.019, 0},
                                           FixedCase {0.0, 5.0, 0}));

TEST(FrameLoop, FrozenTimeOwesNoTicksWhenResumed)
{
    ManualFrameLoop loop;
    Recorder r;
    loop.setTimeScale(0);
    loop.advance(3.0);
    EXPECT_EQ(r.fixedTicks, 0);
    EXPECT_GT(r.updates, 0); // frames go on while frozen, only scaled time stops
    EXPECT_EQ(loop.deltaTime(), 0.0);
    loop.setTimeScale(1);
    loop.advance(0.1);
    EXPECT_EQ(r.fixedTicks, 5);
}

TEST(FrameLoop, InvokeAfterCountsScaledTime)
{
    ManualFrameLoop loop;
    QObject context;
    int calls = 0;
    loop.invokeAfter(2.0, &context, [&] { ++calls; });
    loop.advance(1.9);
    EXPECT_EQ(calls, 0);
    loop.setTimeScale(0);
    loop.advance(10.0);
    EXPECT_EQ(calls, 0);
    loop.setTimeScale(1);
    loop.advance(0.1 + 1.0 / 60);
    EXPECT_EQ(calls, 1);
    loop.advance(5.0);
    EXPECT_EQ(calls, 1);
}

TEST(FrameLoop, CallsWhoseContextDiedAreDropped)
{
    ManualFrameLoop loop;
    auto context = std::make_unique<QObject>();
    int calls = 0;
    loop.invokeAfter(0.5, context.get(), [&] { ++calls; });
    loop.invokeNextFrame(context.get(), [&] { ++calls; });
    context.reset();
    loop.advance(1.0);
    EXPECT_EQ(calls, 0);
}

TEST(FrameLoop, NextFrameCallFromAnotherThreadRunsOnTheLoopThread)
{
    ManualFrameLoop loop;
    QThread *ranOn = nullptr;
    std::thread worker(
        [&] { loop.invokeNextFrame(nullptr, [&] { ranOn = QThread::currentThread(); }); });
    worker.join();
    EXPECT_EQ(ranOn, nullptr);
    loop.advanceFrames(1);
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}

TEST(FrameLoop, StartRunsOnceBeforeTheFirstUpdateAlsoForLateBehaviours)
{
    ManualFrameLoop loop;
    Recorder first;
    std::unique_ptr<Recorder> late;
    first.onUpdate = [&] {
        if (!late)
            late = std::make_unique<Recorder>();
    };
    loop.advanceFrames(3);
    EXPECT_EQ(first.log.front(), "start");
    EXPECT_EQ(std::count(first.log.begin(), first.log.end(), "start"), 1);
    ASSERT_TRUE(late);
    // Built during frame 1's update: started at frame 2, then updated in frames 2 and 3.
    EXPECT_EQ(late->log, (std::vector<std::string> {"start", "update", "update"}));
}

TEST(FrameLoop, DisabledBehaviourIsNotTicked)
{
    ManualFrameLoop loop;
    Recorder r;
    r.setEnabled(false);
    loop.advance(1.0);
    EXPECT_EQ(r.updates, 0);
    EXPECT_EQ(r.fixedTicks, 0);
}

TEST(FrameLoop, BehaviourDestroyedMidRunIsForgotten)
{
    ManualFrameLoop loop;
    Recorder killer; // updated first, so the victim dies between the snapshot and its turn
    auto victim = std::make_unique<Recorder>();
    killer.onUpdate = [&] { victim.reset(); };
    loop.advance(0.5); // must not touch the destroyed behaviour
    EXPECT_FALSE(victim);
}

namespace {

// A tick that stops the clock (a dialog opening) must not be followed by the ticks a long frame
// still owes; they run once the clock is back.
TEST(FrameLoop, TicksStopWithinTheFrameThatFreezesTheClock)
{
    ManualFrameLoop loop;
    int ticksWhileFrozen = 0;
    struct Freezer : Behaviour
    {
        using Behaviour::Behaviour;
        void fixedUpdate(double) override
        {
            if (++ticks == 2)
                FrameLoop::instance()->setTimeScale(0.0);
            else if (FrameLoop::instance()->timeScale() == 0.0)
                ++*frozen;
        }
        int ticks = 0;
        int *frozen = nullptr;
    } freezer;
    freezer.frozen = &ticksWhileFrozen;
    loop.advance(0.1, 0.1); // owes five ticks at 50 Hz
    EXPECT_EQ(freezer.ticks, 2);
    EXPECT_EQ(ticksWhileFrozen, 0);
    loop.setTimeScale(1.0);
    loop.advance(0.0);
    EXPECT_EQ(freezer.ticks, 5);
}

} // namespace
