// Fixture of the equipment sheet tests, on the item screens' fixture (real store on SQLite
// files, loopback HTTPS game server, running scene): master rows of a weapon, a shield, an
// armour, an accessory (that can grow), a weapon at its top level (that cannot), the prices of
// the accessory slots, two abilities aimed at weapons and at shields, and the texts; a player
// with 2 accessory slots, five presets, guardians of types 1 and 2 (the first locked), tower
// records and a wallet, all fed through the user-data download; helpers to open a sheet and
// to find its parts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/DungeonManager.h"
#include "master/MasterType.h"
#include "model/PlayerModel.h"
#include "screen/items/EquipmentState.h"
#include "tests/master/SampleOverlay.h"
#include "app/TitleScene.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/support/PlainTitleRoot.h"
#include "tests/screen/items/FingerOn.h"
#include "ui/EquipmentButton.h"

namespace equipment_test {

using item_list_test::block;
using item_list_test::item;
using tovra::EquipmentState;

constexpr int kSword = 1500033;   // weapon, max level 5
constexpr int kArmor = 2500001;   // armour
constexpr int kShield = 1600001;  // shield
constexpr int kRing = 4000001;    // accessory, max level 3
constexpr int kTopSword = 1500099;  // weapon at its only level, nothing to add
// An id beyond 31 bits: its event value saturates.
constexpr const char* kLongId = "9000000000001";

class EquipmentFixture : public item_list_test::ItemScreenFixture {
protected:
    void SetUp() override {
        ItemScreenFixture::SetUp();
        const std::string muls = R"("hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100)";
        mastertest::installSampleWith(tovra::MASTER_ITEM, R"({
            "1500033": {"id": 1500033, "album_id": 40, "type": 1, "equip_type": 1, "max_level": 5, "rarity": 2, )" +
                                                                  muls + R"(},
            "1500099": {"id": 1500099, "album_id": 42, "type": 1, "equip_type": 1, "max_level": 1, "rarity": 2, )" +
                                                                  muls + R"(},
            "2500001": {"id": 2500001, "album_id": 41, "type": 3, "equip_type": 3, "max_level": 5, "rarity": 3, )" +
                                                                  muls + R"(},
            "1600001": {"id": 1600001, "album_id": 43, "type": 2, "equip_type": 2, "max_level": 5, "rarity": 1, )" +
                                                                  muls + R"(},
            "4000001": {"id": 4000001, "album_id": 44, "type": 4, "equip_type": 4, "max_level": 3, "rarity": 1, )" +
                                                                  muls + R"(},
            "6000100": {"id": 6000100, "album_id": 45, "type": 6, "max_level": 1, "rarity": 1}})");
        std::string prices = "{";
        for (int n = 1; n <= 5; ++n) {
            prices += (n > 1 ? "," : "") + std::string("\"accessory_unlock_") + std::to_string(n) +
                      "\":{\"id\":\"accessory_unlock_" + std::to_string(n) + "\",\"value\":" + std::to_string(1000 * n) +
                      "}";
        }
        mastertest::installShared("price", prices + "}");
        // Ability 1 raises attack and hp of weapons, ability 2 defense of shields.
        mastertest::installShared("ability", R"({
            "1": {"id": 1, "max_level": 3, "equip_type": 1, "param_type1": "attack", "param_type2": "hp"},
            "2": {"id": 2, "max_level": 3, "equip_type": 2, "param_type1": "defense"}})");
        mastertest::installShared("ability_growth", R"({
            "1": {"id": 1, "ability_id": 1, "ability_level": 1, "required_exp": 0, "multiplier1": 110, "multiplier2": 105},
            "2": {"id": 2, "ability_id": 2, "ability_level": 1, "required_exp": 0, "multiplier1": 120}})");
        mastertest::installShared("game_text", R"({
            "txt_equip_preset_setnumber": {"id": "txt_equip_preset_setnumber", "text_ja": "Set #1#"},
            "txt_share_equipment_message": {"id": "txt_share_equipment_message", "text_ja": "Look at #name#!"},
            "txt_share_message_footer": {"id": "txt_share_message_footer", "text_ja": "#tower_name# #tower_code#"},
            "txt_equip_preset_reset_confirm": {"id": "txt_equip_preset_reset_confirm", "text_ja": "Empty set #1#?"}})");
        mastertest::sharedMaster()->initPreloadModels();
        tovra::DungeonManager* dungeon = tovra::DungeonManager::getInstance();
        dungeon->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        dungeon->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
        dungeon->setPlayer(nullptr);
    }
    void TearDown() override {
        tovra::DungeonManager* dungeon = tovra::DungeonManager::getInstance();
        dungeon->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        dungeon->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
        dungeon->setPlayer(nullptr);
        ItemScreenFixture::TearDown();
    }

    // One preset record; slots not named are empty.
    static std::string preset(int n, const std::string& slots = "") {
        return "{\"equipment_id\":" + std::to_string(n) + (slots.empty() ? "" : "," + slots) + "}";
    }
    static std::string guardianRecord(const std::string& id, int type, bool locked, int ability) {
        return "{\"id\":\"i" + id + "\",\"guardian_id\":\"" + id + "\",\"name\":\"G" + id +
               "\",\"stamina\":4,\"rarity\":3,\"guardian_type\":" + std::to_string(type) +
               ",\"ability_id\":" + std::to_string(ability) + ",\"locked\":" + (locked ? "true" : "false") + "}";
    }

    // The sample player: preset 1 wears sword 11 (right), shield 12 (left), armour 13 (body),
    // headdress 7 and ring 14 in accessory slot 1; preset 2 only ring 15; presets 3-5 are empty.
    // Item 16 is a spare sword, 17 a spare armour, 18 a sword at its top level, and the long
    // id a second ring. Guardian 1 (type 1, locked, ability 1), guardian 2 (type 2, ability 2).
    void giveSamplePlayer() {
        const std::string answer =
            "{" +
            block("user_info", {R"({"current_equipment_id":1,"accessory_slot_count":2,"max_item_count":50,)"
                                R"("name":"Ann","tower_code":"TC-9","title_key":0})"}) +
            "," +
            block("user_items", {item("7", 6000100), item("11", kSword, 2), item("12", kShield), item("13", kArmor), item("14", kRing),
                                 item("15", kRing), item("16", kSword), item("17", kArmor), item("18", kTopSword),
                                 item(kLongId, kRing)}) +
            "," +
            block("user_equipments",
                  {preset(1, R"("right":"11","left":"12","body":"13","head":"7","accessory1":"14")"),
                   preset(2, R"("accessory1":"15")"), preset(3), preset(4), preset(5)}) +
            "," +
            block("user_tower_visits", {R"({"tower_type":1,"tower_id":"1234","max_cleared_floor":30})",
                                        R"({"tower_type":2,"tower_id":"0","max_cleared_floor":12})"}) +
            "," +
            block("user_guardian_infos", {guardianRecord("1", 1, true, 1), guardianRecord("2", 2, false, 2)}) + "," +
            block("user_guardian_equipments", {}) + "," + block("user_guardian_items", {}) + "}";
        server.queueAnswer("user_data", Answer::json(answer));
        int status = -1;
        m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "social-1", false, false, 1);
        pump([&] { return status >= 0; });
        ASSERT_EQ(status, 0);
        dispatch::testing::drainMain();
        server.clearRequests();
    }

    // Pushes the sheet and lets its entrance finish.
    static EquipmentState* open(EquipmentState* sheet) {
        EXPECT_NE(sheet, nullptr);
        if (sheet == nullptr) return nullptr;
        push(sheet);
        return sheet;
    }
    static tovra::EquipmentButton* slot(EquipmentState* sheet, int tag) { return sheet->getSlot(tag); }
    static tovra::EquipmentButton* accessory(EquipmentState* sheet, int index) {
        return sheet->getSlot(EquipmentState::TAG_ACCESSORY_FIRST + index);
    }
    // Presses the sheet's button posting the pair and runs frames until it was handled and its effects settled.
    static void post(EquipmentState* sheet, int event, int value = 0) {
        ASSERT_TRUE(items_test::fingerOn(sheet, event, value));
        settle(40);
    }
    // Posts a pair straight to the state, for a pair no button of the screen posts by a tap:
    // a row's long press or check box, a value no shown row holds. Each call says which.
    static void postPair(EquipmentState* state, int event, int value) {
        ASSERT_NE(state, nullptr);
        state->setEvent(event, value);
        settle(40);
    }
    // A fresh title scene, as after sign-in (the request layer may have replaced the scene).
    static void freshScene() {
        test_support::usePlainTitleRoot();
        engine::testing::setRunningScene(tovra::TitleScene::createScene());
        settle(2);
    }
    std::vector<std::string> bodiesOf(const std::string& action) const {
        std::vector<std::string> bodies;
        for (const auto& request : server.requests()) {
            if (request.action == action) bodies.push_back(sorted(request.body));
        }
        return bodies;
    }
};

}  // namespace equipment_test
