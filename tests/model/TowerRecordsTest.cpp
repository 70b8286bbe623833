// Tower records: own towers, visit records, visitors and their summary, tower owners, history
// entries and floor-block decorations, read from server and stored JSON.
#include <gtest/gtest.h>

#include "model/DecorationModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "model/UserTowerHistoryModel.h"
#include "model/UserTowerVisitsModel.h"
#include "model/UserTowersModel.h"
#include "model/VisitorListModel.h"
#include "model/VisitorSummaryModel.h"
#include "tests/model/PlayerMaster.h"
#include "tests/support/JsonHelpers.h"

namespace {

using namespace tovra;

// Checks the tower records by building them from server or stored JSON, or directly from a player,
// and reading their getters. Null input gives no record, while a damaged member usually costs only
// its own value. Number formats differ between records: an own tower's id must be an integer, but
// visit times must be decimal text. Owners and visitors carry a player object, and the owner
// record also sets that player's level from the tower height through the avatar_level rows of the
// fixture.
struct Five {
    int hp, attack, defense, speed, luck;
};

// Compares the base status only, the part that levelling is expected to change, and reports each
// value separately.
void expectBase(const PlayerModel& player, const Five& e) {
    const auto& s = *player.getBaseStatus();
    EXPECT_EQ(s.getHp(), e.hp);
    EXPECT_EQ(s.getAttack(), e.attack);
    EXPECT_EQ(s.getDefense(), e.defense);
    EXPECT_EQ(s.getSpeed(), e.speed);
    EXPECT_EQ(s.getLuck(), e.luck);
}

class TowerRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        playertest::installPlayerMaster();
        // The second row has another type and floor 1. It must not be picked for an owner at
        // height 1: the test for tower owners expects level 1 there, not 30.
        mastertest::installShared("avatar_level", R"({"1": {"id": 1, "type": 1, "floor": 12, "level": 20},
                                                     "2": {"id": 2, "type": 2, "floor": 1, "level": 30}})");
    }
};

TEST_F(TowerRecordsTest, OwnTowersCountThreeFloorsPerBlock) {
    // The current height is not stored but worked out from the block list: four ids times three
    // floors is 12, independent of the maximum height of 30. The block list is not written back
    // either.
    auto tower = UserTowersModel::createFromJsonString(
        R"({"id": 1234, "type": 5, "tower_id": 2, "max_height": 30, "floor_block_ids": [1, 2, 3, 4]})");
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->getId(), "1234");
    EXPECT_EQ(tower->getType(), TOWER_TYPE_EVENT);
    EXPECT_EQ(tower->getTowerId(), 2);
    EXPECT_EQ(tower->getMaxHeight(), 30);
    EXPECT_EQ(tower->getCurrentHeight(), 12);
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(tower->putModelToJsonString())),
              R"({"id":"1234","max_height":30,"tower_id":2,"type":5})");

    // An object in place of the block list counts as no blocks, so the height is 0.
    auto bare = UserTowersModel::createFromJsonString(R"({"id": "7", "floor_block_ids": {"a": 1}})");
    EXPECT_EQ(bare->getId(), "0");  // only an integer id is read
    EXPECT_EQ(bare->getCurrentHeight(), 0);
    // Broken text gives a record of zeros, whereas empty text gives null, so the two have to be
    // handled differently.
    EXPECT_EQ(UserTowersModel::createFromJsonString("broken")->getMaxHeight(), 0);
    EXPECT_FALSE(UserTowersModel::createFromJsonString(""));

    auto fallback = UserTowersModel::createDefaultModel(TOWER_TYPE_PLAYER, 4);
    EXPECT_EQ(fallback->getId(), "0");
    EXPECT_EQ(fallback->getTowerId(), 4);
    // The default tower starts at 3 for both heights, which is what a single block amounts to.
    EXPECT_EQ(fallback->getMaxHeight(), 3);
    EXPECT_EQ(fallback->getCurrentHeight(), 3);
}

