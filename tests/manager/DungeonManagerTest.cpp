// The dungeon run state on the real player-data store and settings file: the move cost table,
// turns and coins at their bounds, the 8-item bag, run-local item ids, turn bonus coins per
// result type, block indexes, tower identity, continue events, allies and their stored text,
// guardian stamina and every persistent flag with its default.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/DecorationModel.h"
#include "model/EncounteredMonsterModel.h"
#include "model/FloorModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/dispatch/Dispatch.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/SampleOverlay.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// The fields go through MasterTowerConfigModel::parse as text, numbers and flags included, so the
// tests get a configuration built by the model's own parser. Tests that care only about free turns
// or bonus coins pass 0 as the ally type.
std::shared_ptr<MasterTowerConfigModel> config(int allyType, bool freeTurn, int turnBonusCoin = 0) {
    return MasterTowerConfigModel::parse({{"id", "1"},
                                          {"ally_type", std::to_string(allyType)},
                                          {"free_turn", freeTurn ? "true" : "false"},
                                          {"turn_bonus_coin", std::to_string(turnBonusCoin)}});
}

// Only the two ids matter to these tests: the first names one item within the run, the second its
// kind, so two items may share a kind but not an id.
std::shared_ptr<UserItemModel> item(const std::string& id, int masterId) {
    return UserItemModel::create(id, masterId, 1, false, "0", false);
}

// A width x height floor of empty rooms.
std::shared_ptr<FloorModel> grid(int width, int height) {
    // Rooms are stored row by row, so the room at (x, y) has index y * width + x: on a 3 x 3
    // floor, (1, 1) is room 4.
    auto floor = FloorModel::createEmpty();
    floor->setWidth(width);
    floor->setHeight(height);
    FloorModel::Rooms rooms;
    // Every cell gets a RoomModel of its own. With one shared object, marking a room as reached
    // would mark the whole floor.
    for (int i = 0; i < width * height; ++i) rooms.push_back(RoomModel::create());
    floor->setRooms(rooms);
    return floor;
}

// The fixture works on process-wide singletons. Master items and the user store are prepared once
// per suite; settings, uid and run are put back before each test, so no test may rely on what
// another one left there.
class DungeonManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        mastertest::installSampleWith(MASTER_ITEM);
        testing::useUserDataFolder();
        users()->init(524288);
        users()->reset();
    }
    void SetUp() override {
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        // This uid decides whose tower is whose: tower id "1234" is the player's own one in the
        // tests below, "77" somebody else's.
        users()->setUid("1234");
        // The run is cleared after the settings, because some of its setters write to the settings
        // too, as setResultType does.
        clearRun();
    }
    // The run is a process-wide singleton: every test starts from an empty run.
    static void clearRun() {
        auto* d = dungeon();
        d->setIsInExpedition(false);
        d->setTowerType(TOWER_TYPE_PLAYER);
        d->setTowerId("0");
        // Without a configuration a move costs one turn, and there are neither free turns nor
        // bonus coins. Tests that need those set a configuration themselves.
        d->setTowerConfig(nullptr);
        d->setFloorData(nullptr);
        d->setIsInBalcony(false);
        d->setFloorNum(1);
        d->setFloorMaxNum(3);
        d->setTurn(0);
        d->setCoins(0);
        d->setItems({});
        d->setPlayer(nullptr);
        d->setUserItemIndex(0);
        d->setNextContinueEvent("");
        d->setPartyBattleLog("");
        d->setEncounteredMonsters({});
        d->setGuardiansRegularMap({});
        d->setResultType(0);
        // Emptying an empty slot leaves the ally count alone, so both slots can be cleared without
        // asking first.
        d->removeAllyAt(ALLY_INDEX_LEFT);
        d->removeAllyAt(ALLY_INDEX_RIGHT);
        d->setPosition(0, 0);
    }
    static DungeonManager* dungeon() { return DungeonManager::getInstance(); }
    static UserDataManager* users() { return UserDataManager::getInstance(); }
    // The second argument is what getId() returns later; the ally and guardian tests look players
    // up by it.
    static std::shared_ptr<PlayerModel> player(const std::string& id) {
        return PlayerModel::createWithParams("p" + id, id, 6);
    }
};

