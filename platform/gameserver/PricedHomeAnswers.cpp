#include "platform/gameserver/PricedHomeAnswers.h"

#include <map>
#include <memory>

#include <jansson.h>

namespace platform::testing {

namespace {

// Every coin price of the road is paid in coins (no gem top-up); the gems stay for a shortfall.
constexpr int kCoins = 20000;
constexpr int kGems = 300;
// The sample master's ability the guardians carry.
constexpr int kAbility = 1;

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