TEST_F(TowerRecordsTest, VisitRecordsRoundTrip) {
    const char* text = R"({"id": "1_u9", "tower_type": 1, "last_visited_at": "2026-01-02 03:04:05", "visit_count": 4,
        "max_coins": 900, "max_coins_floor": 6, "max_cleared_floor": 9, "max_reached_floor": 10, "current_coin_rank": 3})";
    auto visit = UserTowerVisitsModel::createFromJsonString(text);
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->getLastVisitedAt(), "2026-01-02 03:04:05");
    EXPECT_EQ(visit->getMaxClearedFloor(), 9);
    EXPECT_EQ(visit->getCurrentCoinRanking(), 3);
    // Both sides go through the same parse and dump, so spacing cannot cause a difference while a
    // lost or renamed member does.
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(visit->putModelToJsonString())),
              testsupport::dumpJson(testsupport::parseJson(text)));
    EXPECT_FALSE(UserTowerVisitsModel::createFromJsonString(""));
    EXPECT_EQ(UserTowerVisitsModel::createFromJsonString(R"({"max_cleared_floor": "9"})")->getMaxClearedFloor(), 0);
}

TEST_F(TowerRecordsTest, VisitorsReadTheirTimesAsDecimalText) {
    const auto visitors = testsupport::parseJson(R"([
        {"user_id": "v1", "score": 50, "floor": 4, "level": 8, "clear_status": 2, "visited_at": "1700000000",
         "player": {"name": "Vis", "id": "v1"}},
        {"user_id": "v2", "visited_at": 1700000000, "player": "not an object"}])");
    // json_array_get returns a borrowed reference, so the parsed array has to stay alive while the
    // visitor is built from it.
    auto first = VisitorListModel::create(json_array_get(visitors.get(), 0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getVisitedAt(), 1700000000u);
    EXPECT_EQ(first->getClearStatus(), VisitorListModel::CLEAR_STATUS_DOWN);
    EXPECT_EQ(first->getScore(), 50);
    ASSERT_TRUE(first->getPlayer());
    EXPECT_TRUE(first->getPlayer()->getIsRead());
    EXPECT_EQ(first->getPlayer()->getName(), "Vis");
    auto second = VisitorListModel::create(json_array_get(visitors.get(), 1));
    // Here the time is a JSON integer, not text, and reads as 0. The player is a string instead of
    // an object and becomes null, yet the visitor itself is still created.
    EXPECT_EQ(second->getVisitedAt(), 0u);
    EXPECT_FALSE(second->getPlayer());
    EXPECT_FALSE(VisitorListModel::create(nullptr));

    const auto summary = testsupport::parseJson(
        R"({"total_visitors": 40, "visitor_count": 3, "summoned_count": 2, "entry_fee_coins": 120, "updated_at": "1700000123"})");
    auto s = VisitorSummaryModel::createFromJson(summary.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getTotalVisitors(), 40);
    EXPECT_EQ(s->getVisitors(), 3);
    // Both getters are filled from the one member entry_fee_coins, so a change to how it is read
    // affects both.
    EXPECT_EQ(s->getGetCoins(), 120);
    EXPECT_EQ(s->getEntryFee(), 120);
    EXPECT_EQ(s->getUpdatedAt(), 1700000123);
    // An array is refused outright with null, as is a null pointer; the summary does not fall back
    // to a record of zeros.
    const auto notObject = testsupport::parseJson("[1]");
    EXPECT_FALSE(VisitorSummaryModel::createFromJson(notObject.get()));
    EXPECT_FALSE(VisitorSummaryModel::createFromJson(nullptr));
}

TEST_F(TowerRecordsTest, TowerOwnersAreLevelledByTheTowerHeight) {
    // The player passed in is levelled while the owner is created, so its level and base status
    // are read through the owner afterwards.
    auto low = TowerOwnerModel::create(1, PlayerModel::createWithParams("Low", "o1", 2), 1700000000, 5, 1, 2);
    EXPECT_EQ(low->getPlayer()->getLevel(), 1);
    expectBase(*low->getPlayer(), {100, 10, 10, 5, 1});
    EXPECT_EQ(low->getAvailableAt(), 1700000000);
    EXPECT_EQ(low->getGuestCount(), 5);
    EXPECT_EQ(low->getReachedFloor(), 2);

    // Tower type 1 at height 12: level 20, 19 levels of points spread evenly.
    auto high = TowerOwnerModel::create(12, PlayerModel::createWithParams("High", "o2", 2), 0, 0, 0, 0);
    EXPECT_EQ(high->getPlayer()->getLevel(), 20);
    // The 19 levels above the first add 95 hp, 57 attack, 57 defense, 38 speed and 19 luck to the
    // level 1 values, which is 5, 3, 3, 2 and 1 per level.
    expectBase(*high->getPlayer(), {195, 67, 67, 43, 20});

    // No row for the height: level 1.
    auto unlisted = TowerOwnerModel::create(9, PlayerModel::createWithParams("Mid", "o3", 2), 0, 0, 0, 0);
    EXPECT_EQ(unlisted->getPlayer()->getLevel(), 1);
    // Without a player there is nothing to level, but the owner record is still created and only
    // its player is null.
    EXPECT_FALSE(TowerOwnerModel::create(12, nullptr, 0, 0, 0, 0)->getPlayer());
}

