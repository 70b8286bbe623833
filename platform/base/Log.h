// Platform log: the stand-in for the device log. Every line goes to stderr as
// "<P>/<tag>: <message>", and also to the installed testing::LogRecorder, if any.
// Safe to call from any thread. Never pass secrets or deployment settings through it.
#pragma once

namespace platform {

enum class Priority { Debug, Info, Warn, Error };

// printf-style; the message is formatted once and a trailing newline is not doubled.
void log(Priority priority, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));

// One-letter name of a priority as the device log shows it ("D", "I", "W", "E").
const char* priorityLetter(Priority priority);

}  // namespace platform
