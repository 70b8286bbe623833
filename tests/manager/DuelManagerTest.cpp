// The duel tower state on the real player-data store and a real settings file: the offer read
// from a start response, the rank swap after a duel, the wall-clock time limit across a
// restart, the duel result's nulls, the duel tower guard (the settings file untouched byte for
// byte elsewhere) and stored offers that do not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterTowerConfigModel.h"
#include "model/DuelPartyModel.h"
#include "model/FloorModel.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "model/RoomModel.h"
#include "model/StatusModel.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Settings.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// The tests drive the duel singleton together with the dungeon singleton, which holds tower type,
// config and levels, and the player-data store, which holds the own user id. Offers and rankings
// go in as parsed JSON, and results are read back through getters, settings keys or the raw
// settings file. These singletons keep their state between tests, so the fixture sets tower,
// clock, settings and duel fields before each of its tests. The ranking test at the end runs
// without the fixture and works on the current ranking list alone.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

// A start response with one duel room offering rivals r1 (rank 4) and r2 (rank 12) to a
// player of rank 10, and a room of another kind.
const char* kStart = R"({"floors": [{"rooms": [
    {"type": "battle", "parties": [{"rival_user_id": "x", "rival_rank": 1, "my_rank": 10}]},
    {"type": "duel", "parties": [
        {"rival_user_id": "r1", "rival_rank": 4, "my_rank": 10, "fighters": []},
        {"rival_user_id": "r2", "rival_rank": 12, "my_rank": 10, "fighters": []}]}]}]})";

// Binary mode keeps the bytes as they are, so two reads can be compared exactly. A file that
// cannot be opened gives an empty string, which the caller has to rule out before comparing.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DuelManagerTest : public ::testing::Test {
protected:
    // The store is opened and emptied once for the suite; SetUp then only renews the settings, the
    // user and the duel state.
    static void SetUpTestSuite() {
        testing::useUserDataFolder();
        users()->init(524288);
        users()->reset();
    }
    // Must stay repeatable without a TearDown in between, because TheDuelSettlesTheTwoRanks calls
    // it again for each of its cases.
    void SetUp() override {
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        users()->setUid("1234");
        ASSERT_TRUE(users()->updateInfos("1234", testsupport::parseJson("{\"user_info\":[" +
                                                                         upd("{\"id\":\"1234\",\"name\":\"Ann\"}") +
                                                                         "]}")));
        dispatch::testing::drainMain();
        // A standing clock makes the time checks exact: nothing elapses unless a test advances it.
        platform::testing::setWallClock(1700000000);
        auto* dungeon = DungeonManager::getInstance();
        // The tower type comes before the duel calls, since the duel state ignores changes such as
        // setState outside the duel tower.
        dungeon->setTowerType(TOWER_TYPE_DUEL);
        dungeon->setTowerConfig(MasterTowerConfigModel::parse({{"id", "7"}, {"time_limit", "600"}}));
        dungeon->setEnterLevel(8);
        dungeon->setStartLevel(8);
        duel()->reset(false);
        // Rank 0 and "not in a duel" differ from what a loaded offer gives (10 and true), so
        // values left by an earlier test cannot satisfy the checks.
        duel()->setMyRank(0);
        duel()->setInDuel(false);
    }
    void TearDown() override {
        platform::testing::clearWallClock();
        DungeonManager::getInstance()->setTowerType(TOWER_TYPE_NONE);
        DungeonManager::getInstance()->setTowerConfig(nullptr);
    }
    static DuelManager* duel() { return DuelManager::getInstance(); }
    static UserDataManager* users() { return UserDataManager::getInstance(); }
    static void loadStart() { duel()->loadDuelData(testsupport::parseJson(kStart).get(), true); }
    // Writes the rows as "id:rank " in list order, with a trailing space, so one string comparison
    // covers order, ids and ranks.
    static std::string rankingOf(const DuelManager::RankingList& rows) {
        std::string out;
        for (const auto& row : rows) out += row->getUserId() + ":" + std::to_string(row->getRank()) + " ";
        return out;
    }
};

