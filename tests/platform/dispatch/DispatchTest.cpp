// Task queues on real threads: ordering, priorities, groups, run-once and the test hooks.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/base/LogRecorder.h"
#include "platform/dispatch/Dispatch.h"

using namespace std::chrono_literals;

namespace {

class DispatchTest : public ::testing::Test {
protected:
    void TearDown() override { ASSERT_TRUE(dispatch::testing::settle(10s)); }
};

TEST_F(DispatchTest, SerialQueueRunsInPostOrderOneAtATimeOnItsOwnThread) {
    auto q = dispatch::Queue::serial("Request Queue");
    EXPECT_EQ(q->label(), "Request Queue");
    EXPECT_EQ(q->kind(), dispatch::Queue::Kind::Serial);

    // No lock around `order`: a serial queue runs one task at a time, so ThreadSanitizer
    // would report any overlap.
    std::vector<int> order;
    std::set<std::thread::id> threads;
    std::atomic<int> concurrent{0}, maxConcurrent{0};
    for (int i = 0; i < 500; ++i) {
        q->async([&, i] {
            int now = ++concurrent;
            maxConcurrent = std::max(maxConcurrent.load(), now);
            order.push_back(i);
            threads.insert(std::this_thread::get_id());
            EXPECT_FALSE(dispatch::isMainThread());
            --concurrent;
        });
    }
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
    ASSERT_EQ(order.size(), 500u);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(order[i], i);
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(maxConcurrent.load(), 1);
    auto c = dispatch::testing::counters(*q);
    EXPECT_EQ(c.posted, 500u);
    EXPECT_EQ(c.run, 500u);
}

TEST_F(DispatchTest, SerialQueueKeepsEachPostersOrderAcrossThreads) {
    auto q = dispatch::Queue::serial("multi");
    constexpr int kThreads = 6, kEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) q->async([&, t, i] { seen[t].push_back(i); });
        });
    }
    for (auto& p : posters) p.join();
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST_F(DispatchTest, DroppingTheLastHandleInsideATaskStillFinishesQueuedWork) {
    auto q = dispatch::Queue::serial("short-lived");
    std::atomic<int> ran{0};
    std::shared_ptr<dispatch::Queue> holder = q;
    q->async([&] { holder.reset(); ++ran; });
    q->async([&] { ++ran; });
    q.reset();
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
    EXPECT_EQ(ran.load(), 2);
}

TEST_F(DispatchTest, MainQueueRunsInGlobalPostOrderFromManyThreads) {
    // Posting under one lock makes the post order observable as a sequence number.
    std::mutex postLock;
    int nextSeq = 0;
    std::vector<int> ran;
    constexpr int kThreads = 8, kEach = 250;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                std::lock_guard lock(postLock);
                int seq = nextSeq++;
                dispatch::main().async([&ran, seq] {
                    EXPECT_TRUE(dispatch::isMainThread());
                    ran.push_back(seq);
                });
            }
        });
    }
    for (auto& p : posters) p.join();
    EXPECT_TRUE(ran.empty()) << "main-queue tasks run only when the queue is driven";
    EXPECT_EQ(dispatch::testing::runMainQueueOnce(), kThreads * kEach);
    ASSERT_EQ(ran.size(), size_t(kThreads * kEach));
    for (size_t i = 0; i < ran.size(); ++i) EXPECT_EQ(ran[i], int(i));
}

