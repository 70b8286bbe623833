/*
 * Turns the run road's JSON text into a RunResults and judges it in separate checks, each giving a
 * verdict and one printable line. parse() fills the object all or nothing; the checks are const,
 * share no state and can run in any order afterwards. The wallet checks compare the stored change
 * with what the dialogs showed, while the continue, price and room checks compare the road's
 * readings with figures the caller brings from the local server. Item lists are treated as
 * multisets throughout: order is ignored, but two copies of an id count as two.
 */
#include "platform/host/desktop/RunResults.h"

#include <jansson.h>

#include <algorithm>
#include <map>

namespace {

// Takes its list by value, so sorting for a stable text leaves the caller's order alone: {3, 1, 2}
// gives "[1 2 3]" and an empty list "[]".
std::string idsText(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    std::string text = "[";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? " " : "") + std::to_string(ids[i]);
    return text + "]";
}

// Takes `part` out of `whole`; false when `whole` lacks one of them (then nothing is taken).
bool takeOut(const std::vector<int>& part, std::vector<int>& whole) {
    // Removal happens on a copy, one entry per id asked for, so counts matter: taking {5, 5} out
    // of {5, 7} fails at the second 5 and `whole` still holds both of its ids.
    std::vector<int> left = whole;
    for (int id : part) {
        auto it = std::find(left.begin(), left.end(), id);
        if (it == left.end()) return false;
        left.erase(it);
    }
    whole = std::move(left);
    return true;
}

// A missing key gives a null pointer, which fails the type test just as a wrong type does; a real
// such as 3.0 is refused too. The value is borrowed from the object, so nothing is released here.
bool readInt(json_t* object, const char* key, long long& into) {
    json_t* value = json_object_get(object, key);
    if (!json_is_integer(value)) return false;
    into = json_integer_value(value);
    return true;
}

// The local is a long long so that the call picks the overload above instead of recursing; `into`
// stays untouched on failure.
bool readInt(json_t* object, const char* key, int& into) {
    long long value = 0;
    if (!readInt(object, key, value)) return false;
    into = static_cast<int>(value);
    return true;
}

// Appends to `into` without clearing it, and a bad element leaves the ids before it in place.
// parse() copes with both by reading into a fresh object that it drops on failure.
bool readIds(json_t* object, const char* key, std::vector<int>& into) {
    json_t* list = json_object_get(object, key);
    if (!json_is_array(list)) return false;
    size_t i;
    json_t* id;
    json_array_foreach(list, i, id) {
        if (!json_is_integer(id)) return false;
        into.push_back(static_cast<int>(json_integer_value(id)));
    }
    return true;
}

bool readWallet(json_t* object, const char* key, RunResults::Wallet& into) {
    json_t* wallet = json_object_get(object, key);
    // An explicit null is a valid answer and leaves `known` false. An absent key is not the same:
    // it yields a null pointer, fails this test and the object test below, and so fails the parse.
    if (json_is_null(wallet)) return true;  // not known
    if (!json_is_object(wallet)) return false;
    into.known = true;
    return readInt(wallet, "coins", into.coins) && readInt(wallet, "gems", into.gems) &&
           readIds(wallet, "items", into.items);
}

bool readText(json_t* object, const char* key, std::string& into) {
    json_t* value = json_object_get(object, key);
    if (!json_is_string(value)) return false;
    into = json_string_value(value);
    return true;
}

bool readSteps(json_t* object, const char* key, std::vector<RunResults::RoomStep>& into) {
    json_t* list = json_object_get(object, key);
    if (!json_is_array(list)) return false;
    size_t i;
    json_t* entry;
    json_array_foreach(list, i, entry) {
        RunResults::RoomStep step;
        std::string what;
        // Only these two words are accepted, because the step keeps just a flag: any third word
        // would otherwise be filed silently as an item notice.
        if (!readText(entry, "what", what) || (what != "coins" && what != "item")) return false;
        step.coins = what == "coins";
        if (!readInt(entry, "amount", step.amount) || !readInt(entry, "floor", step.floor) || !readInt(entry, "x", step.x) ||
            !readInt(entry, "y", step.y) || !readText(entry, "signature", step.signature) ||
            !readText(entry, "served", step.served) || !readText(entry, "type", step.type) ||
            !readIds(entry, "monsters", step.monsters))
            return false;
        into.push_back(std::move(step));
    }
    return true;
}

