// The fixture of the material and recipe screens: the item screens' fixture (real store,
// loopback HTTPS game server, running scene) with its own master rows (ingredient and product
// items, materials and seeds, recipes of one to three ingredients, daily, weekday and windowed
// recipes, the texts the screens show), the wall clock and the game clock pinned on a
// Wednesday in UTC, and helpers for the materials, recipe books and wallet blocks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Util/GameClock.h"
#include "master/MasterType.h"
#include "platform/base/Clock.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/screen/items/FingerOn.h"

namespace item_list_test {

constexpr std::int32_t kWednesday = 1799236800;  // 2027-01-06 12:00:00 UTC, a Wednesday

// Master ids of the rows below.
constexpr int kIngredient = 1600001;  // weapon, attack_inc: its seeds on attack_inc count
constexpr int kProduct = 1600002;     // weapon with a skill and three appeal entries
constexpr int kSpare = 1600003;       // weapon nobody owns
constexpr int kShield = 2600001;
constexpr int kArmour = 3600001;
constexpr int kOre = 5100001;         // sample material, 5 coins a piece
constexpr int kGold = 5100002;        // material of 3,000,000 coins a piece
constexpr int kSeed = 5110000;        // sample seed

inline std::string material(int id, int quantity) {
    return "{\"item_id\":" + std::to_string(id) + ",\"quantity\":" + std::to_string(quantity) + "}";
}
inline std::string recipeBook(int id, const std::string& obtained, bool read) {
    return "{\"recipe_id\":" + std::to_string(id) + ",\"obtained_at\":\"" + obtained + "\",\"read\":" +
           (read ? "true" : "false") + "}";
}
// An owned item with seeds ("plus").
inline std::string seeded(const std::string& id, int master, int level, const std::string& plus, bool locked = false) {
    return "{\"id\":\"" + id + "\",\"item_id\":" + std::to_string(master) + ",\"level\":" + std::to_string(level) +
           ",\"locked\":" + (locked ? "true" : "false") + ",\"obtained_at\":\"2026-01-01 00:00:00\",\"plus\":" + plus +
           "}";
}

class MaterialRecipeFixture : public ItemScreenFixture {
protected:
    void SetUp() override {
        ItemScreenFixture::SetUp();
        installRows();
        platform::testing::setWallClock(kWednesday);
        tovra::GameClock::setSource([] { return kWednesday; });
    }
    void TearDown() override {
        ItemScreenFixture::TearDown();
        tovra::GameClock::resetSource();
        platform::testing::clearWallClock();
    }

