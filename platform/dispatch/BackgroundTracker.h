// Counts the tasks queued or running on every background queue (serial and global), so tests
// can wait for "all background work done" without sleeping.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace dispatch {

class BackgroundTracker {
public:
    static BackgroundTracker& instance();

    void added();     // before the task is queued
    void finished();  // after the task has run and its counters are updated
    bool waitIdle(std::chrono::milliseconds timeout);
    int64_t pending() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    int64_t pending_ = 0;
};

}  // namespace dispatch
