#include "platform/dispatch/GlobalPool.h"

#include <pthread.h>

#include <algorithm>

#include "platform/dispatch/BackgroundTracker.h"

namespace dispatch {

class GlobalPool::PriorityQueue final : public Queue {
public:
    PriorityQueue(GlobalPool* pool, int level, const char* label)
        : Queue(label, Kind::Global), pool_(pool), level_(level) {}
    void async(Task task) override {
        if (!task) return;
        notePosted();
        pool_->post(this, level_, std::move(task));
    }
    void ran() { noteRun(); }

private:
    GlobalPool* pool_;
    int level_;
};

GlobalPool& GlobalPool::instance() {
    // Never destroyed: workers are joined by shutdown(), not by static destruction.
    static auto* pool = new GlobalPool();
    return *pool;
}

GlobalPool::GlobalPool()
    : size_(std::max<size_t>(4, std::thread::hardware_concurrency())) {
    queues_.push_back(new PriorityQueue(this, 0, "global.high"));
    queues_.push_back(new PriorityQueue(this, 1, "global.default"));
    queues_.push_back(new PriorityQueue(this, 2, "global.low"));
    queues_.push_back(new PriorityQueue(this, 3, "global.background"));
}

Queue& GlobalPool::queue(Priority priority) { return *queues_[static_cast<int>(priority)]; }

size_t GlobalPool::workerCount() const { return size_; }

void GlobalPool::post(PriorityQueue* queue, int level, Task task) {
    BackgroundTracker::instance().added();
    std::lock_guard lock(mutex_);
    levels_[level].push_back({queue, std::move(task)});
    if (workers_.empty()) {
        for (size_t i = 0; i < size_; ++i) workers_.emplace_back([this] { run(); });
    }
    wake_.notify_one();
}

void GlobalPool::run() {
    pthread_setname_np(pthread_self(), "global");
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] {
            return stopping_ || std::any_of(std::begin(levels_), std::end(levels_),
                                            [](const auto& l) { return !l.empty(); });
        });
        auto level = std::find_if(std::begin(levels_), std::end(levels_),
                                  [](const auto& l) { return !l.empty(); });
        if (level == std::end(levels_)) return;  // stopping and nothing left
        Item item = std::move(level->front());
        level->pop_front();
        lock.unlock();
        item.task();
        item.task = nullptr;
        item.queue->ran();
        BackgroundTracker::instance().finished();
        lock.lock();
    }
}

void GlobalPool::shutdown() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        workers.swap(workers_);
    }
    for (auto& t : workers) {
        if (t.get_id() == std::this_thread::get_id()) t.detach();
        else t.join();
    }
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

}  // namespace dispatch