TEST_F(DungeonManagerTest, MoveCostsTurnsByTowerAndFloor) {
    struct Case {
        const char* what;
        TowerType tower;
        int floor;
        bool balcony;
        int allyType;  // -1: no tower configuration
        bool freeTurn;
        int allies;
        int turnBefore, turnAfter;
    };
    // A move costs 1 turn plus 1 for each avatar ally, so two allies take 5 to 5 - 3 = 2, and 2
    // turns end at 0 instead of -1. Guardian allies add nothing. The balcony, floors 67 and 68 of
    // the central tower and a free-turn configuration cost nothing at all.
    const Case cases[] = {
        {"a normal move", TOWER_TYPE_PLAYER, 1, false, -1, false, 0, 5, 4},
        {"no turns left stays 0", TOWER_TYPE_PLAYER, 1, false, -1, false, 0, 0, 0},
        {"on the balcony", TOWER_TYPE_PLAYER, 3, true, -1, false, 0, 5, 5},
        {"central 66", TOWER_TYPE_CENTRAL, 66, false, -1, false, 0, 5, 4},
        {"central 67", TOWER_TYPE_CENTRAL, 67, false, -1, false, 0, 5, 5},
        {"central 68", TOWER_TYPE_CENTRAL, 68, false, -1, false, 0, 5, 5},
        {"floor 67 of another tower", TOWER_TYPE_EVENT, 67, false, -1, false, 0, 5, 4},
        {"avatar allies, two of them", TOWER_TYPE_PLAYER, 1, false, MasterTowerConfigModel::ALLY_TYPE_AVATAR, false,
         2, 5, 2},
        {"avatar allies, one", TOWER_TYPE_PLAYER, 1, false, MasterTowerConfigModel::ALLY_TYPE_AVATAR, false, 1, 5, 3},
        {"avatar allies, the cost above the turns", TOWER_TYPE_PLAYER, 1, false,
         MasterTowerConfigModel::ALLY_TYPE_AVATAR, false, 2, 2, 0},
        {"guardian allies cost 1", TOWER_TYPE_PLAYER, 1, false, MasterTowerConfigModel::ALLY_TYPE_GUARDIAN, false, 2,
         5, 4},
        {"free turns", TOWER_TYPE_PLAYER, 1, false, MasterTowerConfigModel::ALLY_TYPE_AVATAR, true, 2, 5, 5},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty run. Otherwise the allies of an earlier case would still
        // hold their slots and its configuration would stay in force for cases that set none.
        clearRun();
        auto* d = dungeon();
        d->setTowerType(c.tower);
        d->setFloorNum(c.floor);
        d->setIsInBalcony(c.balcony);
        if (c.allyType >= 0) d->setTowerConfig(config(c.allyType, c.freeTurn));
        for (int i = 0; i < c.allies; ++i) d->addAlly(player(std::to_string(i + 1)));
        d->setFloorData(grid(3, 3));
        // The centre of the 3 x 3 floor has a neighbour on every side, so the step right to (2,
        // 1), room 5, is possible whatever the turns.
        d->setPosition(1, 1);
        d->setTurn(c.turnBefore);
        d->move(DIRECTION_RIGHT);
        // The move happens even when there are no turns to pay for it: the case starting with 0
        // turns still ends at x 2.
        EXPECT_EQ(d->getTurn(), c.turnAfter) << c.what;
        EXPECT_EQ(d->getPlayerX(), 2) << c.what;
        EXPECT_EQ(d->getPlayerY(), 1) << c.what;
        EXPECT_TRUE(d->getCurrentRoom()->getReached()) << c.what;
        // setPosition places the player without marking the room, and move marks the room entered,
        // not the one it leaves.
        EXPECT_FALSE(d->getFloorData()->getRoom(4)->getReached()) << c.what;  // the room left
    }

    // The four directions, and what lies outside the floor.
    auto* d = dungeon();
    // With a width of 3, one step down adds 3 to the index and one step right adds 1, so room 0
    // has rooms 1 and 3 as neighbours.
    d->setFloorData(grid(3, 2));
    d->setPosition(0, 0);
    EXPECT_EQ(d->getNextRoom(DIRECTION_RIGHT), d->getFloorData()->getRoom(1));
    EXPECT_EQ(d->getNextRoom(DIRECTION_DOWN), d->getFloorData()->getRoom(3));
    // From the corner, up and left leave the floor. The answer is null, not a room from another
    // row, so callers have to check it.
    EXPECT_EQ(d->getNextRoom(DIRECTION_UP), nullptr);
    EXPECT_EQ(d->getNextRoom(DIRECTION_LEFT), nullptr);
    d->move(DIRECTION_DOWN);
    d->move(DIRECTION_RIGHT);
    // Down and then right leads from (0, 0) to (1, 1), which is 1 * 3 + 1 = room 4 on this floor.
    EXPECT_EQ(d->getCurrentRoom(), d->getFloorData()->getRoom(4));
    EXPECT_EQ(d->getNextRoom(DIRECTION_UP), d->getFloorData()->getRoom(1));
    EXPECT_EQ(d->getNextRoom(DIRECTION_LEFT), d->getFloorData()->getRoom(3));
}

