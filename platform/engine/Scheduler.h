// The frame scheduler: per-frame updates and interval/one-shot timers.
//
// Per-frame updates run in ascending priority; equal priorities run in order of registration.
// Registering a target twice is a no-op. A target unscheduled during the pass is not called
// later in that pass; one scheduled during the pass first runs in the next pass.
//
// Timers use capped catch-up: each frame elapsed += dt, then while elapsed >= interval - 1 µs
// the callback fires and the interval is subtracted, at most 10 times per frame (the rest is
// dropped). Interval 0 fires once per frame. A one-shot timer fires once, at the first frame
// with elapsed >= delay - 1 µs, and is then removed. Timers are keyed by (owner, key);
// scheduling an existing key replaces it.
//
// Paused targets (nodes off stage) keep their registrations but are skipped. Node targets are
// retained for the duration of each call, so a node removed in its own callback stays alive
// until the callback returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Updatable;
class RefCounted;

class Scheduler {
public:
    using TimerFn = std::function<void(float)>;

    static constexpr int kMaxCatchUpFires = 10;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Updatable* target, int priority, bool paused);
    void unscheduleUpdate(Updatable* target);
    bool isScheduledForUpdate(const Updatable* target) const;

    // `owner` identifies the timer's owner for pausing and unscheduling (a node, usually).
    // The callback gets the timer's interval (or the frame's dt for interval 0; the elapsed
    // time for a one-shot).
    void schedule(TimerFn fn, const void* owner, float interval, const std::string& key, bool paused);
    void scheduleOnce(TimerFn fn, const void* owner, float delay, const std::string& key, bool paused);
    void unschedule(const std::string& key, const void* owner);
    bool isScheduled(const std::string& key, const void* owner) const;
    // Timers and the per-frame update of `owner`.
    void unscheduleAllForTarget(const void* owner);
    void unscheduleAll();

    void pauseTarget(const void* owner);
    void resumeTarget(const void* owner);
    bool isTargetPaused(const void* owner) const;

    // Frame step 4 (after the action runner): updates by priority, then timers.
    void update(float dt);

private:
    struct UpdateEntry;
    struct TimerEntry;

    void setTargetPaused(const void* owner, bool paused);
    void runUpdates(float dt);
    void runTimers(float dt);
    void mergePending();

    std::vector<UpdateEntry*> m_updates;   // sorted by (priority, sequence)
    std::vector<UpdateEntry*> m_pendingUpdates;
    std::vector<TimerEntry*> m_timers;     // in order of scheduling
    std::vector<TimerEntry*> m_pendingTimers;
    uint64_t m_nextSequence = 0;
    int m_passDepth = 0;
};

}  // namespace engine
