// Runs a piece of work in a forked child and waits for the child until a deadline, so that work
// which never ends (a walk to a damaged count, a bar per ten thousand of a billion hit points)
// fails the test instead of hanging it. The child works on a copy of the process: what the work
// changes stays there, and a test that wants the result in hand repeats the work once it is
// known to end.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>

namespace testsupport {

// Success when `work` returns true in the child before `limit` has passed.
inline ::testing::AssertionResult endsWithin(std::chrono::milliseconds limit, const std::function<bool()>& work) {
    int ended[2];
    if (::pipe2(ended, O_CLOEXEC) != 0) return ::testing::AssertionFailure() << "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ended[0]);
        ::close(ended[1]);
        return ::testing::AssertionFailure() << "no child process";
    }
    if (child == 0) {
        ::close(ended[0]);
        const bool ok = work();
        std::fflush(nullptr);
        ::_exit(ok ? 0 : 2);  // the pipe's end closes with the child
    }
    ::close(ended[1]);
    // The child's end of the pipe closes however the child ends: the wait is for that.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool done = false;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd watch{ended[0], POLLIN, 0};
        const int ready = ::poll(&watch, 1, static_cast<int>(left));
        if (ready > 0) {
            done = true;
            break;
        }
        if (ready < 0 && errno != EINTR) break;
    }
    ::close(ended[0]);
    int status = 0;
    if (!done) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return ::testing::AssertionFailure() << "did not end within " << limit.count() << " ms";
    }
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
    if (WIFEXITED(status)) return ::testing::AssertionFailure() << "ended in time, with status " << WEXITSTATUS(status);
    return ::testing::AssertionFailure() << "ended in time, by signal " << WTERMSIG(status);
}

}  // namespace testsupport
