// platform::CrashHandler: the in-process crash-dump writer. Once installed (for the rest of the
// process) a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE) writes "<dir>/<id>.dmp", a
// small text dump of the signal, the thread and a backtrace, then calls the dump callback with
// that path and whether the dump was written, and re-raises the signal with its default action
// so the process still dies of it. Installing again replaces the directory and the callback.
// Not for processes whose runtime handles these signals itself (an embedded JVM).
#pragma once

#include <string>

namespace platform {

class CrashHandler {
public:
    CrashHandler() = delete;

    // Returns what the callback returns; called inside the signal handler.
    using DumpCallback = bool (*)(const char* dumpPath, bool succeeded);

    // False when the handlers could not be installed.
    static bool install(const std::string& directory, DumpCallback callback);
    static bool isInstalled();
    // The dump file the next crash writes.
    static std::string nextDumpPath();
};

}  // namespace platform
