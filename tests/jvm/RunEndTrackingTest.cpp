// The end of a dungeon run on the embedded JVM: a successful "dungeon/end" at the loopback game
// server sends the publisher's play-end record (the cached social id, won, floor, level, coins
// with the turn bonus, play seconds and the gems of the rewards) to the analytics receiver; a
// failed one sends none.
#include <gtest/gtest.h>

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenManager.h"
#include "app/TitleScene.h"
#include "bridge/kivo/AuthFactory.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterTowerConfigModel.h"
#include "model/PlayerModel.h"
#include "net/ServerSettings.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/View.h"
#include "platform/gameserver/GameServerFixture.h"
#include "tests/jvm/StandIns.h"
#include "tests/manager/UserDataStoreSetUp.h"

namespace {

using Server = platform::testing::GameServerFixture;
using Answer = Server::Answer;
using tovra::DungeonManager;

std::shared_ptr<json_t> parse(const std::string& text) {
    return std::shared_ptr<json_t>(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr), json_decref);
}

// The records of the custom events named "PLAYEND", in order.
std::vector<std::shared_ptr<json_t>> playEndRecords() {
    std::vector<std::shared_ptr<json_t>> out;
    for (const std::string& line : jvmtest::callsOf("KvarroActivity")) {
        const auto space = line.find(' ');
        if (line.substr(0, space) != "briskoCustomEvent") continue;
        const auto args = parse(line.substr(space + 1));
        const char* name = json_string_value(json_array_get(args.get(), 0));
        const char* record = json_string_value(json_array_get(args.get(), 1));
        if (name && record && std::string(name) == "PLAYEND") out.push_back(parse(record));
    }
    return out;
}

std::string text(const std::shared_ptr<json_t>& record, const char* key) {
    const char* v = json_string_value(json_object_get(record.get(), key));
    return v ? v : "<not a text>";
}

long long number(const std::shared_ptr<json_t>& record, const char* key) {
    return json_integer_value(json_object_get(record.get(), key));
}

class DungeonEndTracking : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
        platform::testing::setWallClock(1767000000);
        tovra::testing::useUserDataFolder();
        ASSERT_TRUE(server.start()) << server.lastError();
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        tovra::ServerSettings::setCaFile(server.caFile());
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
        vek::KivoAuthProvider::getKivoProvider()->parseProfileModel(R"({"mid":"m-42"})");
        engine::testing::resetDirector();
        engine::View* view = engine::View::create("dungeon end test");
        view->setFrameSize(640, 960);
        engine::Director::instance()->setView(view);
        tovra::ScreenManager::getInstance()->init();
        engine::testing::setRunningScene(tovra::TitleScene::createScene());
        users()->init(524288);
        users()->reset();
        users()->setUid("1234");

        // A central-tower run cleared on floor 7 with 3 turns left at 10 bonus coins a turn,
        // started 90 seconds ago.
        auto* run = DungeonManager::getInstance();
        run->setTowerType(tovra::TOWER_TYPE_CENTRAL);
        run->setTowerId("0");
        run->setFloorNum(7);
        run->setTurn(3);
        run->setCoins(50);
        run->setResultType(DungeonManager::RESULT_TYPE_CLEARED);
        run->setPlayer(tovra::PlayerModel::createWithParams("Hero", "1", 12));
        run->setTowerConfig(
            tovra::MasterTowerConfigModel::parse(tovra::MasterRow{{"id", "1"}, {"turn_bonus_coin", "10"}}));
        run->setEnterTowerDate("1766999910");
    }
    void TearDown() override {
        auto* run = DungeonManager::getInstance();
        run->setTowerConfig(nullptr);
        run->setPlayer(nullptr);
        run->setTowerType(tovra::TOWER_TYPE_NONE);
        dispatch::testing::waitBackgroundIdle();
        settle();
        server.stop();
        tovra::ServerSettings::clear();
        engine::testing::resetDirector();
        platform::testing::clearWallClock();
        BridgeHost::TearDown();
    }
    static tovra::UserDataManager* users() { return tovra::UserDataManager::getInstance(); }

    int end(Answer answer) {
        server.queueAnswer("dungeon/end", std::move(answer));
        int calls = 0, status = 99;
        DungeonManager::getInstance()->endAsync(
            [&](int s, auto, int, DungeonManager::Reward, DungeonManager::Reward, DungeonManager::Reward, auto, auto) {
                ++calls;
                status = s;
            },
            false);
        for (int i = 0; i < 600 && calls == 0; ++i) {
            dispatch::testing::waitBackgroundIdle();
            engine::testing::stepFrames(1);
        }
        EXPECT_EQ(calls, 1);
        settle();
        return status;
    }

    Server server;
};

TEST_F(DungeonEndTracking, ASuccessfulEndSendsThePlayEndRecord) {
    ASSERT_EQ(end(Answer::json(R"({"cleared_rewards":{"reached":{"type":"gem","value":5},
        "cleared":{"type":"gem","value":2},"ranking":{"type":"ranking_point","value":9}}})")),
              0);
    const auto records = playEndRecords();
    ASSERT_EQ(records.size(), 1u);
    const auto& record = records[0];
    EXPECT_EQ(text(record, "K_MID"), "m-42");
    EXPECT_EQ(text(record, "K_PWIN"), "1");
    EXPECT_EQ(text(record, "K_STG"), "7");
    EXPECT_EQ(text(record, "K_ULV"), "1");
    EXPECT_EQ(number(record, "K_SCR"), 80);   // 50 coins + 3 turns x 10
    EXPECT_EQ(number(record, "K_PTM"), 90);
    EXPECT_EQ(number(record, "K_CASH_G"), 7);  // the gems of the rewards

    // A failed end sends no record.
    jvmtest::clearCalls();
    server.queueAnswer("dungeon/end", Answer::json(R"({"error_list":[{"code":"30001","message":"x"}]})", 400));
    DungeonManager::getInstance()->endAsync(
        [](int, auto, int, DungeonManager::Reward, DungeonManager::Reward, DungeonManager::Reward, auto, auto) {}, false);
    for (int i = 0; i < 120; ++i) {  // the error dialog comes and stays
        dispatch::testing::waitBackgroundIdle();
        engine::testing::stepFrames(1);
    }
    settle();
    EXPECT_TRUE(playEndRecords().empty());
}

}  // namespace
