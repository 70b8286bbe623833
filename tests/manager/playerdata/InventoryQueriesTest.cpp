// Presets, items, materials, recipes, lottery tickets and box buttons with the caches on, as in
// the game after sign-in.
#include <chrono>
#include <functional>

#include "master/MasterItemModel.h"
#include "master/MasterRecipeModel.h"
#include "model/PlayerModel.h"
#include "model/UserBoxButtonStateModel.h"
#include "model/UserRecipeBooksModel.h"
#include "tests/manager/playerdata/PlayerDataFixture.h"
#include "tests/support/EndsWithin.h"

namespace tovra::playerdata {
namespace {

std::string item(const std::string& id, int master, int level, bool locked = false, const std::string& plus = "") {
    return "{\"id\":\"" + id + "\",\"item_id\":" + std::to_string(master) + ",\"level\":" + std::to_string(level) +
           ",\"locked\":" + (locked ? "true" : "false") + (plus.empty() ? "" : ",\"plus\":" + plus) + "}";
}

class InventoryQueries : public PlayerData {
protected:
    void installMaster() override {
        mastertest::installShared("recipe", R"({
            "1": {"id": 1, "ingredients_1": 1000100, "ingredients_level_1": 4, "ingredients_count_1": 2},
            "2": {"id": 2, "ingredients_1": 1000100, "ingredients_level_1": 4, "ingredients_count_1": 3},
            "3": {"id": 3, "ingredients_2": 5110000, "ingredients_level_2": 9, "ingredients_count_2": 4,
                  "ingredients_3": 1000200, "ingredients_count_3": 1}})");
    }
    void SetUp() override {
        PlayerData::SetUp();
        // Free items of one master at levels 5, 3, 4 (ids in that byte order), a locked one, one
        // worn only in preset 3, one in the current preset 1, a headdress, and two of another
        // master, the second carrying seeds.
        ASSERT_TRUE(applyBlocks(
            {block("user_info", {R"({"current_equipment_id":1,"accessory_slot_count":2,"max_item_count":6,
                                     "battle_wins":4,"name":"Ann"})"}),
             block("user_items",
                   {item("1", 1000100, 5), item("2", 1000100, 3), item("3", 1000100, 4), item("4", 1000100, 6, true),
                    item("5", 3000100, 1), item("6", 1000000, 1), item("7", 6000000, 1), item("8", 1000200, 1),
                    item("9", 1000200, 1, false, R"({"hp_mul":2})")}),
             block("user_equipments",
                   {R"({"equipment_id":1,"right":"6","head":"7","accessory2":"1"})", R"({"equipment_id":3,"body":"5"})",
                    R"({"equipment_id":4,"head":"7"})", R"({"equipment_id":5,"accessory3":"2"})"})}));
    }
    static std::string ids(const std::vector<UserDataManager::ItemPtr>& items) {
        std::string out;
        for (const auto& i : items) out += (out.empty() ? "" : ",") + i->getUserItemId();
        return out;
    }
    static std::string numbers(const std::vector<int>& list) {
        std::string out;
        for (int n : list) out += (out.empty() ? "" : ",") + std::to_string(n);
        return out;
    }
};

TEST_F(InventoryQueries, PresetSlotsAndWornItems) {
    EXPECT_EQ(m()->getRightHand(1)->getUserItemId(), "6");
    EXPECT_EQ(m()->getHead(1)->getUserItemId(), "7");
    EXPECT_EQ(m()->getAccessory(1, 2)->getUserItemId(), "1");
    EXPECT_FALSE(m()->getAccessory(1, 7));
    EXPECT_FALSE(m()->getAccessory(5, 3));  // above the two unlocked slots at the refresh
    EXPECT_FALSE(m()->getRightHand(6));
    EXPECT_TRUE(m()->isEquipmentAt("5", 3));
    EXPECT_FALSE(m()->isEquipmentAt("5", 1));
    EXPECT_TRUE(m()->isEquipment("5"));
    EXPECT_FALSE(m()->isEquipment("2"));  // only in a locked-away accessory slot
    EXPECT_TRUE(m()->isEquippedAtLeastOne(3));
    EXPECT_FALSE(m()->isEquippedAtLeastOne(4));  // a headdress alone
    EXPECT_TRUE(m()->hasEquipmentPreset());       // presets 1 and 3

    // Before the full user data a block replaces the presets.
    ASSERT_TRUE(applyBlocks({block("user_equipments", {R"({"equipment_id":1,"right":"6","head":"7","accessory2":"1"})",
                                                       R"({"equipment_id":2,"right":"5"})", R"({"equipment_id":3,"body":"5"})"})}));
    EXPECT_EQ(m()->getReservedEquipmentIdList("5"), (std::vector<int>{2, 3}));
    EXPECT_EQ(m()->getReservedEquipmentIdList("6"), std::vector<int>{});  // worn only in the current one

    const auto me = m()->getPlayerModel(-1);
    EXPECT_EQ(me->getName(), "Ann");
    EXPECT_EQ(me->getId(), "u1");
    EXPECT_EQ(me->getRightHand()->getUserItemId(), "6");
    EXPECT_EQ(me->getAccessory(2)->getUserItemId(), "1");
    EXPECT_EQ(me->getBattleWins(), 4);
    EXPECT_EQ(m()->getPlayerModel(3)->getBody()->getUserItemId(), "5");
}

// An answer claiming 2147483647 unlocked accessory slots (a damaged count: there are six) is
// taken, and every walk over the unlocked slots ends after the sixth: the item refresh the answer
// runs, isEquipmentAt, isEquippedAtLeastOne and the avatar. Each runs in a child process with a
// deadline, so that a walk to the damaged count fails the test instead of hanging it.
TEST_F(InventoryQueries, AnUnlockedSlotCountPastTheSlotsThereAreEndsEveryWalkAtTheSixth) {
    const std::vector<std::string> damaged = {
        block("user_info", {R"({"current_equipment_id":1,"accessory_slot_count":2147483647,"max_item_count":6,
                                "name":"Ann"})"}),
        block("user_equipments", {R"({"equipment_id":1,"right":"6","head":"7","accessory2":"1","accessory6":"3"})",
                                  R"({"equipment_id":5,"accessory3":"2"})"})};
    const struct {
        const char* what;
        std::function<bool()> walk;
    } cases[] = {
        // 3 in the sixth slot is worn now: 6, 1 and 3 are left out of the count.
        {"the answer's item refresh", [] { return m()->getItemCount() == 5; }},
        {"isEquipmentAt", [] { return m()->isEquipmentAt("2", 5) && !m()->isEquipmentAt("4", 5); }},
        {"isEquippedAtLeastOne", [] { return m()->isEquippedAtLeastOne(5); }},
        {"getPlayerModel",
         [] {
             const auto avatar = m()->getPlayerModel(5);
             return avatar->getAccessory(3) && avatar->getAccessory(3)->getUserItemId() == "2";
         }},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(testsupport::endsWithin(std::chrono::seconds(10), [&] { return applyBlocks(damaged) && c.walk(); }))
            << c.what;
    }
}

TEST_F(InventoryQueries, ItemListsCountsAndLookups) {
    EXPECT_EQ(ids(m()->getAllItems()), "1,2,3,4,5,6,8,9");  // no headdress
    EXPECT_EQ(m()->getItemCount(), 6);                      // 6 and 1 are worn in the current preset
    EXPECT_FALSE(m()->isOverItemPossession());
    EXPECT_EQ(ids(m()->getCurrentItems()), "2,3,4,5,8,9");
    EXPECT_EQ(ids(m()->getItemsForPresetEquipment(3)), "1,2,3,4,6,8,9");
    EXPECT_EQ(ids(m()->getFreeItems()), "2,3,8,9");
    EXPECT_EQ(ids(m()->getFreeItemsByMasterId(1000100)), "2,3");
    EXPECT_TRUE(m()->isItemLocked("4"));
    EXPECT_FALSE(m()->isItemLocked("7"));
    EXPECT_FALSE(m()->getUserItem("7"));  // the cache holds no headdress
    EXPECT_FALSE(m()->getUserItem("0"));
    EXPECT_FALSE(m()->getUserItem(""));
    EXPECT_EQ(m()->getUserItem("9"), m()->getUserItem("9"));  // the cache's own record
    EXPECT_EQ(m()->getItemIds().size(), 8u);

    // Ids compare as text: 10 comes before 9.
    ASSERT_TRUE(applyBlocks({block("user_items", {item("10", 1000100, 1), item("9", 1000100, 1)})}));
    EXPECT_EQ(ids(m()->getAllItems()), "10,9");
    EXPECT_EQ(m()->getItemCount(), 2);
    ASSERT_TRUE(applyBlocks({block("user_info", {R"({"current_equipment_id":1,"max_item_count":1})"})}));
    EXPECT_TRUE(m()->isOverItemPossession());
}

TEST_F(InventoryQueries, IngredientChoiceAndRecipes) {
    // Re-equip so that the first three are free: levels 5, 3, 4 in list order.
    ASSERT_TRUE(applyBlocks({block("user_equipments", {R"({"equipment_id":1,"right":"6"})"})}));
    EXPECT_EQ(numbers(m()->getIngredientUserItemsByParam(1000100, 1, 2)), "2,3");  // levels 3 and 4
    EXPECT_EQ(numbers(m()->getIngredientUserItemsByParam(1000100, 4, 5)), "1,3");
    EXPECT_EQ(numbers(m()->getIngredientUserItemsByParam(1000200, 1, 1)), "9");  // more seeds win the tie
    ASSERT_TRUE(applyBlocks({block("user_items", {item("8", 1000200, 1), item("9", 1000200, 1)})}));
    EXPECT_EQ(numbers(m()->getIngredientUserItemsByParam(1000200, 1, 1)), "8");  // equal: the first stays
    EXPECT_EQ(numbers(m()->getIngredientUserItemsByParam(5110000, 1, 1)), "");   // materials are counted
    EXPECT_EQ(m()->getIngredientCount(1000200, 2), 0);
    EXPECT_EQ(m()->getIngredientCount(1000200, 1), 2);

    ASSERT_EQ(MasterItemModel::getTaneMasterIdByKey("hp_inc"), 5110000);
    const int attackSeed = MasterItemModel::getTaneMasterIdByKey("attack_inc");
    ASSERT_TRUE(applyBlocks({block("user_materials", {R"({"item_id":5110000,"quantity":4})",
                                                      "{\"item_id\":" + std::to_string(attackSeed) + ",\"quantity\":3}"})}));
    EXPECT_EQ(m()->getUserMaterialCount(5110000), 4);
    EXPECT_EQ(m()->getUserMaterialCount(42), 0);
    EXPECT_EQ(m()->getUserTaneCount("hp_inc"), 4);
    EXPECT_EQ(m()->getUserTaneCount("attack_inc"), 3);
    EXPECT_EQ(m()->getUserTaneCount("name"), 0);
    EXPECT_EQ(m()->getIngredientCount(5110000, 99), 4);  // the level does not apply to materials
    EXPECT_EQ(m()->getUserMaterials().size(), 2u);

    ASSERT_TRUE(applyBlocks({block("user_items", {item("1", 1000100, 5), item("3", 1000100, 4), item("8", 1000200, 1)})}));
    EXPECT_TRUE(m()->isRecipeReadyToEnhance(1));
    EXPECT_FALSE(m()->isRecipeReadyToEnhance(2));
    EXPECT_TRUE(m()->isRecipeReadyToEnhance(3));   // 4 seeds and one other item
    EXPECT_TRUE(m()->isRecipeReadyToEnhance(99));  // no row: no ingredient
    EXPECT_EQ(numbers(m()->getIngredientUserItems(MasterRecipeModel::create(3))), "8");
    EXPECT_EQ(numbers(m()->getIngredientUserItems(MasterRecipeModel::create(1))), "1,3");
}

TEST_F(InventoryQueries, RecipeBookReadOnceAndCounters) {
    ASSERT_TRUE(apply(R"({"user_recipe_books":[{"operation":"update","data":{"recipe_id":1,"obtained_at":"x"}},
                                              {"operation":"update","data":{"recipe_id":77}}],
                         "user_lottery_tickets":[{"operation":"update","data":{"lottery_ticket_id":3,"quantity":5}}],
                         "user_box_button_states":[{"operation":"update","data":{"id":1,"box_type":1,"box_id":4,
                                                                               "box_button_id":2,"draw_count":6}}]})"));
    EXPECT_TRUE(m()->isNewRecipe());
    auto first = m()->getUserRecipes(true);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_FALSE(first[0]->getIsRead());
    EXPECT_FALSE(m()->isNewRecipe());
    auto second = m()->getUserRecipes(false);
    EXPECT_TRUE(second[0]->getIsRead());
    bool sawMissingRow = false;
    for (const auto& r : second) sawMissingRow |= r->getRecipeId() == 0;  // no master row for 77
    EXPECT_TRUE(sawMissingRow);

    EXPECT_EQ(m()->getUserLotteryTicketCount(3), 5);
    EXPECT_EQ(m()->getUserLotteryTicketCount(4), 0);
    ASSERT_TRUE(m()->getUserBoxButtonState(4, 2, 1));
    EXPECT_EQ(m()->getUserBoxButtonState(4, 2, 1)->getDrawCount(), 6);
    EXPECT_FALSE(m()->getUserBoxButtonState(4, 2, 2));  // the other box type
}

}  // namespace
}  // namespace tovra::playerdata