TEST_F(TowerRecordsTest, HistoryEntriesRoundTripWithTheirOwnerRead) {
    // Unlike an owner record, a history entry cannot exist without a player here, because its
    // tower id is taken from the player's id.
    EXPECT_FALSE(UserTowerHistoryModel::create(nullptr, 5));
    auto owner = PlayerModel::createWithParams("Owner", "u77", 2);
    auto entry = UserTowerHistoryModel::create(owner, 1700000500);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getTowerId(), "u77");
    const auto stored = entry->convertToJsonT();
    // The player is stored as a JSON text inside the entry, not as a nested object. Reading has to
    // parse it a second time, which the checks on the restored player cover.
    EXPECT_TRUE(json_is_string(json_object_get(stored.get(), "player")));

    auto back = UserTowerHistoryModel::create(stored.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getTowerId(), "u77");
    EXPECT_EQ(back->getVisitDatetime(), 1700000500);
    ASSERT_TRUE(back->getPlayer());
    EXPECT_EQ(back->getPlayer()->getName(), "Owner");
    EXPECT_EQ(back->getPlayer()->getId(), "u77");
    EXPECT_TRUE(back->getPlayer()->getIsRead());

    // A damaged entry still reads, with defaults.
    const auto damaged = testsupport::parseJson(R"({"id": 5, "time": "x", "player": 3})");
    // Reading is more forgiving than creating from a player: a numeric id becomes empty, a time
    // that is not a number becomes 0, and the player is null. Code that lists stored entries must
    // therefore allow for entries without one.
    auto odd = UserTowerHistoryModel::create(damaged.get());
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->getTowerId(), "");
    EXPECT_EQ(odd->getVisitDatetime(), 0);
    EXPECT_FALSE(odd->getPlayer());
}

TEST_F(TowerRecordsTest, DecorationsRoundTripLeniently) {
    const auto full = testsupport::parseJson(R"({"floor_block_index": 2, "preset_id": 3, "wallpaper": "w1",
        "exterior": "e2", "picture1": "a.png", "picture2": "b.png"})");
    auto decoration = DecorationModel::create(full.get());
    // The written text is parsed again and that JSON feeds the second record, so each getter below
    // covers both the writing and the reading of its member.
    const auto text = testsupport::parseJson(decoration->convertToString());
    auto back = DecorationModel::create(text.get());
    EXPECT_EQ(back->getFloorIndex(), 2);
    EXPECT_EQ(back->getPresetId(), 3);
    EXPECT_EQ(back->getWallpaper(), "w1");
    EXPECT_EQ(back->getExterior(), "e2");
    EXPECT_EQ(back->getPicture1(), "a.png");
    EXPECT_EQ(back->getPicture2(), "b.png");

    const auto partial = testsupport::parseJson(R"({"floor_block_index": 1, "preset_id": "4", "picture1": "p.png"})");
    auto lenient = DecorationModel::create(partial.get());
    // The preset "4" is a string and reads as 0, which is also the preset of an empty decoration,
    // so the two cannot be told apart afterwards. The missing second picture becomes an empty
    // text.
    EXPECT_EQ(lenient->getPresetId(), 0);
    EXPECT_EQ(lenient->getPicture2(), "");
    EXPECT_FALSE(DecorationModel::create(nullptr));

    auto empty = DecorationModel::createEmpty(4);
    // An empty decoration still writes all six members, with the given block index and blanks
    // elsewhere.
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(empty->convertToString())),
              R"({"exterior":"","floor_block_index":4,"picture1":"","picture2":"","preset_id":0,"wallpaper":""})");
    // What a mock holds depends on its arguments: with 2 and 1 it has a second picture, with 4 and
    // 1 not even a first.
    EXPECT_FALSE(DecorationModel::createMock(2, 1)->getPicture2().empty());
    EXPECT_TRUE(DecorationModel::createMock(4, 1)->getPicture1().empty());
}

}  // namespace