// A minus comes from to_string itself, so only gains need a sign added: 12 gives "+12", -5 gives
// "-5" and 0 stays "0".
std::string signedText(long long v) { return (v > 0 ? "+" : "") + std::to_string(v); }

}  // namespace

bool RunResults::parse(const std::string& json, RunResults& into) {
    // Reset first, so that each failing return leaves the caller with defaults and not with values
    // of an earlier parse.
    into = RunResults();
    json_t* root = json_loads(json.c_str(), 0, nullptr);
    if (!json_is_object(root)) {
        // Reached both for text that does not parse, where root is null and json_decref does
        // nothing, and for valid JSON of another kind, such as an array, which has to be released.
        json_decref(root);
        return false;
    }
    RunResults r;
    // json_is_true gives false for a missing or mistyped field as well, so the chain below tests
    // separately that "finished" is a boolean.
    r.finished = json_is_true(json_object_get(root, "finished"));
    const bool ok = json_is_boolean(json_object_get(root, "finished")) && readInt(root, "shown_coins", r.shownCoins) &&
                    readInt(root, "entry_price", r.entryPrice) && readInt(root, "credited_before", r.creditedBefore) &&
                    readIds(root, "shown_items", r.shownItems) && readWallet(root, "before", r.before) &&
                    readWallet(root, "after", r.after) && readIds(root, "bought", r.bought) &&
                    readInt(root, "bought_coins", r.boughtCoins) && readIds(root, "sold", r.sold) &&
                    readInt(root, "sold_coins", r.soldCoins) && readIds(root, "sent_home", r.sentHome) &&
                    readInt(root, "sent_gems", r.sentGems) && readIds(root, "keys_used", r.keysUsed) &&
                    readIds(root, "thrown", r.thrown) &&
                    readInt(root, "continues_offered", r.continuesOffered) &&
                    readInt(root, "continues_paid", r.continuesPaid) &&
                    readInt(root, "continues_applied", r.continuesApplied) &&
                    readInt(root, "continue_gems", r.continueGems) && readInt(root, "reward_gems", r.rewardGems) &&
                    readSteps(root, "room_steps", r.roomSteps);
    // Safe to release before `r` is used: the readers copied each number and string out of the
    // tree, and `r` keeps no pointer into it.
    json_decref(root);
    if (ok) into = std::move(r);
    return ok;
}

