// The host's checks of a whole run on what the road read: a run whose wallet, items and gems
// moved as its dialogs showed passes, and each way a run's books can part from its dialogs fails
// the check that names it; the road's results are read by their fields, so one missing or
// renamed is refused instead of read as 0.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/desktop/RunResults.h"

namespace {

// A sound run: 100 coins shown at the results less an entry price of 10, two finds shown (one
// sold to the buyer for 15 coins, which the results' total holds), a key found and spent on its
// door, an item bought at the shop (its notice shown), one sent home by the porter for 10 gems,
// a find thrown away from a full bag, a continue paid (50 gems) and applied, 5 gems rewarded.
std::vector<RunResults::RoomStep> soundSteps();

// Both fault tables below start from a fresh copy of this run and change one thing in it, so its
// figures have to agree with each other. A number changed here alone upsets checks that should
// pass, and also shifts the totals quoted in the expected lines.
RunResults soundRun() {
    RunResults r;
    r.finished = true;
    r.shownCoins = 100;
    r.entryPrice = 10;
    // Six finds are shown. One is sold (1000002), one is spent as a key (5040001) and one is
    // thrown away (5100001), so the wallet has to gain exactly the other three: 2000001, 1000003
    // and 2000002.
    r.shownItems = {2000001, 1000002, 5040001, 1000003, 2000002, 5100001};
    // The values are known, coins, gems and items, in that order. Item 1001 is held before and
    // after the run, so it is not a gain.
    r.before = {true, 200, 80, {1001}};
    // Coins rise by 290 - 200 = 90, the 100 shown less the entry price of 10. Gems fall by 80 - 25
    // = 55: 5 rewarded, less 10 for the porter and 50 for the continue.
    r.after = {true, 290, 25, {1001, 2000001, 1000003, 2000002}};
    r.sold = {1000002};
    // These 15 coins, like the 20 paid at the shop, are already inside the 100 shown. Adding them
    // to the wallet sum again would count them twice; they are kept apart so the price check can
    // hold them against the lists.
    r.soldCoins = 15;
    r.keysUsed = {5040001};
    r.thrown = {5100001};
    r.bought = {1000003};
    r.boughtCoins = 20;
    // An item sent home still counts as gained: it has to be among the new items of the after
    // wallet, unlike one sold, spent or thrown.
    r.sentHome = {2000002};
    r.sentGems = 10;
    r.continuesOffered = 1;
    r.continuesPaid = 1;
    r.continuesApplied = 1;
    r.continueGems = 50;
    r.rewardGems = 5;
    r.roomSteps = soundSteps();
    return r;
}

// The local server's lists for that run: its shop sells 1000003 and 1000002 at 20, its buyer
// pays 15 for 1000002 and 25 for 2000001.
const std::map<int, int> kShop = {{1000003, 20}, {1000002, 20}};
// A list may name items the run never traded. 2000001 is kept in the sound run, and the price
// check still passes.
const std::map<int, int> kBuyer = {{1000002, 15}, {2000001, 25}};

// The run's coin steps and item notices, with the rooms the road stood in: block b1's floor 1
// (a monster, a treasure, a boss with its item, the shop, the buyer) and block b2's floor 4 (a
// boss fought in waves). Its counter took 6, 38, -20, 15 and 10; its notices showed the
// treasure's, the boss's and the shop's item.
std::vector<RunResults::RoomStep> soundSteps() {
    // A coin step holds a signed amount, negative when the player pays. The served kind is passed
    // twice because on b1 the room's type reads the same as its served record; the b2 step below
    // is written out in full because there the two differ.
    auto coins = [](long long amount, int x, const char* served, std::vector<int> monsters = {}) {
        return RunResults::RoomStep{true, amount, 1, x, 1, "b1", served, served, std::move(monsters)};
    };
    // A notice uses the same record with the coins flag off, and its amount is then the item's id,
    // not a sum.
    auto notice = [](int item, int x, const char* served, std::vector<int> monsters = {}) {
        return RunResults::RoomStep{false, item, 1, x, 1, "b1", served, served, std::move(monsters)};
    };
    // The order matters: the room fault table reaches these steps by index. 0 is the monster, 1
    // the treasure, 2 and 3 the boss's coins and item, 4 and 5 the shop's coins and notice, 6 the
    // buyer and 7 the boss in waves. Insert new steps at the end, or renumber the cases.
    return {coins(6, 1, "monster", {4}),
            notice(5100001, 2, "item"),
            coins(38, 3, "boss", {3}),
            notice(2000001, 3, "boss", {3}),
            coins(-20, 4, "dungeon_shop"),
            notice(1000003, 4, "dungeon_shop"),
            coins(15, 5, "buyer"),
            {true, 10, 4, 0, 2, "b2", "seq_boss", "sequence boss", {4, 5}}};
}

// The local server's books of those floors: floor 1 serves a grave besides, a second monster
// room of another monster, and the treasure's twin item nowhere.
std::optional<platform::testing::LocalRunServer::ServedFloor> servedBooks(const std::string& signature, int floor) {
    // The books stand in for the server's record and are looked up by block signature and floor
    // together. The rooms listed here have no position, so a step finds its room by the served
    // kind and the monsters, while its x and y tell the reader where it happened.
    platform::testing::LocalRunServer::ServedFloor books;
    if (signature == "b1" && floor == 1) {
        // A battle pays what the server credited for it: its drop, or with the equipment worn at
        // the block's start and at its claim what each made of it (the room of monster 2).
        books.rooms = {{"monster", {4}, 6, 0, false, {6}},         {"monster", {5}, 9, 0, false, {9}},
                       {"item", {}, 0, 5100001, false, {}},        {"boss", {3}, 38, 2000001, true, {38}},
                       {"grave", {}, 0, 0, false, {}},             {"dungeon_shop", {}, 0, 0, false, {}},
                       {"buyer", {}, 0, 0, false, {}},             {"monster", {2}, 10, 0, false, {10, 12}}};
        // This floor's shop is narrower than kShop, with one item only. The expected lines of the
        // shop faults quote this list, so an item added here changes their text.
        books.shop = {{1000003, 20}};
        books.buyer = {{1000002, 15}, {2000001, 25}};
        return books;
    }
    if (signature == "b2" && floor == 4) {
        books.rooms = {{"seq_boss", {4, 5}, 10, 0, false, {10}}};
        return books;
    }
    // No books means the floor was never served. The cases that move a step to block b9, or to
    // floor 2 of b1, end here and expect the line that says so.
    return std::nullopt;
}

// The JSON is put together by hand and nothing is escaped, so a signature, served kind or type
// used in a step must hold no quote or backslash.
std::string steps(const std::vector<RunResults::RoomStep>& list) {
    std::string text;
    for (const auto& s : list) {
        std::string monsters;
        for (int m : s.monsters) monsters += (monsters.empty() ? "" : ",") + std::to_string(m);
        // The separator is wrapped in a std::string because two character pointers cannot be
        // added; from there on each + joins text.
        text += std::string(text.empty() ? "" : ",") + "{\"what\":\"" + (s.coins ? "coins" : "item") +
                "\",\"amount\":" + std::to_string(s.amount) + ",\"floor\":" + std::to_string(s.floor) +
                ",\"x\":" + std::to_string(s.x) + ",\"y\":" + std::to_string(s.y) + ",\"signature\":\"" +
                s.signature + "\",\"served\":\"" + s.served + "\",\"type\":\"" + s.type + "\",\"monsters\":[" +
                monsters + "]}";
    }
    return "[" + text + "]";
}

// The field names are spelled out here separately from the parser, so a rename on one side only
// makes the parse fail instead of passing unnoticed.
std::string json(const RunResults& r) {
    auto ids = [](const std::vector<int>& list) {
        std::string text;
        for (int id : list) text += (text.empty() ? "" : ",") + std::to_string(id);
        return "[" + text + "]";
    };
    // An unknown wallet is written as null rather than as zeros, which keeps it distinct from a
    // wallet that really holds nothing.
    auto wallet = [&ids](const RunResults::Wallet& w) {
        return w.known ? "{\"coins\":" + std::to_string(w.coins) + ",\"gems\":" + std::to_string(w.gems) +
                             ",\"items\":" + ids(w.items) + "}"
                       : std::string("null");
    };
    return std::string("{\"finished\":") + (r.finished ? "true" : "false") +
           ",\"shown_coins\":" + std::to_string(r.shownCoins) + ",\"entry_price\":" + std::to_string(r.entryPrice) +
           ",\"credited_before\":" + std::to_string(r.creditedBefore) + ",\"shown_items\":" + ids(r.shownItems) +
           ",\"before\":" + wallet(r.before) + ",\"after\":" + wallet(r.after) + ",\"bought\":" + ids(r.bought) +
           ",\"bought_coins\":" + std::to_string(r.boughtCoins) + ",\"sold\":" + ids(r.sold) +
           ",\"sold_coins\":" + std::to_string(r.soldCoins) + ",\"sent_home\":" + ids(r.sentHome) +
           ",\"sent_gems\":" + std::to_string(r.sentGems) + ",\"keys_used\":" + ids(r.keysUsed) + ",\"thrown\":" + ids(r.thrown) +
           ",\"continues_offered\":" + std::to_string(r.continuesOffered) +
           ",\"continues_paid\":" + std::to_string(r.continuesPaid) +
           ",\"continues_applied\":" + std::to_string(r.continuesApplied) +
           ",\"continue_gems\":" + std::to_string(r.continueGems) + ",\"reward_gems\":" + std::to_string(r.rewardGems) +
           ",\"room_steps\":" + steps(r.roomSteps) + "}";
}

}  // namespace