TEST_F(DungeonManagerTest, TurnsAndCoinsNeverGoBelowZero) {
    auto* d = dungeon();
    d->setTurn(3);
    // 3 - 5 stops at 0. The 7 turns added next count from there and give 7, where a hidden debt of
    // 2 would give 5.
    d->minusTurn(5);
    EXPECT_EQ(d->getTurn(), 0);
    d->plusTurn(7);
    EXPECT_EQ(d->getTurn(), 7);
    d->setTowerConfig(config(0, true));
    // Free turns block gains as well as losses. If only the losses were blocked, the count would
    // end at 12.
    d->plusTurn(5);
    d->minusTurn(5);
    d->decrementTurn();
    EXPECT_EQ(d->getTurn(), 7);  // free turns: nothing changes

    d->setCoins(10);
    d->subtractCoins(4);
    EXPECT_EQ(d->getCoins(), 6);
    d->subtractCoins(6);  // not below the coins: all gone
    EXPECT_EQ(d->getCoins(), 0);
    d->addCoins(5);
    // Taking 50 from 5 coins is not refused: it takes what is there and leaves 0.
    d->subtractCoins(50);
    EXPECT_EQ(d->getCoins(), 0);
}

TEST_F(DungeonManagerTest, TurnBonusCoinsPerResultType) {
    auto* d = dungeon();
    d->setTowerConfig(config(0, false, 10));
    d->setTurn(12);
    d->setCoins(30);
    struct Case {
        int type, bonus;
        bool cleared, retired;
    };
    // Only type 0 pays the bonus, 12 turns left * 10 coins = 120. Type 0 also counts as cleared
    // and type 3 as retired, while 1 and 2 are neither.
    const Case cases[] = {{0, 120, true, false}, {1, 0, false, false}, {2, 0, false, false}, {3, 0, false, true}};
    for (const Case& c : cases) {
        d->setResultType(c.type);
        EXPECT_EQ(d->getTurnBonusCoins(), c.bonus) << c.type;
        // The total is worked out on each call and not added to the coins. If it were added, the
        // second case would start from 150 instead of 30.
        EXPECT_EQ(d->getTotalCoins(), 30 + c.bonus) << c.type;
        EXPECT_EQ(d->getIsCleared(), c.cleared) << c.type;
        EXPECT_EQ(d->getIsRetired(), c.retired) << c.type;
        // setResultType writes to the settings at once. The fallback -1 is none of the types used
        // here, so a missing write would show.
        EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_DUNGEON_RESULT_TYPE, -1),
                  c.type);
    }
    // The loop ended on type 3, which pays nothing anyway. Going back to type 0 leaves the missing
    // configuration as the only reason for a bonus of 0.
    d->setResultType(0);
    d->setTowerConfig(nullptr);
    EXPECT_EQ(d->getTurnBonusCoins(), 0);
}

