// The run's save and resume on a real settings file: the key table round-trips, the duel tower
// writes nothing, the client-version gate, refused stored runs, the list texts (allies, gather
// counts, items without a user item id) and a process killed mid-save leaving the previous run.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "manager/DungeonManager.h"
#include "manager/FloorManager.h"
#include "model/FloorModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "net/HttpHeaderUtil.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/dungeon/DungeonFixture.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/WaitSupport.h"

namespace {

using tovra::DungeonManager;
using K = tovra::UserDefaultKeys;

const char* const kFloors = R"([
    {"width": 3, "height": 3, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 3, "rooms": [{"type": "dungeon_shop"}]},
    {"width": 3, "height": 4, "rooms": [{"type": "boss"}, {"type": "monster"}]}])";

const std::vector<std::string>& savedKeys() {
    static const std::vector<std::string> keys = {
        K::KEY_CLIENT_VERSION, K::KEY_TOWER_TYPE, K::KEY_TOWER_OWNER_NAME, K::KEY_TOWER_ID, K::KEY_TOWER_LEVEL,
        K::KEY_FLOOR_MAX_NUM, K::KEY_ENTER_TOWER_DATE, K::KEY_TURN, K::KEY_DEFEAT_COUNT,
        K::KEY_CONSECUTIVE_DEFEAT_COUNT, K::KEY_COINS, K::KEY_FLOOR_NUM, K::KEY_REACHED_FLOOR,
        K::KEY_FLOOR_NEXT_SYNC_NUM, K::KEY_USER_ITEM_INDEX, K::KEY_PLAYER, K::KEY_OTHER_TOWER_ONWER,
        K::KEY_CURRENT_ITEMS, K::KEY_ENCOUNT_ENEMIES, K::KEY_DEFEAT_ENEMIES, K::KEY_WEEKDAY,
        K::KEY_NEXT_CONTINUE_EVENT, K::KEY_CURRENT_FLOOR, K::KEY_POSITION_X, K::KEY_POSITION_Y, K::KEY_SIGNATURE,
        K::KEY_ENTER_LEVEL, K::KEY_START_LEVEL, K::KEY_START_TURN, K::KEY_START_COINS, K::KEY_START_EQUIPMENTS,
        K::KEY_START_ITEMS, K::KEY_START_FLOORS, K::KEY_START_BALCONY, K::KEY_START_ROOF, K::KEY_IN_BALCONY,
        K::KEY_IN_ROOF, K::KEY_ALLIES, K::KEY_IS_SOCIAL_SHARED, K::KEY_OTHERS_DECORATIONS, K::KEY_PARTY_BATTLE_LOG,
        K::KEY_PARTY_BATTLE_COUNT, K::KEY_PARTY_BATTLE_WIN_COUNT, K::KEY_GUARDIANS_REGULAR, K::KEY_IN_EXPENDITION,
        K::KEY_GATHER_ITEM_COUNT, K::KEY_ACHIVEMENT_AGGREGATOR, K::KEY_DUNGEON_TURN_ZERO_COUNT,
        K::KEY_DUNGEON_PLAY_TIME, K::KEY_IS_ROOF_BOSS_WIN};
    return keys;
}