// The checks run on the parsed copy, not on soundRun() itself, so a field lost or misread on the
// way through the text shows up as a failing check.
TEST(RunResults, SoundRunPassesEveryCheckAndReadsBackFromItsFields) {
    RunResults read;
    ASSERT_TRUE(RunResults::parse(json(soundRun()), read));
    EXPECT_EQ(read.after.items, soundRun().after.items);
    EXPECT_EQ(read.entryPrice, 10);
    const auto results = read.checkResults();
    EXPECT_TRUE(results.ok) << results.line;
    const auto gems = read.checkGems();
    EXPECT_TRUE(gems.ok) << gems.line;
    EXPECT_EQ(gems.line, "gem check        the gems changed by -55, as the run's dialogs showed");
    // The argument is the number of continues the run's own counts are held against. Here 1 meets
    // 1 paid and 1 applied; the fault table sets either count to 0 against the same 1 and expects
    // a failure.
    const auto continues = read.checkContinues(1);
    EXPECT_TRUE(continues.ok) << continues.line;
    const auto prices = read.checkPrices(kShop, kBuyer);
    EXPECT_TRUE(prices.ok) << prices.line;
    // This has to stop the test on a mismatch, since back() on an empty list is undefined.
    ASSERT_EQ(read.roomSteps.size(), soundSteps().size());
    EXPECT_EQ(read.roomSteps.back().monsters, (std::vector<int>{4, 5}));
    // Each step is judged against its own room, not by a total: the five coin steps add up to 6 +
    // 38 - 20 + 15 + 10 = 49 while the results show 100, and the check still passes.
    const auto rooms = read.checkRooms(servedBooks);
    EXPECT_EQ(rooms.line, "room check       5 coin steps and 3 item notices matched to the rooms the local server served");
}

