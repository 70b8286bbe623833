// Fixture of the panel, gauge and minimap tests: the widget fixture plus small master tables
// (items, an option, a ticket, a recipe, characters, invitation rewards) in the process-wide
// master store, the player-data store on SQLite in the same temporary folder, real PNG files
// for the pictures whose sizes decide layout, and helpers that step frames.
#pragma once

#include <string>

#include "manager/UserDataManager.h"
#include "platform/engine/EngineTesting.h"
#include "tests/master/MasterFixture.h"
#include "tests/ui/WidgetFixture.h"

namespace panel_test {

// The item table every test (other fixtures of this program install their own); the others once.
inline void installMasterTables() {
    mastertest::installShared("item", R"({
            "1000001": {"id": 1000001, "type": 1, "max_level": 10, "rarity": 3, "hp_mul": 100, "attack_mul": 100,
                        "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
            "1000002": {"id": 1000002, "type": 1, "max_level": 10, "rarity": 2, "attack_inc": 5, "speed_inc": -2,
                        "hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100,
                        "option": "1", "skill": 4},
            "4000001": {"id": 4000001, "type": 4, "max_level": 1, "rarity": 1, "luck_inc": 3, "hp_mul": 100,
                        "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100}})");
    static const bool done = [] {
        mastertest::installShared("option", R"({"1": {"id": 1, "option_type": 1, "param": 110}})");
        mastertest::installShared("ticket", R"({"3": {"id": 3, "item_id": 1000002}})");
        mastertest::installShared("recipe", R"({"1": {"id": 1, "product_id": 1000001}})");
        mastertest::installShared("character", R"({"5": {"id": 5, "name": "Knight", "type": 2},
                                                   "6": {"id": 6, "name": "Saint", "type": 0}})");
        mastertest::installShared("invitation_reward", R"({
            "1": {"id": 1, "norm": 5, "reward_gems": 1500, "guardian_id": "0", "item_id": 0},
            "2": {"id": 2, "norm": 5, "reward_gems": 0, "guardian_id": "6", "item_id": 0},
            "3": {"id": 3, "norm": 30, "reward_gems": 0, "guardian_id": "0", "item_id": 1000001},
            "4": {"id": 4, "norm": 31, "reward_gems": 100, "guardian_id": "0", "item_id": 0}})");
        return true;
    }();
    (void)done;
}

class PanelFixture : public widget_test::WidgetFixture {
protected:
    void SetUp() override {
        installMasterTables();  // first: opening the master store installs its own text source
        WidgetFixture::SetUp();
        user()->init(65536);
        user()->setCoins(0);
        user()->setTotalGems(0);
        writeToolkitImages();
        png("image/ui/stat_hp.png", 60, 60);
        png("image/ui/icon_rarity.png", 80, 80);
        png("image/ui/icon_coin.png", 50, 50);
        png("image/ui/icon_gem.png", 80, 80);
        png("image/ui/coin_sack.png", 120, 100);
        png("image/ui/twinkle.png", 16, 16);
        png("image/items/i1000001.png", 16, 16);
        png("image/items/i1000002.png", 16, 16);
        // A frame with an open centre, as the real one.
        package->writePng("image/ui/9_bar_frame.png", 42, 42, [](int x, int y) {
            const bool edge = x < 4 || y < 4 || x >= 38 || y >= 38;
            return edge ? engine::Rgba(40, 40, 40, 255) : engine::Rgba(0, 0, 0, 0);
        });
        png("image/ui/bar_0.png", 500, 20, engine::Rgba(255, 0, 0, 255));
        png("image/ui/bar_1.png", 500, 20, engine::Rgba(0, 255, 0, 255));
        png("image/ui/bar_2.png", 500, 20, engine::Rgba(0, 0, 255, 255));
        png("image/ui/bar_p.png", 500, 20, engine::Rgba(0, 200, 255, 255));
        png("image/ui/bar_w.png", 500, 20);
        png("image/ui/loading.png", 880, 60);
        png("image/dungeon/common/map_room.png", 30, 30, engine::Rgba(200, 200, 200, 255));
        png("image/dungeon/common/map_gate.png", 12, 10, engine::Rgba(150, 150, 150, 255));
        png("image/dungeon/common/map_gate_door.png", 12, 10, engine::Rgba(160, 80, 0, 255));
        png("image/dungeon/common/map_player.png", 20, 20, engine::Rgba(255, 0, 0, 255));
    }
    static tovra::UserDataManager* user() { return tovra::UserDataManager::getInstance(); }
    static void step(float seconds, float dt = 1.f / 60.f) {
        engine::testing::stepFrames(static_cast<int>(seconds / dt + 0.5f), dt);
    }
};

}  // namespace panel_test
