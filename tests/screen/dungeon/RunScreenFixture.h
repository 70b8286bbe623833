// Fixture of the run's dialog tests: a run started against the loopback server on an open
// 3 x 1 floor of the player's tower, the dungeon scene entered, the player's gem balance (kept
// by the user-data manager across tests) given back as found. Taps at design points.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "manager/BattleManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "tests/master/MasterFixture.h"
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
    // Game texts of these keys (a key alone: its own text), in place of the fixture's.
    static void installTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        std::string rows = "{";
        for (const auto& [key, text] : texts) {
            const std::string& shown = text.empty() ? key : text;
            rows += std::string(rows.size() > 1 ? "," : "") + "\"" + key + "\": {\"id\": \"" + key + "\", \"text_ja\": \"" +
                    shown + "\", \"text_en\": \"" + shown + "\", \"text_fr\": \"" + shown + "\"}";
        }
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_GAME_TEXT), rows + "}");
    }

    int gems = 0;
};

}  // namespace dungeon_scene_test