// Each way a coin step or an item notice can part from what the server served in its room fails
// the room check, naming the floor and the room.
TEST(RunResults, EachStepNoServedRoomAccountsForFailsTheRoomCheck) {
    using Step = RunResults::RoomStep;
    struct Case {
        const char* fault;
        std::function<void(RunResults&)> plant;
        std::string says;  // "" : the run passes
    };
    // A battle is matched by kind and monsters together. Amount 9 is the drop of monster 5, but
    // the step fought monster 4, so 6 is still expected; monsters {3} belong to the boss room, so
    // a plain monster step naming them finds no room. Against monster 2 both 10 and 12 pass and 13
    // does not. A served drop or item can be taken once, so a repeated step fails even with the
    // right amount.
    const std::vector<Case> cases = {
        {"a battle paying twice", [](RunResults& r) { r.roomSteps[0].amount = 12; },
         "floor 1, room (1,1): the coin counter stepped by +12 in the room served as monster, where the local server "
         "served a drop of 6"},
        {"a battle paying a coin less", [](RunResults& r) { r.roomSteps[2].amount = 37; },
         "floor 1, room (3,1): the coin counter stepped by +37 in the room served as boss, where the local server served "
         "a drop of 38"},
        {"a battle paying what the equipment made of its drop",
         [](RunResults& r) { r.roomSteps.push_back(Step{true, 12, 1, 2, 2, "b1", "monster", "monster", {2}}); }, ""},
        {"a battle paying a coin beyond what the equipment made of its drop",
         [](RunResults& r) { r.roomSteps.push_back(Step{true, 13, 1, 2, 2, "b1", "monster", "monster", {2}}); },
         "floor 1, room (2,2): the coin counter stepped by +13 in the room served as monster, where the local server "
         "served a drop of 10 (the battle paid 10 or 12)"},
        {"a battle's drop taken twice", [](RunResults& r) { r.roomSteps.push_back(r.roomSteps[0]); },
         "floor 1, room (1,1): the coin counter stepped by +6 in the room served as monster again, whose drop of 6 the "
         "counter took before"},
        {"the other monster's drop in this room", [](RunResults& r) { r.roomSteps[0].amount = 9; },
         "served a drop of 6"},
        {"a coin step in a room that served none",
         [](RunResults& r) { r.roomSteps.push_back(Step{true, 5, 1, 0, 3, "b1", "grave", "grave", {}}); },
         "floor 1, room (0,3): the coin counter stepped by +5 in the room served as grave, where the local server served "
         "no coins"},
        {"a coin step in a room without a record",
         [](RunResults& r) { r.roomSteps.push_back(Step{true, 5, 1, 0, 0, "b1", "", "start", {}}); },
         "floor 1, room (0,0): the coin counter stepped by +5 in the start room (no served record), a room the local "
         "server never served on that floor"},
        {"a battle against monsters the room was not served",
         [](RunResults& r) { r.roomSteps[0].monsters = {3}; },
         "floor 1, room (1,1): the coin counter stepped by +6 in the room served as monster, a room the local server "
         "never served on that floor"},
        {"a treasure's notice of an item no room there served", [](RunResults& r) { r.roomSteps[1].amount = 1000002; },
         "floor 1, room (2,1): an item notice of 1000002 in the room served as item, where the local server served item "
         "5100001"},
        {"a treasure's item shown twice", [](RunResults& r) { r.roomSteps.push_back(r.roomSteps[1]); },
         "floor 1, room (2,1): an item notice of 5100001 in the room served as item, where the local server served item "
         "5100001, shown before"},
        {"an item notice in a room that gives none",
         [](RunResults& r) { r.roomSteps.push_back(Step{false, 2000001, 1, 0, 3, "b1", "grave", "grave", {}}); },
         "floor 1, room (0,3): an item notice of 2000001 in the room served as grave, where the local server served no "
         "item"},
        {"a shop charging 1 less", [](RunResults& r) { r.roomSteps[4].amount = -19; },
         "floor 1, room (4,1): the coin counter stepped by -19 in the shop, which sells 1000003 at 20"},
        {"a shop's notice of what it does not sell", [](RunResults& r) { r.roomSteps[5].amount = 2000001; },
         "floor 1, room (4,1): an item notice of 2000001 in the shop, which sells 1000003 at 20"},
        {"a buyer paying 1 coin more", [](RunResults& r) { r.roomSteps[6].amount = 16; },
         "floor 1, room (5,1): the coin counter stepped by +16 at the buyer, who pays 1000002 at 15, 2000001 at 25"},
        {"a step in a block never served", [](RunResults& r) { r.roomSteps[7].signature = "b9"; },
         "floor 4, room (0,2): the coin counter stepped by +10, a floor the local server never served in block b9"},
        {"a step on a floor the block never held", [](RunResults& r) { r.roomSteps[0].floor = 2; },
         "floor 2, room (1,1): the coin counter stepped by +6, a floor the local server never served in block b1"},
    };
    for (const auto& c : cases) {
        // A new run for each case keeps one planted fault from leaking into the next.
        RunResults r = soundRun();
        c.plant(r);
        const auto verdict = r.checkRooms(servedBooks);
        // The sound cases leave the loop here, because the assertions below demand a failure.
        if (c.says.empty()) {
            EXPECT_TRUE(verdict.ok) << c.fault << ": " << verdict.line;
            continue;
        }
        EXPECT_FALSE(verdict.ok) << c.fault;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix; the fault's own text may stand anywhere after it.
        EXPECT_EQ(verdict.line.rfind("room check       FAILED: ", 0), 0u) << c.fault << ": " << verdict.line;
        EXPECT_NE(verdict.line.find(c.says), std::string::npos) << c.fault << ": " << verdict.line;
    }
}

