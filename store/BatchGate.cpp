/*
 * Lets threads either hold passes or own batches, with one mutex and one condition variable behind
 * both. Passes wait for other threads' batches and open waits for other threads' passes, each
 * through waitUntil; release and close wake the waiters. What the calling thread itself holds is
 * kept in a thread-local list and subtracted, so a thread does not wait for its own passes.
 */
#include "store/BatchGate.h"

#include <vector>

namespace tovra {

namespace {

std::mutex& observerMutex() {
    static std::mutex m;
    return m;
}

std::function<void()>& observer() {
    static std::function<void()> f;
    return f;
}

}  // namespace

void BatchGate::notifyWaiting() {
    std::function<void()> f;
    {
        std::lock_guard<std::mutex> lock(observerMutex());
        // Copied under the lock and called outside it, so an observer may itself call
        // setWaitObserver without deadlocking.
        f = observer();
    }
    if (f) f();
}

void BatchGate::setWaitObserver(std::function<void()> f) {
    std::lock_guard<std::mutex> lock(observerMutex());
    observer() = std::move(f);
}

namespace {

// The passes the calling thread holds, innermost last (passes nest with the calls).
struct Held {
    const BatchGate* gate;
    const std::string* type;  // null for every type
};
thread_local std::vector<Held> t_held;

int heldByCaller(const BatchGate* gate, const std::string* type) {
    int n = 0;
    for (const Held& h : t_held) {
        // Names are compared by content, and passes for every type count only when type is null.
        // Holding "a", every type and "a" again gives 2 for "a" and 1 for null.
        if (h.gate == gate && (type ? h.type && *h.type == *type : !h.type)) ++n;
    }
    return n;
}

}  // namespace

bool BatchGate::blockedForCaller(const std::string& type) const {
    if (owners_.empty()) return false;
    const auto it = owners_.find(type);
    return it != owners_.end() && it->second.thread != std::this_thread::get_id();
}

bool BatchGate::anyBlockedForCaller() const {
    for (const auto& [type, owner] : owners_) {
        if (owner.thread != std::this_thread::get_id()) return true;
    }
    return false;
}

int BatchGate::othersPasses(const std::string* type) const {
    int total = allPasses_;
    if (type) {
        const auto it = passes_.find(*type);
        total = it == passes_.end() ? 0 : it->second;
    }
    // With 3 passes counted and 1 of them the caller's, 2 remain and open has to wait.
    return total - heldByCaller(this, type);
}

template <class Ready>
void BatchGate::waitUntil(std::unique_lock<std::mutex>& lock, Ready ready) {
    while (!ready()) {
        lock.unlock();
        notifyWaiting();
        lock.lock();
        // The state may have changed while the lock was released for the observer. This thread was
        // not yet counted in waiters_, so that change may have sent no wake-up; waiting without
        // this second test could then last forever.
        if (ready()) break;
        ++waiters_;
        changed_.wait(lock);
        --waiters_;
    }
}

BatchGate::Pass::Pass(BatchGate& gate, const std::string& type) : gate_(gate), count_(nullptr) {
    {
        std::unique_lock<std::mutex> lock(gate_.mutex_);
        gate_.waitUntil(lock, [&] { return !gate_.blockedForCaller(type); });
        // The entry stays (and keeps its address through rehashes), so the release decrements
        // it without looking the type up again.
        count_ = &gate_.passes_[type];
        ++*count_;
    }
    // Needs no lock, since only this thread reads its list.
    t_held.push_back({&gate_, &type});
}

BatchGate::Pass::Pass(BatchGate& gate) : gate_(gate), count_(&gate.allPasses_) {
    {
        std::unique_lock<std::mutex> lock(gate_.mutex_);
        gate_.waitUntil(lock, [&] { return !gate_.anyBlockedForCaller(); });
        ++*count_;
    }
    t_held.push_back({&gate_, nullptr});
}

BatchGate::Pass::~Pass() { gate_.release(count_); }

void BatchGate::release(int* count) {
    // Removes the innermost entry, so passes must end on the thread that took them and in reverse
    // order.
    t_held.pop_back();
    std::lock_guard<std::mutex> lock(mutex_);
    --*count;
    // Waiters share one condition variable but wait for different types, so all are woken; a
    // single wake-up could go to one that still cannot proceed.
    if (waiters_ > 0) changed_.notify_all();
}

void BatchGate::open(const std::string& type) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Test and registration happen under the same lock, so no other thread can take a pass in
    // between.
    waitUntil(lock, [&] { return !blockedForCaller(type) && othersPasses(&type) == 0 && othersPasses(nullptr) == 0; });
    Owner& owner = owners_[type];
    owner.thread = std::this_thread::get_id();
    ++owner.depth;
}

void BatchGate::close(const std::string& type) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = owners_.find(type);
    if (it == owners_.end() || it->second.thread != std::this_thread::get_id()) return;
    // After two opens the first close leaves depth 1 and the batch stays; the second erases the
    // entry and lets other threads in. A close by a thread that does not own the batch is ignored
    // above.
    if (--it->second.depth == 0) owners_.erase(it);
    if (waiters_ > 0) changed_.notify_all();
}

bool BatchGate::ownedByCaller(const std::string& type) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = owners_.find(type);
    return it != owners_.end() && it->second.thread == std::this_thread::get_id();
}

}  // namespace tovra