TEST_F(DungeonManagerTest, TheBagHoldsEightNewestFirst) {
    auto* d = dungeon();
    for (int i = 1; i <= 8; ++i) {
        // Item "3" is the one potion among the eight; the others get kinds 1000001 to 1000008.
        EXPECT_TRUE(d->addItem(item(std::to_string(i), i == 3 ? DungeonManager::POTION_ITEM_ID : 1000000 + i)));
    }
    // A full bag refuses the item and keeps its contents. Callers learn of it only from the return
    // value.
    EXPECT_FALSE(d->addItem(item("9", 1000009)));
    ASSERT_EQ(d->getItems().size(), 8u);
    // New items go in at the front, so "8" comes first and "1" last.
    EXPECT_EQ(d->getItems().front()->getUserItemId(), "8");
    EXPECT_EQ(d->getItems().back()->getUserItemId(), "1");
    EXPECT_EQ(d->getPotions(), 1);

    // Swapping works with a full bag, where addItem would fail: "5" leaves, "10" goes to the front
    // and the size stays 8.
    EXPECT_TRUE(d->changeItem(d->getItem("5"), item("10", 5030001)));
    EXPECT_EQ(d->getItems().front()->getUserItemId(), "10");
    EXPECT_FALSE(d->getItem("5"));
    EXPECT_TRUE(d->removeItemByMasterId(DungeonManager::POTION_ITEM_ID));
    EXPECT_FALSE(d->hasItemByMasterId(DungeonManager::POTION_ITEM_ID));
    EXPECT_TRUE(d->removeItem("nothing"));  // always true
    // 8 minus the potion is 7. The unknown id removed nothing although the call returned true, so
    // that result does not prove an item was there.
    EXPECT_EQ(d->getItems().size(), 7u);

    // The drop ticket skips 5010000; the porter leaves special items behind.
    d->setItems({item("a", 5010000), item("b", 5000001), item("c", 5030001), item("d", 1000001)});
    ASSERT_TRUE(d->getDropTicket());
    // "a" and "b" stand before it in the bag and are both passed over; the item of kind 5030001 is
    // the one taken as the ticket.
    EXPECT_EQ(d->getDropTicket()->getUserItemId(), "c");
    const auto sendable = d->getItemsWithoutSpecial();
    // Kinds 5010000, 5000001 and 5030001 are all left out, which leaves the item of kind 1000001.
    ASSERT_EQ(sendable.size(), 1u);
    EXPECT_EQ(sendable[0]->getUserItemId(), "d");
    d->setItems({item("a", 5010000)});
    EXPECT_FALSE(d->getDropTicket());
}

TEST_F(DungeonManagerTest, RunLocalItemIdsSkipCarriedAndWornIds) {
    auto* d = dungeon();
    auto avatar = player("1234");
    // Worn items are not in the bag list, yet their ids are taken too. A number drawn without
    // looking at them would give two items the same id.
    avatar->setBody(item("8", 3000000));
    avatar->setAccessoryAt(2, item("11", 4000000));
    d->setPlayer(avatar);
    d->setItems({item("7", 1000000)});
    // The counter holds the last number given out, so the search starts at 7. That one is in the
    // bag, 8 is worn on the body, and 9 is the first free number.
    d->setUserItemIndex(6);
    EXPECT_EQ(d->getNewUserItemID(), "9");
    // The counter moves to the id handed out, past the skipped ones, so the next call goes on from
    // 10.
    EXPECT_EQ(d->getUserItemIndex(), 9);
    EXPECT_EQ(d->getNewUserItemID(), "10");
    EXPECT_EQ(d->getNewUserItemID(), "12");  // 11 is worn as an accessory
    // A map made during the run takes the next one.
    EXPECT_EQ(UserItemModel::createMap("77", "Bo")->getUserItemId(), "13");
    // A stored counter at the largest int (a damaged run) starts the numbering again, past the
    // ids still in use, instead of overflowing.
    d->setUserItemIndex(std::numeric_limits<int>::max());
    // The new bag replaces the one holding "7". Numbering starts over at 1, finds it in the bag
    // and gives 2.
    d->setItems({item("1", 1000000)});
    EXPECT_EQ(d->getNewUserItemID(), "2");
}

