// Fixture of the battle screen tests: the dungeon scene fixture (a run started against the
// loopback server, the scene made by createScene and stepped at 1/60 s), the current room made
// a battle room of the test's data, and the battle screen pushed over the scene as the dungeon
// scene does, its pop pair read by the push callback. Taps at design points.
#pragma once

#include "screen/items/StatusUpState.h"

#include <string>
#include <vector>

#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "model/RoomModel.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/battle/PhaseBase.h"
#include "model/PlayerModel.h"
#include "tests/manager/dungeon/BattleFixture.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "tests/support/Taps.h"

namespace battle_screen_test {

using dungeon_scene_test::kFrame;

class BattleFixture : public dungeon_scene_test::DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        installBattleTexts();
    }
    // The game texts the scene and the battle read, each with its key as its text, those with a
    // "#1#" keeping it so that the filled value shows.
    static void installBattleTexts() {
        std::string rows = "{";
        for (const char* key : {"txt_turns_upper", "txt_turn_bonus_arrival", "txt_tower_underground", "txt_tower_duel",
                                "txt_tower_central", "txt_tower_golden", "txt_tower_other", "txt_dungeon_init_lv",
                                "txt_tanupon_smell", "txt_door_need", "txt_meet_dungeon_shop", "txt_leave_dungeon_shop",
                                "txt_meet_dungeon_buyer", "txt_leave_dungeon_buyer", "txt_fight", "txt_member_change",
                                "txt_coins", "txt_exp", "txt_level", "txt_turns", "txt_lose_boss",
                                "txt_suggest_retire"}) {
            rows += std::string(rows.size() > 1 ? "," : "") + row(key, key);
        }
        for (const char* key : {"txt_whose_team", "txt_defeated1", "txt_defeated2", "txt_penalty", "txt_turn_bonus1",
                                "txt_turn_bonus2", "txt_turn_bonus3"}) {
            rows += "," + row(key, std::string(key) + "(#1#)");
        }
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_GAME_TEXT), rows + "}");
    }
    static std::string row(const std::string& key, const std::string& text) {
        return "\"" + key + "\": {\"id\": \"" + key + "\", \"text_ja\": \"" + text + "\", \"text_en\": \"" + text +
               "\", \"text_fr\": \"" + text + "\"}";
    }
    void TearDown() override {
        tovra::BattleManager::getInstance()->clear();
        DungeonSceneFixture::TearDown();
    }

    // A run (by default on floor 1 of 3 of a player's tower) on an open 3 x 1 floor whose first
    // room holds the battle; the scene entered.
    void enterBattleRoom(tovra::RoomType type, const std::string& data, tovra::TowerType tower = tovra::TOWER_TYPE_PLAYER,
                         const std::string& towerId = "1", int floor = 1) {
        ASSERT_EQ(startRun(tower, towerId, floor, 3), 0);
        openFloor(3, 1, 0, 0);
        auto room = roomAt(0, 0);
        room->setType(type);
        room->setData(data);
        // Entered as a room already spent, so that the scene starts no battle of its own: the
        // test pushes the battle screen itself.
        room->setFinished(true);
        ASSERT_NE(enter(), nullptr);
        room->setFinished(false);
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

    // Frames until the state on top is of type T (a dialog the battle pushed); null after 10 s.
    template <class T>
    static T* waitForTop() {
        for (int frame = 0; frame < 600; ++frame) {
            if (auto* top = dynamic_cast<T*>(StateManager::getInstance()->getCurrent())) return top;
            frames(1);
        }
        return nullptr;
    }

    static void tap(const engine::Vec2& at) {
        engine::testing::touchDown(0, at);
        frames(1);
        engine::testing::touchUp(0, at);
        frames(1);
    }

    // Frames until the battle screen popped, tapping the fight button when the command phase is
    // active and anywhere when the summary waits; false after `limit` seconds.
    // Each state met over the battle screen is recorded by name in `covering`.
    bool playToEnd(float limit = 120.f) {
        for (int frame = 0; frame < static_cast<int>(limit * 60.f); ++frame) {
            if (!battle) return true;
            auto* top = StateManager::getInstance()->getCurrent();
            if (top != battle) {
                if (covering.empty() || covering.back() != top->getName()) covering.push_back(top->getName());
                if (dealStatusPoints(top)) {
                    frames(1);
                    continue;
                }
                tap(closingTap(top->getName()));  // a dialog or a least screen over the battle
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

    // Where a tap closes (or declines) a screen over the battle.
    // The status point screen met over the battle: the points are dealt (evenly, or one press at
    // a time where the split is forbidden), then OK. False for any other state.
    static bool dealStatusPoints(State* top) {
        auto* points = dynamic_cast<tovra::StatusUpState*>(top);
        if (points == nullptr) return false;
        if (points->isAnimating()) return true;
        for (int i = 0; i < tovra::StatusUpState::STATUS_COUNT && points->getDealPoint() > 0; ++i) {
            if (points->isStatusLocked(i)) continue;
            const bool each = points->getIsLockAutoDeal();  // the split is forbidden: one press at a time
            EXPECT_TRUE(test_support::tap(points, each ? tovra::StatusUpState::EVENT_PLUS : tovra::StatusUpState::EVENT_AUTO,
                                          each ? i : -1));
            return true;
        }
        EXPECT_TRUE(test_support::tap(points, tovra::StatusUpState::EVENT_OK));
        return true;
    }
    static engine::Vec2 closingTap(const std::string& name) {
        if (name == "tovra::ContinueDialog") return {224.f, 233.f};       // give up
        if (name == "tovra::BattleCureState") return {576.f, 896.f};      // close
        if (name == "tovra::BattleResultDialog") return {224.f, 107.f};   // close
        return {320.f, 480.f};
    }

    tovra::BattleState* battle = nullptr;
    State::StateEvent popped{-1, -1};
    std::vector<std::string> covering;
};

}  // namespace battle_screen_test