TEST_F(DuelManagerTest, TheStartResponseOffersTheDuelRoomsParties) {
    loadStart();
    EXPECT_EQ(duel()->getState(), DuelManager::DUEL_STATE_LOADED);
    EXPECT_TRUE(duel()->getInDuel());
    // Two parties, because the battle room's rival "x" is not part of the offer.
    ASSERT_EQ(duel()->getParty().size(), 2u);
    EXPECT_EQ(duel()->getParty()[0]->getUserId(), "r1");
    EXPECT_EQ(duel()->getMyRank(), 10);  // passed on by the parties
    EXPECT_FLOAT_EQ(duel()->getTimeLimit(), 600.0f);
    EXPECT_FLOAT_EQ(duel()->getTime(), 600.0f);
    EXPECT_EQ(duel()->getLastInTime(), users()->getCurrentTimestamp());
    EXPECT_EQ(duel()->getStartLevel(), 8);
    auto* store = UserDefaultManager::getInstance();
    // The defaults "" and -1 differ from the expected values, so a key that was never written
    // fails the check.
    EXPECT_EQ(store->getStringForKey("DUEL_TIME_LIMIT", ""), "600");
    EXPECT_EQ(store->getIntegerForKey("DUEL_STATE", -1), 1);
    EXPECT_EQ(store->getIntegerForKey("DUEL_START_LEVEL", -1), 8);
    EXPECT_NE(store->getStringForKey("DUEL_DATA", ""), "");

    duel()->selectDuelParty("r2");
    EXPECT_EQ(duel()->getCurrentDuelParty()->getUserId(), "r2");
    duel()->selectDuelParty("nobody");  // no match: the choice stays
    EXPECT_EQ(duel()->getCurrentDuelParty()->getUserId(), "r2");
}

TEST_F(DuelManagerTest, TheDuelSettlesTheTwoRanks) {
    struct Case {
        const char* what;
        const char* rival;
        bool won;
        const char* rows;  // the end response's ranking_list
        const char* expected;
        int myRank;
    };
    // The rows bring 1234 at 10 and r1 at 4. A win over the better rank 4 swaps them and leaves
    // "o" at 7, while a win over 12 swaps nothing because 10 is already better. After a loss the
    // rows' 11 and 3 are ignored in favour of the offer's 10 and 4.
    const Case cases[] = {
        {"a win over rank 4 swaps", "r1", true, R"([{"user_id":"1234","rank":10},{"user_id":"r1","rank":4},
                                                   {"user_id":"o","rank":7}])",
         "1234:4 r1:10 o:7 ", 4},
        {"a win over rank 12 changes nothing", "r2", true, R"([{"user_id":"r2","rank":12},{"user_id":"1234","rank":10}])",
         "r2:12 1234:10 ", 10},
        {"a loss puts both back to the offer", "r1", false, R"([{"user_id":"1234","rank":11},{"user_id":"r1","rank":3}])",
         "1234:10 r1:4 ", 10},
        {"rows as an object", "r1", true, R"({"a":{"user_id":"1234","rank":10},"b":{"user_id":"r1","rank":4}})",
         "1234:4 r1:10 ", 4},
        {"another type reads as empty", "r1", true, R"("nothing")", "", 10},
    };
    for (const Case& c : cases) {
        // Starts each case from fresh settings and duel state, so a swap from the case before
        // cannot carry over.
        SetUp();
        loadStart();
        duel()->selectDuelParty(c.rival);
        duel()->setIsWin(c.won);
        duel()->setMyRank(10);
        const std::string coinRanking = std::string("{\"ranking_list\":") + c.rows + "}";
        duel()->setBattleEndData(testsupport::parseJson(coinRanking).get());
        EXPECT_EQ(rankingOf(duel()->getBattleEndRanking()), c.expected) << c.what;
        EXPECT_EQ(rankingOf(duel()->getCurrentRanking()), c.expected) << c.what;
        EXPECT_EQ(duel()->getMyRank(), c.myRank) << c.what;
        // The rows carry no level; the 8 is the level SetUp gave the dungeon.
        for (const auto& row : duel()->getBattleEndRanking()) EXPECT_EQ(row->getLevel(), 8) << c.what;
    }

    duel()->setCurrentRankingList(testsupport::parseJson(R"({"ranking_list":[{"user_id":"q","rank":2,"level":3}]})").get());
    ASSERT_EQ(duel()->getCurrentRanking().size(), 1u);
    EXPECT_EQ(duel()->getCurrentRanking()[0]->getLevel(), 3);  // the list alone keeps its levels
    // A null answer empties the list rather than keeping the old rows.
    duel()->setCurrentRankingList(nullptr);
    EXPECT_TRUE(duel()->getCurrentRanking().empty());
}

