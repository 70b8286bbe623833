// The global concurrent queue: one pool of max(4, hardware threads) workers shared by the four
// priorities. A waiting task of a higher priority is always taken before a lower one.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/dispatch/Queue.h"

namespace dispatch {

class GlobalPool {
public:
    static GlobalPool& instance();

    Queue& queue(Priority priority);
    // Finishes the queued tasks and joins the workers; the next post starts them again.
    void shutdown();
    size_t workerCount() const;

    // A running pool task lends its worker out while it waits (see ScopedBlockingWork).
    void beginBlocking();
    void endBlocking();

private:
    class PriorityQueue;
    struct Item {
        PriorityQueue* queue;
        Task task;
    };

    GlobalPool();
    void post(PriorityQueue* queue, int level, Task task);
    void run();

    std::vector<PriorityQueue*> queues_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> levels_[4];
    std::vector<std::thread> workers_;
    bool stopping_ = false;
    int busy_ = 0;    // tasks running on workers
    int exempt_ = 0;  // 1 while shutdown() runs inside a pool task
    int blocking_ = 0;  // running tasks inside a ScopedBlockingWork
    size_t size_;
};

}  // namespace dispatch