TEST(RunResults, EachFaultOfTheBooksFailsItsCheck) {
    struct Case {
        const char* fault;
        std::function<void(RunResults&)> plant;
        std::string failing;  // the check that must fail: results, gems, continues or prices
        std::string says;     // part of its line
    };
    // Traced from the sound run: 6 extra coins give 296 - 200 = 96 against 90 shown, and one gem
    // less gives -56 against -55. Shown coins of -1 mean the results never appeared. The two
    // wrong-price cases move the shown coins and the wallet by the same 1, so the wallet sum still
    // balances at 91 and the price check has to catch the fault.
    const std::vector<Case> cases = {
        {"a battle paying twice", [](RunResults& r) { r.after.coins += 6; }, "results", "changed by 96 coins, the dialogs showed 90"},
        {"a lost coin", [](RunResults& r) { r.after.coins -= 1; }, "results", "changed by 89 coins"},
        {"the entry price not charged", [](RunResults& r) { r.after.coins += r.entryPrice; }, "results", "the dialogs showed 90"},
        {"the results never shown", [](RunResults& r) { r.shownCoins = -1; }, "results", "never showed their coins"},
        {"not back home", [](RunResults& r) { r.after = {}; }, "results", "did not end home"},
        {"an item credited twice", [](RunResults& r) { r.after.items.push_back(2000001); }, "results", "items gained"},
        {"an item shown and lost", [](RunResults& r) { r.after.items.erase(r.after.items.begin() + 1); }, "results",
         "shown and kept"},
        {"a key spent twice", [](RunResults& r) { r.keysUsed.push_back(5040001); }, "results", "never shown"},
        {"a sale never shown", [](RunResults& r) { r.sold = {1000009}; }, "results", "sold or spent"},
        {"a find thrown away and credited", [](RunResults& r) { r.after.items.push_back(5100001); }, "results",
         "items gained"},
        {"a throw never shown", [](RunResults& r) { r.thrown.push_back(1000009); }, "results", "never shown"},
        {"a purchase without its notice", [](RunResults& r) { r.bought = {1000009}; }, "results", "without its notice"},
        {"an item ported but not gained", [](RunResults& r) { r.sentHome = {1000009}; }, "results", "not among the items gained"},
        {"a reward shown, not given", [](RunResults& r) { r.after.gems -= 5; }, "gems", "the dialogs showed -55"},
        {"the porter charging 1 gem more", [](RunResults& r) { r.after.gems -= 1; }, "gems", "changed by -56"},
        {"a continue charged, not paid", [](RunResults& r) { r.continuesPaid = 0; }, "continues", "the road paid 0"},
        {"a continue charged and not applied", [](RunResults& r) { r.continuesApplied = 0; }, "continues", "0 of them applied"},
        {"a buyer paying 1 coin more", [](RunResults& r) { r.soldCoins += 1, r.shownCoins += 1, r.after.coins += 1; },
         "prices", "the buyer paid 16 coins for [1000002], the local server's list pays 15"},
        {"a shop charging 1 less", [](RunResults& r) { r.boughtCoins -= 1, r.shownCoins += 1, r.after.coins += 1; },
         "prices", "the shop took 19 coins for [1000003], the local server's list prices them at 20"},
        {"an item bought off the shop's list", [](RunResults& r) { r.bought = {2000002}, r.shownItems.push_back(2000002); },
         "prices", "bought [2000002] off the local server's shop list"},
        {"an item sold off the buyer's list", [](RunResults& r) { r.sold = {5040001}, r.keysUsed = {}; }, "prices",
         "sold [5040001] off the local server's buyer list"},
    };
    for (const auto& c : cases) {
        RunResults r = soundRun();
        c.plant(r);
        // All four checks run on each planted run, but the loop looks only at the one the case
        // names. A plant may therefore upset another check as well without failing the test.
        const RunResults::Verdict verdicts[] = {r.checkResults(), r.checkGems(), r.checkContinues(1),
                                                r.checkPrices(kShop, kBuyer)};
        // These names stand in the same order as the verdicts above and are paired with them by
        // index. A case's failing text has to match one of them exactly, since the assertions run
        // only on a match; a new check needs an entry in both arrays and a higher loop bound.
        const char* names[] = {"results", "gems", "continues", "prices"};
        for (int i = 0; i < 4; ++i) {
            if (c.failing == names[i]) {
                EXPECT_FALSE(verdicts[i].ok) << c.fault;
                EXPECT_NE(verdicts[i].line.find("FAILED"), std::string::npos) << c.fault;
                EXPECT_NE(verdicts[i].line.find(c.says), std::string::npos) << c.fault << ": " << verdicts[i].line;
            }
        }
    }
}

