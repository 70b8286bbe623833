/*
 * Counts the members of a group in a state shared by its copies; when the count falls to zero,
 * waiters wake and the stored notify tasks are posted. A task given to async enters before it is
 * queued and leaves after it has run, and its thread is marked with the group meanwhile. A wait on
 * the main thread publishes its group too, and comparing the two marks shows a likely deadlock.
 */
#include "platform/dispatch/Group.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace dispatch {

struct Group::State {
    std::mutex mutex;
    std::condition_variable empty;
    int64_t members = 0;
    std::vector<std::pair<Queue*, Task>> notifies;
};

namespace {
thread_local Group::State* t_runningGroup = nullptr;
std::atomic<Group::State*> g_mainWaitsOn{nullptr};
std::atomic<uint64_t> g_likelyDeadlocks{0};
// Announces the main thread's waits to awaitMainWaiting().
std::mutex g_markMutex;
std::condition_variable g_markChanged;

struct MainWaitMark {
    explicit MainWaitMark(Group::State* s) : active(isMainThread()) {
        if (!active) return;
        {
            // Stored under the mutex so that awaitMainWaiting cannot test the old value and then
            // fall asleep after the notification has passed.
            std::lock_guard lock(g_markMutex);
            g_mainWaitsOn.store(s);
        }
        g_markChanged.notify_all();
    }
    ~MainWaitMark() {
        if (!active) return;
        std::lock_guard lock(g_markMutex);
        g_mainWaitsOn.store(nullptr);
    }
    bool active;
};
}  // namespace

namespace detail {
bool postIsLikelyDeadlock() {
    // The null test matters: outside a group task, with no main-thread wait, both pointers are
    // null and would compare equal.
    if (t_runningGroup && t_runningGroup == g_mainWaitsOn.load()) {
        g_likelyDeadlocks.fetch_add(1);
        return true;
    }
    return false;
}
uint64_t likelyDeadlockCount() { return g_likelyDeadlocks.load(); }
void awaitMainWaiting() {
    std::unique_lock lock(g_markMutex);
    g_markChanged.wait(lock, [] { return g_mainWaitsOn.load() != nullptr; });
}
}  // namespace detail

Group::Group() : state_(std::make_shared<State>()) {}

void Group::enter() {
    std::lock_guard lock(state_->mutex);
    ++state_->members;
}

void Group::leave() {
    std::vector<std::pair<Queue*, Task>> ready;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->members <= 0) return;  // unbalanced leave: ignored rather than going negative
        if (--state_->members > 0) return;
        // Swapping under the lock means each notify task is posted once; posting follows after the
        // unlock, so queue locks are not taken while this one is held.
        ready.swap(state_->notifies);
        state_->empty.notify_all();
    }
    for (auto& [queue, task] : ready) queue->async(std::move(task));
}

void Group::async(Queue& queue, Task task) {
    if (!task) return;
    enter();
    // The copy keeps the state alive until leave has run, even if the caller's Group is gone by
    // then.
    Group self = *this;
    queue.async([self, task = std::move(task)]() mutable {
        State* outer = t_runningGroup;
        t_runningGroup = self.state_.get();
        task();
        // Captures are destroyed before leave, so a waiter that wakes finds them already released.
        task = nullptr;
        t_runningGroup = outer;
        self.leave();
    });
}

void Group::wait() {
    MainWaitMark mark(state_.get());
    std::unique_lock lock(state_->mutex);
    state_->empty.wait(lock, [this] { return state_->members == 0; });
}

bool Group::wait(std::chrono::milliseconds timeout) {
    MainWaitMark mark(state_.get());
    std::unique_lock lock(state_->mutex);
    return state_->empty.wait_for(lock, timeout, [this] { return state_->members == 0; });
}

void Group::notify(Queue& queue, Task task) {
    if (!task) return;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->members > 0) {
            state_->notifies.emplace_back(&queue, std::move(task));
            return;
        }
    }
    queue.async(std::move(task));
}

}  // namespace dispatch