RunResults::Verdict RunResults::checkResults() const {
    // The road's readings of the dialogs against the change of the store's wallet and items,
    // which the local server's answers set: a coin or an item credited twice, lost or never
    // shown, or a wrong entry price, shows here even when both sides agree.
    std::string fault;
    if (shownCoins < 0) fault += "the results never showed their coins; ";
    if (!before.known) fault += "the wallet before the run is not known; ";
    if (!after.known) fault += "the run did not end home; ";
    // With 500 coins shown, an entry price of 100 and 50 credited before a resume, the wallet must
    // have grown by 350.
    const long long expected = shownCoins - entryPrice - creditedBefore;
    // An unknown wallet counts as 0 coins here, which makes the difference meaningless, but the
    // fault noted above already rules out a pass.
    const long long change = after.coins - before.coins;
    // Multiset difference in both directions. Before {1, 1, 2} and after {1, 2, 3}: the first 1
    // and the 2 cancel out, the second 1 finds no partner, so gained is {3} and lost is {1}.
    std::vector<int> gained = after.items, lost;
    for (int id : before.items) {
        if (auto it = std::find(gained.begin(), gained.end(), id); it != gained.end())
            gained.erase(it);
        else
            lost.push_back(id);
    }
    // The floor's rooms moved some of what the notices showed: an item sold to the buyer, a
    // key spent on its door or a find thrown away from a full bag left the run; what the shop
    // sold was shown by its notice, and what the porter took home is among the items gained.
    std::vector<int> kept = shownItems;
    // The three ways out are joined before the removal, so one shown item cannot account for both
    // a sale and a spent key.
    std::vector<int> leftRun = sold;
    leftRun.insert(leftRun.end(), keysUsed.begin(), keysUsed.end());
    leftRun.insert(leftRun.end(), thrown.begin(), thrown.end());
    if (!takeOut(leftRun, kept)) fault += "sold or spent " + idsText(leftRun) + " never shown; ";
    // A second full copy of the notices, not `kept`: an item may be bought and then sold in the
    // same run, and the sale has already taken it out of `kept`.
    std::vector<int> notices = shownItems;
    if (!takeOut(bought, notices)) fault += "bought " + idsText(bought) + " without its notice; ";
    // Checked on a copy because `gained` must stay whole: items sent home are part of the gain
    // that is compared with `kept` below.
    std::vector<int> gainedCopy = gained;
    if (!takeOut(sentHome, gainedCopy)) fault += "sent home " + idsText(sentHome) + " not among the items gained; ";
    // Sorted copies make the comparison one of contents and counts. A lost item fails the check
    // even when these two agree, since it appears in neither list.
    std::vector<int> a = gained, b = kept;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (fault.empty() && change == expected && a == b && lost.empty())
        return {true, "results check    the wallet and items changed by what the run's dialogs showed"};
    return {false, "results check    FAILED: " + fault + "the wallet changed by " + std::to_string(change) +
                       " coins, the dialogs showed " + std::to_string(expected) + "; items gained " + idsText(gained) +
                       (lost.empty() ? "" : " and lost " + idsText(lost)) + ", shown and kept " + idsText(kept)};
}

RunResults::Verdict RunResults::checkGems() const {
    const long long change = after.gems - before.gems;
    // Gems come in only through rewards and go out through continues and the porter: 20 rewarded,
    // 30 paid for continues and 5 to the porter must show as a change of -15.
    const long long shown = rewardGems - continueGems - sentGems;
    if (before.known && after.known && change == shown)
        return {true, "gem check        the gems changed by " + std::to_string(change) + ", as the run's dialogs showed"};
    return {false, "gem check        FAILED: the gems changed by " + std::to_string(change) + ", the dialogs showed " +
                       std::to_string(shown) + (after.known ? "" : " (the run did not end home)")};
}

RunResults::Verdict RunResults::checkContinues(int charged) const {
    // The charge is compared first, so the applied count is judged only once both sides agree on
    // what was paid. With 2 charged, 2 paid and 1 applied, the second test fails the run.
    if (continuesPaid != charged)
        return {false, "continue check   FAILED: the road paid " + std::to_string(continuesPaid) +
                           " continues, the local server charged " + std::to_string(charged)};
    if (continuesApplied != continuesPaid)
        return {false, "continue check   FAILED: " + std::to_string(continuesPaid) + " continues paid, " +
                           std::to_string(continuesApplied) + " of them applied"};
    return {true, "continue check   the local server charged " + std::to_string(charged) + " continue" +
                      (charged == 1 ? "" : "s") + ", as the road paid, each applied"};
}

