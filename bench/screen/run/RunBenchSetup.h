// The shared set-up of the run benchmarks: one sandbox (the store's folders and the settings
// file, under $TMPDIR, else /dev/shm when writable, else /tmp), the sample master data, the
// player-data store signed in and the floor builder; and the frame-time counters of a
// benchmark that times frames one by one. Main thread only.
#pragma once

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/screen/dungeon/DungeonBenchRun.h"
#include "manager/UserDataManager.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "master/MasterDataManager.h"
#include "master/sample/SampleMasterData.h"
#include "platform/engine/EngineTesting.h"
#include "rules/DungeonGenerator.h"

namespace bench_run {

class Setup {
public:
    static void ensure() { static Setup setup; }
    ~Setup() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    Setup() {
        // $TMPDIR, else a memory file system where there is one: the run saves itself after
        // every step into the settings file, which syncs each write, and on a disk those syncs
        // (not the game's own work) would set the pace.
        const char* base = getenv("TMPDIR");
        const std::string folder = base && *base ? base : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = folder + "/tovra-run-bench-XXXXXX";
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ + "/json");
        std::filesystem::create_directories(root_ + "/assets");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        engine::Settings::setFilePath(root_ + "/settings.tsv");
        // A benchmark-only key; deployment keys never appear in code.
        tovra::CipherSettings::configure(std::string(16, '\x5b'), std::string(16, '\x6c'));
        bench_dungeon::installRunData();
    }
    std::string root_;
};

inline double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The frame times of a benchmark in microseconds: this thread's processor time (what the frame
// costs) and the wall time (which on a shared machine also holds the waits for a processor).
struct FrameTimes {
    std::vector<double> cpu;
    std::vector<double> wall;

    template <class Step>
    void timed(Step step) {
        const double cpuBegin = threadMicros();
        const auto wallBegin = std::chrono::steady_clock::now();
        step();
        wall.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallBegin).count());
        cpu.push_back(threadMicros() - cpuBegin);
    }

    // p50, p99 and the worst processor time and the p99 wall time as counters; false without
    // any frame.
    bool report(benchmark::State& state) {
        if (cpu.empty()) return false;
        std::sort(cpu.begin(), cpu.end());
        std::sort(wall.begin(), wall.end());
        const auto at = [](const std::vector<double>& v, double q) {
            return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
        };
        state.counters["p50_us"] = at(cpu, 0.5);
        state.counters["p99_us"] = at(cpu, 0.99);
        state.counters["worst_us"] = cpu.back();
        state.counters["p99_wall_us"] = at(wall, 0.99);
        state.counters["frames"] = static_cast<double>(cpu.size());
        return true;
    }
};

}  // namespace bench_run
