// A fight for the battle-screen benchmarks: three monsters in the player's room of an open row,
// the battle screen pushed over the dungeon scene and started with the fight button, and the
// taps that close the screens a fight puts over the battle. Main thread only.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/StateManager.h"
#include "bench/screen/dungeon/DungeonBenchRun.h"
#include "manager/DungeonManager.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"

namespace bench_battle {

constexpr const char* kFight = R"({"monster_ids": [2, 2, 2], "skill": [1, 0, 1], "drop_coins": [5, 5, 5]})";

inline void step() { engine::Director::instance()->stepFrame(1.f / 60.f); }

// A touch pressed and lifted at `at`, a frame after each.
inline void tap(const engine::Vec2& at) {
    engine::testing::touchDown(0, at);
    step();
    engine::testing::touchUp(0, at);
    step();
}

// Where a tap closes (or declines) a screen over the battle.
inline engine::Vec2 closingTap(const std::string& name) {
    if (name == "tovra::ContinueDialog") return {224.f, 233.f};      // give up
    if (name == "tovra::BattleCureState") return {576.f, 896.f};     // close
    if (name == "tovra::BattleResultDialog") return {224.f, 107.f};  // close
    return {320.f, 480.f};
}

// A new battle pushed and started (the fight button tapped); `over` turns true when it is
// popped. False when none could be made.
inline bool startFight(tovra::BattleState*& battle, bool& over) {
    battle = tovra::BattleState::create();
    if (!battle) return false;
    over = false;
    StateManager::getInstance()->pushState(battle, [&over](State::StateEvent) { over = true; });
    for (int frame = 0; frame < 120 && !battle->getCommandPhase()->isActive(); ++frame) step();
    tap({320.f, 96.f});
    return true;
}

// The dungeon scene over an open row of two rooms, the player's room made a monster room with
// kFight and a battle started in it; the room, or null with the benchmark skipped.
inline std::shared_ptr<tovra::RoomModel> startRoomFight(benchmark::State& state, tovra::BattleState*& battle, bool& over) {
    bench_dungeon::openRow(2);
    if (!bench_dungeon::freshDungeon()) {
        state.SkipWithError("no dungeon scene");
        return nullptr;
    }
    auto room = bench_dungeon::run()->getCurrentRoom();
    room->setType(tovra::ROOM_TYPE_MONSTER);
    room->setData(kFight);
    battle = nullptr;
    over = false;
    if (!startFight(battle, over)) {
        state.SkipWithError("no battle screen");
        return nullptr;
    }
    return room;
}

}  // namespace bench_battle