RunResults::Verdict RunResults::checkPrices(const std::map<int, int>& shopPrices,
                                            const std::map<int, int>& buyerPays) const {
    // What the lists say the items cost and paid; an item off a list prices nothing it could match.
    auto priced = [](const std::vector<int>& items, const std::map<int, int>& list, std::string& unlisted) {
        // Each copy is priced, so {7, 7} at 30 sums to 60. An id off the list adds nothing to the
        // sum and is named in `unlisted`, so it can raise both a list fault and a sum fault.
        long long sum = 0;
        for (int id : items) {
            if (auto it = list.find(id); it != list.end())
                sum += it->second;
            else
                unlisted += (unlisted.empty() ? "" : " ") + std::to_string(id);
        }
        return sum;
    };
    std::string offShop, offBuyer;
    const long long shopWants = priced(bought, shopPrices, offShop);
    const long long buyerWants = priced(sold, buyerPays, offBuyer);
    std::string fault;
    if (!offShop.empty()) fault += "bought [" + offShop + "] off the local server's shop list; ";
    if (!offBuyer.empty()) fault += "sold [" + offBuyer + "] off the local server's buyer list; ";
    if (boughtCoins != shopWants)
        fault += "the shop took " + std::to_string(boughtCoins) + " coins for " + idsText(bought) +
                 ", the local server's list prices them at " + std::to_string(shopWants) + "; ";
    if (soldCoins != buyerWants)
        fault += "the buyer paid " + std::to_string(soldCoins) + " coins for " + idsText(sold) +
                 ", the local server's list pays " + std::to_string(buyerWants) + "; ";
    if (fault.empty())
        return {true, "price check      the shop took " + std::to_string(boughtCoins) + " coins and the buyer paid " +
                          std::to_string(soldCoins) + ", as the local server's lists price them"};
    // Each fault above ends in "; ", and `fault` is not empty here because the passing case has
    // returned, so exactly that trailing separator is cut.
    fault.resize(fault.size() - 2);
    return {false, "price check      FAILED: " + fault};
}

