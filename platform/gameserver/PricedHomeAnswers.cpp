#include "platform/gameserver/PricedHomeAnswers.h"

#include <map>
#include <memory>

#include <jansson.h>

#include "platform/gameserver/AnswerJson.h"

namespace platform::testing {

using answer_json::update;

namespace {

// Every coin price of the road is paid in coins (no gem top-up); the gems stay for a shortfall.
constexpr int kCoins = 20000;
constexpr int kGems = 300;
// The sample master's ability the guardians carry.
constexpr int kAbility = 1;
// The sword guardian 1 (of the deck) wears in its right hand: its guardian item record.
constexpr const char* kDressedGuardian = "1";
constexpr const char* kWornItem = "9001";
constexpr int kWornMaster = 1000001;
// The guardian the road sells (the first the list lets go: the newest outside the deck) wears armour whose
// selling coins (15) make a release price with a fraction: 70 % is 10.5, 11 coins rounded up.
constexpr const char* kSoldGuardian = "5";
constexpr const char* kSoldGuardiansArmour = "9002";
constexpr int kArmourMaster = 3;
// The visitors the barrel's coins came from.
constexpr int kBarrelVisitors = 3;

}  // namespace

void PricedHomeAnswers::fillPurse(LocalRunServer& run) {
    json_t* changed = json_object();
    run.changePurse(
        [](LocalRunServer::Purse& purse) {
            if (purse.coins >= kCoins) return false;  // a kept player has them already
            purse.coins = kCoins;
            purse.gems = kGems;
            return true;
        },
        changed);
    json_decref(changed);
}

namespace {

// Puts an item record of `master` at `level` (record id `item`) on guardian `guardian`, worn in
// `slot` of its equipment record.
void dress(json_t* answer, const char* guardian, const char* slot, const char* item, int master, int level) {
    json_t* items = json_object_get(answer, "user_guardian_items");
    if (!json_is_array(items)) {
        items = json_array();
        json_object_set_new(answer, "user_guardian_items", items);
    }
    json_t* record = json_object();
    json_object_set_new(record, "id", json_string(item));
    json_object_set_new(record, "guardian_id", json_string(guardian));
    json_object_set_new(record, "item_id", json_integer(master));
    json_object_set_new(record, "level", json_integer(level));
    json_object_set_new(record, "plus", json_object());
    json_array_append_new(items, update(record));
    json_t* equipments = json_object_get(answer, "user_guardian_equipments");
    if (!json_is_array(equipments)) {
        equipments = json_array();
        json_object_set_new(answer, "user_guardian_equipments", equipments);
    }
    size_t i;
    json_t* op;
    json_array_foreach(equipments, i, op) {
        json_t* data = json_object_get(op, "data");
        const json_t* id = json_object_get(data, "guardian_id");
        if (json_is_string(id) && std::string(json_string_value(id)) == guardian) {
            json_object_set_new(data, slot, json_string(item));
            return;
        }
    }
    json_t* data = json_object();
    json_object_set_new(data, "id", json_string(guardian));
    json_object_set_new(data, "guardian_id", json_string(guardian));
    json_object_set_new(data, slot, json_string(item));
    json_array_append_new(equipments, update(data));
}

}  // namespace

void PricedHomeAnswers::patchUserData(json_t* answer) {
    size_t i;
    json_t* op;
    json_array_foreach(json_object_get(answer, "user_guardian_infos"), i, op) {
        if (json_t* info = json_object_get(op, "data");
            json_is_object(info) && json_integer_value(json_object_get(info, "ability_id")) < 1)
            json_object_set_new(info, "ability_id", json_integer(kAbility));
    }
    // The worn sword the road strengthens, and the armour of the guardian it sells.
    dress(answer, kDressedGuardian, "right", kWornItem, kWornMaster, 1);
    dress(answer, kSoldGuardian, "body", kSoldGuardiansArmour, kArmourMaster, 1);
    // The barrel's visitors, which the board's confirmation names beside the coins.
    if (json_t* summary = json_object_get(json_array_get(json_object_get(answer, "tower_visitor_summary"), 0), "data"))
        json_object_set_new(summary, "visitor_count", json_integer(kBarrelVisitors));
}

std::string PricedHomeAnswers::holdings(LocalRunServer& run, const HomePlayerBooks& books, const std::string& action) {
    const LocalRunServer::Purse purse = run.purse();
    const std::map<std::string, int> counts = books.counts();
    auto count = [&counts](const std::string& key) {
        const auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    };
    return "coins " + std::to_string(purse.coins) + " gems " + std::to_string(purse.gems) + " items " +
           std::to_string(purse.items.size()) + " guardians " + std::to_string(books.guardianCount()) + " answered " +
           std::to_string(count(action)) + " refused " + std::to_string(books.refusals(action)) + " day " +
           std::to_string(books.loginBonusDay()) + " bonus " + std::to_string(books.loginBonusCredited());
}

}  // namespace platform::testing
