// The whole ending, seeded, with 40 staff-roll rows, stepped at 1/60 s from its first phase to
// the title scene in one run (story dialogs tapped away, the close button pressed once it is
// there). Counters: the mean and worst frame step in this thread's processor time, and apart
// the frame that swaps the ending for the title. Target: every ending frame under 2 ms,
// beside BM_StepEmptyScene of the same program.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "app/EndingScene.h"
#include "app/RandomManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bench/screen/dungeon/DungeonBenchRun.h"
#include "bench/ui/BenchScene.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "screen/dungeon/EndingState.h"
#include "tests/support/PlainTitleRoot.h"
#include "ui/QuestDialog.h"

namespace {

using bench_dungeon::Run;
using bench_dungeon::run;

// This thread's processor time: the frame's own cost, without the waits of a loaded machine.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void installStaffRows(int n) {
    std::string rows = "{";
    for (int i = 1; i <= n; ++i) {
        if (rows.size() > 1) rows += ",";
        rows += "\"" + std::to_string(i) + "\": {\"id\": " + std::to_string(i) + ", \"message\": \"staff " +
                std::to_string(i) + "\", \"font_size\": " + std::to_string(24 + i % 3 * 8) + ", \"padding\": " +
                std::to_string(i % 4 * 10) + "}";
    }
    rows += "}";
    std::shared_ptr<json_t> json(json_loads(rows.c_str(), 0, nullptr), json_decref);
    tovra::MasterDataManager::getInstance()->installJsonData(
        tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_STAFF_ROLL), json);
}

void BM_WholeEnding(benchmark::State& state) {
    Run::ensure();
    installStaffRows(40);
    tovra::RandomManager::getInstance()->rules().seed(7);
    test_support::usePlainTitleRoot();  // the title scene without the sign-in behind it
    double worst = 0.0, total = 0.0;
    double switchMs = 0.0;
    long frames = 0;
    bool reached = false;
    for (auto _ : state) {
        bench_scene::freshScene();
        bench_dungeon::declarePictures();
        engine::testing::setRunningScene(
            tovra::EndingScene::createScene({run()->getPlayer(), nullptr, nullptr}, 1, false, 0, false));
        for (int i = 0; i < 60 * 400; ++i) {
            State* top = StateManager::getInstance()->getCurrent();
            if (dynamic_cast<tovra::QuestDialog*>(top) && i % 30 == 0) engine::testing::tap(engine::Vec2(320, 480));
            if (auto* ending = dynamic_cast<tovra::EndingState*>(top);
                ending && ending->getPhase() == tovra::EndingState::PHASE_WAIT_CLOSE)
                ending->setEvent(tovra::EndingState::EVENT_CLOSE, 0);
            const double start = threadMs();
            engine::Director::instance()->stepFrame(1.f / 60.f);
            const double ms = threadMs() - start;
            total += ms;
            ++frames;
            if (dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene())) {
                // The frame that swaps the ending for the title (tearing the whole scene down).
                switchMs = ms;
                reached = true;
                break;
            }
            worst = std::max(worst, ms);
        }
        engine::testing::resetDirector();
    }
    tovra::TitleScene::setRootFactoryForTesting({});
    if (!reached) state.SkipWithError("the ending did not reach the title");
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mean_ms"] = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["worst_ms"] = worst;
    state.counters["title_switch_ms"] = switchMs;
}
BENCHMARK(BM_WholeEnding)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
