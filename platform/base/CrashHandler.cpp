/*
 * Writes a small text dump when a fatal signal arrives, then lets the process die of that signal.
 * install() fills the static path and callback first and registers the handler last, so the
 * handler finds them ready whenever it runs. The handler formats its text with local buffers and
 * raw writes instead of stdio.
 */
#include "platform/base/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE};
constexpr size_t kPathMax = 4096;
constexpr int kMaxFrames = 64;

// Everything the handler needs is prepared at install time: no allocation inside it.
char gPath[kPathMax] = {};
CrashHandler::DumpCallback gCallback = nullptr;
bool gInstalled = false;
// Set on entry to the handler and not reset, because the process is expected to die afterwards.
volatile sig_atomic_t gHandling = 0;

void writeText(int fd, const char* text) {
    size_t left = std::strlen(text);
    // write() may accept only part of the text, so continue from where it stopped; an error or
    // zero ends the attempt.
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void writeNumber(int fd, long value) {
    char digits[24];
    int i = 0;
    const bool negative = value < 0;
    unsigned long v = negative ? static_cast<unsigned long>(-value) : static_cast<unsigned long>(value);
    // Digits come out lowest first and are reversed below: 11 is stored as '1', '1' and -25 as
    // '5', '2', '-'. The do-while makes zero print as "0".
    do {
        digits[i++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && i < 22);
    if (negative) digits[i++] = '-';
    char out[24];
    for (int j = 0; j < i; ++j) out[j] = digits[i - 1 - j];
    out[i] = 0;
    writeText(fd, out);
}

void onFatalSignal(int sig, siginfo_t* /*info*/, void* /*context*/) {
    if (gHandling) {  // a fault while dumping: just die
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    gHandling = 1;
    bool written = false;
    const int fd = ::open(gPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        writeText(fd, "signal ");
        writeNumber(fd, sig);
        writeText(fd, "\nthread ");
        writeNumber(fd, static_cast<long>(::syscall(SYS_gettid)));
        writeText(fd, "\nbacktrace\n");
        void* frames[kMaxFrames];
        const int count = backtrace(frames, kMaxFrames);
        backtrace_symbols_fd(frames, count, fd);
        written = ::close(fd) == 0;
    }
    // The callback also runs when the file could not be opened, with written false; its return
    // value is not used.
    if (gCallback) gCallback(gPath, written);
    signal(sig, SIG_DFL);
    // The signal is blocked while its handler runs, so this one stays pending and takes the
    // default action once the handler returns.
    raise(sig);
}

void makeDumpPath(const std::string& directory) {
    std::random_device random;
    char id[37];
    const unsigned a = random(), b = random(), c = random(), d = random();
    // Lays the random bits out as a version 4 UUID: the third group starts with 4, and the mask
    // with 0x8000 makes the fourth start with 8, 9, a or b.
    std::snprintf(id, sizeof id, "%08x-%04x-4%03x-%04x-%04x%08x", a, b >> 16, b & 0xfff, (c >> 16 & 0x3fff) | 0x8000,
                  c & 0xffff, d);
    // Trailing slashes are dropped so the join adds just one: "/tmp/d//" becomes "/tmp/d".
    std::string dir = directory;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::snprintf(gPath, sizeof gPath, "%s/%s.dmp", dir.c_str(), id);
}

}  // namespace

bool CrashHandler::install(const std::string& directory, DumpCallback callback) {
    makeDumpPath(directory);
    gCallback = callback;
    // The first backtrace loads the unwinder; doing it here keeps it out of the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    // A stack of its own, so a stack overflow can still be dumped.
    static char altStack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // Other signals stay unblocked, so a different fault during the dump can reach the gHandling
    // branch.
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals) {
        if (sigaction(sig, &action, nullptr) != 0) return false;
    }
    gInstalled = true;
    return true;
}

bool CrashHandler::isInstalled() { return gInstalled; }

std::string CrashHandler::nextDumpPath() { return gPath; }

}  // namespace platform
