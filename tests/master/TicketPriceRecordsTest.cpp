// Ticket, lottery ticket, login bonus, price, shared setting, quota purchase and sharing
// records.
#include <gtest/gtest.h>

#include "master/MasterLoginBonusItemModel.h"
#include "master/MasterLotteryTicketModel.h"
#include "master/MasterPriceModel.h"
#include "master/MasterShareGemPatternModel.h"
#include "master/MasterSharedSettingModel.h"
#include "master/MasterSharingPatternModel.h"
#include "master/MasterTicketModel.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "tests/master/MasterFixture.h"

namespace {

using namespace tovra;

// Installs small JSON tables into the shared master data and reads them back through the static
// lookups of the record classes, so a table has to be installed before the lookup that needs it.
// Two kinds of answer for an absent row are fixed here. Ticket, lottery ticket, login bonus and
// quota purchase records created by id come back with fields that read 0, while searches by
// another column, and the gem pattern's create, give null.
TEST(TicketRecordsTest, LookupsByIdItemAndTower)
{
    // Rows 8 and 4 share item 5030001 and tower id 3 but differ in tower type, so a lookup by one
    // of those columns meets two candidates. Row 8 is listed first, so an answer that followed the
    // text order would fail.
    mastertest::installShared("ticket", R"({
        "8": {"id": 8, "hold_limit": 5, "tower_type": 5, "tower_id": 3, "item_id": 5030001},
        "4": {"id": 4, "hold_limit": 2, "tower_type": 1, "tower_id": 3, "item_id": 5030001},
        "6": {"id": 6, "tower_type": 5, "tower_id": 9, "item_id": "5030002"}})");
    mastertest::installShared("lottery_ticket", R"({"1": {"id": 1, "item_id": 5040001}})");

    EXPECT_EQ(MasterTicketModel::create(8)->getHoldLimit(), 5);
    auto missing = MasterTicketModel::create(9);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getItemId(), 0);
    EXPECT_EQ(MasterTicketModel::getFromItemId(5030001)->getId(), 4) << "the lower id of two";
    EXPECT_EQ(MasterTicketModel::getFromItemId(5030002)->getId(), 6) << "a number stored as text";
    EXPECT_EQ(MasterTicketModel::getFromItemId(5030009), nullptr);
    EXPECT_EQ(MasterTicketModel::getFromTowerId(3)->getTowerType(), 1) << "whatever the tower type";
    EXPECT_EQ(MasterTicketModel::getFromTowerId(4), nullptr);
    // By type and id: the towers sharing an id keep their own tickets.
    EXPECT_EQ(MasterTicketModel::getFromTower(5, 3)->getId(), 8);
    EXPECT_EQ(MasterTicketModel::getFromTower(1, 3)->getId(), 4);
    // Both columns have to match: tower id 3 exists under types 5 and 1 but not 10, and on the
    // next line tower 9 exists under type 5 but not 1.
    EXPECT_EQ(MasterTicketModel::getFromTower(10, 3), nullptr);
    EXPECT_EQ(MasterTicketModel::getFromTower(1, 9), nullptr);

    EXPECT_EQ(MasterLotteryTicketModel::create(1)->getItemId(), 5040001);
    EXPECT_EQ(MasterLotteryTicketModel::create(2)->getItemId(), 0);
}

TEST(LoginBonusRecordsTest, OrderedByDaysThenId)
{
    mastertest::installShared("login_bonus_item", R"({
        "5": {"id": 5, "receive_days": 2, "reward_type": 3, "reward_id": 1000001, "amount": 1, "pickup": true},
        "3": {"id": 3, "receive_days": 2, "pickup": 1},
        "9": {"id": 9, "receive_days": 1, "pickup": "TRUE"}})");
    std::vector<int> ids;
    for (const auto& bonus : MasterLoginBonusItemModel::getSortedModels()) {
        ids.push_back(bonus->getId());
    }
    // Row 9 leads with day 1; rows 3 and 5 share day 2 and are then ordered by id, although 5 is
    // listed first.
    EXPECT_EQ(ids, (std::vector<int>{9, 3, 5}));
    EXPECT_TRUE(MasterLoginBonusItemModel::create(5)->getPickup());
    // A JSON true sets the flag, but the number 1 in row 3 and the text "TRUE" in row 9 both read
    // as false.
    EXPECT_FALSE(MasterLoginBonusItemModel::create(3)->getPickup());
    EXPECT_FALSE(MasterLoginBonusItemModel::create(9)->getPickup());
    EXPECT_EQ(MasterLoginBonusItemModel::create(5)->getRewardId(), 1000001);
    EXPECT_EQ(MasterLoginBonusItemModel::create(1)->getReceiveDays(), 0);
}

