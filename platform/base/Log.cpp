/*
 * Formats a printf-style line, offers it to the newest live recorder and prints it to stderr
 * unless that recorder has turned echo off.
 */
#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/base/LogRecorder.h"

namespace platform {

const char* priorityLetter(Priority priority) {
    switch (priority) {
        case Priority::Debug: return "D";
        case Priority::Info: return "I";
        case Priority::Warn: return "W";
        case Priority::Error: return "E";
    }
    return "?";
}

void log(Priority priority, const char* tag, const char* fmt, ...) {
    std::string message;
    va_list args;
    va_start(args, fmt);
    // The measuring pass uses up its argument list, so it gets a copy and the real pass keeps the
    // original.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n > 0) {
        // vsnprintf also writes a terminating zero; make room for it, then trim it off.
        message.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(message.data(), message.size(), fmt, args);
        message.resize(static_cast<size_t>(n));
    }
    va_end(args);
    if (!message.empty() && message.back() == '\n') message.pop_back();
    if (!tag) tag = "";

    if (testing::LogRecorder::deliver(priority, tag, message)) {
        std::fprintf(stderr, "%s/%s: %s\n", priorityLetter(priority), tag, message.c_str());
    }
}

}  // namespace platform
