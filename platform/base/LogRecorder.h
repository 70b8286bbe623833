// Test recorder of platform::log lines. Constructing one installs it, destroying it uninstalls
// it (recorders nest: the newest live one receives the lines, whatever order they are destroyed
// in). Lines are still written to stderr unless setEcho(false). Thread-safe: a line logged on a
// worker thread while the recorder is being destroyed is either recorded or not, never written
// into a dead recorder.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace platform::testing {

class LogRecorder {
public:
    struct Entry {
        Priority priority;
        std::string tag;
        std::string message;
    };

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<Entry> entries() const;
    // True when some recorded message contains `text` (and has `tag`, when one is given).
    bool contains(const std::string& text, const char* tag = nullptr) const;
    size_t count() const;
    void clear();
    // Like clear(), and also gives back the memory that held the lines.
    void release();
    void setEcho(bool echo);

    // Used by platform::log: records the line in the installed recorder, if any, and tells
    // whether it should also go to stderr.
    static bool deliver(Priority priority, const char* tag, const std::string& message);
    // The newest live recorder (a snapshot: only deliver() is safe against its destruction).
    static LogRecorder* installed();
    void record(Priority priority, const char* tag, const std::string& message);
    bool echo() const;

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    bool echo_ = true;
};

}  // namespace platform::testing