TEST_F(DungeonManagerTest, FloorBlocksAndEndingFloors) {
    auto* d = dungeon();
    struct Case {
        TowerType tower;
        int floor;
        int block, loop;
        bool ending, final;
    };
    // A block is three floors, (floor - 1) / 3 + 1 in whole numbers: floor 4 gives 2 and floor 68
    // gives 23. Underground, a loop is 15 floors, so floor 16 starts loop 2 and floor 31 loop 3;
    // the other towers stay at loop 1 even on floor 68. Ending and final floors exist only in the
    // central tower.
    const Case cases[] = {
        {TOWER_TYPE_PLAYER, 1, 1, 1, false, false},       {TOWER_TYPE_PLAYER, 3, 1, 1, false, false},
        {TOWER_TYPE_PLAYER, 4, 2, 1, false, false},       {TOWER_TYPE_UNDERGROUND, 15, 5, 1, false, false},
        {TOWER_TYPE_UNDERGROUND, 16, 6, 2, false, false}, {TOWER_TYPE_UNDERGROUND, 31, 11, 3, false, false},
        {TOWER_TYPE_CENTRAL, 67, 23, 1, true, false},     {TOWER_TYPE_CENTRAL, 68, 23, 1, true, true},
        {TOWER_TYPE_EVENT, 68, 23, 1, false, false},
    };
    for (const Case& c : cases) {
        d->setTowerType(c.tower);
        d->setFloorNum(c.floor);
        EXPECT_EQ(d->getFloorIndex(), c.block) << c.tower << "/" << c.floor;
        EXPECT_EQ(d->getTowerLoopCount(), c.loop) << c.tower << "/" << c.floor;
        EXPECT_EQ(d->isEndingFloor(), c.ending) << c.tower << "/" << c.floor;
        EXPECT_EQ(d->isFinalFloor(), c.final) << c.tower << "/" << c.floor;
    }
    d->setFloorNum(3);
    d->setFloorMaxNum(3);
    // The top floor depends on the run's own maximum, so floor 3 is the top of a 3-floor tower but
    // not of a 9-floor one.
    EXPECT_TRUE(d->isTopFloor());
    d->setFloorMaxNum(9);
    EXPECT_FALSE(d->isTopFloor());
    // Never none, whatever the tower and block.
    d->setTowerId("not a number");
    EXPECT_TRUE(d->loadStatusLockModel());
}

TEST_F(DungeonManagerTest, TowerIdentityMapsAndTheOwner) {
    auto* d = dungeon();
    d->setTowerType(TOWER_TYPE_PLAYER);
    d->setTowerId("1234");
    EXPECT_TRUE(d->isMyTower());
    EXPECT_FALSE(d->isOtherTower("1234"));
    EXPECT_FALSE(d->shouldAddGuardian());

    d->setTowerId("77");
    EXPECT_FALSE(d->isMyTower());
    EXPECT_TRUE(d->isOtherTower("1234"));
    d->setFloorNum(3);
    d->setFloorMaxNum(3);
    // Three things hold here: another player's tower, its top floor (3 of 3) and a run that was
    // not retired. The next steps take away one of them at a time.
    EXPECT_TRUE(d->shouldAddGuardian());
    d->setResultType(DungeonManager::RESULT_TYPE_RETIRED);
    EXPECT_FALSE(d->shouldAddGuardian());
    // The retired result is taken back first, so that the tower type alone explains the refusal
    // below.
    d->setResultType(0);
    d->setTowerType(TOWER_TYPE_EVENT);
    // The id is still "77", but only a player's tower can be somebody else's.
    EXPECT_FALSE(d->isOtherTower("1234"));
    EXPECT_FALSE(d->shouldAddGuardian());

    // Neither bookmarked nor a map player: the owner handed over at the start.
    auto owner = player("77");
    d->setOtherTowerPlayerModel(owner);
    EXPECT_EQ(d->getOtherTowerOwner(), owner);

    EXPECT_FALSE(d->hasMap("77"));
    // The map is found by the player id it leads to. Its own id in the bag is a different number,
    // drawn from the run's counter.
    d->addItem(UserItemModel::createMap("77", "Bo"));
    EXPECT_TRUE(d->hasMap("77"));
    EXPECT_FALSE(d->hasMap("78"));

    // The visited tower's decoration of the block; none in other kinds of tower, and none in
    // the own tower without a stored one.
    d->setTowerType(TOWER_TYPE_PLAYER);
    d->setDecorations({DecorationModel::createEmpty(1), DecorationModel::createEmpty(2)});
    d->setFloorNum(4);
    ASSERT_TRUE(d->getCurrentDecoration());
    // Floor 4 lies in block (4 - 1) / 3 + 1 = 2, so the second decoration is chosen.
    EXPECT_EQ(d->getCurrentDecoration()->getFloorIndex(), 2);
    d->setFloorNum(7);
    // Floor 7 is in block 3, for which the visited tower brought no decoration.
    EXPECT_FALSE(d->getCurrentDecoration());
    d->setTowerType(TOWER_TYPE_CENTRAL);
    // Floor 1 is in block 1, which has a decoration in the list, so the null that follows comes
    // from the tower type and not from the block.
    d->setFloorNum(1);
    EXPECT_FALSE(d->getCurrentDecoration());
    d->setTowerType(TOWER_TYPE_PLAYER);
    d->setTowerId("1234");
    EXPECT_FALSE(d->getCurrentDecoration());
    // clearRun does not touch the decorations, so the test removes them itself; otherwise they
    // would stay in the singleton for later tests.
    d->setDecorations({});
}

