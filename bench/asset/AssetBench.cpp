// Downloads through FileDownloadEngine against the curl command line on the loopback test
// server: 300 files of 4 KB to 4 MB (about 60 MB) with checksums, the engine and
// `curl --parallel --parallel-max 3` alternating so a busy machine slows both alike. The engine
// should keep at least 0.8 x curl's throughput. A second run downloads 20 MB and reports the
// longest main-queue turn, where the engine verifies files and reports progress (the digest
// itself is computed on a global-queue worker once the file is written and closed).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Classes/Util/StringUtil.h"
#include "asset/AssetFileUtils.h"
#include "asset/DownloadFileModel.h"
#include "asset/FileDownloadEngine.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/gameserver/GameServerFixture.h"
#include "store/LocalStorageAndroid.h"

namespace {

namespace fs = std::filesystem;
using Server = platform::testing::GameServerFixture;
using Clock = std::chrono::steady_clock;

struct File {
    std::string name;
    std::string md5;
    int size;
};

std::string folder;
std::vector<File> allFiles;
std::vector<File> bigFiles;
double engineSeconds = 0;
double curlSeconds = 0;
long runs = 0;
long totalBytes = 0;

Server& server()
{
    static Server* s = [] {
        auto* made = new Server();
        if (!made->start()) std::fprintf(stderr, "bench: no server: %s\n", made->lastError().c_str());
        tovra::ServerSettings::setCaFile(made->caFile());
        char pattern[] = "/tmp/tovra-asset-bench-XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "/tmp";
        tovra::LocalStorageAndroid::setDirectories(folder + "/assets", folder + "/json");
        tovra::LocalStorageAndroid::setAvailableSize(int64_t{1} << 40);
        for (int i = 0; i < 300; ++i) {
            // Ten files of 4 MB, the rest spread between 4 KB and 135 KB: about 60 MB in all.
            const int size = i < 10 ? 4 << 20 : 4096 + (i * 977) % 131072;
            std::string bytes(static_cast<size_t>(size), '\0');
            for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<char>((b * 131 + static_cast<size_t>(i)) >> 3);
            File f{"file_" + std::to_string(i) + ".bin", StringUtil::digest(bytes), size};
            made->putFile("/bench/" + f.name, std::move(bytes));
            allFiles.push_back(f);
            if (i >= 1 && i <= 5) bigFiles.push_back(f);  // 20 MB
            totalBytes += size;
        }
        return made;
    }();
    return *s;
}

// Runs one batch on a fresh engine; the longest main-queue turn in milliseconds, or -1 when
// the batch failed.
double runEngine(const std::vector<File>& files)
{
    std::vector<std::shared_ptr<tovra::DownloadFileModel>> list;
    for (const File& f : files)
        list.push_back(tovra::DownloadFileModel::createForAsset(f.name, server().baseUrl() + "bench/" + f.name, f.md5, f.size));
    tovra::FileDownloadEngine engine;
    bool done = false;
    bool ok = false;
    engine.executeDownload(list, nullptr, nullptr, nullptr, [&](bool success, const std::string&) {
        done = true;
        ok = success;
    }, nullptr, nullptr);
    double longest = 0;
    while (!done) {
        const auto t0 = Clock::now();
        const int ran = dispatch::testing::runMainQueueOnce();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (ran == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return ok ? longest : -1;
}

bool runCurl(const std::vector<File>& files)
{
    const std::string config = folder + "/curl.cfg";
    const std::string out = folder + "/curl-out/";
    fs::create_directories(out);
    {
        std::ofstream cfg(config);
        for (const File& f : files)
            cfg << "url = \"" << server().baseUrl() << "bench/" << f.name << "\"\noutput = \"" << out << f.name << "\"\n";
    }
    const std::string command = "curl -s -S --no-progress-meter --fail --parallel --parallel-max 3 --cacert '" + server().caFile() +
                                "' -K '" + config + "'";
    return std::system(command.c_str()) == 0;
}

void BM_EngineAgainstCurlCommandLine(benchmark::State& state)
{
    server();
    bool ok = true;
    Clock::duration engineTime{}, curlTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ok = runEngine(allFiles) >= 0 && ok;
        const auto t1 = Clock::now();
        ok = runCurl(allFiles) && ok;
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        curlTime += t2 - t1;
    }
    if (!ok) state.SkipWithError("a download failed");
    engineSeconds = std::chrono::duration<double>(engineTime).count();
    curlSeconds = std::chrono::duration<double>(curlTime).count();
    runs = static_cast<long>(state.iterations());
    const double mb = static_cast<double>(totalBytes) * static_cast<double>(state.iterations()) / 1e6;
    state.counters["engine_MBps"] = mb / engineSeconds;
    state.counters["curl_MBps"] = mb / curlSeconds;
}
BENCHMARK(BM_EngineAgainstCurlCommandLine)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LongestMainQueueTurnDuring20MB(benchmark::State& state)
{
    server();
    double longest = 0;
    for (auto _ : state) {
        const double turn = runEngine(bigFiles);
        if (turn < 0) state.SkipWithError("the download failed");
        longest = std::max(longest, turn);
    }
    state.counters["longest_main_turn_ms"] = longest;
}
BENCHMARK(BM_LongestMainQueueTurnDuring20MB)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    dispatch::bindMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (engineSeconds > 0 && curlSeconds > 0) {
        std::printf("engine %.1f MB/s, curl command line %.1f MB/s: %.2f x (target at least 0.80)\n",
                    static_cast<double>(totalBytes * runs) / 1e6 / engineSeconds,
                    static_cast<double>(totalBytes * runs) / 1e6 / curlSeconds,
                    curlSeconds / engineSeconds);
    }
    benchmark::Shutdown();
    server().stop();
    dispatch::testing::shutdown();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
