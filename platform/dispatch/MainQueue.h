// The main-thread queue. Tasks wait until the frame loop (or a test) runs a snapshot of them.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/dispatch/Queue.h"

namespace dispatch {

class MainQueue final : public Queue {
public:
    static MainQueue& instance();

    void async(Task task) override;
    // Runs the tasks queued when the call began. A nested call (from inside a task) runs
    // nothing, so the snapshot's order is never overtaken.
    int runSnapshot();
    size_t pending() const;
    // Drops the waiting tasks; returns how many.
    size_t clear();

private:
    MainQueue() : Queue("main", Kind::Main) {}

    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
    std::atomic<size_t> queued_{0};  // tasks_.size(), written under mutex_, read without it
    bool running_ = false;
};

}  // namespace dispatch
