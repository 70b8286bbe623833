#include "platform/dispatch/GlobalPool.h"

#include <pthread.h>

#include <algorithm>

#include "platform/dispatch/BackgroundTracker.h"
#include "platform/dispatch/BlockingWork.h"

namespace dispatch {

namespace {
// True on a pool worker while it runs a task (a task may call shutdown() itself).
thread_local bool t_inPoolTask = false;
}  // namespace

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

void GlobalPool::beginBlocking() {
    std::lock_guard lock(mutex_);
    ++blocking_;
    // Keep size_ workers free for queued tasks besides the ones lent out.
    while (!workers_.empty() && workers_.size() < size_ + static_cast<size_t>(blocking_))
        workers_.emplace_back([this] { run(); });
    wake_.notify_all();
}

void GlobalPool::endBlocking() {
    std::lock_guard lock(mutex_);
    --blocking_;
}

ScopedBlockingWork::ScopedBlockingWork() : counted_(t_inPoolTask) {
    if (counted_) GlobalPool::instance().beginBlocking();
}

ScopedBlockingWork::~ScopedBlockingWork() {
    if (counted_) GlobalPool::instance().endBlocking();
}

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
    auto anyWaiting = [this] {
        return std::any_of(std::begin(levels_), std::end(levels_), [](const auto& l) { return !l.empty(); });
    };
    for (;;) {
        // While stopping, a worker stays until no task is queued and none is running: a running
        // task may still post to the pool, and that post must be finished by this shutdown.
        wake_.wait(lock, [&] { return anyWaiting() || (stopping_ && busy_ <= exempt_); });
        auto level = std::find_if(std::begin(levels_), std::end(levels_),
                                  [](const auto& l) { return !l.empty(); });
        if (level == std::end(levels_)) {
            wake_.notify_all();  // the other workers see the same and leave too
            return;
        }
        Item item = std::move(level->front());
        level->pop_front();
        ++busy_;
        lock.unlock();
        t_inPoolTask = true;
        item.task();
        t_inPoolTask = false;
        item.task = nullptr;
        item.queue->ran();
        BackgroundTracker::instance().finished();
        lock.lock();
        --busy_;
        if (stopping_ && busy_ <= exempt_) wake_.notify_all();
    }
}

void GlobalPool::shutdown() {
    // Workers started by a post during the join (from a pool task or another thread) are
    // joined by the next round, so no worker is left behind and nothing queued is stranded.
    for (;;) {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            if (workers_.empty()) {
                stopping_ = false;
                exempt_ = 0;
                return;
            }
            stopping_ = true;
            exempt_ = t_inPoolTask ? 1 : 0;  // the calling task's own worker is not waited for
            wake_.notify_all();
            workers.swap(workers_);
        }
        for (auto& t : workers) {
            if (t.get_id() == std::this_thread::get_id()) t.detach();
            else t.join();
        }
    }
}

}  // namespace dispatch