    static void installRows() {
        mastertest::installSampleWith(tovra::MASTER_ITEM, R"({
            "1600001": {"id": 1600001, "album_id": 60, "type": 1, "max_level": 5, "selling_coins": 10, "rarity": 1,
                        "attack_inc": 4, "hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100,
                        "luck_mul": 100},
            "1600002": {"id": 1600002, "album_id": 61, "type": 1, "max_level": 5, "selling_coins": 10, "rarity": 2,
                        "skill": 1, "attack_inc": 10, "hp_inc": 5, "hp_mul": 100, "attack_mul": 100,
                        "defense_mul": 120, "speed_mul": 100, "luck_mul": 100},
            "1600003": {"id": 1600003, "album_id": 62, "type": 1, "max_level": 5, "attack_inc": 1, "hp_mul": 100,
                        "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
            "2600001": {"id": 2600001, "album_id": 63, "type": 2, "max_level": 5, "hp_inc": 3, "hp_mul": 100,
                        "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
            "3600001": {"id": 3600001, "album_id": 64, "type": 3, "max_level": 5, "defense_inc": 3, "hp_mul": 100,
                        "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100},
            "5100002": {"id": 5100002, "album_id": 65, "type": 7, "max_level": 1, "selling_coins": 3000000}})");
        mastertest::installSampleWith(tovra::MASTER_ITEM_TEXT, R"({
            "1600001": {"id": 1600001, "name_ja": "Rod", "name_en": "Rod"},
            "1600002": {"id": 1600002, "name_ja": "Staff", "name_en": "Staff"},
            "1600003": {"id": 1600003, "name_ja": "Wand", "name_en": "Wand"},
            "2600001": {"id": 2600001, "name_ja": "Buckler", "name_en": "Buckler"},
            "3600001": {"id": 3600001, "name_ja": "Coat", "name_en": "Coat"},
            "5100001": {"id": 5100001, "name_ja": "Ore", "name_en": "Ore"},
            "5100002": {"id": 5100002, "name_ja": "Gold", "name_en": "Gold"}})");
        mastertest::installShared("event", R"({"9": {"id": 9, "weekday": 127, "start_time": "2026-01-01 00:00:00",
                                                      "end_time": "2026-02-01 00:00:00"}})");
        mastertest::installShared("recipe", R"({
            "101": {"id": 101, "product_id": 1600002, "required_coins": 300, "ingredients_1": 1600001,
                    "ingredients_level_1": 1, "ingredients_count_1": 2},
            "102": {"id": 102, "product_id": 2600001, "required_coins": 2500, "ingredients_2": 5100001,
                    "ingredients_count_2": 5},
            "103": {"id": 103, "product_id": 3600001, "required_coins": 100, "ingredients_1": 1600001,
                    "ingredients_level_1": 3, "ingredients_count_1": 1, "ingredients_2": 5100001,
                    "ingredients_count_2": 5, "ingredients_3": 1600003, "ingredients_level_3": 1,
                    "ingredients_count_3": 1},
            "104": {"id": 104, "product_id": 2600001, "ingredients_1": 5100001, "ingredients_count_1": 1,
                    "daily": true, "weekday": 10},
            "105": {"id": 105, "product_id": 2600001, "daily": true, "weekday": 1},
            "106": {"id": 106, "product_id": 3600001, "daily": true, "weekday": 127,
                    "start_time": "2027-01-01 00:00:00", "end_time": "2027-02-01 00:00:00"},
            "107": {"id": 107, "product_id": 3600001, "daily": true, "weekday": 127,
                    "start_time": "2026-12-01 00:00:00", "end_time": "2027-01-05 00:00:00"},
            "108": {"id": 108, "product_id": 3600001, "daily": true, "weekday": 127, "event_id": 9},
            "109": {"id": 109, "product_id": 4040404, "ingredients_1": 5100001, "ingredients_count_1": 1}})");
        std::string texts = "{";
        const std::vector<std::pair<std::string, std::string>> rows = {
            {"txt_sort_get", "Newest"},           {"txt_sort_number", "Number"},
            {"txt_sort_material_id", "Material"}, {"txt_sort_quantity", "Quantity"},
            {"txt_sell", "Sell"},                 {"txt_sell_materials_count", "Sell #1#?"},
            {"txt_recipe", "Recipe"},             {"txt_recipe_need", "Needs"},
            {"txt_help_recipe", "How to combine"}, {"txt_recipe_confirm", "Use these?"},
            {"txt_limited_weekday", "Open on #1#"}, {"txt_term_to_verbose", "Until #1#"},
            {"txt_weekday_1", "Mon"},             {"txt_weekday_3", "Wed"},
            {"txt_weekday_separator", "/"},
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            texts += (i ? "," : "") + std::string("\"") + rows[i].first + "\":{\"id\":\"" + rows[i].first +
                     "\",\"text_ja\":\"" + rows[i].second + "\",\"text_en\":\"" + rows[i].second + "\"}";
        }
        mastertest::installShared("game_text", texts + "}");
    }

    // The player's box (owned items and presets), then materials, recipe books and wallet.
    void givePlayerWith(const std::vector<std::string>& items, const std::vector<std::string>& materials,
                        const std::vector<std::string>& recipes, int coins = 10000, int gems = 0,
                        const std::vector<std::string>& presets = {R"({"equipment_id":1})"},
                        const std::vector<std::string>& books = {}) {
        givePlayer(items, 50, presets, books);
        applyBlocks({block("user_materials", materials), block("user_recipe_books", recipes),
                     block("user_wallet", {"{\"coins\":" + std::to_string(coins) + "}"}),
                     block("gems", {"{\"total\":" + std::to_string(gems) + ",\"free\":" + std::to_string(gems) + "}"})});
    }
    // Presses the button posting the pair (a greyed one takes the touch and posts nothing) and
    // lets the screen act on it.
    static void post(State* state, int event, int value = 0) {
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(items_test::fingerOn(state, event, value));
        settle(40);
    }
    // Posts a pair straight to the state, for a pair no button of the screen posts by a tap:
    // a row's long press or check box, a value no shown row holds. Each call says which.
    static void postPair(State* state, int event, int value) {
        ASSERT_NE(state, nullptr);
        state->setEvent(event, value);
        settle(40);
    }

    utiltest::ScopedTimeZone zone{"UTC"};
};

}  // namespace item_list_test
