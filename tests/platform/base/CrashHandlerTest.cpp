// The in-process crash handler: a fatal signal writes a dump into the chosen directory, calls
// the dump callback with its path, and the process still dies of the signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/CrashHandler.h"

namespace {

bool reportPath(const char* path, bool succeeded) {
    const char* prefix = succeeded ? "dumped " : "not dumped ";
    (void)!::write(2, prefix, std::strlen(prefix));
    (void)!::write(2, path, std::strlen(path));
    (void)!::write(2, "\n", 1);
    return succeeded;
}

TEST(CrashHandlerDeathTest, AFatalSignalWritesADumpAndStillEndsTheProcess) {
    const auto dir = std::filesystem::temp_directory_path() / ("tovra-crash-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (int sig : {SIGFPE, SIGSEGV}) {
        EXPECT_EXIT(
            {
                platform::CrashHandler::install(dir.string() + "/", &reportPath);
                std::raise(sig);
            },
            ::testing::KilledBySignal(sig), "dumped " + dir.string() + "/[0-9a-f-]+\\.dmp")
            << sig;
    }
    int dumps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("signal "), std::string::npos);
        EXPECT_NE(text.str().find("backtrace"), std::string::npos);
        ++dumps;
    }
    EXPECT_EQ(dumps, 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