class DungeonSave : public dungeontest::DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        tovra::CipherSettings::configure(std::string(16, 'k'), std::string(16, 'v'));
        tovra::HttpHeaderUtil::setValues("3.1.0", "3.1.0", "13", "TestAgent/1", "client-key");
    }
    void TearDown() override {
        tovra::HttpHeaderUtil::setValues("", "", "", "", "");
        d()->setIsInExpedition(false);
        d()->setPlayer(nullptr);
        d()->createAllyPlayerModelArrayFromString("");
        d()->setItems({});
        DungeonFixture::TearDown();
    }
    static DungeonManager* d() { return DungeonManager::getInstance(); }
    static tovra::UserDefaultManager* store() { return tovra::UserDefaultManager::getInstance(); }

    // A central-tower run on floor 2 of the block 1-3, standing at (1, 2).
    static void makeRun() {
        auto* floors = tovra::FloorManager::getInstance();
        d()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
        d()->setTowerId("0");
        ASSERT_TRUE(floors->generateFloor(1, testsupport::parseJson(kFloors).get()));
        d()->setIsInExpedition(true);
        d()->setStartFloors(floors->getFloorJson());
        d()->setFloorNextSyncNum(4);
        d()->setFloorNum(2);
        d()->setFloorMaxNum(9);
        d()->setTurn(37);
        d()->setCoins(120);
        d()->setSignature("sig");
        d()->setPlayer(tovra::PlayerModel::createWithParams("Hero", "1", 12));
        d()->createAllyPlayerModelArrayFromString("");
        d()->addAlly(tovra::PlayerModel::createWithParams("Ally", "77", 3));
        d()->setItems({tovra::UserItemModel::create("5", 5000001, 1, false, "0", false)});
        d()->setGatherCountFromJsonString(R"({"gather_item_count":"4","gather_weapon_count":"1"})");
        auto floor = floors->getFloor(2);
        ASSERT_TRUE(floor);
        floor->setStartX(1);
        floor->setStartY(2);
        d()->setFloorData(floor);
        d()->setPosition(1, 2);
        d()->setDungeonTime(12.5f);
    }
    static std::map<std::string, std::string> storedValues() {
        std::map<std::string, std::string> values;
        for (const auto& key : savedKeys()) values[key] = store()->getStringForKey(key, "<absent>");
        return values;
    }
    // Changes the run in memory, so a resume must bring back what was stored.
    static void scramble() {
        d()->setTurn(1);
        d()->setCoins(0);
        d()->setFloorNum(9);
        d()->setPlayer(nullptr);
        d()->createAllyPlayerModelArrayFromString("");
        d()->setItems({});
        d()->setGatherCountFromJsonString("");
        d()->setIsInExpedition(false);
    }
};

TEST_F(DungeonSave, TheKeyTableRoundTripsThroughAResume) {
    makeRun();
    d()->autoSave();
    const auto first = storedValues();
    for (const auto& [key, value] : first) {
        if (key != K::KEY_OTHER_TOWER_ONWER && key != K::KEY_OTHERS_DECORATIONS) {
            EXPECT_NE(value, "<absent>") << key;
        }
    }
    EXPECT_EQ(first.at(K::KEY_GATHER_ITEM_COUNT),
              R"({"gather_item_count":"4","gather_weapon_count":"1","gather_shield_count":"0",)"
              R"("gather_armor_count":"0","gather_accessory_count":"0"})");
    EXPECT_EQ(first.at(K::KEY_IN_EXPENDITION), "1");

    scramble();
    d()->autoLoad();
    ASSERT_TRUE(d()->getIsInExpedition());
    EXPECT_EQ(d()->getTurn(), 37);
    EXPECT_EQ(d()->getCoins(), 120);
    EXPECT_EQ(d()->getFloorNum(), 2);
    ASSERT_TRUE(d()->getPlayer());
    EXPECT_EQ(d()->getPlayer()->getName(), "Hero");
    ASSERT_TRUE(d()->getAlly(tovra::ALLY_INDEX_LEFT));
    EXPECT_EQ(d()->getAlliesNum(), 1);
    ASSERT_EQ(d()->getItems().size(), 1u);
    EXPECT_EQ(d()->getFloorData()->getStartX(), 1);
    EXPECT_EQ(d()->getFloorData()->getStartY(), 2);
    EXPECT_FLOAT_EQ(d()->getDungeonTime(), 12.5f);
    ASSERT_TRUE(tovra::FloorManager::getInstance()->getFloor(3));

    // Saved again, the resumed run writes the same table.
    d()->autoSave();
    EXPECT_EQ(storedValues(), first);
}

TEST_F(DungeonSave, TheDuelTowerWritesNothingAndIsNeverResumed) {
    makeRun();
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    d()->autoSave();
    for (const auto& [key, value] : storedValues()) EXPECT_EQ(value, "<absent>") << key;

    d()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
    d()->autoSave();
    store()->setIntegerForKey(K::KEY_TOWER_TYPE, tovra::TOWER_TYPE_DUEL);
    scramble();
    d()->autoLoad();
    EXPECT_FALSE(d()->getIsInExpedition());
    EXPECT_EQ(d()->getTurn(), 1);
}

TEST_F(DungeonSave, TheClientVersionGate) {
    for (const auto& [version, resumes] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"2.9", false}, {"3.0.0", true}, {"3.1", true}, {"10", true}}) {
        EXPECT_EQ(DungeonManager::canAutoloadByClientVersion(version), resumes) << version;
    }
    makeRun();
    d()->autoSave();
    store()->setStringForKey(K::KEY_CLIENT_VERSION, "2.9");
    scramble();
    d()->autoLoad();
    EXPECT_FALSE(d()->getIsInExpedition());
    EXPECT_EQ(d()->getTurn(), 1);
}

