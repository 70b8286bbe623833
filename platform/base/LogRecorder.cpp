#include "platform/base/LogRecorder.h"

#include <atomic>

namespace platform::testing {

namespace {
std::mutex g_installMutex;
std::atomic<LogRecorder*> g_installed{nullptr};
}  // namespace

LogRecorder::LogRecorder() {
    std::lock_guard lock(g_installMutex);
    previous_ = g_installed.load();
    g_installed.store(this);
}

LogRecorder::~LogRecorder() {
    std::lock_guard lock(g_installMutex);
    if (g_installed.load() == this) g_installed.store(previous_);
}

LogRecorder* LogRecorder::installed() { return g_installed.load(); }

void LogRecorder::record(Priority priority, const char* tag, const std::string& message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({priority, tag ? tag : "", message});
}

std::vector<LogRecorder::Entry> LogRecorder::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogRecorder::contains(const std::string& text, const char* tag) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
        if (tag && e.tag != tag) continue;
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

size_t LogRecorder::count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void LogRecorder::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void LogRecorder::setEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

bool LogRecorder::echo() const {
    std::lock_guard lock(mutex_);
    return echo_;
}

}  // namespace platform::testing
