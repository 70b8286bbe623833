// Benchmarks of the title screen, each beside its baseline:
//
//   a title frame (the title state's two steps, the bar, the label and the art's tween) while a
//   300-file download from the loopback server reports into the bar and each file is moved
//   into place and recorded as the asset manager does   vs an empty scene's frame
//   the master-data install screen's install frame with nothing newer packaged (85 tables,
//   30 MB already installed): the fast and the full install
//
// Targets: the title frame under 2 ms; each install frame under 16 ms of main thread (the
// first full install and its parse baseline are in bench_master).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/StateManager.h"
#include "bench/support/BenchPictures.h"
#include "app/TitleScene.h"
#include "asset/AssetManager.h"
#include "asset/DownloadFileModel.h"
#include "asset/FileDownloadEngine.h"
#include "bench/ui/BenchScene.h"
#include "master/MasterDataManager.h"
#include "master/sample/SampleMasterData.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Files.h"
#include "platform/gameserver/GameServerFixture.h"
#include "screen/home/MasterDataInstallState.h"
#include "screen/home/TitleState.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "tests/support/WaitSupport.h"
#include "ui/DefaultLabel.h"
#include "ui/ProgressSlider.h"

namespace {

using Server = platform::testing::GameServerFixture;
constexpr int kFiles = 300;
constexpr std::size_t kInstallBytes = 30u * 1024u * 1024u;

// A benchmark-only key; deployment keys never appear in code.
void useBenchCipher() { tovra::CipherSettings::configure(std::string(16, '\x13'), std::string(16, '\x24')); }

struct Sandbox {
    Sandbox() {
        char pattern[] = "/tmp/tovra-title-bench-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root + "/json");
        tovra::LocalStorageAndroid::setDirectories(root + "/assets/", root + "/json");
        tovra::LocalStorageAndroid::setAvailableSize(int64_t{1} << 40);
        bench_support::installPictureSet(root + "/package");
        engine::Files::instance().setPackageRoot(root + "/package");
        useBenchCipher();
    }
    ~Sandbox() { std::filesystem::remove_all(root); }
    std::string root;
};

Sandbox& sandbox() {
    static Sandbox s;
    return s;
}

Server& server() {
    static Server* s = [] {
        auto* made = new Server();
        made->start();
        tovra::ServerSettings::setCaFile(made->caFile());
        for (int i = 0; i < kFiles; ++i) {
            made->putFile("/title/f" + std::to_string(i) + ".bin", std::string(2048, static_cast<char>('a' + i % 26)));
        }
        return made;
    }();
    return *s;
}

std::vector<std::shared_ptr<tovra::DownloadFileModel>> fileList() {
    std::vector<std::shared_ptr<tovra::DownloadFileModel>> list;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "bench/f" + std::to_string(i) + ".bin";
        list.push_back(tovra::DownloadFileModel::createForAsset(
            name, server().baseUrl() + "title/f" + std::to_string(i) + ".bin",
            Server::md5Hex(std::string(2048, static_cast<char>('a' + i % 26))), 2048));
    }
    return list;
}

void BM_EmptySceneFrame(benchmark::State& state) {
    bench_scene::freshScene();
    for (auto _ : state) engine::testing::stepFrames(1, 1.f / 60.f);
}
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

