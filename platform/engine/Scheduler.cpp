/*
 * Runs the per-frame targets and then the timers, while callbacks may add, remove or pause
 * registrations in the middle of a pass. While m_passDepth is above zero, entries in the main
 * lists are only marked dead and new ones wait in the pending lists, so the loops' indexes and
 * entry pointers stay valid. Once the depth is back at zero, mergePending() deletes the dead
 * entries and files the new ones. The scheduler owns all entries through raw pointers.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/MainThreadCheck.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Updatable.h"

namespace engine {

namespace {
// Slack for rounding when elapsed is compared with the interval: three frames of 0.1f add up to
// about 0.3000000045, just short of 0.3f at about 0.3000000119, and must still fire.
constexpr double kTimeEpsilon = 1e-6;

// Removes the live entries `matches` selects: erased at once when no pass walks the list
// (`mayErase`), otherwise only marked dead, for the running pass to skip and sweep later.
template <class Entry, class Match>
void dropEntries(std::vector<Entry*>& list, bool mayErase, Match matches) {
    for (auto it = list.begin(); it != list.end();) {
        if (!(*it)->dead && matches(**it)) {
            if (mayErase) {
                delete *it;
                it = list.erase(it);
                continue;
            }
            (*it)->dead = true;
        }
        ++it;
    }
}
}  // namespace

// A registered per-frame target. Owners are matched by any of the target's addresses (the
// Updatable base, the Node base, the whole object), since callers name them by `this`.
struct Scheduler::UpdateEntry {
    Updatable* target = nullptr;
    const void* nodeKey = nullptr;
    const void* objectKey = nullptr;
    // Null when the target is not RefCounted; no reference is then held during its call.
    RefCounted* retainable = nullptr;
    int priority = 0;
    // Breaks ties between equal priorities in order of registration.
    uint64_t sequence = 0;
    bool paused = false;
    bool dead = false;

    bool owns(const void* owner) const {
        return owner == static_cast<const void*>(target) || owner == nodeKey || owner == objectKey;
    }
};

// A timer, matched by owner and key together. Its elapsed time carries over from frame to frame.
struct Scheduler::TimerEntry {
    TimerFn fn;
    const void* owner = nullptr;
    std::string key;
    double interval = 0.0;
    double elapsed = 0.0;
    bool once = false;
    bool paused = false;
    bool dead = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (auto* e : m_updates) delete e;
    for (auto* e : m_pendingUpdates) delete e;
    for (auto* e : m_timers) delete e;
    for (auto* e : m_pendingTimers) delete e;
}

// --- Per-frame updates ------------------------------------------------------------------------

void Scheduler::scheduleUpdate(Updatable* target, int priority, bool paused) {
    ENGINE_ASSERT_MAIN_THREAD();
    // A target unscheduled earlier in the running pass has only a dead entry, which does not count
    // here, so it can register again at once.
    if (!target || isScheduledForUpdate(target)) return;
    auto* entry = new UpdateEntry;
    entry->target = target;
    const Node* node = dynamic_cast<const Node*>(target);
    entry->nodeKey = node;
    // A dynamic_cast to a void pointer gives the address of the whole object, which can differ
    // from its Updatable and Node bases under multiple inheritance.
    entry->objectKey = dynamic_cast<const void*>(target);
    entry->retainable = dynamic_cast<RefCounted*>(target);
    entry->priority = priority;
    entry->sequence = m_nextSequence++;
    entry->paused = paused;
    // Merged at once outside a pass; during one it waits for the pass to end.
    m_pendingUpdates.push_back(entry);
    mergePending();
}

void Scheduler::unscheduleUpdate(Updatable* target) {
    if (!target) return;
    auto isTarget = [&](const UpdateEntry& e) { return e.target == target; };
    dropEntries(m_updates, m_passDepth == 0, isTarget);
    // No pass walks the pending list, so its entries can be erased even while one runs.
    dropEntries(m_pendingUpdates, true, isTarget);
}

bool Scheduler::isScheduledForUpdate(const Updatable* target) const {
    auto live = [&](const UpdateEntry* e) { return !e->dead && e->target == target; };
    return std::any_of(m_updates.begin(), m_updates.end(), live) ||
           std::any_of(m_pendingUpdates.begin(), m_pendingUpdates.end(), live);
}

// --- Timers -----------------------------------------------------------------------------------

void Scheduler::schedule(TimerFn fn, const void* owner, float interval, const std::string& key, bool paused) {
    ENGINE_ASSERT_MAIN_THREAD();
    // The old timer goes together with its elapsed time, so scheduling a key again restarts its
    // wait from zero.
    unschedule(key, owner);
    auto* entry = new TimerEntry;
    entry->fn = std::move(fn);
    entry->owner = owner;
    entry->key = key;
    // A negative interval becomes 0.
    entry->interval = std::max(0.0, static_cast<double>(interval));
    entry->paused = paused;
    if (m_passDepth > 0) {
        m_pendingTimers.push_back(entry);
    } else {
        m_timers.push_back(entry);
    }
}

void Scheduler::scheduleOnce(TimerFn fn, const void* owner, float delay, const std::string& key, bool paused) {
    schedule(std::move(fn), owner, delay, key, paused);
    // schedule() has just appended the entry to the list chosen by the same depth test, so it is
    // the last one there.
    TimerEntry* entry = m_passDepth > 0 ? m_pendingTimers.back() : m_timers.back();
    entry->once = true;
}

void Scheduler::unschedule(const std::string& key, const void* owner) {
    auto isTimer = [&](const TimerEntry& e) { return e.owner == owner && e.key == key; };
    dropEntries(m_timers, m_passDepth == 0, isTimer);
    dropEntries(m_pendingTimers, true, isTimer);
}

bool Scheduler::isScheduled(const std::string& key, const void* owner) const {
    auto live = [&](const TimerEntry* e) { return !e->dead && e->owner == owner && e->key == key; };
    return std::any_of(m_timers.begin(), m_timers.end(), live) ||
           std::any_of(m_pendingTimers.begin(), m_pendingTimers.end(), live);
}

void Scheduler::unscheduleAllForTarget(const void* owner) {
    const bool mayErase = m_passDepth == 0;
    auto ownsUpdate = [&](const UpdateEntry& e) { return e.owns(owner); };
    auto ownsTimer = [&](const TimerEntry& e) { return e.owner == owner; };
    dropEntries(m_updates, mayErase, ownsUpdate);
    dropEntries(m_pendingUpdates, true, ownsUpdate);
    dropEntries(m_timers, mayErase, ownsTimer);
    dropEntries(m_pendingTimers, true, ownsTimer);
}

void Scheduler::unscheduleAll() {
    // A running pass may still hold these pointers, so they are only marked; outside a pass
    // mergePending() deletes them below.
    for (auto* e : m_updates) e->dead = true;
    for (auto* e : m_timers) e->dead = true;
    for (auto* e : m_pendingUpdates) delete e;
    for (auto* e : m_pendingTimers) delete e;
    m_pendingUpdates.clear();
    m_pendingTimers.clear();
    if (m_passDepth == 0) mergePending();
}

// --- Pausing ----------------------------------------------------------------------------------

void Scheduler::setTargetPaused(const void* owner, bool paused) {
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (auto* e : *list) if (e->owns(owner)) e->paused = paused;
    for (auto* list : {&m_timers, &m_pendingTimers})
        for (auto* e : *list) if (e->owner == owner) e->paused = paused;
}

void Scheduler::pauseTarget(const void* owner) { setTargetPaused(owner, true); }

void Scheduler::resumeTarget(const void* owner) { setTargetPaused(owner, false); }

bool Scheduler::isTargetPaused(const void* owner) const {
    // The first live entry found answers for the owner, updates before timers. An owner with no
    // entries counts as not paused.
    for (auto* list : {&m_updates, &m_pendingUpdates})
        for (auto* e : *list) if (!e->dead && e->owns(owner)) return e->paused;
    for (auto* list : {&m_timers, &m_pendingTimers})
        for (auto* e : *list) if (!e->dead && e->owner == owner) return e->paused;
    return false;
}

// --- The pass ---------------------------------------------------------------------------------

void Scheduler::update(float dt) {
    ENGINE_ASSERT_MAIN_THREAD();
    runUpdates(dt);
    runTimers(dt);
}

void Scheduler::runUpdates(float dt) {
    ++m_passDepth;
    // New registrations wait in m_pendingUpdates, so the list does not change shape here.
    for (size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry* e = m_updates[i];
        if (e->dead || e->paused) continue;
        // Holds the target until update() returns. The entry itself survives the target
        // unscheduling itself, because that only marks it dead during a pass.
        RefPtr<RefCounted> keep(e->retainable);
        e->target->update(dt);
    }
    --m_passDepth;
    // In the outermost pass this merges before runTimers() starts, so a timer scheduled by an
    // update callback already counts this frame's dt.
    mergePending();
}

void Scheduler::runTimers(float dt) {
    ++m_passDepth;
    for (size_t i = 0; i < m_timers.size(); ++i) {
        TimerEntry* e = m_timers[i];
        if (e->dead || e->paused) continue;
        e->elapsed += dt;
        if (e->once) {
            if (e->elapsed >= e->interval - kTimeEpsilon) {
                // Marked before the call, so isScheduled() no longer counts this timer inside its
                // callback, and the callback can schedule the same key anew.
                e->dead = true;
                e->fn(static_cast<float>(e->elapsed));
            }
            continue;
        }
        // Kept out of the loop below, where an interval of 0 would fire up to the cap and then
        // reach fmod with a zero divisor, which gives NaN.
        if (e->interval <= 0.0) {
            e->fn(dt);
            continue;
        }
        int fires = 0;
        // The flags are read again before each fire, since the callback may unschedule or pause
        // its own timer. With interval 0.25 and 0.6 elapsed it fires twice and carries 0.1 over.
        while (!e->dead && !e->paused && e->elapsed >= e->interval - kTimeEpsilon) {
            // With interval 0.1 and 1.55 elapsed, ten fires leave 0.55, and fmod reduces that to
            // 0.05.
            if (fires == kMaxCatchUpFires) {
                // Drop the fires beyond the cap, keeping the timer's phase.
                e->elapsed = std::fmod(e->elapsed, e->interval);
                break;
            }
            e->elapsed -= e->interval;
            ++fires;
            e->fn(static_cast<float>(e->interval));
        }
    }
    --m_passDepth;
    mergePending();
}

void Scheduler::mergePending() {
    // After a nested update() an outer loop is still walking the lists, so the work is left to the
    // outermost pass.
    if (m_passDepth > 0) return;
    std::erase_if(m_updates, [](UpdateEntry* e) {
        if (!e->dead) return false;
        delete e;
        return true;
    });
    std::erase_if(m_timers, [](TimerEntry* e) {
        if (!e->dead) return false;
        delete e;
        return true;
    });
    for (auto* e : m_pendingUpdates) {
        // Keeps m_updates sorted without a full sort: with priorities 0, 0, 5 in the list, a new
        // entry of priority 0 has the highest sequence and goes in third place.
        auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), e, [](const UpdateEntry* a, const UpdateEntry* b) {
            return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
        });
        m_updates.insert(pos, e);
    }
    m_pendingUpdates.clear();
    m_timers.insert(m_timers.end(), m_pendingTimers.begin(), m_pendingTimers.end());
    m_pendingTimers.clear();
}

}  // namespace engine
