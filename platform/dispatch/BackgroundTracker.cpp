/*
 * Keeps one process-wide count of background tasks: added raises it, finished lowers it, and the
 * drop to zero wakes the threads blocked in waitIdle.
 */
#include "platform/dispatch/BackgroundTracker.h"

#include "platform/dispatch/ShortLock.h"

namespace dispatch {

BackgroundTracker& BackgroundTracker::instance() {
    // Never destroyed: worker threads may still report in while the process exits.
    static auto* tracker = new BackgroundTracker();
    return *tracker;
}

void BackgroundTracker::added() {
    ShortLock lock(mutex_);
    ++pending_;
}

void BackgroundTracker::finished() {
    ShortLock lock(mutex_);
    if (--pending_ == 0) idle_.notify_all();
}

bool BackgroundTracker::waitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The count is tested before sleeping, so a zero timeout still returns true when nothing is
    // pending.
    return idle_.wait_for(lock, timeout, [this] { return pending_ == 0; });
}

int64_t BackgroundTracker::pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

}  // namespace dispatch
