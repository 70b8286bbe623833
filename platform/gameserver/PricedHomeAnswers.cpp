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

// The reward amount of the master login-bonus row of that day (its "receive_days"), 0 without one.
long long bonusAmount(const ServedMasterRows* master, int day) {
    const std::shared_ptr<json_t> rows = master != nullptr ? master->table("login_bonus_item") : nullptr;
    if (!rows || day < 1) return 0;
    const char* key;
    json_t* row;
    json_object_foreach(rows.get(), key, row) {
        if (json_integer_value(json_object_get(row, "receive_days")) == day)
            return json_integer_value(json_object_get(row, "amount"));
    }
    return 0;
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
    // The worn sword: its record, and the guardian's equipment naming it in the right hand.
    json_t* items = json_object_get(answer, "user_guardian_items");
    if (!json_is_array(items)) {
        items = json_array();
        json_object_set_new(answer, "user_guardian_items", items);
    }
    json_t* sword = json_object();
    json_object_set_new(sword, "id", json_string(kWornItem));
    json_object_set_new(sword, "guardian_id", json_string(kDressedGuardian));
    json_object_set_new(sword, "item_id", json_integer(kWornMaster));
    json_object_set_new(sword, "level", json_integer(1));
    json_object_set_new(sword, "plus", json_object());
    json_array_append_new(items, update(sword));
    json_t* equipments = json_object_get(answer, "user_guardian_equipments");
    if (!json_is_array(equipments)) {
        equipments = json_array();
        json_object_set_new(answer, "user_guardian_equipments", equipments);
    }
    bool dressed = false;
    json_array_foreach(equipments, i, op) {
        json_t* data = json_object_get(op, "data");
        const json_t* guardian = json_object_get(data, "guardian_id");
        if (json_is_string(guardian) && std::string(json_string_value(guardian)) == kDressedGuardian) {
            json_object_set_new(data, "right", json_string(kWornItem));
            dressed = true;
        }
    }
    if (!dressed) {
        json_t* data = json_object();
        json_object_set_new(data, "id", json_string(kDressedGuardian));
        json_object_set_new(data, "guardian_id", json_string(kDressedGuardian));
        json_object_set_new(data, "right", json_string(kWornItem));
        json_array_append_new(equipments, update(data));
    }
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
           std::to_string(count(action)) + " refused " + std::to_string(count(action + " refused")) + " day " +
           std::to_string(books.loginBonusDay()) + " bonus " +
           std::to_string(bonusAmount(books.masterRows(), books.loginBonusDay()));
}

}  // namespace platform::testing
