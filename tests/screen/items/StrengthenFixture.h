// Fixture of the strengthening screen tests, on the item screens' fixture (real store, loopback
// game server, running scene): master rows of strengthenable items (max levels 10 and 99, coin
// and stone units, one with a single status, one whose first status is the coin multiplier of
// an option), a player with items, seeds, wallet and game environment fed as blocks, and a game
// server that answers the eight strengthening actions like the real one: it recomputes every
// price from its own copy of the rows and the stored level, refuses a mismatch with an error
// code, and otherwise answers with the raised item and the new wallet.
#pragma once

#include <gtest/gtest.h>
#include <jansson.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/State.h"
#include "app/StateManager.h"
#include "app/SE.h"
#include "master/MasterType.h"
#include "model/UserItemModel.h"
#include "platform/engine/EngineTesting.h"
#include "tests/master/SampleOverlay.h"
#include "tests/screen/items/FingerOn.h"
#include "tests/screen/items/ItemScreenFixture.h"

namespace strengthen_test {

using item_list_test::block;
using item_list_test::upd;
using tovra::UserItemModel;

// Master ids of the rows below.
constexpr int kSword = 1100010;   // max 10, 100 coins, 10 stones, attack_inc and defense_inc
constexpr int kBlade = 1100099;   // max 99, units large enough to pass the int range
constexpr int kRing = 1100020;    // max 10, hp_inc only
constexpr int kCharm = 1100030;   // max 10, coin multiplier option and defense_inc
constexpr int kNoRow = 1199999;   // no master row

struct Unit {
    int coins;
    int stones;
};

class StrengthenFixture : public item_list_test::ItemScreenFixture {
protected:
    void SetUp() override {
        ItemScreenFixture::SetUp();
        const std::string muls = R"("hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100)";
        mastertest::installSampleWith(tovra::MASTER_ITEM, R"({
            "1100010": {"id": 1100010, "album_id": 90, "type": 1, "max_level": 10, "rarity": 2,
                        "enhancing_coins": 100, "enhancing_power_stones": 10, "attack_inc": 10, "defense_inc": 5, )" +
                                                              muls + R"(},
            "1100099": {"id": 1100099, "album_id": 91, "type": 1, "max_level": 99, "rarity": 2,
                        "enhancing_coins": 100000, "enhancing_power_stones": 10000, "attack_inc": 10, )" +
                                                              muls + R"(},
            "1100020": {"id": 1100020, "album_id": 92, "type": 3, "max_level": 10, "rarity": 1,
                        "enhancing_coins": 50, "enhancing_power_stones": 3, "hp_inc": 50, )" +
                                                              muls + R"(},
            "1100030": {"id": 1100030, "album_id": 93, "type": 2, "max_level": 10, "rarity": 1, "option": "7",
                        "enhancing_coins": 50, "enhancing_power_stones": 3, "defense_inc": 8, )" +
                                                              muls + R"(}})");
        mastertest::installShared("option", R"({"7": {"id": 7, "option_type": 1, "param": 120}})");
        mastertest::installShared("scenario_event", "{}");
        units = {{kSword, {100, 10}}, {kBlade, {100000, 10000}}, {kRing, {50, 3}}, {kCharm, {50, 3}}};
        server.setHandler([this](const Server::Request& request) { return answer(request); });
    }
    void TearDown() override {
        mastertest::installShared("scenario_event", "{}");
        ItemScreenFixture::TearDown();
    }

