// Logging and the wall clock of platform/base.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/LogRecorder.h"

namespace {

TEST(LogTest, RecorderSeesFormattedLinesAndNests) {
    platform::testing::LogRecorder outer;
    outer.setEcho(false);
    platform::log(platform::Priority::Debug, "main", "hook %s %d\n", "start", 7);
    {
        platform::testing::LogRecorder inner;
        inner.setEcho(false);
        platform::log(platform::Priority::Error, "zip", "Assert failed: %s", "size");
        ASSERT_EQ(inner.count(), 1u);
        EXPECT_EQ(inner.entries()[0].priority, platform::Priority::Error);
        EXPECT_TRUE(inner.contains("Assert failed: size", "zip"));
        EXPECT_FALSE(inner.contains("Assert failed", "main"));
    }
    platform::log(platform::Priority::Warn, "main", "%s", "after");
    auto entries = outer.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, "hook start 7");  // one trailing newline is dropped
    EXPECT_EQ(entries[0].tag, "main");
    EXPECT_EQ(entries[1].message, "after");
}

TEST(LogTest, ManyThreadsLogWithoutLosingLines) {
    platform::testing::LogRecorder rec;
    rec.setEcho(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) platform::log(platform::Priority::Info, "t", "%d", i);
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(rec.count(), 400u);
}

TEST(LogTest, RecordersMayEndInAnyOrderWhileOtherThreadsLog) {
    // Destroyed out of nesting order: the newest live recorder keeps receiving lines.
    auto outer = std::make_unique<platform::testing::LogRecorder>();
    auto inner = std::make_unique<platform::testing::LogRecorder>();
    outer->setEcho(false);
    inner->setEcho(false);
    outer.reset();
    platform::log(platform::Priority::Info, "t", "to inner");
    EXPECT_TRUE(inner->contains("to inner"));
    EXPECT_EQ(platform::testing::LogRecorder::installed(), inner.get());
    inner.reset();
    EXPECT_EQ(platform::testing::LogRecorder::installed(), nullptr);

    // Recorders come and go on this thread while workers log: a line goes to one live
    // recorder, never to a dead one (the sanitizers would report that).
    constexpr int kThreads = 3, kEach = 3000;
    platform::testing::LogRecorder base;
    base.setEcho(false);
    std::atomic<int> running{kThreads};
    std::vector<std::thread> loggers;
    for (int t = 0; t < kThreads; ++t)
        loggers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) platform::log(platform::Priority::Debug, "t", "line");
            --running;
        });
    size_t counted = 0;  // lines seen by the short-lived recorders just before they end
    while (running > 0) {
        platform::testing::LogRecorder rec;
        rec.setEcho(false);
        std::this_thread::yield();
        counted += rec.count();
    }
    for (auto& th : loggers) th.join();
    EXPECT_LE(counted + base.count(), size_t(kThreads * kEach));
    // The stack is intact: with the short-lived ones gone, lines reach `base` again.
    platform::log(platform::Priority::Info, "t", "last");
    EXPECT_TRUE(base.contains("last"));
}

TEST(ClockTest, PinnedClockRoundsTowardsThePast) {
    platform::testing::setWallClockMillis(-1);  // just before the epoch
    EXPECT_EQ(platform::now(), -1);
    platform::testing::setWallClockMillis(1999);
    EXPECT_EQ(platform::now(), 1);
    platform::testing::advanceWallClock(0.001);
    EXPECT_EQ(platform::now(), 2);
    platform::testing::clearWallClock();
    platform::testing::advanceWallClock(100);  // no effect on the system clock
    EXPECT_FALSE(platform::testing::wallClockPinned());
    EXPECT_NEAR(static_cast<double>(platform::nowMillis()) / 1000.0, static_cast<double>(platform::now()), 1.0);
}

}  // namespace