TEST(PriceRecordsTest, PricesAndSettingsByKey)
{
    mastertest::installShared("price", R"({
        "continue_gem_cost": {"id": "continue_gem_cost", "value": 50},
        "change_name": {"id": "change_name", "value": "1000"},
        "porter_cost": {"id": "porter_cost"}})");
    mastertest::installShared("shared_setting", R"({"retry_add_turn": {"id": "retry_add_turn", "value": 15}})");
    EXPECT_EQ(MasterPriceModel::get("continue_gem_cost"), 50);
    EXPECT_EQ(MasterPriceModel::get("change_name"), 1000);
    EXPECT_EQ(MasterPriceModel::get("porter_cost"), 0) << "no value column";
    // A key without a row answers 0 just like a row without a value, so a caller cannot tell a
    // missing price from a price of zero.
    EXPECT_EQ(MasterPriceModel::get("change_face"), 0);
    EXPECT_EQ(MasterSharedSettingModel::get("retry_add_turn"), 15);
    EXPECT_EQ(MasterSharedSettingModel::get("invite_limit_count"), 0);
}

TEST(QuotaPurchaseRecordsTest, StepForTheCurrentValue)
{
    mastertest::installShared("user_quota_purchase", R"({
        "1": {"id": 1, "quota_type": "max_item_count", "purchase_type": 1, "unit": 10, "price": 100, "limit": 10},
        "4": {"id": 4, "quota_type": "max_item_count", "purchase_type": 2, "unit": 10, "price": 200, "limit": 20},
        "3": {"id": 3, "quota_type": "max_item_count", "limit": 30},
        "7": {"id": 7, "quota_type": "max_item_count", "purchase_type": 1, "limit": 20},
        "9": {"id": 9, "quota_type": "max_guardian_count", "limit": 15}})");
    // The step chosen has the lowest limit above the current value: 9 gives row 1 with limit 10,
    // while 10 has reached that limit and moves on to 20. There row 7 is expected over row 4; it
    // has both the higher id and the lower purchase_type, so this data does not show which of them
    // decides. At 30 no step is left, which the loop turns into id 0.
    struct Case {
        int current;
        int id;
    } cases[] = {{0, 1}, {9, 1}, {10, 7}, {15, 7}, {20, 3}, {29, 3}, {30, 0}};
    for (const auto& c : cases) {
        auto step = MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit("max_item_count", c.current);
        EXPECT_EQ(step ? step->getId() : 0, c.id) << "current " << c.current;
    }
    EXPECT_EQ(MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit("max_guardian_count", 15), nullptr);
    auto first = MasterUserQuotaPurchaseModel::create(4);
    EXPECT_EQ(first->getQuotaType(), "max_item_count");
    EXPECT_EQ(first->getPurchaseType(), MasterUserQuotaPurchaseModel::PURCHASE_TYPE_COIN);
    EXPECT_EQ(first->getPrice(), 200);
    EXPECT_EQ(MasterUserQuotaPurchaseModel::create(2)->getLimit(), 0);
}

TEST(SharingRecordsTest, PatternsByItemAndGemsByKey)
{
    mastertest::installShared("sharing_pattern", R"({
        "12": {"id": 12, "item_id": 5030000, "item_amount": 1, "friend_count": 3, "game_text_id": "txt_share",
               "kivo_message": "Join me!"},
        "5": {"id": 5, "item_id": 5030000, "item_amount": 2, "friend_count": 5},
        "7": {"id": 7, "item_id": 5030001}})");
    mastertest::installShared("sharing_gem_pattern", R"({"small": {"id": "small", "max_friends": 5,
                                                                   "sharing_gem_amount": 10}})");
    auto pattern = MasterSharingPatternModel::get(5030000);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->getId(), 5) << "the lower id of two";
    EXPECT_EQ(pattern->getFriendCount(), 5);
    EXPECT_EQ(MasterSharingPatternModel::get(7), nullptr) << "a row id is not an item id";
    const auto all = MasterSharingPatternModel::getAll();
    ASSERT_EQ(all.size(), 3u);
    // Rows come back by numeric id as 5, 7, 12, so index 2 is row 12; sorted as text, "12" would
    // come first.
    EXPECT_EQ(all[2]->getKivoMessage(), "Join me!");

    auto gems = MasterShareGemPatternModel::create("small");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->getId(), "small");
    EXPECT_EQ(gems->getSharingGemAmount(), 10);
    // An unknown key gives null here, not a zeroed record, so callers must check before reading.
    EXPECT_EQ(MasterShareGemPatternModel::create("large"), nullptr);
}

}  // namespace