TEST_F(DungeonSave, AStoredRunThatDoesNotReadBackIsRefusedAndKept) {
    // A floor whose rooms do not fill it, or a place outside it, would fail the first room
    // lookup of the dungeon scene.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {K::KEY_PLAYER, "{not json"},
        {K::KEY_PLAYER, "[{}]"},
        {K::KEY_PLAYER, ""},
        {K::KEY_CURRENT_FLOOR, "{not json"},
        {K::KEY_CURRENT_FLOOR, R"([{"width": 1, "height": 1, "rooms": [{"type": 0}]}])"},
        {K::KEY_START_FLOORS, "{not json"},
        {K::KEY_CURRENT_FLOOR, R"({"width": 4, "rooms": [{"type": 0}, {"type": 0}]})"},
        {K::KEY_POSITION_X, "4"},
        {K::KEY_POSITION_Y, "-1"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key + " " + value);
        makeRun();
        d()->autoSave();
        store()->setStringForKey(key, value);
        const auto stored = storedValues();
        scramble();
        d()->autoLoad();
        EXPECT_FALSE(d()->getIsInExpedition());
        EXPECT_EQ(storedValues(), stored);  // nothing stored is touched
        // Nor the run in hand: it is as scramble left it.
        EXPECT_EQ(d()->getTurn(), 1);
        EXPECT_EQ(d()->getCoins(), 0);
        EXPECT_EQ(d()->getFloorNum(), 9);
        EXPECT_FALSE(d()->getPlayer()) << "no player, as scramble left it";
        EXPECT_EQ(d()->getTowerType(), tovra::TOWER_TYPE_CENTRAL);
    }
}

// A damaged save whose player claims 2147483647 accessory slots still resumes, and the player's
// equipment list (the next block's "after_equipments") ends after the slots there are. Built
// in a child process, so that a list that never ends fails the test instead of hanging it.
TEST_F(DungeonSave, AStoredSlotCountPastTheSlotsThereAreStillEndsTheEquipmentList) {
    makeRun();
    ASSERT_TRUE(d()->getPlayer()->setAccessoryAt(1, tovra::UserItemModel::create("9", 4000000, 1, true, "0", false)));
    d()->autoSave();
    auto player = testsupport::parseJson(store()->getStringForKey(K::KEY_PLAYER, ""));
    ASSERT_TRUE(player);
    json_object_set_new(player.get(), "slot", json_integer(2147483647));
    store()->setStringForKey(K::KEY_PLAYER, testsupport::dumpJson(player.get()));
    scramble();
    d()->autoLoad();
    ASSERT_TRUE(d()->getIsInExpedition());
    ASSERT_EQ(d()->getPlayer()->getAccessoryCount(), 2147483647) << "the count is read as stored";

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string list = d()->getPlayer()->putModelToSimpleEquipmentsJsonString();
        _exit(list.empty() ? 2 : 0);
    }
    int status = -1;
    pid_t ended = 0;
    testsupport::waitUntil([&] { return (ended = waitpid(child, &status, WNOHANG)) != 0; },
                           [] { usleep(10 * 1000); }, std::chrono::seconds(10));
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the resumed player's equipment list did not end within 10 s";
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string list = d()->getPlayer()->putModelToSimpleEquipmentsJsonString();
    EXPECT_NE(list.find(R"("part":"accessory1")"), std::string::npos) << list;
    EXPECT_EQ(list.find("accessory7"), std::string::npos) << list;
    scramble();  // the resumed run's lists go again
}

