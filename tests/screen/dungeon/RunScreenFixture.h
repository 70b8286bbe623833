// Fixture of the run's dialog tests: a run started against the loopback server on an open
// 3 x 1 floor of the player's tower, the dungeon scene entered, the player's gem balance (kept
// by the user-data manager across tests) given back as found. Taps at design points.
#pragma once

#include "manager/BattleManager.h"
#include "manager/UserDataManager.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"

namespace dungeon_scene_test {

class RunScreenFixture : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
        openFloor(3, 1, 0, 0);
        ASSERT_NE(enter(), nullptr);
        seconds(1.f);
        gems = tovra::UserDataManager::getInstance()->getTotalGems();
    }
    void TearDown() override {
        tovra::UserDataManager::getInstance()->setTotalGems(gems);
        tovra::BattleManager::getInstance()->clear();
        DungeonSceneFixture::TearDown();
    }
    static void tapAt(const engine::Vec2& at) {
        engine::testing::touchDown(0, at);
        frames(1);
        engine::testing::touchUp(0, at);
        frames(1);
    }
    static State* top() { return StateManager::getInstance()->getCurrent(); }

    int gems = 0;
};

}  // namespace dungeon_scene_test