RunResults::Verdict RunResults::checkRooms(const ServedFloors& served) const {
    using ServedFloor = platform::testing::LocalRunServer::ServedFloor;
    using platform::testing::LocalRunServer;
    // The books of each floor met, with the rooms whose drop a step took and whose item a notice
    // showed: a room pays and gives once.
    struct Books {
        std::optional<ServedFloor> floor;
        // `paid` and `given` run parallel to the floor's rooms, index for index, and are kept
        // apart because one room may both pay coins and give an item.
        std::vector<bool> paid;
        std::vector<bool> given;
    };
    std::map<std::pair<std::string, int>, Books> books;
    std::vector<std::string> faults;
    int coinSteps = 0, notices = 0;
    for (const RoomStep& step : roomSteps) {
        (step.coins ? coinSteps : notices) += 1;
        const std::string room = "floor " + std::to_string(step.floor) + ", room (" + std::to_string(step.x) + "," +
                                 std::to_string(step.y) + ")";
        // One entry per block and floor, so `served` is asked once for each, even when it answers
        // with no floor, and the marks last across steps. Map nodes do not move, so the reference
        // stays valid within the loop.
        auto [at, added] = books.try_emplace({step.signature, step.floor});
        Books& b = at->second;
        if (added) {
            b.floor = served(step.signature, step.floor);
            if (b.floor) b.paid.assign(b.floor->rooms.size(), false), b.given.assign(b.floor->rooms.size(), false);
        }
        const std::string what = step.coins ? "the coin counter stepped by " + signedText(step.amount)
                                            : "an item notice of " + std::to_string(step.amount);
        if (!b.floor) {
            faults.push_back(room + ": " + what + ", a floor the local server never served in block " + step.signature);
            continue;
        }
        const ServedFloor& floor = *b.floor;
        auto priced = [](const std::map<int, int>& list) {
            std::string text;
            for (const auto& [item, coins] : list)
                text += (text.empty() ? "" : ", ") + std::to_string(item) + " at " + std::to_string(coins);
            return text.empty() ? std::string("nothing") : text;
        };
        // Handles both sides of a purchase: for an item priced 40 the counter must step by -40,
        // and the notice must carry the item's id. Nothing is marked as used, so repeated
        // purchases pass.
        if (step.served == "dungeon_shop") {
            // The shop: a purchase's price and its notice, from what the floor's shop sells.
            bool fits = false;
            for (const auto& [item, price] : floor.shop)
                fits = fits || (step.coins ? step.amount == -price : step.amount == item);
            if (!fits) faults.push_back(room + ": " + what + " in the shop, which sells " + priced(floor.shop));
            continue;
        }
        // Only coin steps are settled here, as gains equal to a listed pay; an item notice in the
        // buyer's room goes on to the room matching below.
        if (step.served == "buyer" && step.coins) {
            bool fits = false;
            for (const auto& [item, pays] : floor.buyer) fits = fits || step.amount == pays;
            if (!fits) faults.push_back(room + ": " + what + " at the buyer, who pays " + priced(floor.buyer));
            continue;
        }
        // The rooms of the floor the laid-out room's record names: its type and its monsters.
        std::vector<size_t> same;
        // Several rooms can share a kind and the same monsters in the same order, so all
        // candidates are collected. A step without a served record matches none and ends as a
        // fault.
        for (size_t r = 0; r < floor.rooms.size(); ++r)
            if (!step.served.empty() && floor.rooms[r].kind == step.served && floor.rooms[r].monsters == step.monsters)
                same.push_back(r);
        const std::string in = step.served.empty() ? " in the " + step.type + " room (no served record)"
                                                   : " in the room served as " + step.served;
        if (same.empty()) {
            faults.push_back(room + ": " + what + in + ", a room the local server never served on that floor");
            continue;
        }
        if (step.coins) {
            std::string drops;
            bool matched = false, paidBefore = false;
            for (size_t r : same) {
                const int drop = floor.rooms[r].coins;
                const std::set<int>& pays = floor.rooms[r].pays;
                const bool pays_this = pays.count(step.amount) > 0;
                // Uses up the first matching room not yet paid. With two like rooms that each pay
                // 50, the first two steps of 50 mark one room each, and a third finds both taken
                // and is reported as "again".
                if (drop > 0 && pays_this && !b.paid[r]) {
                    b.paid[r] = matched = true;
                    break;
                }
                // Gathers text for a possible fault only. A room with no drop adds nothing, so
                // empty `drops` afterwards means that none of the candidates served coins.
                if (drop > 0) {
                    std::string paid;
                    for (int p : pays) paid += (paid.empty() ? "" : " or ") + std::to_string(p);
                    drops += (drops.empty() ? "" : " or ") + std::to_string(drop) +
                             (pays == std::set<int>{drop} ? "" : " (the battle paid " + paid + ")");
                    paidBefore = paidBefore || (b.paid[r] && pays_this);
                }
            }
            if (matched) continue;
            if (drops.empty())
                faults.push_back(room + ": " + what + in + ", where the local server served no coins");
            else if (paidBefore)
                faults.push_back(room + ": " + what + in + " again, whose drop of " + drops + " the counter took before");
            else
                faults.push_back(room + ": " + what + in + ", where the local server served a drop of " + drops);
            continue;
        }
        bool matched = false, shownBefore = false;
        std::string items;
        for (size_t r : same) {
            const int item = floor.rooms[r].item;
            // Same once-only rule as for coins, with its own marks: a second notice of the same
            // item needs a second like room that gives it.
            if (item == step.amount && !b.given[r]) {
                b.given[r] = matched = true;
                break;
            }
            // An item of 0 stands for a room that gives none, so it is left out of the text.
            if (item) items += (items.empty() ? "" : " or ") + std::to_string(item);
            shownBefore = shownBefore || (item == step.amount && b.given[r]);
        }
        if (!matched) {
            faults.push_back(room + ": " + what + in + ", where the local server served " +
                             (items.empty() ? std::string("no item") : "item " + items) + (shownBefore ? ", shown before" : ""));
        }
    }
    // A run without any steps passes too, with a line that counts 0 coin steps and 0 item notices.
    if (faults.empty()) {
        return {true, "room check       " + std::to_string(coinSteps) + " coin step" + (coinSteps == 1 ? "" : "s") + " and " +
                          std::to_string(notices) + " item notice" + (notices == 1 ? "" : "s") +
                          " matched to the rooms the local server served"};
    }
    std::string line = "room check       FAILED: ";
    for (size_t i = 0; i < faults.size(); ++i) line += (i ? "; " : "") + faults[i];
    return {false, line};
}
