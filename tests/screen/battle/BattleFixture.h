// Fixture of the battle screen tests: the dungeon scene fixture (a run started against the
// loopback server, the scene made by createScene and stepped at 1/60 s), the current room made
// a battle room of the test's data, and the battle screen pushed over the scene as the dungeon
// scene does, its pop pair read by the push callback. Taps at design points.
#pragma once

#include <string>

#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "model/RoomModel.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/battle/PhaseBase.h"
#include "model/PlayerModel.h"
#include "tests/manager/dungeon/BattleFixture.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"

namespace battle_screen_test {

using dungeon_scene_test::kFrame;

class BattleFixture : public dungeon_scene_test::DungeonSceneFixture {
protected:
    void TearDown() override {
        tovra::BattleManager::getInstance()->clear();
        DungeonSceneFixture::TearDown();
    }

    // A run on an open 3 x 1 floor whose first room holds the battle; the scene entered.
    void enterBattleRoom(tovra::RoomType type, const std::string& data) {
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
        openFloor(3, 1, 0, 0);
        auto room = roomAt(0, 0);
        room->setType(type);
        room->setData(data);
        ASSERT_NE(enter(), nullptr);
        seconds(1.f);
    }

    // The battle screen pushed over the dungeon scene; the pair of its pop lands in `popped`.
    tovra::BattleState* pushBattle() {
        battle = tovra::BattleState::create();
        if (!battle) return nullptr;
        popped = {-1, -1};
        StateManager::getInstance()->pushState(battle, [this](State::StateEvent pair) {
            popped = pair;
            battle = nullptr;
        });
        return battle;
    }

    // The run's avatar made strong enough to win every battle of the sample monsters.
    static void strongPlayer() {
        const dungeontest::Stats stats{1000000, 1000000, 100000, 100000, 10, 100};
        d()->getPlayer()->setBaseStatus(dungeontest::makeStatus(stats));
        d()->getPlayer()->setBattleStatus(dungeontest::makeStatus(stats));
    }

    // Every enemy down to 1 hit point, so that the first hits win.
    static void weakenEnemies() {
        auto* manager = tovra::BattleManager::getInstance();
        for (int i = 0; i < manager->getEnemyCount(); ++i)
            if (!manager->isDeadEnemy(i)) manager->damageToEnemy(i, manager->getEnemyHp(i) - 1);
    }

    static void tap(const engine::Vec2& at) {
        engine::testing::touchDown(0, at);
        frames(1);
        engine::testing::touchUp(0, at);
        frames(1);
    }

    // Frames until the battle screen popped, tapping the fight button when the command phase is
    // active and anywhere when the summary waits; false after `limit` seconds.
    bool playToEnd(float limit = 120.f) {
        for (int frame = 0; frame < static_cast<int>(limit * 60.f); ++frame) {
            if (!battle) return true;
            auto* top = StateManager::getInstance()->getCurrent();
            if (top != battle) {
                tap({320.f, 480.f});  // a dialog or a least screen over the battle
                continue;
            }
            auto phase = battle->getCurrentPhase();
            if (phase && phase->isActive() && phase.get() == battle->getCommandPhase().get()) {
                tap({320.f, 96.f});
                continue;
            }
            if (phase && phase->isActive() && tovra::BattleManager::getInstance()->getPhase() == tovra::PHASE_COMPLETE) {
                tap({320.f, 480.f});
                continue;
            }
            frames(1);
        }
        return !battle;
    }

    tovra::BattleState* battle = nullptr;
    State::StateEvent popped{-1, -1};
};

}  // namespace battle_screen_test
