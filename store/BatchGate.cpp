#include "store/BatchGate.h"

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
        f = observer();
    }
    if (f) f();
}

void BatchGate::setWaitObserver(std::function<void()> f) {
    std::lock_guard<std::mutex> lock(observerMutex());
    observer() = std::move(f);
}

bool BatchGate::othersIn(const ThreadCounts& counts) {
    const auto me = std::this_thread::get_id();
    for (const auto& [thread, count] : counts) {
        if (thread != me && count > 0) return true;
    }
    return false;
}

bool BatchGate::blockedForCaller(const std::string& type) const {
    const auto it = owners_.find(type);
    return it != owners_.end() && it->second.thread != std::this_thread::get_id();
}

bool BatchGate::anyBlockedForCaller() const {
    for (const auto& [type, owner] : owners_) {
        if (owner.thread != std::this_thread::get_id()) return true;
    }
    return false;
}

template <class Ready>
void BatchGate::waitUntil(std::unique_lock<std::mutex>& lock, Ready ready) {
    while (!ready()) {
        lock.unlock();
        notifyWaiting();
        lock.lock();
        if (ready()) break;
        changed_.wait(lock);
    }
}

BatchGate::Pass::Pass(BatchGate& gate, const std::string& type) : gate_(gate), type_(type), all_(false) {
    std::unique_lock<std::mutex> lock(gate_.mutex_);
    gate_.waitUntil(lock, [&] { return !gate_.blockedForCaller(type_); });
    ++gate_.passes_[type_][std::this_thread::get_id()];
}

BatchGate::Pass::Pass(BatchGate& gate) : gate_(gate), all_(true) {
    std::unique_lock<std::mutex> lock(gate_.mutex_);
    gate_.waitUntil(lock, [&] { return !gate_.anyBlockedForCaller(); });
    ++gate_.allPasses_[std::this_thread::get_id()];
}

BatchGate::Pass::~Pass() {
    std::lock_guard<std::mutex> lock(gate_.mutex_);
    auto& counts = all_ ? gate_.allPasses_ : gate_.passes_[type_];
    const auto it = counts.find(std::this_thread::get_id());
    if (--it->second == 0) counts.erase(it);
    if (!all_ && counts.empty()) gate_.passes_.erase(type_);
    gate_.changed_.notify_all();
}

void BatchGate::open(const std::string& type) {
    std::unique_lock<std::mutex> lock(mutex_);
    waitUntil(lock, [&] {
        if (blockedForCaller(type)) return false;
        const auto it = passes_.find(type);
        return (it == passes_.end() || !othersIn(it->second)) && !othersIn(allPasses_);
    });
    Owner& owner = owners_[type];
    owner.thread = std::this_thread::get_id();
    ++owner.depth;
}

void BatchGate::close(const std::string& type) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = owners_.find(type);
    if (it == owners_.end() || it->second.thread != std::this_thread::get_id()) return;
    if (--it->second.depth == 0) owners_.erase(it);
    changed_.notify_all();
}

bool BatchGate::ownedByCaller(const std::string& type) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = owners_.find(type);
    return it != owners_.end() && it->second.thread == std::this_thread::get_id();
}

}  // namespace tovra
