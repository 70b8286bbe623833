// The battle screen's frame step in full fight: three monsters against the run's avatar, the
// attack and condition phases presenting every step (figures, effects, numbers, draining bars,
// flashes). Target: under 2 ms beside the dungeon scene's idle frame. A battle that ends is
// replaced by a new one outside the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "app/StateManager.h"
#include "bench/screen/dungeon/DungeonBenchRun.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "ui/YesNoDialog.h"

namespace {

using bench_dungeon::freshDungeon;
using bench_dungeon::openRow;
using bench_dungeon::Run;
using bench_dungeon::run;

constexpr const char* kFight = R"({"monster_ids": [2, 2, 2], "skill": [1, 0, 1], "drop_coins": [5, 5, 5]})";

void step() { engine::Director::instance()->stepFrame(1.f / 60.f); }

// Where a tap closes (or declines) a screen over the battle.
engine::Vec2 closingTap(const std::string& name)
{
    if (name == "tovra::ContinueDialog") return {224.f, 233.f};      // give up
    if (name == "tovra::BattleCureState") return {576.f, 896.f};     // close
    if (name == "tovra::BattleResultDialog") return {224.f, 107.f};  // close
    return {320.f, 480.f};
}

// A new battle pushed and started (the fight button tapped); false when none could be made.
bool startFight(tovra::BattleState*& battle, bool& over)
{
    battle = tovra::BattleState::create();
    if (!battle) return false;
    over = false;
    StateManager::getInstance()->pushState(battle, [&over](State::StateEvent) { over = true; });
    for (int frame = 0; frame < 120 && !battle->getCommandPhase()->isActive(); ++frame) step();
    engine::testing::touchDown(0, engine::Vec2(320.f, 96.f));
    step();
    engine::testing::touchUp(0, engine::Vec2(320.f, 96.f));
    step();
    return true;
}

void BM_StepFullFight(benchmark::State& state) {
    Run::ensure();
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
    for (auto _ : state) {
        step();
        if (over || StateManager::getInstance()->getCurrent() != battle) {
            state.PauseTiming();
            for (int tries = 0; !over && tries < 600; ++tries) {  // a dialog over the battle: closed by taps
                auto* top = StateManager::getInstance()->getCurrent();
                if (dynamic_cast<tovra::YesNoDialog*>(top)) top->setEvent(tovra::YesNoDialog::EVENT_NO, 0);  // a defeat's advice
                const engine::Vec2 at = top == battle ? engine::Vec2(320.f, 480.f) : closingTap(top->getName());
                engine::testing::touchDown(0, at);
                step();
                engine::testing::touchUp(0, at);
                step();
                if (StateManager::getInstance()->getCurrent() == battle) break;
            }
            if (!over && StateManager::getInstance()->getCurrent() != battle) {
                const std::string message = "a screen over the battle does not close: " +
                                            StateManager::getInstance()->getCurrent()->getName();
                state.SkipWithError(message.c_str());
                break;
            }
            if (over && !startFight(battle, over)) {
                state.SkipWithError("no battle screen");
                break;
            }
            state.ResumeTiming();
        }
    }
    room->setType(tovra::ROOM_TYPE_NONE);
    engine::testing::resetDirector();
    tovra::BattleManager::getInstance()->clear();
}
BENCHMARK(BM_StepFullFight)->Unit(benchmark::kMicrosecond);

}  // namespace