    // One owned item record with its seed counts ("plus").
    static std::string owned(const std::string& id, int master, int level, const std::string& plus = "{}",
                             bool locked = false) {
        return "{\"id\":\"" + id + "\",\"item_id\":" + std::to_string(master) + ",\"level\":" + std::to_string(level) +
               ",\"locked\":" + (locked ? "true" : "false") + ",\"plus\":" + plus +
               ",\"obtained_at\":\"2026-01-01 00:00:00\"}";
    }
    // The player with these items (preset 1 wearing `worn` in the right hand), then seeds,
    // wallet and the invitation switch.
    void givePlayerWith(const std::vector<std::string>& items, const std::string& worn = "",
                        const std::vector<std::string>& materials = {}, int coins = 0, int stones = 0,
                        bool invitations = true) {
        m()->reset();  // a fresh player: no records of the previous case
        m()->setUid("1234");
        const std::string preset =
            worn.empty() ? R"({"equipment_id":1})" : R"({"equipment_id":1,"right":")" + worn + "\"}";
        givePlayer(items, 50, {preset});
        applyBlocks({block("user_materials", materials),
                     block("user_wallet", {"{\"coins\":" + std::to_string(coins) + ",\"power_stones\":" +
                                           std::to_string(stones) + "}"}),
                     std::string("\"game_environment\":{\"activation_setting\":{\"invitation\":") +
                         (invitations ? "true" : "false") + "}}"});
        std::lock_guard<std::mutex> lock(mutex);
        stored.clear();
        for (const auto& text : items) {
            json_t* record = json_loads(text.c_str(), 0, nullptr);
            stored[json_string_value(json_object_get(record, "id"))] = {
                int(json_integer_value(json_object_get(record, "item_id"))),
                int(json_integer_value(json_object_get(record, "level")))};
            json_decref(record);
        }
        walletCoins = coins;
        walletStones = stones;
    }
    // A guardian wearing one item (kept in the guardian blocks, not among the player's items).
    void giveGuardianItem(const std::string& guardianId, const std::string& id, int master, int level) {
        applyBlocks({block("user_guardian_items", {"{\"id\":\"" + id + "\",\"item_id\":" + std::to_string(master) +
                                                       ",\"level\":" + std::to_string(level) + ",\"guardian_id\":\"" +
                                                       guardianId + "\"}"}),
                     block("user_guardian_equipments",
                           {"{\"id\":\"e" + id + "\",\"guardian_id\":\"" + guardianId + "\",\"right\":\"" + id + "\"}"})});
        std::lock_guard<std::mutex> lock(mutex);
        stored[id] = {master, level};
    }
    static std::string seeds(int masterId, int quantity) {
        return "{\"item_id\":" + std::to_string(masterId) + ",\"quantity\":" + std::to_string(quantity) + "}";
    }
    // The item as the screens get it from the player data.
    static std::shared_ptr<UserItemModel> mine(const std::string& id) { return m()->getUserItem(id); }

    // Taps a button as a finger would: it must be pressable and take the touch.
    static void pressButton(::Button* button) {
        ASSERT_TRUE(test_support::tapButton(button, "the strengthening dialog"));
        settle(2);
    }
    // Frames a press is given to take effect: the stepper's number pops for 0.2 s, and its
    // triangles take no touch while it pops at the max level.
    static constexpr int kPressFrames = 15;
    // Presses the button posting the pair (an inactive stepper or a greyed button takes the touch
    // and posts nothing) and lets the screen act on it.
    static void post(State* state, int event, int value = -1) {
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(items_test::fingerOn(state, event, value));
        settle(kPressFrames);
    }
    // Posts a pair straight to the state, for a pair no button of the screen posts by a tap now.
    // Each call says which.
    static void postPair(State* state, int event, int value = 0) {
        ASSERT_NE(state, nullptr);
        state->setEvent(event, value);
        state->update(0.f);
        settle(2);
    }
    // Frames until the state stack's top is the root again (the dialog popped).
    static bool closedToRoot(State* root) {
        pump([root] { return current() == root; }, 600);
        return current() == root;
    }
    size_t enhanceRequests() const {
        size_t count = 0;
        for (const auto& r : server.requests()) count += r.action.find("enhance") != std::string::npos;
        return count;
    }
    static void frames(int n) { engine::testing::stepFrames(n); }
    static void seconds(float s) { frames(int(s * 60.f + 0.5f)); }
    static int played(const std::string& name) {
        int count = 0;
        for (const auto& sound : tovra::SE::playedForTesting()) count += sound.name == name;
        return count;
    }

    struct Stored {
        int master = 0;
        int level = 0;
    };
    std::mutex mutex;
    std::map<std::string, Stored> stored;  // the server's view of the items
    std::map<int, Unit> units;
    int walletCoins = 0;
    int walletStones = 0;