TEST_F(DuelManagerTest, WinsAndLossesComeFromThePlayersRow) {
    duel()->setBattleEndRanking({});
    EXPECT_EQ(duel()->getDuelWins(), 0);
    EXPECT_EQ(duel()->getDuelLoses(), 0);
    auto own = PlayerModel::createWithParams("Ann", "1234", 0);
    own->setDuelWins(3);
    own->setDuelLoses(2);
    auto other = PlayerModel::createWithParams("Bo", "55", 0);
    other->setDuelWins(9);
    // The own row stands second, behind a player with 9 wins, so reading the first row instead of
    // matching the user id would give 9 and not 3.
    duel()->setBattleEndRanking({RankingPlayerModel::createWithData("55", 0, 1, 0, 1, other),
                                 RankingPlayerModel::createWithData("1234", 0, 2, 0, 1, own)});
    EXPECT_EQ(duel()->getDuelWins(), 3);
    EXPECT_EQ(duel()->getDuelLoses(), 2);
    // An own row without a player counts as 0 and must not repeat the 3 from before.
    duel()->setBattleEndRanking({RankingPlayerModel::createWithData("1234", 0, 2, 0, 1, nullptr)});
    EXPECT_EQ(duel()->getDuelWins(), 0);
}

TEST_F(DuelManagerTest, TheClockRunsOnWhileTheGameIsClosed) {
    loadStart();
    duel()->selectDuelParty("r1");
    auto status = StatusModel::create();
    status->setHp(30);
    status->setLuck(2);
    duel()->setStatus(status);
    duel()->setAlly1(PlayerModel::createWithParams("g", "41", 0));
    duel()->setIsWin(true);
    duel()->setState(DuelManager::DUEL_STATE_FLOOR);

    // What a restart keeps: forget it all, move the clock 100 s on and read it back.
    duel()->reset(false);
    duel()->setIsWin(true);  // the state 1 written while loading stores this flag first
    // These values are deliberately wrong, so the checks below pass only if the real ones are read
    // back from the settings.
    duel()->setTime(-1.0f);
    duel()->setTimeLimit(0.0f);
    duel()->setStartLevel(0);
    platform::testing::advanceWallClock(100);
    duel()->onForeground();
    // 600 s at the start less the 100 s the clock moved leaves 500; the limit itself stays at 600.
    EXPECT_FLOAT_EQ(duel()->getTime(), 500.0f);
    EXPECT_FLOAT_EQ(duel()->getTimeLimit(), 600.0f);
    EXPECT_EQ(duel()->getStartLevel(), 8);
    // The state was FLOOR before the restart, but reading the offer back ends in LOADED.
    EXPECT_EQ(duel()->getState(), DuelManager::DUEL_STATE_LOADED);
    ASSERT_TRUE(duel()->getCurrentDuelParty());
    EXPECT_EQ(duel()->getCurrentDuelParty()->getUserId(), "r1");
    ASSERT_TRUE(duel()->getStatus());
    EXPECT_EQ(duel()->getStatus()->getHp(), 30);
    ASSERT_TRUE(duel()->getAlly1());
    EXPECT_EQ(duel()->getAlly1()->getId(), "41");
    EXPECT_FALSE(duel()->getAlly2());
    EXPECT_TRUE(duel()->getIsWin());
    // Coming back again offers each party once.
    duel()->onForeground();
    // Two and not four: the stored offer replaces the list instead of being appended to it.
    EXPECT_EQ(duel()->getParty().size(), 2u);

    const long started = duel()->getLastInTime();
    // Clears only the value in memory; the reload must bring the stored start time back, so this
    // setter may not write the setting.
    duel()->setLastInTime(0);
    duel()->reloadLastInTime();
    EXPECT_EQ(duel()->getLastInTime(), started);
}