TEST_F(DungeonManagerTest, ContinueEventsMonstersAndPartyBattles) {
    auto* d = dungeon();
    auto floor = grid(2, 2);
    const char* shop = R"({"type":"dungeon_shop","next":{"shop_id":3}})";
    const char* spa = R"({"type":"spa","next":{"level":2}})";
    floor->getRoom(0)->setType(static_cast<RoomType>(15));
    floor->getRoom(0)->setData(shop);
    floor->getRoom(3)->setType(static_cast<RoomType>(16));
    floor->getRoom(3)->setData(spa);
    floor->getRoom(2)->setData(shop);  // an empty room's data does not count
    d->setFloorData(floor);
    // Rooms are gathered in index order, room 0 before room 3.
    d->updateNextShopString();
    // Each "next" as the room dumps it, joined by ",".
    EXPECT_EQ(d->getNextContinueEventJSON(), R"([{"shop_id": 3},{"level": 2}])");
    // A second call appends to the text instead of replacing it, so both events appear twice. The
    // stored text has no brackets; getNextContinueEventJSON puts them around it.
    d->updateNextShopString();
    EXPECT_EQ(d->getNextContinueEvent(), R"({"shop_id": 3},{"level": 2},{"shop_id": 3},{"level": 2})");

    d->addEncountered(0, 1);  // an unknown monster
    d->addEncountered(12, 3);
    ASSERT_EQ(d->getEncounteredMonsters().size(), 1u);
    EXPECT_EQ(d->getEncounteredMonsters()[0]->getMonsterId(), 12);

    auto log = PartyBattleLogModel::create();
    d->addPartyBattleLog(log);
    d->addPartyBattleLog(log);
    // Battle logs are joined by a comma and a space, unlike the continue events with their bare
    // comma.
    EXPECT_EQ(d->getPartyBattleLog(), log->putModelToJsonString() + ", " + log->putModelToJsonString());
    // clearRun does not set these two counters back, so the test compares with the values found
    // here. A win raises both, a loss only the first.
    const int count = d->getPartyBattleCount(), wins = d->getPartyBattleWinCount();
    d->addPartyBattleResult(true);
    d->addPartyBattleResult(false);
    EXPECT_EQ(d->getPartyBattleCount(), count + 2);
    EXPECT_EQ(d->getPartyBattleWinCount(), wins + 1);
}