private:
    static long long coinPrice(long long unit, int from, int to) {
        long long sum = 0;
        for (long long k = from + 1; k <= to; ++k) sum += k * k;
        return unit * sum;
    }
    static long long stonePrice(long long unit, int from, int to) {
        long long sum = 0;
        for (long long k = from + 1; k <= to; ++k) sum += unit + unit * k * k * k / 5;
        return sum;
    }
    // What the game server answers: the item raised (or an error when a price or an id is off).
    Server::Answer answer(const Server::Request& request) {
        if (request.action.find("enhance") == std::string::npos) {
            return Server::standardAnswer(request);
        }
        std::lock_guard<std::mutex> lock(mutex);
        json_t* body = json_loads(request.body.c_str(), 0, nullptr);
        auto text = [body](const char* key) {
            json_t* v = json_object_get(body, key);
            return json_is_string(v) ? std::string(json_string_value(v)) : std::string();
        };
        auto number = [body](const char* key) { return (long long)json_integer_value(json_object_get(body, key)); };
        auto firstOf = [body](const char* key) { return json_array_get(json_object_get(body, key), 0); };
        std::string id;
        int target = 0;
        bool ok = true;
        const bool levels = request.action.find("materials") == std::string::npos &&
                            request.action.find("items") == std::string::npos;
        if (levels) {
            json_t* first = firstOf(request.action.rfind("guardian", 0) == 0 ? "guardian_item_ids" : "user_item_ids");
            id = json_is_string(first) ? json_string_value(first) : "";
            target = int(json_integer_value(firstOf("items_level_up_to")));
            const Stored item = stored.count(id) ? stored[id] : Stored{};
            const Unit unit = units.count(item.master) ? units[item.master] : Unit{0, 0};
            if (request.action.find("stones") != std::string::npos) {
                const long long price = stonePrice(unit.stones, item.level, target);
                ok = number("paying_stones") == price && price <= walletStones;
                if (ok) walletStones -= int(price);
            } else {
                const long long price = coinPrice(unit.coins, item.level, target);
                const long long coins = number("paying_coins");
                const long long gems = number("paying_gems");
                ok = coins == std::min<long long>(price, walletCoins) && (coins + gems * 1000 >= price) &&
                     (price - coins + 999) / 1000 == gems;
                if (ok) walletCoins -= int(coins);
            }
            ok = ok && stored.count(id) && target > item.level;
        } else if (request.action.find("materials") != std::string::npos) {
            // The item's id comes as a JSON string of its decimal number.
            id = text(request.action.rfind("guardian", 0) == 0 ? "guardian_item_id" : "user_item_id");
            ok = stored.count(id) > 0;
        } else {
            id = text(request.action.rfind("guardian", 0) == 0 ? "user_guardian_item_id" : "user_item_id");
            ok = stored.count(id) > 0;
        }
        json_decref(body);
        if (!ok) {
            return Server::Answer::errorList("7001");
        }
        const Stored item = stored[id];
        const int level = target > 0 ? target : item.level;
        stored[id].level = level;
        const bool guardian = request.action.rfind("guardian", 0) == 0;
        return Server::Answer::blocks(
            {{guardian ? "user_guardian_items" : "user_items",
              "[" + upd(owned(id, item.master, level)) + "]"},
             {"user_wallet", "[" + upd("{\"coins\":" + std::to_string(walletCoins) + ",\"power_stones\":" +
                                       std::to_string(walletStones) + "}") + "]"}});
    }
};

}  // namespace strengthen_test