TEST_F(DuelManagerTest, TheResultSendsNullsForMissingRanks) {
    // No offer at all: no rival, allies 0, a status of zeros.
    EXPECT_EQ(duel()->getResult(),
              R"({"my_rank":null,"rival_user_id":null,"rival_rank":null,"used_guardians":[0,0],)"
              R"("status_plus":{"hp":0,"attack":0,"defense":0,"speed":0,"luck":0}})");

    // Here the rival is known but both ranks are 0. A rank of 0 means "none" and is sent as null,
    // while the user id is still sent.
    duel()->loadDuelData(testsupport::parseJson(R"({"floors":[{"rooms":[{"type":"duel","parties":[
        {"rival_user_id":"r9","rival_rank":0,"my_rank":0}]}]}]})").get(), true);
    EXPECT_EQ(duel()->getResult(),
              R"({"my_rank":null,"rival_user_id":"r9","rival_rank":null,"used_guardians":[0,0],)"
              R"("status_plus":{"hp":0,"attack":0,"defense":0,"speed":0,"luck":0}})");

    loadStart();  // the first offered party stands in for an unchosen rival
    auto status = StatusModel::create();
    status->setHp(5);
    status->setAttack(4);
    status->setDefense(3);
    status->setSpeed(2);
    status->setLuck(1);
    duel()->setStatus(status);
    duel()->setAlly1(PlayerModel::createWithParams("g", "41", 0));
    duel()->setAlly2(PlayerModel::createWithParams("h", "42", 0));
    // The ally ids are set as the strings "41" and "42" but go out as bare numbers.
    EXPECT_EQ(duel()->getResult(),
              R"({"my_rank":10,"rival_user_id":"r1","rival_rank":4,"used_guardians":[41,42],)"
              R"("status_plus":{"hp":5,"attack":4,"defense":3,"speed":2,"luck":1}})");
}

TEST_F(DuelManagerTest, OutsideTheDuelTowerTheSettingsFileIsUntouched) {
    // Loading inside the duel tower first gives the file and the state some content, so an
    // unwanted write or reset would show.
    loadStart();
    const std::string path = engine::Settings::filePath();
    const std::string before = fileText(path);
    ASSERT_FALSE(before.empty());
    const auto offered = duel()->getParty().size();

    DungeonManager::getInstance()->setTowerType(TOWER_TYPE_CENTRAL);
    // Each of these three calls would change state or settings in the duel tower. Here the file,
    // the state in memory and the offered list must all stay as they were.
    duel()->setState(DuelManager::DUEL_STATE_RESULT);
    duel()->loadDuelData(testsupport::parseJson(kStart).get(), true);
    duel()->loadDuelData(testsupport::parseJson(kStart).get(), false);
    EXPECT_EQ(fileText(path), before);
    EXPECT_EQ(duel()->getState(), DuelManager::DUEL_STATE_LOADED);
    EXPECT_EQ(duel()->getParty().size(), offered);
    EXPECT_FALSE(duel()->isDuel());
}

