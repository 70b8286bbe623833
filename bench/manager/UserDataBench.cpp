// A sign-in's "user_data" answer of 5,000 records, from the request to the caller's callback:
// the transfer, the parsing and the application of every block on the request queue (under
// the signing lock, one batch per table), then the main-thread tasks. Each iteration's records
// are new (other identifiers), so every one inserts 5,000 records and removes the previous
// 5,000 as a first full answer does. Target: under 3 seconds per answer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "bridge/kivo/AuthFactory.h"
#include "manager/UserDataManager.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Settings.h"
#include "platform/gameserver/GameServerFixture.h"
#include "platform/gameserver/UserDataAnswer.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"

namespace {

using Server = platform::testing::GameServerFixture;
using platform::testing::UserDataAnswer;

constexpr int kRecords = 5000;
double worstSeconds = 0;

std::string folder() {
    static const std::string dir = [] {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/tovra-bench-XXXXXX";
        return std::string(mkdtemp(pattern.data()) ? pattern : "");
    }();
    return dir;
}

void BM_UserDataAnswer5000Records(benchmark::State& state) {
    const std::string root = folder();
    std::filesystem::create_directories(root + "/json");
    std::filesystem::create_directories(root + "/assets");
    tovra::LocalStorageAndroid::setDirectories(root + "/assets", root + "/json");
    engine::Settings::setFilePath(root + "/settings.tsv");
    tovra::CipherSettings::configure(std::string(16, 'k'), std::string(16, 'v'));
    Server server;
    if (!server.start()) {
        state.SkipWithError("no server");
        return;
    }
    tovra::ServerSettings::setBaseUrl(server.baseUrl());
    tovra::ServerSettings::setCaFile(server.caFile());
    vek::AuthFactory::useProvider("KIVO");
    vek::AuthFactory::getFactory()->getAuthProvider();
    auto* m = tovra::UserDataManager::getInstance();
    m->setUid("u1");

    int iteration = 0;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        UserDataAnswer::Options options = UserDataAnswer::withTotalRecords(kRecords);
        options.firstId = 1 + iteration++ * 10000;
        server.queueAnswer("user_data", Server::Answer::json(UserDataAnswer::make(options)));
        m->init(524288);  // every sign-in starts a full answer
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        bool done = false;
        int status = -1;
        m->requestUserData(
            [&](int s, std::shared_ptr<json_t>) {
                status = s;
                done = true;
            },
            "", false, false, 1);
        while (!done) {
            if (dispatch::testing::runMainQueueOnce() == 0) std::this_thread::yield();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worstSeconds = std::max(worstSeconds, seconds);
        ok = ok && status == 0 && m->getNumberOfIdentifier("user_items") == options.records;
    }
    if (!ok) state.SkipWithError("the answer was not applied");
    state.counters["records"] = kRecords;
    state.counters["worst_s"] = worstSeconds;
    server.stop();
    tovra::ServerSettings::clear();
}
BENCHMARK(BM_UserDataAnswer5000Records)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    dispatch::bindMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (worstSeconds > 0) {
        std::printf("user_data answer of %d records: worst %.2f s from request to callback (target under 3 s)\n",
                    kRecords, worstSeconds);
    }
    benchmark::Shutdown();
    dispatch::testing::shutdown();
    std::filesystem::remove_all(folder());
    return 0;
}
