// HomePlayerBooks: the shop and the money. The shop's offer, the coin barrel, the login bonus, the
// one rule every price in coins is paid by (the coin dialog's panel's), and what the player's
// record buys: an accessory slot, a step of a limit.
#include "platform/gameserver/HomePlayerBooks.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/HomePlayerBooksShared.h"
#include "platform/gameserver/HomeRefusalCodes.h"
#include "platform/gameserver/HomeScreenAnswers.h"
#include "platform/gameserver/UserDataAnswer.h"

namespace platform::testing {

using namespace answer_json;
using namespace home_books;

namespace {

// What a gem pays of a price in coins the player's coins do not cover.
constexpr long long kCoinsPerGem = 1000;

// How the client's price panel pays a price in coins: in coins while they cover it, else every
// coin and the rest in gems, rounded up.
struct Payment {
    long long coins;
    long long gems;
};
Payment paymentOf(long long price, long long coinsHeld) {
    const long long coins = std::min(price, coinsHeld);
    return {coins, (price - coins + kCoinsPerGem - 1) / kCoinsPerGem};
}

// The kinds of a login bonus's reward ("reward_type", the client's gift types) the books credit.
constexpr long long kGiftGems = 1;
constexpr long long kGiftCoins = 2;
constexpr long long kGiftMaterialOrItem = 3;
constexpr long long kGiftPowerStones = 5;
constexpr long long kGiftSingleItem = 7;

// The accessory slots an avatar can open.
constexpr int kAccessorySlots = 6;

}  // namespace

HomePlayerBooks::Outcome HomePlayerBooks::buyShopItem(json_t* request) {
    const long long offer = intOf(json_object_get(request, "shop_item_id"));
    const long long paying = intOf(json_object_get(request, "paying_gems"));
    if (offer != UserDataAnswer::SHOP_OFFER_ID) return {"", home_refusal::kNoSuchOffer, "no such offer"};
    if (paying != UserDataAnswer::SHOP_ITEM_PRICE)
        return {"", home_refusal::kAnotherPrice, "the offer costs " + std::to_string(UserDataAnswer::SHOP_ITEM_PRICE) + " gems"};
    json_t* answer = json_object();
    const bool paid = run_.changePurse(
        [](LocalRunServer::Purse& purse) {
            if (purse.gems < UserDataAnswer::SHOP_ITEM_PRICE) return false;
            purse.gems -= UserDataAnswer::SHOP_ITEM_PRICE;
            purse.items.push_back({std::to_string(purse.nextItemId++), UserDataAnswer::SHOP_ITEM_MASTER_ID, 1});
            return true;
        },
        answer);
    if (!paid) {
        json_decref(answer);
        return {"", home_refusal::kNotEnoughToPay, "not enough to pay"};
    }
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::confirmBarrel(json_t* request) {
    // The barrel's coins go into the wallet; the summary and the barrel are emptied. The board
    // confirms the summary it was served: its coins and its visitors, or the confirmation is
    // refused and the barrel kept (its visitors are the summary's "visitor_count").
    const long long coins = intOf(json_object_get(request, "coins"));
    const long long visitors = intOf(json_object_get(request, "counts"));
    if (coins != barrelCoins_ || visitors != barrelVisitors_)
        return {"", home_refusal::kNotTheSummaryServed,
                "the summary served holds " + std::to_string(barrelCoins_) + " coins of " + std::to_string(barrelVisitors_) +
                    " visitors, not " + std::to_string(coins) + " of " + std::to_string(visitors)};
    json_t* answer = json_object();
    run_.changePurse(
        [coins](LocalRunServer::Purse& purse) {
            purse.coins += static_cast<int>(coins);
            return true;
        },
        answer);
    json_t* meter = json_object();
    setInt(meter, "level", 1);
    setInt(meter, "max", 100);
    setInt(meter, "current", coins);
    setInt(meter, "previous", 0);
    json_object_set_new(answer, "barrel_meter", meter);
    setInt(answer, "running_days", 1);
    setInt(answer, "won_item_id", 0);
    json_t* summary = json_object();
    setInt(summary, "total_visitors", 0);
    setInt(summary, "visitor_count", 0);
    setInt(summary, "entry_fee_coins", 0);
    json_t* block = json_array();
    json_array_append_new(block, update(summary));
    json_object_set_new(answer, "tower_visitor_summary", block);
    barrelCoins_ = 0;
    barrelVisitors_ = 0;
    save();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::receiveLoginBonus() {
    // Only while one waits (the latest sign-in's answer said so, none received since). One day of
    // the calendar a receipt, from the sample master's day with an item reward; the day's
    // rewards (every master "login_bonus_item" row of that "receive_days") are credited and
    // answered as their blocks.
    if (!loginBonusWaiting_) return {"", home_refusal::kNoLoginBonusWaiting, "no login bonus waits"};
    const int day = loginBonusDay_ == 0 ? HomeScreenAnswers::kLoginBonusDay : loginBonusDay_ + 1;
    struct Reward {
        long long type, id, amount;
    };
    std::vector<Reward> rewards;
    const std::shared_ptr<json_t> rows = master_ ? master_->table("login_bonus_item") : nullptr;
    const char* key;
    json_t* row;
    json_object_foreach(rows.get(), key, row) {
        if (intOf(json_object_get(row, "receive_days"), 0) != day) continue;
        const Reward reward{intOf(json_object_get(row, "reward_type"), 0), intOf(json_object_get(row, "reward_id"), 0),
                            intOf(json_object_get(row, "amount"), 0)};
        if (reward.amount > 0) rewards.push_back(reward);
    }
    json_t* answer = json_object();
    std::set<int> materials;
    bool purse = false;
    long long credited = 0;
    for (const Reward& reward : rewards) {
        if (reward.type == kGiftMaterialOrItem && isMaterialId(reward.id)) {
            materials_[static_cast<int>(reward.id)] += static_cast<int>(reward.amount);
            materials.insert(static_cast<int>(reward.id));
        } else if (reward.type == kGiftPowerStones) {
            stones_ = std::max(stones_, 0) + static_cast<int>(reward.amount);
            purse = true;  // the wallet carries them
        } else if (reward.type == kGiftGems || reward.type == kGiftCoins || reward.type == kGiftMaterialOrItem ||
                   reward.type == kGiftSingleItem) {
            purse = true;
        } else {
            // The other kinds (ranking points, tickets, headdresses, guardians, recipes,
            // titles) these books keep no record of: nothing is credited for them.
            continue;
        }
        credited += reward.amount;
    }
    if (purse) {
        run_.changePurse(
            [&rewards](LocalRunServer::Purse& p) {
                for (const Reward& reward : rewards) {
                    if (reward.type == kGiftGems) p.gems += static_cast<int>(reward.amount);
                    if (reward.type == kGiftCoins) p.coins += static_cast<int>(reward.amount);
                    const bool item = (reward.type == kGiftMaterialOrItem && !isMaterialId(reward.id)) ||
                                      reward.type == kGiftSingleItem;
                    for (long long n = 0; item && n < reward.amount; ++n)
                        p.items.push_back({std::to_string(p.nextItemId++), static_cast<int>(reward.id), 1});
                }
                return true;
            },
            answer);
    }
    if (!materials.empty()) materialsBlock(answer, materials);
    loginBonusDay_ = day;
    loginBonusCredited_ = credited;
    loginBonusWaiting_ = false;
    save();
    json_t* progress = json_object();
    setInt(progress, "progress", day);
    json_object_set_new(answer, "user_login_bonus", progress);
    return {dumped(answer), "", ""};
}

long long HomePlayerBooks::infoNumber(const std::string& key, long long fallback) const {
    const auto it = infoNumbers_.find(key);
    if (it != infoNumbers_.end()) return it->second;
    json_t* info = json_loads(userInfo_.c_str(), 0, nullptr);
    const long long value = intOf(json_object_get(info, key.c_str()), fallback);
    json_decref(info);
    return value;
}

void HomePlayerBooks::applyInfoNumbers(json_t* answer) const {
    json_t* info = json_object_get(json_array_get(json_object_get(answer, "user_info"), 0), "data");
    if (!json_is_object(info)) return;
    for (const auto& [key, value] : infoNumbers_) setInt(info, key.c_str(), value);
}

HomePlayerBooks::Outcome HomePlayerBooks::setInfoNumber(const std::string& key, long long value, json_t* answer) {
    json_t* info = json_loads(userInfo_.c_str(), 0, nullptr);
    if (!json_is_object(info)) {
        json_decref(info);
        json_decref(answer);
        return {"", home_refusal::kNotSignedIn, "no player signed in"};
    }
    infoNumbers_[key] = value;
    setInt(info, key.c_str(), value);
    userInfo_ = dumped(json_incref(info));
    save();
    json_t* block = json_array();
    json_array_append_new(block, update(info));
    json_object_set_new(answer, "user_info", block);
    return {dumped(answer), "", ""};
}

bool HomePlayerBooks::takePayment(LocalRunServer::Purse& purse, long long price, long long coins, long long gems,
                                  const char* what, Outcome& refusal) {
    // As the coin dialog's panel pays: the coins while they cover the price, else every coin and
    // the rest in gems, rounded up.
    const Payment owed = paymentOf(price, purse.coins);
    if (coins != owed.coins || gems != owed.gems) {
        refusal = {"", home_refusal::kAnotherPrice, std::string(what) + " costs " + std::to_string(price) + " coins: " + std::to_string(owed.coins) +
                                   " coins and " + std::to_string(owed.gems) + " gems are paid, not " + std::to_string(coins) +
                                   " and " + std::to_string(gems)};
        return false;
    }
    if (purse.gems < gems) {
        refusal = {"", home_refusal::kNotEnoughToPay, "not enough to pay"};
        return false;
    }
    purse.coins -= static_cast<int>(coins);
    purse.gems -= static_cast<int>(gems);
    return true;
}

bool HomePlayerBooks::payPrice(long long price, long long coins, long long gems, Outcome& refusal, json_t* answer) {
    return run_.changePurse(
        [&](LocalRunServer::Purse& purse) { return takePayment(purse, price, coins, gems, "the price", refusal); }, answer);
}

HomePlayerBooks::Outcome HomePlayerBooks::unlockAccessory(json_t* request) {
    // The next accessory slot opens at the master price "accessory_unlock_<count - 1>" (count the
    // slots open after it), paid as the coin dialog's panel pays.
    const long long count = intOf(json_object_get(request, "accessory_slot_count"));
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    if (userInfo_.empty()) return {"", home_refusal::kNotSignedIn, "no player signed in"};
    const long long open = std::max<long long>(1, infoNumber("accessory_slot_count", 1));
    if (count != open + 1 || count > kAccessorySlots)
        return {"", home_refusal::kNotTheNextSlot, "slot " + std::to_string(count) + " is not the next to open (" + std::to_string(open) + " open)"};
    long long price = 0;
    if (master_) {
        const std::shared_ptr<json_t> prices = master_->table("price");
        const std::string key = "accessory_unlock_" + std::to_string(count - 1);
        price = intOf(json_object_get(json_object_get(prices.get(), key.c_str()), "value"), 0);
    }
    Outcome refusal;
    json_t* answer = json_object();
    if (!payPrice(price, coins, gems, refusal, answer)) {
        json_decref(answer);
        return refusal;
    }
    return setInfoNumber("accessory_slot_count", count, answer);
}

HomePlayerBooks::Outcome HomePlayerBooks::buyUserQuota(json_t* request) {
    // A step of a player limit, as a purchase row of its type and unit sells it: a row of a limit
    // above the player's limit, paid in gems (purchase type 1) at its price, or (type 2) its price
    // in coins as the coin dialog's panel pays it. The limit rises by the unit.
    const json_t* typeValue = json_object_get(request, "quota_type");
    const std::string type = json_is_string(typeValue) ? json_string_value(typeValue) : "";
    const long long unit = intOf(json_object_get(request, "quota_unit"));
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    if (userInfo_.empty()) return {"", home_refusal::kNotSignedIn, "no player signed in"};
    const long long current = infoNumber(type, 0);
    const std::shared_ptr<json_t> rows = master_ ? master_->table("user_quota_purchase") : nullptr;
    // The rows on sale, lowest limit first.
    std::vector<std::pair<long long, const json_t*>> offers;
    const char* key;
    json_t* row;
    json_object_foreach(rows.get(), key, row) {
        const json_t* rowType = json_object_get(row, "quota_type");
        if (type.empty() || !json_is_string(rowType) || type != json_string_value(rowType)) continue;
        if (intOf(json_object_get(row, "unit")) != unit || intOf(json_object_get(row, "limit"), 0) <= current) continue;
        offers.emplace_back(intOf(json_object_get(row, "limit"), 0), row);
    }
    std::sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (unit < 1 || offers.empty()) return {"", home_refusal::kNoSuchOffer, "no such offer"};
    Outcome refusal;
    for (const auto& [limit, offer] : offers) {
        const long long price = intOf(json_object_get(offer, "price"), 0);
        json_t* answer = json_object();
        bool paid = false;
        if (intOf(json_object_get(offer, "purchase_type")) == 1) {
            if (coins != 0 || gems != price) {
                refusal = {"", home_refusal::kAnotherPrice, "the step costs " + std::to_string(price) + " gems"};
            } else {
                paid = run_.changePurse(
                    [&](LocalRunServer::Purse& purse) {
                        if (purse.gems < price) {
                            refusal = {"", home_refusal::kNotEnoughToPay, "not enough to pay"};
                            return false;
                        }
                        purse.gems -= static_cast<int>(price);
                        return true;
                    },
                    answer);
            }
        } else {
            paid = payPrice(price, coins, gems, refusal, answer);
        }
        if (paid) return setInfoNumber(type, current + unit, answer);
        json_decref(answer);
        if (refusal.code == home_refusal::kNotEnoughToPay) break;
    }
    return refusal;
}

std::pair<long long, long long> HomePlayerBooks::coinsThenGems(long long price, long long coinsHeld) {
    const Payment paid = paymentOf(price, coinsHeld);
    return {paid.coins, paid.gems};
}

}  // namespace platform::testing
