// Task queues: real threads behind a small queue interface.
//  - Queue::serial(label): FIFO, one task at a time, on the queue's own worker thread. Tasks may
//    block for a long time. The worker starts on the first post and ends once the last handle
//    is gone and the queue is empty (or at testing::shutdown()).
//  - main(): tasks run on the main thread when the frame loop reaches its task phase, in global
//    post order across all posting threads. A post is never run inline, not even when it comes
//    from the main thread.
//  - global(priority): one pool of max(4, hardware threads) workers; higher priorities are
//    taken first, FIFO within a priority.
// Posting works from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dispatch {

using Task = std::function<void()>;

enum class Priority { High, Default, Low, Background };

class Queue {
public:
    enum class Kind { Main, Serial, Global };

    virtual ~Queue() = default;
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    // Queues `task`; an empty task is ignored.
    virtual void async(Task task) = 0;

    const std::string& label() const { return label_; }
    Kind kind() const { return kind_; }
    uint64_t postedCount() const { return posted_.load(); }
    uint64_t runCount() const { return run_.load(); }

    // A new serial queue with its own worker thread.
    static std::shared_ptr<Queue> serial(const std::string& label);

protected:
    Queue(std::string label, Kind kind) : label_(std::move(label)), kind_(kind) {}
    void notePosted() { posted_.fetch_add(1); }
    void noteRun() { run_.fetch_add(1); }

private:
    std::string label_;
    Kind kind_;
    std::atomic<uint64_t> posted_{0};
    std::atomic<uint64_t> run_{0};
};

// The main-thread queue ("main").
Queue& main();
// The global concurrent queue of a priority ("global.high", "global.default", ...).
Queue& global(Priority priority = Priority::Default);

// True on the thread bound as the main thread. Until bindMainThread() is called, that is the
// thread that initialised this library (the process's main thread for a linked program).
bool isMainThread();
// Binds the calling thread as the main thread; the host and the test main call it at start.
void bindMainThread();

}  // namespace dispatch
