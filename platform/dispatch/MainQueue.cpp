/*
 * Holds main-thread tasks in a locked list until runSnapshot swaps the whole list out and runs it
 * in post order with the lock released. An atomic copy of the list size lets an idle poll return
 * without locking, and a running flag turns away nested calls. Posts from a group task that the
 * main thread is waiting on are logged but still queued.
 */
#include "platform/dispatch/MainQueue.h"

#include <atomic>

#include "platform/base/Log.h"
#include "platform/dispatch/Group.h"
#include "platform/dispatch/ShortLock.h"

namespace dispatch {

MainQueue& MainQueue::instance() {
    static auto* queue = new MainQueue();
    return *queue;
}

void MainQueue::async(Task task) {
    if (!task) return;
    if (detail::postIsLikelyDeadlock()) {
        platform::log(platform::Priority::Warn, "dispatch",
                      "main-queue post from a group task the main thread is waiting on: likely deadlock");
    }
    ShortLock lock(mutex_);
    notePosted();
    tasks_.push_back(std::move(task));
    queued_.store(tasks_.size(), std::memory_order_release);
}

int MainQueue::runSnapshot() {
    static std::atomic<bool> warned{false};
    if (!isMainThread() && !warned.exchange(true)) {
        platform::log(platform::Priority::Warn, "dispatch", "main queue run off the main thread");
    }
    // An empty queue is seen without the lock: a loop that polls it never holds up a poster.
    if (queued_.load(std::memory_order_acquire) == 0) return 0;
    std::deque<Task> snapshot;
    {
        ShortLock lock(mutex_);
        if (running_) return 0;
        running_ = true;
        // Later posts land in the emptied list: with A and B queued and A posting C, this call
        // returns 2 and C waits.
        snapshot.swap(tasks_);
        queued_.store(0, std::memory_order_relaxed);
    }
    struct Reset {
        // Clears the flag on every exit, also when a task throws; left set, it would make later
        // calls run nothing.
        MainQueue* q;
        ~Reset() {
            ShortLock lock(q->mutex_);
            q->running_ = false;
        }
    } reset{this};
    int count = 0;
    while (!snapshot.empty()) {
        Task task = std::move(snapshot.front());
        snapshot.pop_front();
        task();
        noteRun();
        ++count;
    }
    return count;
}

size_t MainQueue::pending() const {
    std::lock_guard lock(mutex_);
    // Tasks already swapped into a running snapshot are not counted here.
    return tasks_.size();
}

size_t MainQueue::clear() {
    std::deque<Task> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
        queued_.store(0, std::memory_order_relaxed);
    }
    // Destroyed outside the lock: a task's captures may post again from their destructors.
    return dropped.size();
}

}  // namespace dispatch