TEST_F(DuelManagerTest, AStoredOfferThatDoesNotReadLeavesListAndState) {
    loadStart();
    // SELECTED differs from the LOADED that a successful load sets, so a load that wrongly went
    // through would show in the state.
    duel()->setState(DuelManager::DUEL_STATE_SELECTED);
    // Covers an empty text, a text that is no JSON, and valid JSON of the wrong shape.
    for (const char* stored : {"", "not json", "[1,2]"}) {
        UserDefaultManager::getInstance()->setStringForKey("DUEL_DATA", stored);
        duel()->load();
        EXPECT_EQ(duel()->getParty().size(), 2u) << stored;
        EXPECT_EQ(duel()->getState(), DuelManager::DUEL_STATE_SELECTED) << stored;
    }
}

TEST_F(DuelManagerTest, ADuelRoomIsTypeTwentyOneOrDoorsUpAndDown) {
    auto* dungeon = DungeonManager::getInstance();
    auto floor = FloorModel::createEmpty();
    floor->setWidth(3);
    floor->setHeight(1);
    // One row of three rooms, so x picks the room: the first counts by its type, the second by its
    // doors up and down. The third has the same doors, but its open gate to the right rules it
    // out.
    FloorModel::Rooms rooms{RoomModel::create(), RoomModel::create(), RoomModel::create()};
    rooms[0]->setType(static_cast<RoomType>(21));
    rooms[1]->setGate(DIRECTION_UP, RoomModel::GATE_DOOR);
    rooms[1]->setGate(DIRECTION_DOWN, RoomModel::GATE_DOOR);
    rooms[2]->setGate(DIRECTION_UP, RoomModel::GATE_DOOR);
    rooms[2]->setGate(DIRECTION_DOWN, RoomModel::GATE_DOOR);
    rooms[2]->setGate(DIRECTION_RIGHT, RoomModel::GATE_OPEN);
    floor->setRooms(rooms);
    dungeon->setFloorData(floor);
    const bool expected[] = {true, true, false};
    for (int x = 0; x < 3; ++x) {
        dungeon->setPosition(x, 0);
        EXPECT_EQ(duel()->isDuel(), expected[x]) << x;
    }
    // TearDown does not clear the floor, so without this line later tests would still see these
    // rooms.
    dungeon->setFloorData(nullptr);
}

std::vector<std::string> rankedUsers() {
    std::vector<std::string> out;
    for (const auto& row : DuelManager::getInstance()->getCurrentRanking()) out.push_back(row->getUserId());
    return out;
}

TEST(DuelRankingTest, RankingListTakesArraysInOrderAndObjectValues) {
    auto* duel = DuelManager::getInstance();
    const auto array = testsupport::parseJson(
        R"({"ranking_list": [{"user_id": "b", "rank": 2}, {"user_id": "a", "rank": 1}], "my_rank": 9})");
    duel->setCurrentRankingList(array.get());
    // The answer's order is kept: "b" with rank 2 stays ahead of "a" with rank 1, so nothing sorts
    // by rank.
    EXPECT_EQ(rankedUsers(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(duel->getCurrentRanking()[0]->getRank(), 2);

    const auto object = testsupport::parseJson(R"({"ranking_list": {"1": {"user_id": "x"}, "2": {"user_id": "y"}}})");
    duel->setCurrentRankingList(object.get());
    // Only the number of rows is checked for an object, not their order.
    EXPECT_EQ(rankedUsers().size(), 2u);

    for (const char* other : {R"({"ranking_list": 5})", R"({"error_list": [{"code": 3}]})", "[1]"}) {
        // Fills the list again before each bad answer, so an empty result proves that the answer
        // cleared it.
        duel->setCurrentRankingList(array.get());
        const auto reply = testsupport::parseJson(other);
        duel->setCurrentRankingList(reply.get());
        EXPECT_TRUE(rankedUsers().empty()) << other;
    }
    duel->setCurrentRankingList(nullptr);
    EXPECT_TRUE(rankedUsers().empty());
}

}  // namespace
}  // namespace tovra
