// The battle screen over the dungeon scene: making it for a room of three monsters (enemy
// fighters from the room data, HUD, labels and bars, ten phases; target: under 2 ms), and its
// frame step while the command phase waits (target: under 1 ms beside the dungeon scene's own).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/StateManager.h"
#include "bench/screen/dungeon/DungeonBenchRun.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "screen/battle/BattleState.h"

namespace {

using bench_dungeon::freshDungeon;
using bench_dungeon::openRow;
using bench_dungeon::Run;
using bench_dungeon::run;

constexpr const char* kRoom = R"({"monster_ids": [1, 2, 1], "drop_coins": [5, 5, 5]})";

// The dungeon scene on a fresh two-room row, its current room the three monsters' battle room;
// null (the benchmark skipped) without a scene.
std::shared_ptr<tovra::RoomModel> battleRoom(benchmark::State& state) {
    Run::ensure();
    openRow(2);
    if (!freshDungeon()) {
        state.SkipWithError("no dungeon scene");
        return nullptr;
    }
    auto room = run()->getCurrentRoom();
    room->setType(tovra::ROOM_TYPE_MONSTER);
    room->setData(kRoom);
    return room;
}

void BM_CreateBattle(benchmark::State& state) {
    auto room = battleRoom(state);
    if (!room) return;
    for (auto _ : state) {
        tovra::BattleState* battle = tovra::BattleState::create();
        benchmark::DoNotOptimize(battle);
        engine::testing::drainReleasePool();
    }
    tovra::BattleManager::getInstance()->clear();
    room->setType(tovra::ROOM_TYPE_NONE);
    engine::testing::resetDirector();
}
BENCHMARK(BM_CreateBattle)->Unit(benchmark::kMicrosecond);

void BM_StepCommandPhase(benchmark::State& state) {
    auto room = battleRoom(state);
    if (!room) return;
    tovra::BattleState* battle = tovra::BattleState::create();
    if (!battle) {
        state.SkipWithError("no battle screen");
        return;
    }
    StateManager::getInstance()->pushState(battle, [](State::StateEvent) {});
    for (int frame = 0; frame < 60; ++frame) engine::Director::instance()->stepFrame(1.f / 60.f);
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    room->setType(tovra::ROOM_TYPE_NONE);
    engine::testing::resetDirector();
    tovra::BattleManager::getInstance()->clear();
}
BENCHMARK(BM_StepCommandPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