TEST_F(DungeonManagerTest, AlliesTakeTheFirstFreeSlotAndAreStoredAsTwoEntries) {
    auto* d = dungeon();
    // The result is the slot taken, 0 or 1. The value 2, one past the last slot, means nobody was
    // added, for a null player as well as for full slots.
    EXPECT_EQ(d->addAlly(nullptr), 2);  // an empty player takes no slot
    EXPECT_EQ(d->addAlly(player("21")), 0);
    EXPECT_EQ(d->addAlly(player("22")), 1);
    EXPECT_FALSE(d->canAddAlly());
    EXPECT_EQ(d->addAlly(player("23")), 2);
    EXPECT_EQ(d->getAlliesNum(), 2);
    d->removeAllyAt(ALLY_INDEX_LEFT);
    d->removeAllyAt(ALLY_INDEX_LEFT);  // already empty: the count stays
    EXPECT_EQ(d->getAlliesNum(), 1);
    EXPECT_FALSE(d->isExistAlly(ALLY_INDEX_LEFT));
    EXPECT_TRUE(d->isExistAlly(ALLY_INDEX_RIGHT));

    // Slot 0 empty: "" then the player's stored text; the empty slot's id is stored empty.
    d->saveGuardianChange();
    auto* store = UserDefaultManager::getInstance();
    const std::string allies = store->getStringForKey(UserDefaultKeys::KEY_ALLIES, "?");
    EXPECT_EQ(allies, "[\"\"," + d->getAlly(ALLY_INDEX_RIGHT)->putModelToJsonString() + "]");
    // The fallback "?" tells an id stored as empty text from a key that was never written.
    EXPECT_EQ(store->getStringForKey(UserDefaultKeys::KEY_BATTLE_TOWER_L_GUARDIAN_ID, "?"), "");
    EXPECT_EQ(store->getStringForKey(UserDefaultKeys::KEY_BATTLE_TOWER_R_GUARDIAN_ID, "?"), "22");

    // Read back, the lone ally comes back in slot 0.
    d->createAllyPlayerModelArrayFromString(allies);
    // Empty entries are skipped and each player takes the first free slot, so "22" moves from
    // right to left. The stored position does not survive the round trip.
    EXPECT_EQ(d->getAlliesNum(), 1);
    ASSERT_TRUE(d->getAlly(ALLY_INDEX_LEFT));
    EXPECT_EQ(d->getAlly(ALLY_INDEX_LEFT)->getId(), "22");
    EXPECT_FALSE(d->getAlly(ALLY_INDEX_RIGHT));
    // The first text meets a run with one ally and still ends at 0, so the old allies go even when
    // nothing can be read. The others are broken text, an object in place of a list and a list
    // whose entries are not text.
    for (const char* bad : {"", "not json", "{}", "[1, null]"}) {
        d->createAllyPlayerModelArrayFromString(bad);
        EXPECT_EQ(d->getAlliesNum(), 0) << bad;
    }
}

TEST_F(DungeonManagerTest, GuardianStaminaOnlyWithGuardianAllies) {
    auto* d = dungeon();
    d->addAlly(player("31"));
    auto regular = GuardianRegularModel::create();
    regular->setMaxStamina(5);
    regular->setStamina(5);
    // The key is the ally's player id, which links this record to the player "31" in the left
    // slot.
    d->setGuardiansRegularMap({{"31", regular}});

    // Without guardian allies: a default record, no stamina spent.
    ASSERT_TRUE(d->getGuardianParty(ALLY_INDEX_LEFT));
    // The default record is a different object, so a change made to it does not reach the one in
    // the map.
    EXPECT_NE(d->getGuardianParty(ALLY_INDEX_LEFT), regular);
    EXPECT_FALSE(d->useStamina(ALLY_INDEX_LEFT, 2));
    EXPECT_FALSE(d->recoveryAllStamina());

    d->setTowerConfig(config(MasterTowerConfigModel::ALLY_TYPE_GUARDIAN, false));
    EXPECT_EQ(d->getGuardianParty(ALLY_INDEX_LEFT), regular);
    // With guardian allies an empty slot gives null, so this result has to be checked before use.
    EXPECT_FALSE(d->getGuardianParty(ALLY_INDEX_RIGHT));
    EXPECT_TRUE(d->useStamina(ALLY_INDEX_LEFT, 2));
    // 5 - 2 = 3, written to the shared record itself, which is why the test sees it through its
    // own pointer.
    EXPECT_EQ(regular->getStamina(), 3);
    EXPECT_FALSE(d->useStamina(ALLY_INDEX_RIGHT, 1));
    EXPECT_TRUE(d->recoveryAllStamina());
    EXPECT_EQ(regular->getStamina(), 5);
    EXPECT_EQ(d->getGuardianRegular("31"), regular);
    EXPECT_FALSE(d->getGuardianRegular("32"));

    // Without guardians of the player's deck nobody joins: no empty player takes a slot.
    d->removeAllyAt(ALLY_INDEX_LEFT);
    d->setupAllyGuardian();
    EXPECT_EQ(d->getAlliesNum(), 0);
    EXPECT_FALSE(d->isExistAlly(ALLY_INDEX_LEFT));
    EXPECT_TRUE(d->getAbilities().empty());
}

