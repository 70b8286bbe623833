#include "platform/dispatch/SerialQueue.h"

#include <pthread.h>

#include <algorithm>
#include <vector>

#include "platform/dispatch/BackgroundTracker.h"
#include "platform/dispatch/ShortLock.h"

namespace dispatch {

struct SerialQueue::Core {
    std::string label;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    SerialQueue* owner = nullptr;  // null once the last handle is gone
    bool stopping = false;
    bool workerAlive = false;
    bool workerWaiting = false;  // the worker sleeps on `wake`; only then does a post signal it
    std::thread worker;

    void run() {
        pthread_setname_np(pthread_self(), label.substr(0, 15).c_str());
        std::unique_lock lock(mutex);
        for (;;) {
            while (tasks.empty() && !stopping && owner) {
                workerWaiting = true;
                wake.wait(lock);
                workerWaiting = false;
            }
            if (tasks.empty()) {
                workerAlive = false;
                return;
            }
            Task task = std::move(tasks.front());
            tasks.pop_front();
            lock.unlock();
            task();
            task = nullptr;  // captures die before the task counts as finished
            lock.lock();
            if (owner) owner->noteRun();
            BackgroundTracker::instance().finished();
        }
    }

    // Caller holds `mutex`.
    void ensureWorker(const std::shared_ptr<Core>& self) {
        if (workerAlive) return;
        if (worker.joinable()) worker.join();  // it has already left run()
        workerAlive = true;
        worker = std::thread([self] { self->run(); });
    }
};

namespace {
std::mutex g_coresMutex;
std::vector<std::shared_ptr<SerialQueue::Core>>& cores() {
    static auto* list = new std::vector<std::shared_ptr<SerialQueue::Core>>();
    return *list;
}

// Joins and forgets the workers of queues whose handles are gone and whose work is done.
void reapLocked() {
    auto& list = cores();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<SerialQueue::Core>& c) {
                                  std::unique_lock lock(c->mutex);
                                  if (c->owner || c->workerAlive) return false;
                                  std::thread t = std::move(c->worker);
                                  lock.unlock();
                                  if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
                                  else if (t.joinable()) t.detach();
                                  return true;
                              }),
               list.end());
}
}  // namespace

SerialQueue::SerialQueue(const std::string& label)
    : Queue(label, Kind::Serial), core_(std::make_shared<Core>()) {
    core_->label = label;
    core_->owner = this;
    std::lock_guard lock(g_coresMutex);
    reapLocked();
    cores().push_back(core_);
}

SerialQueue::~SerialQueue() {
    std::lock_guard lock(core_->mutex);
    core_->owner = nullptr;
    core_->wake.notify_all();
}

void SerialQueue::async(Task task) {
    if (!task) return;
    BackgroundTracker::instance().added();
    bool signal = false;
    {
        ShortLock lock(core_->mutex);
        notePosted();
        core_->tasks.push_back(std::move(task));
        core_->ensureWorker(core_);
        // A worker that is running tasks sees this one without a signal; a sleeping one is woken
        // once, after the lock is let go, so it does not wake only to wait for the lock.
        signal = core_->workerWaiting;
        core_->workerWaiting = false;
    }
    if (signal) core_->wake.notify_one();
}

void SerialQueue::shutdownAll() {
    std::vector<std::shared_ptr<Core>> list;
    {
        std::lock_guard lock(g_coresMutex);
        list = cores();
    }
    for (auto& c : list) {
        std::thread t;
        {
            std::lock_guard lock(c->mutex);
            c->stopping = true;
            c->wake.notify_all();
            t = std::move(c->worker);
        }
        if (t.joinable()) t.join();
        std::lock_guard lock(c->mutex);
        c->stopping = false;
        // A post that raced with the shutdown may have started a fresh worker; leave it.
    }
    std::lock_guard lock(g_coresMutex);
    reapLocked();
}

std::shared_ptr<Queue> Queue::serial(const std::string& label) {
    return std::make_shared<SerialQueue>(label);
}

}  // namespace dispatch
