#include "platform/gameserver/PricedHomeAnswers.h"

#include <map>

namespace platform::testing {

namespace {

// Every coin price of the road is paid in coins (no gem top-up); the gems stay for a shortfall.
constexpr int kCoins = 20000;
constexpr int kGems = 300;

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
           std::to_string(books.loginBonusDay());
}

}  // namespace platform::testing