TEST(RunResults, MissingOrRenamedFieldIsRefusedNotReadAsZero) {
    const std::string sound = json(soundRun());
    RunResults read;
    // The quotes are part of each search text, so "sold" does not hit "sold_coins". For "served"
    // only the first room step is renamed, which shows that a single incomplete step is enough to
    // refuse the whole text.
    for (const std::string field : {"\"entry_price\"", "\"shown_coins\"", "\"sold\"", "\"thrown\"", "\"continues_applied\"",
                                    "\"room_steps\"", "\"served\""}) {
        std::string renamed = sound;
        // If json() stopped writing one of these fields, find would return npos and replace would
        // throw, so the case cannot pass without having renamed anything.
        renamed.replace(renamed.find(field), field.size(), "\"renamed\"");
        EXPECT_FALSE(RunResults::parse(renamed, read)) << field;
    }
    EXPECT_FALSE(RunResults::parse("coins 100", read));
    std::string wrongType = sound;
    // The 16 is the length of "entry_price":10 with its quotes and colon. The number becomes the
    // string "10", which has to be refused rather than converted. Changing the sound run's entry
    // price means changing this text and its length too.
    wrongType.replace(wrongType.find("\"entry_price\":10"), 16, "\"entry_price\":\"10\"");
    EXPECT_FALSE(RunResults::parse(wrongType, read));
}
