#include "platform/gameserver/PricedItemsAnswers.h"

#include <map>
#include <utility>

#include "platform/gameserver/AnswerJson.h"

namespace platform::testing {

using answer_json::setInt;
using answer_json::update;

namespace {

// The coins and gems the road's player starts with: every coin price of the road is paid in
// coins (no gem top-up), and the gems stay for the gem-priced steps.
constexpr int kCoins = 20000;
constexpr int kGems = 300;
constexpr int kPowerStones = 40;
// The sample's material of recipe 1 (three a combination) and of the sale.
constexpr int kOre = 5100001;
constexpr int kOrePieces = 10;
// The seeds.
constexpr int kSeeds[] = {5110000, 5110003};
constexpr int kSeedPieces = 5;
// The recipe the road combines.
constexpr int kRecipe = 1;
// The road's items, by master id: two swords (one raised with seeds, stones and coins, the other
// its material), recipe 1's level-5 ingredient, the bow sold, the shield put in the left hand.
constexpr int kRaisedMaster = 1000001;
constexpr int kIngredientMaster = 1000002;
constexpr int kIngredientLevel = 5;
constexpr int kSoldMaster = 9;
constexpr int kShieldMaster = 2;

void setMaterial(json_t* block, int id, int pieces) {
    size_t i;
    json_t* op;
    json_array_foreach(block, i, op) {
        json_t* data = json_object_get(op, "data");
        if (json_integer_value(json_object_get(data, "item_id")) == id) {
            setInt(data, "quantity", pieces);
            return;
        }
    }
    json_t* data = json_object();
    setInt(data, "item_id", id);
    setInt(data, "quantity", pieces);
    json_array_append_new(block, update(data));
}

}  // namespace

void PricedItemsAnswers::fillPurse(LocalRunServer& run) {
    json_t* changed = json_object();
    run.changePurse(
        [](LocalRunServer::Purse& purse) {
            // A kept player who still holds the recipe's ingredient has them already.
            for (const auto& item : purse.items)
                if (item.masterId == kIngredientMaster && item.level >= kIngredientLevel) return false;
            purse.coins = kCoins;
            purse.gems = kGems;
            // Numbered as the purse numbers every item it gains.
            for (const auto& [master, level] : {std::pair{kRaisedMaster, 1}, {kRaisedMaster, 1},
                                                {kIngredientMaster, kIngredientLevel}, {kSoldMaster, 1},
                                                {kShieldMaster, 1}})
                purse.items.push_back({std::to_string(purse.nextItemId++), master, level});
            return true;
        },
        changed);
    json_decref(changed);
}

void PricedItemsAnswers::patchUserData(json_t* answer) {
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(answer, "user_info"), i, op) {
        if (json_t* info = json_object_get(op, "data"); json_is_object(info)) {
            // One accessory slot open, the next for sale; an item box limit under the coin step.
            setInt(info, "accessory_slot_count", 1);
            setInt(info, "max_item_count", 90);
        }
    }
    json_array_foreach(json_object_get(answer, "user_wallet"), i, op) {
        if (json_t* wallet = json_object_get(op, "data"); json_is_object(wallet)) setInt(wallet, "power_stones", kPowerStones);
    }
    json_t* materials = json_object_get(answer, "user_materials");
    if (!json_is_array(materials)) {
        materials = json_array();
        json_object_set_new(answer, "user_materials", materials);
    }
    setMaterial(materials, kOre, kOrePieces);
    for (int seed : kSeeds) setMaterial(materials, seed, kSeedPieces);
    // The recipe in the player's recipe book (the sample's first records name recipes 1 and 2).
    json_t* recipes = json_object_get(answer, "user_recipe_books");
    bool known = false;
    json_array_foreach(recipes, i, op) {
        known = known || json_integer_value(json_object_get(json_object_get(op, "data"), "recipe_id")) == kRecipe;
    }
    if (!known && json_is_array(recipes)) {
        json_t* data = json_object();
        setInt(data, "recipe_id", kRecipe);
        json_array_append_new(recipes, update(data));
    }
    // The items' seeds: none put in yet, as the game server tells every item's (the run's books
    // keep no seeds, and an item without the block offers no seed strengthening).
    json_array_foreach(json_object_get(answer, "user_items"), i, op) {
        json_t* item = json_object_get(op, "data");
        if (json_is_object(item) && !json_is_object(json_object_get(item, "plus")))
            json_object_set_new(item, "plus", json_object());
    }
    // Invitations on: the stones' method is offered with them.
    json_t* environment = json_object_get(answer, "game_environment");
    if (json_is_object(environment)) {
        json_t* activation = json_object_get(environment, "activation_setting");
        if (!json_is_object(activation)) {
            activation = json_object();
            json_object_set_new(environment, "activation_setting", activation);
        }
        json_object_set_new(activation, "invitation", json_true());
    }
}

std::string PricedItemsAnswers::holdings(LocalRunServer& run, const HomePlayerBooks& books, const std::string& action) {
    const LocalRunServer::Purse purse = run.purse();
    const std::map<std::string, int> counts = books.counts();
    auto count = [&counts](const std::string& key) {
        const auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    };
    const LocalRunServer::Equipment worn = books.currentEquipment();
    const auto inLeft = worn.slots.find("left");
    const std::string left = inLeft == worn.slots.end() || inLeft->second.empty() ? "-1" : inLeft->second;
    std::string text = "coins " + std::to_string(purse.coins) + " gems " + std::to_string(purse.gems) + " stones " +
                       std::to_string(books.powerStones()) + " items " + std::to_string(purse.items.size()) +
                       " left " + left + " answered " + std::to_string(count(action)) + " refused " +
                       std::to_string(books.refusals(action)) + " materials";
    for (const auto& [id, pieces] : books.materials()) text += " " + std::to_string(id) + "=" + std::to_string(pieces);
    return text;
}

}  // namespace platform::testing