TEST_F(DispatchTest, MainQueueNeverRunsInlineAndTakesOneSnapshotPerRun) {
    std::vector<std::string> log;
    dispatch::main().async([&] {
        log.push_back("a");
        dispatch::main().async([&] { log.push_back("c"); });
        // A nested run must not overtake the rest of the snapshot.
        EXPECT_EQ(dispatch::testing::runMainQueueOnce(), 0);
    });
    dispatch::main().async([&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatch::testing::mainPending(), 2u);

    EXPECT_EQ(dispatch::testing::runMainQueueOnce(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dispatch::testing::runMainQueueOnce(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dispatch::testing::runMainQueueOnce(), 0);
}

TEST_F(DispatchTest, DrainMainStopsAtTheRoundLimitOfASelfReposter) {
    std::function<void()> again;
    int runs = 0;
    again = [&] { ++runs; dispatch::main().async(again); };
    dispatch::main().async(again);
    EXPECT_EQ(dispatch::testing::drainMain(5), 5);
    EXPECT_EQ(runs, 5);
    dispatch::main().async([] {});  // keep one waiting so TearDown's settle drains a finite chain
    again = [&] { ++runs; };
    dispatch::testing::drainMain();
    EXPECT_EQ(dispatch::testing::mainPending(), 0u);
}

TEST_F(DispatchTest, GlobalQueueTakesHigherPrioritiesFirst) {
    const int workers = int(std::max(4u, std::thread::hardware_concurrency()));
    // Hold every worker, queue mixed priorities, then free one worker so it alone drains them.
    std::latch started(workers);
    std::latch releaseOne(1), releaseRest(1);
    for (int i = 0; i < workers; ++i) {
        dispatch::global().async([&, i] {
            started.count_down();
            (i == 0 ? releaseOne : releaseRest).wait();
        });
    }
    started.wait();

    std::vector<std::string> order;  // written by one worker only
    std::latch drained(8);
    using P = dispatch::Priority;
    const std::pair<P, const char*> posts[] = {
        {P::Background, "bg1"}, {P::Low, "low1"}, {P::Default, "def1"}, {P::High, "high1"},
        {P::Background, "bg2"}, {P::High, "high2"}, {P::Low, "low2"}, {P::Default, "def2"},
    };
    for (auto [p, name] : posts) {
        dispatch::global(p).async([&, name = std::string(name)] {
            order.push_back(name);
            drained.count_down();
        });
    }
    releaseOne.count_down();
    drained.wait();
    releaseRest.count_down();
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
    EXPECT_EQ(order, (std::vector<std::string>{"high1", "high2", "def1", "def2", "low1", "low2",
                                               "bg1", "bg2"}));
}

TEST_F(DispatchTest, GlobalQueueKeepsRunningWhileATaskBlocks) {
    std::latch unblocked(1);
    std::atomic<bool> blockerDone{false};
    dispatch::global().async([&] {
        unblocked.wait();  // holds its worker until another global task frees it
        blockerDone = true;
    });
    dispatch::global(dispatch::Priority::Background).async([&] { unblocked.count_down(); });
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
    EXPECT_TRUE(blockerDone.load());
}

TEST_F(DispatchTest, GroupWaitSeesEveryMemberAndNotifyRunsAfterThem) {
    dispatch::Group group;
    std::atomic<int> done{0};
    auto serial = dispatch::Queue::serial("group-serial");
    for (int i = 0; i < 200; ++i) {
        group.async(i % 2 ? dispatch::global(dispatch::Priority::Low) : *serial, [&] { ++done; });
    }
    int seenByNotify = -1;
    group.notify(dispatch::main(), [&] { seenByNotify = done.load(); });
    group.wait();
    EXPECT_EQ(done.load(), 200);
    // The notification went to the main queue, so it waits for the task phase.
    EXPECT_EQ(seenByNotify, -1);
    ASSERT_TRUE(dispatch::testing::settle(10s));
    EXPECT_EQ(seenByNotify, 200);

    // A group that is already empty notifies at once (still through the queue).
    bool emptyNotified = false;
    dispatch::Group().notify(dispatch::main(), [&] { emptyNotified = true; });
    EXPECT_FALSE(emptyNotified);
    dispatch::testing::runMainQueueOnce();
    EXPECT_TRUE(emptyNotified);
}

TEST_F(DispatchTest, GroupTimedWaitReportsUnfinishedMembers) {
    dispatch::Group group;
    std::latch release(1);
    group.async(dispatch::global(), [&] { release.wait(); });
    EXPECT_FALSE(group.wait(20ms));
    release.count_down();
    EXPECT_TRUE(group.wait(10s));

    // enter/leave membership, and an unbalanced leave does not underflow.
    group.enter();
    EXPECT_FALSE(group.wait(1ms));
    group.leave();
    group.leave();
    EXPECT_TRUE(group.wait(1ms));
    group.enter();
    EXPECT_FALSE(group.wait(1ms));
    group.leave();
}

TEST_F(DispatchTest, MainQueuePostFromAGroupTheMainThreadWaitsOnIsReported) {
    platform::testing::LogRecorder recorder;
    recorder.setEcho(false);
    const auto before = dispatch::testing::likelyDeadlocks();
    dispatch::Group group;
    bool ran = false;
    group.async(dispatch::global(), [&] {
        dispatch::testing::awaitMainThreadWaitingOnGroup();  // post only once the main thread waits
        dispatch::main().async([&] { ran = true; });
    });
    group.wait();
    EXPECT_EQ(dispatch::testing::likelyDeadlocks(), before + 1);
    EXPECT_TRUE(recorder.contains("likely deadlock", "dispatch"));
    dispatch::testing::runMainQueueOnce();
    EXPECT_TRUE(ran);

    // The same post with nobody waiting is normal.
    recorder.clear();
    dispatch::global().async([&] { dispatch::main().async([] {}); });
    ASSERT_TRUE(dispatch::testing::settle(10s));
    EXPECT_EQ(dispatch::testing::likelyDeadlocks(), before + 1);
    EXPECT_EQ(recorder.count(), 0u);
}

TEST_F(DispatchTest, OnceRunsExactlyOnceAndCallersSeeItsResult) {
    dispatch::OnceFlag flag;
    std::atomic<int> calls{0};
    int value = 0;  // written inside once, read by every caller after it returns
    constexpr int kThreads = 16;
    std::latch go(kThreads);
    std::vector<int> seen(kThreads, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            go.arrive_and_wait();
            dispatch::once(flag, [&] { ++calls; value = 42; });
            seen[t] = value;
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(calls.load(), 1);
    for (int v : seen) EXPECT_EQ(v, 42);
}

TEST_F(DispatchTest, SettleFollowsChainsBetweenBackgroundAndMain) {
    auto q = dispatch::Queue::serial("chain");
    std::vector<std::string> steps;  // each step runs after the previous one has finished
    q->async([&] {
        steps.push_back("serial");
        dispatch::main().async([&] {
            steps.push_back("main");
            dispatch::global().async([&] {
                steps.push_back("global");
                dispatch::main().async([&] { steps.push_back("done"); });
            });
        });
    });
    ASSERT_TRUE(dispatch::testing::settle(10s));
    EXPECT_EQ(steps, (std::vector<std::string>{"serial", "main", "global", "done"}));
    EXPECT_EQ(dispatch::testing::backgroundPending(), 0);
}

TEST_F(DispatchTest, WaitBackgroundIdleTimesOutWhileATaskRuns) {
    std::latch release(1);
    dispatch::global().async([&] { release.wait(); });
    EXPECT_FALSE(dispatch::testing::waitBackgroundIdle(20ms));
    release.count_down();
    EXPECT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
}

TEST_F(DispatchTest, QueuesStartAgainAfterShutdown) {
    auto q = dispatch::Queue::serial("restart");
    std::atomic<int> ran{0};
    q->async([&] { ++ran; });
    dispatch::global().async([&] { ++ran; });
    dispatch::main().async([&] { ++ran; });
    dispatch::testing::shutdown();  // finishes background work, drops the waiting main task
    EXPECT_EQ(ran.load(), 2);
    EXPECT_EQ(dispatch::testing::mainPending(), 0u);
    q->async([&] { ++ran; });
    dispatch::global().async([&] { ++ran; });
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
    EXPECT_EQ(ran.load(), 4);
}

TEST_F(DispatchTest, ShutdownFinishesWorkThatPoolTasksPostWhileItRuns) {
    // A chain of global tasks, each posting the next: shutdown begins while the chain is in
    // flight, so later links are posted during the join. All of them must run, and the pool
    // must still take new work afterwards.
    constexpr int kLinks = 5000;
    std::atomic<int> links{0};
    std::latch go(1);
    std::function<void()> link = [&] {
        if (++links < kLinks) dispatch::global().async(link);
    };
    dispatch::global().async([&] {
        go.wait();
        link();
    });
    go.count_down();
    dispatch::testing::shutdown();
    EXPECT_EQ(links.load(), kLinks);
    EXPECT_EQ(dispatch::testing::backgroundPending(), 0);

    std::atomic<bool> ranAfter{false};
    dispatch::global().async([&] { ranAfter = true; });
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
    EXPECT_TRUE(ranAfter.load());
}

TEST_F(DispatchTest, SerialQueuesDoNotWaitForEachOther) {
    // Each serial queue has its own worker: one blocked in a long task holds up no other.
    auto slow = dispatch::Queue::serial("Request Queue");
    auto other = dispatch::Queue::serial("other");
    std::latch release(1);
    std::atomic<bool> otherRan{false};
    slow->async([&] { release.wait(); });
    other->async([&] {
        otherRan = true;
        release.count_down();  // only reached if `other` runs while `slow` is blocked
    });
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle(10s));
    EXPECT_TRUE(otherRan.load());
}

TEST_F(DispatchTest, MainThreadIsTheBoundThread) {
    EXPECT_TRUE(dispatch::isMainThread());
    bool other = true;
    std::thread([&] { other = dispatch::isMainThread(); }).join();
    EXPECT_FALSE(other);
}

}  // namespace
