// The battle screen's frame step in full fight: three monsters against the run's avatar, the
// attack and condition phases presenting every step (figures, effects, numbers, draining bars,
// flashes). Target: under 2 ms beside the dungeon scene's idle frame. A battle that ends is
// replaced by a new one outside the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "app/StateManager.h"
#include "bench/screen/battle/BattleBenchFight.h"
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

using bench_battle::closingTap;
using bench_battle::startFight;
using bench_battle::startRoomFight;
using bench_battle::step;
using bench_dungeon::Run;

void BM_StepFullFight(benchmark::State& state) {
    Run::ensure();
    tovra::BattleState* battle = nullptr;
    bool over = false;
    const auto room = startRoomFight(state, battle, over);
    if (!room) return;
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
