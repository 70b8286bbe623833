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
#include "bench/screen/dungeon/DungeonBenchRun.h"
#include "bench/screen/run/RunBenchSetup.h"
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

using bench_dungeon::freshDungeon;
using bench_dungeon::openRow;
using bench_dungeon::run;

void step() { engine::Director::instance()->stepFrame(1.f / 60.f); }

void declareHomeImages() {
    for (int design : {0, 1}) {
        engine::testing::declareImage("image/home/tower/tower_" + std::to_string(design) + "_1.png", 200, 90);
        engine::testing::declareImage("image/home/tower/tower_" + std::to_string(design) + "_2.png", 200, 75);
    }
    engine::testing::declareImage("image/home/common/home_mountain.png", 1000, 200);
    engine::testing::declareImage("image/home/common/home_grassland.png", 900, 100);
    engine::testing::declareImage("image/home/common/bigtower02.png", 80, 50);
    engine::testing::declareImage("image/home/common/bigtower01.png", 80, 120);
    for (int i = 1; i <= 4; ++i)
        engine::testing::declareImage("image/home/common/home_cloud0" + std::to_string(i) + ".png", 200, 80);
    engine::testing::declareImage("image/home/common/shop_propeller.png", 512, 315);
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
    // The run of the dungeon benchmarks: its first block built from their start answer.
    const auto answer = tovra::adoptJson(json_loads(bench_dungeon::kStartAnswer, 0, nullptr));
    if (!run()->initForStart(answer, tovra::TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 2, 1, "", {}, nullptr, 1)) {
        state.SkipWithError("no run");
        return;
    }
    openRow(2);
    run()->setTurn(1 << 30);
    tovra::DungeonScene* scene = freshDungeon();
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

constexpr const char* kFight = R"({"monster_ids": [2, 2, 2], "skill": [1, 0, 1], "drop_coins": [5, 5, 5]})";

// Where a tap closes (or declines) a screen over the battle.
engine::Vec2 closingTap(const std::string& name) {
    if (name == "tovra::ContinueDialog") return {224.f, 233.f};      // give up
    if (name == "tovra::BattleCureState") return {576.f, 896.f};     // close
    if (name == "tovra::BattleResultDialog") return {224.f, 107.f};  // close
    return {320.f, 480.f};
}

void tap(const engine::Vec2& at) {
    engine::testing::touchDown(0, at);
    step();
    engine::testing::touchUp(0, at);
    step();
}

// A new battle pushed and started (the fight button tapped); false when none could be made.
bool startFight(tovra::BattleState*& battle, bool& over) {
    battle = tovra::BattleState::create();
    if (!battle) return false;
    over = false;
    StateManager::getInstance()->pushState(battle, [&over](State::StateEvent) { over = true; });
    for (int frame = 0; frame < 120 && !battle->getCommandPhase()->isActive(); ++frame) step();
    tap({320.f, 96.f});
    return true;
}

bool inAttack(const tovra::BattleState* battle) {
    const auto phase = battle->getCurrentPhase();
    return std::dynamic_pointer_cast<tovra::AllyAttackPhase>(phase) || std::dynamic_pointer_cast<tovra::EnemyAttackPhase>(phase);
}

void BM_FrameBattleAttackPhases(benchmark::State& state) {
    bench_run::Setup::ensure();
    const auto answer = tovra::adoptJson(json_loads(bench_dungeon::kStartAnswer, 0, nullptr));
    if (!run()->initForStart(answer, tovra::TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 2, 1, "", {}, nullptr, 1)) {
        state.SkipWithError("no run");
        return;
    }
    openRow(2);
    if (!freshDungeon()) {
        state.SkipWithError("no dungeon scene");
        return;
    }
    auto room = run()->getCurrentRoom();
    room->setType(tovra::ROOM_TYPE_MONSTER);
    room->setData(kFight);
    tovra::BattleState* battle = nullptr;
    bool over = false;
    if (!startFight(battle, over)) {
        state.SkipWithError("no battle screen");
        return;
    }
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
