// The fixture of the run's server-action tests: the loopback game server with the sample
// master data, the maze generator and a central-tower configuration (30 start turns, 5 a floor,
// 10 bonus coins a turn left), a start answer of three floors with a balcony and the next
// block's answer, and helpers that run an action until its callback came (once, on the main
// thread) and read the last request's body.
#pragma once

#include <thread>
#include <utility>

#include "manager/DungeonManager.h"
#include "rules/DungeonGenerator.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/ActionTestFixture.h"
#include "tests/manager/dungeon/DungeonFixture.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {

const char* const kStartAnswer = R"({"signature":"s1","explore_id":"e1","cool_time":"0","floors":[
    {"width": 3, "height": 3, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 3, "rooms": [{"type": "dungeon_shop"}]},
    {"width": 3, "height": 4, "rooms": [{"type": "boss"}, {"type": "monster"}]}],
    "balcony": [{"type": "item"}, {"type": "spa"}]})";

const char* const kNextAnswer = R"({"signature":"s2","balcony": [{"type": "item"}],"floors":[
    {"width": 3, "height": 3, "rooms": [{"type": "item"}]},
    {"width": 3, "height": 3, "rooms": [{"type": "item"}]},
    {"width": 3, "height": 3, "rooms": [{"type": "boss"}]}]})";

class DungeonActions : public testing::ActionFixture {
protected:
    void SetUp() override {
        dungeontest::installSampleMaster();
        DungeonGenerator::install();
        mastertest::installShared("tower_config", R"({
            "1": {"id": 1, "priority": 1, "tower_type": 3, "start_turn": 30, "floor_bonus_turn": 5,
                  "turn_bonus_coin": 10}})");
        ActionFixture::SetUp();
        d()->setIsInExpedition(false);
        d()->setTowerType(TOWER_TYPE_NONE);
    }
    void TearDown() override {
        d()->setIsInExpedition(false);
        d()->setTowerType(TOWER_TYPE_NONE);
        ActionFixture::TearDown();
    }
    static DungeonManager* d() { return DungeonManager::getInstance(); }
    static UserDefaultManager* store() { return UserDefaultManager::getInstance(); }

    // Starts a central-tower run on floor 1 of 9; the status the callback got.
    int start(Answer answer, int potions = 2) {
        server.queueAnswer("dungeon/start", std::move(answer));
        return run([&](auto callback) {
            d()->startAsync(TOWER_TYPE_CENTRAL, "0", 1, 1, 9, potions, 100, 0, 1, "", {}, nullptr, 1,
                            [callback](int s, int) { callback(s); });
        });
    }
    template <class Action>
    int run(Action action) {
        int calls = 0, status = 99;
        action([&](int s) {
            ++calls;
            status = s;
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
        });
        pump([&] { return calls > 0; });
        pump([] { return false; }, 5);  // no second call comes
        EXPECT_EQ(calls, 1);
        return status;
    }
    json_t* member(const char* name) {
        body_ = testsupport::parseJson(server.requests().back().body);
        return json_object_get(body_.get(), name);
    }
    std::shared_ptr<json_t> body_;
    const std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace tovra
