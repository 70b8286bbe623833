// Waits bounded by time. A test that waits for something another thread delivers (a loopback
// server's answer, a background task, a child process) steps its own loop until the condition
// holds or a deadline on the wall clock has passed, never for a number of rounds: on a loaded
// machine (a sanitizer build with every core busy) a thousand rounds can end before the other
// thread has run at all. The limit is generous, so only a wait that would never end reaches it,
// and a wait whose condition holds early ends at once.
#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

inline constexpr std::chrono::seconds kWaitLimit{30};

// Calls `step` until `done` holds or `limit` has passed; whether `done` holds at the end.
// `done` is asked before the first step, so a condition that already holds costs no step.
template <class Done, class Step>
bool waitUntil(Done&& done, Step&& step, std::chrono::milliseconds limit = kWaitLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        step();
    }
    return true;
}

// Calls `frame` (one frame of play, after the background work it waits for) until `done` holds
// or `limit` has passed on the wall clock; whether `done` holds. With `frames` > 0 it plays at
// most that many frames instead: a bound in play time, for what a screen must do within so
// many frames or for a stretch of play with no condition. Each of those frames waits (with a
// time limit of its own) for the work it depends on, so the count means the same on any
// machine, and a slow machine never cuts the stretch short.
template <class Done, class Frame>
bool framesUntil(Done&& done, Frame&& frame, int frames = 0, std::chrono::milliseconds limit = kWaitLimit) {
    if (frames <= 0) return waitUntil(done, frame, limit);
    for (int i = 0; i < frames && !done(); ++i) frame();
    return done();
}

// For a step that found nothing to run: the thread that is awaited (one the task queues do
// not track, such as the server's) gets the processor for a moment, rather than a loop that
// spins against it.
inline void yieldToOtherThreads() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

}  // namespace testsupport
