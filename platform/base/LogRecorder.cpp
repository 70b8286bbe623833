/*
 * Keeps a process-wide list of live recorders and hands each log line to the newest one. One mutex
 * guards that list, and each recorder has its own for its entries and echo flag. deliver() takes
 * the list mutex first and the recorder's second, so code holding a recorder's mutex must not go
 * on to take the list mutex.
 */
#include "platform/base/LogRecorder.h"

#include <algorithm>

namespace platform::testing {

namespace {
// Live recorders, oldest first. Never destroyed: threads may log during process exit.
std::mutex g_installMutex;
// Created on first use, so even a recorder built during static initialization finds it. Callers
// hold g_installMutex.
std::vector<LogRecorder*>& stack() {
    static auto* recorders = new std::vector<LogRecorder*>();
    return *recorders;
}
}  // namespace

LogRecorder::LogRecorder() {
    std::lock_guard lock(g_installMutex);
    stack().push_back(this);
}

LogRecorder::~LogRecorder() {
    std::lock_guard lock(g_installMutex);
    auto& s = stack();
    // Searches the whole list instead of popping the back, since an older recorder may be
    // destroyed before a newer one.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

LogRecorder* LogRecorder::installed() {
    std::lock_guard lock(g_installMutex);
    return stack().empty() ? nullptr : stack().back();
}

bool LogRecorder::deliver(Priority priority, const char* tag, const std::string& message) {
    // Held while recording, so the recorder cannot be destroyed in between.
    std::lock_guard lock(g_installMutex);
    // With no recorder, the line still goes to stderr.
    if (stack().empty()) return true;
    LogRecorder* recorder = stack().back();
    recorder->record(priority, tag, message);
    return recorder->echo();
}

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

void LogRecorder::release() {
    // Declared outside the locked block, so the old entries are freed after the mutex is released.
    // Swapping also gives up the capacity that clear() would keep.
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(entries_);
    }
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