TEST_F(DungeonSave, ListTextsReadBackAsStored) {
    d()->setPlayer(nullptr);
    // Slot 0 empty, slot 1 taken: the ally comes back in slot 0.
    d()->createAllyPlayerModelArrayFromString("");
    const std::string ally = tovra::PlayerModel::createWithParams("Right", "9", 2)->putModelToJsonString();
    d()->createAllyPlayerModelArrayFromString("[\"\"," + ally + "]");
    ASSERT_TRUE(d()->getAlly(tovra::ALLY_INDEX_LEFT));
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_LEFT)->getId(), "9");
    EXPECT_FALSE(d()->getAlly(tovra::ALLY_INDEX_RIGHT));

    // An item stored without a user item id gets a fresh run-local one and is not owned.
    d()->setUserItemIndex(4);
    auto owned = tovra::UserItemModel::create("12", 1000001, 3, false, "0", true);
    auto unowned = tovra::UserItemModel::create("0", 1000002, 1, false, "0", true);
    d()->setItems({owned, unowned});
    d()->createItemModelArrayFromString(d()->putItemModelArrayToString());
    ASSERT_EQ(d()->getItems().size(), 2u);
    EXPECT_EQ(d()->getItems()[0]->getUserItemId(), "12");
    EXPECT_EQ(d()->getItems()[1]->getUserItemId(), "5");
    EXPECT_FALSE(d()->getItems()[1]->getIsUserItem());

    // Defeated monsters, broken texts.
    d()->createDefeatedEnemiesFromString("[3,4,5]");
    EXPECT_EQ(d()->putDefeatedEnemiesToString(), "[3,4,5]");
    for (const char* bad : {"", "[", "{}", "[\"x\"]"}) {
        d()->createDefeatedEnemiesFromString(bad);
        EXPECT_EQ(d()->putDefeatedEnemiesToString(), "[]") << bad;
        d()->createItemModelArrayFromString(bad);
        EXPECT_TRUE(d()->getItems().empty()) << bad;
    }
    d()->setGatherCountFromJsonString(d()->gatherCountToJsonString());
    EXPECT_EQ(d()->gatherCountToJsonString(),
              R"({"gather_item_count":"0","gather_weapon_count":"0","gather_shield_count":"0",)"
              R"("gather_armor_count":"0","gather_accessory_count":"0"})");
}

// The short form the server gets as "before_items" and "after_items": one object per item, its
// members by kind (a map by its user map id, a potion by when it was found, a run-local item
// also by level, an owned item by its user item id as a number).
TEST_F(DungeonSave, TheShortItemFormNamesEachKindAsTheServerKnowsIt) {
    struct Case {
        const char* what;
        std::shared_ptr<tovra::UserItemModel> item;
        const char* json;
    };
    const Case cases[] = {
        {"treasure map", tovra::UserItemModel::createMap("m-77", "Cave"),
         R"({"is_user_item":false,"item_id":5000007,"option":"m-77"})"},
        {"potion", tovra::UserItemModel::create("3", DungeonManager::POTION_ITEM_ID, 1, false, "1700000000", false),
         R"({"is_user_item":false,"item_id":5000001,"obtained_at":"1700000000"})"},
        {"run-local item", tovra::UserItemModel::create("4", 1000002, 2, false, "1700000100", false),
         R"({"is_user_item":false,"item_id":1000002,"level":2,"obtained_at":"1700000100"})"},
        {"owned item", tovra::UserItemModel::create("4000000012", 1000001, 3, true, "1700000200", true),
         R"({"is_user_item":true,"item_id":4000000012,"level":3})"},
    };
    std::string all = "[";
    std::vector<std::shared_ptr<tovra::UserItemModel>> items;
    for (const Case& c : cases) {
        d()->setItems({c.item});
        EXPECT_EQ(d()->putItemModelArrayToSimpleString(), "[" + std::string(c.json) + "]") << c.what;
        all += std::string(items.empty() ? "" : ",") + c.json;
        items.push_back(c.item);
    }
    d()->setItems(items);
    EXPECT_EQ(d()->putItemModelArrayToSimpleString(), all + "]");
}

TEST_F(DungeonSave, AProcessKilledMidSaveLeavesAWholeRun) {
    makeRun();
    d()->autoSave();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Saves moves without end, each with coins = 10 x turns; says when the first is on disk.
        for (int turn = 1;; ++turn) {
            d()->setTurn(turn);
            d()->setCoins(turn * 10);
            d()->autoSave();
            if (turn == 1 && write(ready[1], "x", 1) != 1) _exit(2);
        }
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);  // lands somewhere inside a later save
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
    close(ready[1]);

    engine::Settings::setFilePath(dir_.file("settings.tsv"));  // read the file afresh
    scramble();
    d()->autoLoad();
    ASSERT_TRUE(d()->getIsInExpedition());
    EXPECT_GE(d()->getTurn(), 1);
    EXPECT_EQ(d()->getCoins(), d()->getTurn() * 10);  // one save whole, never a mix of two
}

}  // namespace