TEST_F(DungeonManagerTest, PersistentFlagsReadBackWithTheirDefaults) {
    auto* d = dungeon();
    struct Flag {
        const char* what;
        std::function<void(bool)> set;
        std::function<bool()> get;
        bool byDefault;
    };
    // "Enter level set" is the one flag that defaults to true, so a blanket default of false would
    // break it. The lambdas copy the pointer to the singleton, not its state.
    const Flag flags[] = {
        {"enter level set", [d](bool v) { d->setIsEnterLevelAlreadySet(v); },
         [d] { return d->getIsEnterLevelAlreadySet(); }, true},
        {"force game over", [d](bool v) { d->saveForceGameover(v); }, [d] { return d->isForceGameover(); }, false},
        {"force equip", [d](bool v) { d->setIsTutorialForceEquip(v); }, [d] { return d->getIsTutorialForceEquip(); },
         false},
        {"board reached", [d](bool v) { d->setIsTutorialBoardReach(v); }, [d] { return d->getIsTutorialBoardReach(); },
         false},
        {"treasure open", [d](bool v) { d->setIsTutorialTreasureOpen(v); },
         [d] { return d->getIsTutorialTreasureOpen(); }, false},
        {"in continue request", [d](bool v) { d->saveInContinueRequest(v, v ? "{\"k\":1}" : ""); },
         [d] { return d->isInContinueRequest(); }, false},
    };
    for (const Flag& f : flags) {
        // This holds only because SetUp has emptied the settings. The flag is then flipped and put
        // back, since a stored default has to read the same as a missing key.
        EXPECT_EQ(f.get(), f.byDefault) << f.what;
        f.set(!f.byDefault);
        EXPECT_EQ(f.get(), !f.byDefault) << f.what;
        f.set(f.byDefault);
        EXPECT_EQ(f.get(), f.byDefault) << f.what;
    }
    // The last table entry ended by saving false with an empty text, which also replaced the
    // request data written before it.
    EXPECT_EQ(d->getContinueRequestData(), "");
    d->saveInContinueRequest(true, "{\"k\":1}");
    EXPECT_EQ(d->getContinueRequestData(), "{\"k\":1}");

    EXPECT_FALSE(UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_IS_SOCIAL_SHARED, false));
    d->setIsSocialShared(true);
    EXPECT_TRUE(d->getIsSocialShared());
    EXPECT_TRUE(UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_IS_SOCIAL_SHARED, false));

    // Play time: counted unless ignored, stored only when asked.
    auto* store = UserDefaultManager::getInstance();
    // clearRun leaves the time and the ignore switch alone, so both are set here before anything
    // is counted.
    d->setDungeonTime(0.0f);
    d->setIgnoreDungeonTime(false);
    d->updateDungeonTime(1.5f, false);
    EXPECT_EQ(store->getStringForKey(UserDefaultKeys::KEY_DUNGEON_PLAY_TIME, "0"), "0");
    // The first 1.5 s were kept in memory only; now 1.5 + 2.25 = 3.75 is stored. A float holds
    // these values exactly, so the text can be compared.
    d->updateDungeonTime(2.25f, true);
    EXPECT_EQ(store->getStringForKey(UserDefaultKeys::KEY_DUNGEON_PLAY_TIME, "0"), "3.75");
    d->setIgnoreDungeonTime(true);
    d->updateDungeonTime(10.0f, true);
    EXPECT_FLOAT_EQ(d->getDungeonTime(), 3.75f);
    // The switch would otherwise stay on in the singleton and stop the clock for later tests.
    d->setIgnoreDungeonTime(false);
}

TEST_F(DungeonManagerTest, TheStoresResetOnlyEndsTheRun) {
    auto* d = dungeon();
    d->setIsInExpedition(true);
    d->setTurn(9);
    // reset() leaves the run's other values standing, here the 9 turns. Code that needs an empty
    // run has to set each value itself, as clearRun does.
    d->reset();
    EXPECT_FALSE(d->getIsInExpedition());
    EXPECT_EQ(d->getTurn(), 9);
}

}  // namespace
}  // namespace tovra
