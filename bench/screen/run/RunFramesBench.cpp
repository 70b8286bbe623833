// The frame step at 1/60 of the heaviest screens a run meets, each frame timed alone: the own
// home with its field life (clouds and their shadows, fog, the balloon, the warp gate, the
// shop), the dungeon scene while its rooms slide (a new step as soon as the last one has
// arrived), and the battle screen's attack phases (three monsters against the run's avatar,
// the frames in which an ally or enemy attack phase is current). Counters: p50, p99 and the
// worst frame in this thread's processor time and the p99 in wall time, in microseconds
// (target: p99 under 2 ms each).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/StateManager.h"
#include "bench/screen/battle/BattleBenchFight.h"
#include "bench/screen/dungeon/DungeonBenchRun.h"
#include "bench/screen/run/RunBenchSetup.h"
#include "bench/support/BenchHomePictures.h"
#include "bench/ui/BenchScene.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "screen/battle/AllyAttackPhase.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/battle/EnemyAttackPhase.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/home/HomeScene.h"
#include "store/SharedJson.h"
#include "ui/YesNoDialog.h"

namespace {

using bench_battle::closingTap;
using bench_battle::startFight;
using bench_battle::startRoomFight;
using bench_battle::step;
using bench_battle::tap;
using bench_dungeon::run;

// The run of the dungeon benchmarks: its first block built from their start answer; false with
// the benchmark skipped when it could not be built.
bool startRun(benchmark::State& state) {
    const auto answer = tovra::adoptJson(json_loads(bench_dungeon::kStartAnswer, 0, nullptr));
    if (!run()->initForStart(answer, tovra::TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 2, 1, "", {}, nullptr, 1)) {
        state.SkipWithError("no run");
        return false;
    }
    return true;
}

void declareHomeImages() {
    bench_support::declareFieldPictures();
    bench_support::declareSkyPictures();
    for (const char* picture : {"image/home/common/warp.png", "image/home/common/shop.png",
                                "image/home/common/shop_board.png", "image/home/common/balloon.png",
                                "image/home/common/balloon_rope.png", "image/home/common/balloon_burst.png",
                                "image/home/common/board_base.png", "image/home/common/board_list.png"})
        engine::testing::declareImage(picture, 120, 120);
}

void BM_FrameOwnHomeFieldLife(benchmark::State& state) {
    bench_run::Setup::ensure();
    bench_scene::freshScene();
    declareHomeImages();
    engine::Scene* scene = tovra::HomeScene::createScene(tovra::HomeScene::MOVE_TYPE_DUNGEON);
    if (!scene) {
        state.SkipWithError("no home scene");
        return;
    }
    engine::testing::setRunningScene(scene);
    step();
    auto* home = dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene());
    if (!home) {
        state.SkipWithError("no home layer");
        return;
    }
    home->resetFog();
    home->showBalloon(true);
    for (int i = 0; i < 60; ++i) step();  // the arrival settles
    bench_run::FrameTimes times;
    for (auto _ : state) times.timed(step);
    if (!times.report(state)) state.SkipWithError("no frames");
    bench_scene::freshScene();
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameOwnHomeFieldLife)->Unit(benchmark::kMicrosecond);

void BM_FrameDungeonDuringSlides(benchmark::State& state) {
    bench_run::Setup::ensure();
    if (!startRun(state)) return;
    tovra::DungeonScene* scene = bench_dungeon::slidingDungeon();
    if (!scene) {
        state.SkipWithError("no dungeon scene");
        return;
    }
    bench_run::FrameTimes times;
    bool right = true;
    int moves = 0;
    for (auto _ : state) {
        if (scene->getIsInputEnabled() && !scene->isLock()) {
            scene->move(right ? tovra::DIRECTION_RIGHT : tovra::DIRECTION_LEFT);
            right = !right;
            ++moves;
        }
        times.timed(step);
    }
    state.counters["moves"] = moves;
    if (!times.report(state)) state.SkipWithError("no frames");
    if (times.cpu.size() > 60 && moves < 2) state.SkipWithError("the rooms did not slide");
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameDungeonDuringSlides)->Unit(benchmark::kMicrosecond);

bool inAttack(const tovra::BattleState* battle) {
    const auto phase = battle->getCurrentPhase();
    return std::dynamic_pointer_cast<tovra::AllyAttackPhase>(phase) || std::dynamic_pointer_cast<tovra::EnemyAttackPhase>(phase);
}

void BM_FrameBattleAttackPhases(benchmark::State& state) {
    bench_run::Setup::ensure();
    if (!startRun(state)) return;
    tovra::BattleState* battle = nullptr;
    bool over = false;
    const auto room = startRoomFight(state, battle, over);
    if (!room) return;
    bench_run::FrameTimes times;
    for (auto _ : state) {
        // Only the attack phases' frames are timed; the rest of the fight runs untimed.
        state.PauseTiming();
        for (int frames = 0; frames < 600 && !over && StateManager::getInstance()->getCurrent() == battle && !inAttack(battle);
             ++frames)
            step();
        for (int tries = 0; tries < 600 && (over || StateManager::getInstance()->getCurrent() != battle); ++tries) {
            if (over) {
                if (!startFight(battle, over)) break;
                continue;
            }
            auto* top = StateManager::getInstance()->getCurrent();
            if (dynamic_cast<tovra::YesNoDialog*>(top)) top->setEvent(tovra::YesNoDialog::EVENT_NO, 0);  // a defeat's advice
            tap(closingTap(top->getName()));
        }
        if (over || StateManager::getInstance()->getCurrent() != battle) {
            state.SkipWithError("a screen over the battle does not close");
            break;
        }
        state.ResumeTiming();
        if (inAttack(battle)) {
            times.timed(step);
        } else {
            step();
        }
    }
    if (!times.report(state)) state.SkipWithError("no attack frames");
    room->setType(tovra::ROOM_TYPE_NONE);
    engine::testing::resetDirector();
    tovra::BattleManager::getInstance()->clear();
}
BENCHMARK(BM_FrameBattleAttackPhases)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
