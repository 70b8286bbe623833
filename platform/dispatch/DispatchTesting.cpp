/*
 * Gives tests hand control of the queues by forwarding to the main queue, the background tracker,
 * the global pool and the serial queues. The logic of its own lies in drainMain, which repeats
 * snapshots, in settle, which alternates waiting for background work with draining the main queue,
 * and in shutdown, which fixes the order of stopping.
 */
#include "platform/dispatch/DispatchTesting.h"

#include "platform/dispatch/BackgroundTracker.h"
#include "platform/dispatch/GlobalPool.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/dispatch/SerialQueue.h"

namespace dispatch {
namespace detail {
uint64_t likelyDeadlockCount();
void awaitMainWaiting();
}

namespace testing {

int runMainQueueOnce() { return MainQueue::instance().runSnapshot(); }

int drainMain(int maxRounds) {
    int total = 0;
    for (int round = 0; round < maxRounds; ++round) {
        if (MainQueue::instance().pending() == 0) break;
        // Called from inside a main-queue task, each round runs 0 tasks, so the loop goes on until
        // maxRounds.
        total += runMainQueueOnce();
    }
    return total;
}

size_t mainPending() { return MainQueue::instance().pending(); }

size_t discardMain() { return MainQueue::instance().clear(); }

bool waitBackgroundIdle(std::chrono::milliseconds timeout) {
    return BackgroundTracker::instance().waitIdle(timeout);
}

int64_t backgroundPending() { return BackgroundTracker::instance().pending(); }

bool settle(std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() < 0) left = std::chrono::milliseconds(0);
        if (!waitBackgroundIdle(left)) return false;
        int ran = drainMain();
        // A drained task may have queued new background work, so a round that ran 3 tasks cannot
        // succeed; the loop waits again if time is left.
        if (ran == 0 && mainPending() == 0 && backgroundPending() == 0) return true;
        if (Clock::now() >= deadline) return false;
    }
}

Counters counters(const Queue& queue) { return {queue.postedCount(), queue.runCount()}; }

uint64_t likelyDeadlocks() { return detail::likelyDeadlockCount(); }

void awaitMainThreadWaitingOnGroup() { detail::awaitMainWaiting(); }

void shutdown() {
    // Serial queues first: their tasks may still post to the global queue. Then once more,
    // for what the global tasks posted to serial queues while the pool finished.
    SerialQueue::shutdownAll();
    GlobalPool::instance().shutdown();
    SerialQueue::shutdownAll();
    MainQueue::instance().clear();
}

}  // namespace testing
}  // namespace dispatch
