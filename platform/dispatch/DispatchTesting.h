// Test hooks of the task queues. Tests (and the frame loop) drive the main queue by hand and
// wait for background work without sleeping.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/dispatch/Queue.h"

namespace dispatch::testing {

// Runs the main-queue tasks queued when the call began (a snapshot); tasks they post wait for
// the next call. Returns the number run. Call it on the main thread.
int runMainQueueOnce();
// Repeats runMainQueueOnce until the queue is empty or maxRounds snapshots have run; returns
// the number of tasks run.
int drainMain(int maxRounds = 1000);
// Number of main-queue tasks waiting.
size_t mainPending();
// Drops the waiting main-queue tasks without running them; returns how many there were.
size_t discardMain();

// Waits until no serial or global queue has a queued or running task; false at the time limit.
bool waitBackgroundIdle(std::chrono::milliseconds timeout = std::chrono::seconds(30));
// Waits for the background queues and drains the main queue until both stay quiet; false at
// the time limit. The usual call after triggering server work.
bool settle(std::chrono::milliseconds timeout = std::chrono::seconds(30));
// Queued plus running tasks over all background queues.
int64_t backgroundPending();

struct Counters {
    uint64_t posted = 0;
    uint64_t run = 0;
};
Counters counters(const Queue& queue);

// Main-queue posts seen from a group task while the main thread waited on that group.
uint64_t likelyDeadlocks();
// Blocks the calling background thread until the main thread is waiting on a group, so a test
// can post at that moment and not before.
void awaitMainThreadWaitingOnGroup();

// Finishes the queued background tasks and joins every worker thread, then drops the waiting
// main-queue tasks. Queues start again on their next post.
void shutdown();

}  // namespace dispatch::testing