void BM_TitleFrameDuringDownload(benchmark::State& state) {
    sandbox();
    bench_scene::freshScene();
    tovra::TitleScene::setRootFactoryForTesting({});
    engine::Scene* scene = tovra::TitleScene::createScene();
    engine::testing::setRunningScene(scene);
    tovra::TitleState* title = dynamic_cast<tovra::TitleState*>(StateManager::getInstance()->getCurrent());
    if (!title) {
        state.SkipWithError("no title state");
        return;
    }
    // The title's own first steps (the packaged master-data install, the sign-in) are not
    // what is timed: step it until it waits (no publisher provider stops it at step 39).
    for (int guard = 0; title->getStep() != 39 && guard < 1000; ++guard) {
        engine::testing::stepFrames(1, 1.f / 60.f);
        dispatch::testing::waitBackgroundIdle();
    }
    if (title->getStep() != 39) {
        state.SkipWithError("the title did not reach its waiting step");
        return;
    }
    // The bar and label as the title's download callbacks drive them.
    title->getProgressSlider()->setVisible(true);
    title->getStatusLabel()->setVisible(true);
    long frames = 0;
    double seconds = 0;
    double worst = 0;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        tovra::FileDownloadEngine engine;
        bool finished = false;
        engine.executeDownload(
            fileList(), nullptr, nullptr,
            // What the asset manager does with each file of the title's asset download.
            [&](const std::string& path, const std::string& name) {
                ok = tovra::AssetManager::getInstance()->relocateAsset(path, name) && ok;
            },
            [&](bool success, const std::string&) { finished = true; ok = ok && success; },
            [title](float p) { title->getProgressSlider()->setValue(static_cast<int>(p * 100.f)); },
            [&](std::int64_t) { finished = true; ok = false; });
        state.ResumeTiming();
        // Frames while the download runs, until it has ended (at most the time limit).
        const auto deadline = std::chrono::steady_clock::now() + testsupport::kWaitLimit;
        while (!finished) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ok = false;
                break;
            }
            const auto start = std::chrono::steady_clock::now();
            engine::testing::stepFrames(1, 1.f / 60.f);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += took;
            worst = std::max(worst, took);
            ++frames;
            state.PauseTiming();
            dispatch::testing::waitBackgroundIdle(std::chrono::milliseconds(2));
            state.ResumeTiming();
        }
    }
    state.counters["frame_ms"] = frames ? seconds * 1000.0 / static_cast<double>(frames) : 0;  // target: under 2
    state.counters["worst_ms"] = worst * 1000.0;
    state.counters["frames"] = static_cast<double>(frames);
    if (!ok || frames == 0) state.SkipWithError("a download failed");
    engine::testing::resetDirector();
}
BENCHMARK(BM_TitleFrameDuringDownload)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The install screen's install frame (its second) with everything installed before.
void installFrame(benchmark::State& state, tovra::MasterDataInstallState::InstallType type) {
    static const bool prepared = [] {
        Sandbox& s = sandbox();
        tovra::SampleMasterData::write(s.root + "/package/master_data", kInstallBytes);
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataInstallState::CACHE_BYTES);
        master->initFromLocalJson();
        return master->getCurrentVersionList().size() == 85;
    }();
    if (!prepared) {
        state.SkipWithError("the packaged tables could not be installed");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench_scene::freshScene();
        tovra::TitleScene::setRootFactoryForTesting(nullptr);
        engine::Scene* scene = tovra::TitleScene::createScene();
        engine::testing::setRunningScene(scene);
        auto* install = tovra::MasterDataInstallState::create(type);
        StateManager::getInstance()->pushState(install, nullptr);
        engine::testing::stepFrames(1, 1.f / 60.f);  // the overlay is pushed, the install posted
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        engine::testing::stepFrames(1, 1.f / 60.f);  // the install runs on the main queue
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (install->getPhase() != tovra::MasterDataInstallState::PHASE_CLOSING) state.SkipWithError("not installed");
        engine::testing::resetDirector();
        state.ResumeTiming();
    }
    state.counters["frame_ms"] = seconds * 1000.0 / static_cast<double>(state.iterations());  // target: under 16
}

void BM_FastInstallFrameNothingNewer(benchmark::State& state) { installFrame(state, tovra::MasterDataInstallState::INSTALL_TYPE_FAST); }
BENCHMARK(BM_FastInstallFrameNothingNewer)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_FullInstallFrameNothingNewer(benchmark::State& state) { installFrame(state, tovra::MasterDataInstallState::INSTALL_TYPE_FULL); }
BENCHMARK(BM_FullInstallFrameNothingNewer)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    dispatch::bindMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dispatch::testing::shutdown();
    return 0;
}
