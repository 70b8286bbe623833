// The smaller record classes: blood and condition skills, boxes and the coin barrel,
// characters, avatar levels and effects, coupons, invitation rewards, drop multipliers, the
// dungeon shop and buyer, and the web-view domain lists.
#include <gtest/gtest.h>

#include "master/MasterAvatarLevelModel.h"
#include "master/MasterBloodAttackSkillModel.h"
#include "master/MasterBloodDefenseSkillModel.h"
#include "master/MasterBloodModel.h"
#include "master/MasterBoxButtonModel.h"
#include "master/MasterBoxPaymentModel.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterCoinBarrelItemModel.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "master/MasterConditionDefenseGroupModel.h"
#include "master/MasterConditionDefenseSkillModel.h"
#include "master/MasterCouponModel.h"
#include "master/MasterDropMulSettingModel.h"
#include "master/MasterDungeonBuyerItemModel.h"
#include "master/MasterDungeonShopItemModel.h"
#include "master/MasterDungeonShopModel.h"
#include "master/MasterEffectModel.h"
#include "master/MasterGuardianBoxModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "master/WebViewListModel.h"
#include "tests/master/MasterFixture.h"

namespace {

using mastertest::installShared;
using Ints = std::vector<int>;

// Each test installs a few rows per table and reads them back through the static lookups of the
// record classes; idsOf reduces a list of records to its ids, so that one comparison checks both
// content and order. The lookups differ in what a missing row gives: null, a record of defaults
// with id 0, or a record that keeps the requested id, and callers depend on which one it is. Rows
// are often written out of id order, so that the order of a result can be seen to come from the
// lookup.
template <class T>
Ints idsOf(const std::vector<std::shared_ptr<T>>& records)
{
    Ints ids;
    for (const auto& record : records) {
        ids.push_back(record->getId());
    }
    return ids;
}

TEST(CatalogueRecordsTest, BloodAndConditionSkills)
{
    // After JSON decoding the name holds a backslash and the letter n, not a line break; getName
    // turns the pair into a real one.
    installShared("blood", R"({"1": {"id": 1, "name_ja": "Beast\\nkind"}})");
    installShared("blood_attack_skill", R"({"1": {"id": 1, "effect_type": 3}, "2": {"id": 2, "effect_type": 1}})");
    installShared("blood_defense_skill", R"({"1": {"id": 1, "effect_type": 2, "name_ja": "Guard"}})");
    installShared("condition_attack_skill", R"({"4": {"id": 4, "pre_text": "Poisoned", "description_en": "Poison"}})");
    installShared("condition_defense_skill", R"({
        "12": {"id": 12, "group_id": 2}, "5": {"id": 5, "group_id": 2}, "9": {"id": 9, "group_id": 2},
        "7": {"id": 7, "group_id": 3, "skill_rate": 40}})");
    installShared("condition_defense_group", R"({"1": {"id": 1, "target_group_id": 2}})");

    EXPECT_EQ(tovra::MasterBloodModel::get(1)->getName(), "Beast\nkind");
    EXPECT_EQ(tovra::MasterBloodModel::get(2), nullptr);
    // The effect id is no column of the row but follows from effect_type, separately for attack
    // and defence skills. Attack type 3 has no effect and gives 0.
    EXPECT_EQ(tovra::MasterBloodAttackSkillModel::get(1)->getEffectId(), 0);
    EXPECT_EQ(tovra::MasterBloodAttackSkillModel::get(2)->getEffectId(), 27);
    EXPECT_EQ(tovra::MasterBloodDefenseSkillModel::get(1)->getEffectId(), 26);
    EXPECT_EQ(tovra::MasterBloodDefenseSkillModel::get(1)->getName(), "Guard");
    // The ids are sorted as numbers: as text, 12 would come before 5.
    EXPECT_EQ(tovra::MasterConditionDefenseSkillModel::getGroupModelIds(2), (Ints{5, 9, 12}));
    EXPECT_EQ(tovra::MasterConditionDefenseSkillModel::get(7)->getSkillRate(), 40);
    EXPECT_EQ(tovra::MasterConditionDefenseGroupModel::get(1)->getTargetGroupId(), 2);

    // This class gives a record of defaults with id 0 for a missing row, where MasterBloodModel
    // gives null, so here the id has to be tested and not the pointer.
    const auto missing = tovra::MasterConditionAttackSkillModel::get(99);
    EXPECT_EQ(missing->getId(), 0);
    EXPECT_EQ(missing->getPreText(), "");
    const auto poison = tovra::MasterConditionAttackSkillModel::get(4);
    EXPECT_EQ(poison->getPreText(), "Poisoned");
    // The locale holds until the end of the test. The record was made before the switch and still
    // gives the description_en text, while pre_text has one column for every language.
    mastertest::ScopedLocale english(1);
    EXPECT_EQ(poison->getPreText(), "Poisoned") << "not localised";
    EXPECT_EQ(poison->getDescription(), "Poison");
}

TEST(CatalogueRecordsTest, BoxesAndCoinBarrel)
{
    installShared("box_button", R"({"1": {"id": 1, "discountable": true, "amount": 300, "repeat_count": 10}})");
    // The ticket column is read under the spelling lottery_tickey_id, so the key has to stay as
    // written.
    installShared("box_payment", R"({"2": {"id": 2, "price_gems": 50, "lottery_tickey_id": 8}})");
    installShared("guardian_box", R"({
        "3": {"id": 3, "available": true, "price_gems": 30, "name": "Starter", "start_time": "2024-01-01 00:00:00"},
        "4": {"id": 4, "available": false}})");
    installShared("coin_barrel_item", R"({
        "3": {"id": 3, "coin_barrel_lv": 2}, "1": {"id": 1, "coin_barrel_lv": 1}, "7": {"id": 7, "coin_barrel_lv": 2}})");

    // A missing button has id 0, whereas the missing guardian box further down keeps the id 5 it
    // was asked for.
    const auto missing = tovra::MasterBoxButtonModel::create(9);
    EXPECT_EQ(missing->getId(), 0);
    EXPECT_FALSE(missing->getDiscountable());
    EXPECT_FALSE(missing->getAssurable());
    // The cost is the amount column alone; repeat_count 10 does not multiply it.
    EXPECT_EQ(tovra::MasterBoxButtonModel::create(1)->getCost(), 300);
    EXPECT_EQ(tovra::MasterBoxPaymentModel::get(2)->getLotteryTicketId(), 8);
    EXPECT_EQ(tovra::MasterBoxPaymentModel::get(3), nullptr);

    const auto noBox = tovra::MasterGuardianBoxModel::create(5);
    EXPECT_EQ(noBox->getId(), 5);
    EXPECT_FALSE(noBox->getAvailable());
    // The start text is read as UTC, midnight on 1 January 2024.
    EXPECT_EQ(tovra::MasterGuardianBoxModel::create(3)->getStartTime(), 1704067200u);
    // The column is a JSON boolean and the wanted value is text, so true has to match its written
    // form.
    EXPECT_EQ(idsOf(tovra::MasterGuardianBoxModel::select("available", "true")), Ints{3});

    EXPECT_EQ(idsOf(tovra::MasterCoinBarrelItemModel::getByLevel(2)), (Ints{3, 7}));
    EXPECT_EQ(tovra::MasterCoinBarrelItemModel::get(1)->getCoinBarrelLv(), 1);
}

TEST(CatalogueRecordsTest, CharactersAvatarLevelsAndEffects)
{
    installShared("character", R"({"5": {"id": 5, "name": "Knight", "type": 2, "accessory6": 44, "face_mask": true}})");
    // Both rows have type 1 and floor 3. The first one wins, so the level is 12 and not 99.
    installShared("avatar_level", R"({"1": {"id": 1, "type": 1, "floor": 3, "level": 12},
                                      "2": {"id": 2, "type": 1, "floor": 3, "level": 99}})");
    // Colour parts outside 0 to 255 are not clamped but keep their low byte: 300 - 256 = 44, and
    // -1 becomes 255.
    installShared("effect", R"({"8": {"id": 8, "r": 300, "g": -1, "b": 7, "duration": 0.25, "frames": "1-3,7,[10-8]"}})");

    EXPECT_TRUE(tovra::MasterCharactorModel::exists(5));
    EXPECT_FALSE(tovra::MasterCharactorModel::exists(6));
    const auto knight = tovra::MasterCharactorModel::create(5);
    EXPECT_EQ(knight->getAccessory6(), 44);
    EXPECT_TRUE(knight->getFaceMask());
    EXPECT_FALSE(knight->isSpecial());
    // A character without a row keeps its id, has an empty name and counts as special, so
    // isSpecial does not prove that the row exists.
    const auto nobody = tovra::MasterCharactorModel::create(6);
    EXPECT_EQ(nobody->getCharactorId(), 6);
    EXPECT_EQ(nobody->getName(), "");
    EXPECT_TRUE(nobody->isSpecial());

    EXPECT_EQ(tovra::MasterAvatarLevelModel::get(1, 3), 12);
    // No matching row gives level 0, not an error.
    EXPECT_EQ(tovra::MasterAvatarLevelModel::get(2, 3), 0);

    const auto effect = tovra::MasterEffectModel::create(8);
    EXPECT_EQ(effect->getColor(), engine::Rgb(44, 255, 7));
    EXPECT_FLOAT_EQ(effect->getDuration(), 0.25f);
    // Ranges include both ends and run downwards when the first number is the larger, so [10-8]
    // gives 10, 9, 8. The brackets change nothing.
    EXPECT_EQ(effect->getFrames(), (Ints{1, 2, 3, 7, 10, 9, 8}));
    EXPECT_EQ(tovra::MasterEffectModel::create(9)->getId(), 9);
    struct Case {
        const char* text;
        Ints frames;
    } cases[] = {{"5", {5}}, {"4-4", {4}}, {"[2-5]", {2, 3, 4, 5}}, {"", {}}, {"3-", {3, 2, 1, 0}}};
    // In the last case the missing end is read as 0, so "3-" counts down from 3 to 0.
    for (const auto& c : cases) {
        EXPECT_EQ(tovra::MasterEffectModel::parseFrame(c.text), c.frames) << c.text;
    }
    // A range is cut at kMaxFrameRange entries; without the limit this short text would ask for
    // two billion integers.
    EXPECT_EQ(tovra::MasterEffectModel::parseFrame("1-2000000000").size(),
              static_cast<std::size_t>(tovra::MasterEffectModel::kMaxFrameRange));
}

TEST(CatalogueRecordsTest, CouponsInvitationsAndDrops)
{
    // In seconds the periods are 100 to 500, up to 300, from 200 on, and 50 to 300. A missing
    // start or end leaves that side open.
    installShared("coupon", R"({
        "1": {"id": 1, "start_time": "1970-01-01 00:01:40", "end_time": "1970-01-01 00:08:20"},
        "2": {"id": 2, "end_time": "1970-01-01 00:05:00"},
        "3": {"id": 3, "start_time": "1970-01-01 00:03:20"},
        "4": {"id": 4, "start_time": "1970-01-01 00:00:50", "end_time": "1970-01-01 00:05:00"}})");
    // At 250 the four coupons are valid. Those with an end come first, by id, and coupon 3 without
    // an end comes last.
    EXPECT_EQ(idsOf(tovra::MasterCouponModel::getAllWhereDate(250)), (Ints{1, 2, 4, 3}));
    // The end second is outside the period, so coupons 2 and 4 drop out at exactly 300.
    EXPECT_EQ(idsOf(tovra::MasterCouponModel::getAllWhereDate(300)), (Ints{1, 3}));

    installShared("invitation_reward", R"({
        "1": {"id": 1, "norm": 1, "guardian_id": ""}, "2": {"id": 2, "norm": 5, "guardian_id": "0"},
        "3": {"id": 3, "norm": 10, "guardian_id": 27}, "4": {"id": 4, "norm": 20, "guardian_id": "31"},
        "5": {"id": 5, "norm": 10}})");
    using tovra::MasterInvitationRewardModel;
    // The norm must be above the first number and at most the second. Between 3 and 10 both 5 and
    // 10 qualify and the highest wins; rewards 3 and 5 share norm 10 and the lower id is given.
    // From 10 to 10 nothing is left.
    EXPECT_EQ(MasterInvitationRewardModel::getByNormNearestCleared(3, 10)->getInvitationRewardId(), 3);
    EXPECT_EQ(MasterInvitationRewardModel::getByNormNearestCleared(10, 10), nullptr);
    // Norms at or below 5 count, which are rewards 1 and 2.
    EXPECT_EQ(MasterInvitationRewardModel::findByNormCleared(5).size(), 2u);
    // An empty guardian id and "0" both mean no guardian and are passed over, and the number 27
    // comes back as text.
    EXPECT_EQ(MasterInvitationRewardModel::findFirstRewardGuardianId(), "27");
    EXPECT_EQ(MasterInvitationRewardModel::create(4)->getGuardianId(), "31");
    // This install replaces the whole table, so the rewards with 27 and 31 are gone. With no
    // guardian left to find, the answer falls back to "1".
    installShared("invitation_reward", R"({"1": {"id": 1, "guardian_id": ""}, "2": {"id": 2, "guardian_id": "0"}})");
    EXPECT_EQ(MasterInvitationRewardModel::findFirstRewardGuardianId(), "1");

    installShared("drop_mul_setting", R"({"1": {"id": 1, "tower_type": 5, "event_id": 3, "multiplier": 200}})");
    EXPECT_EQ(tovra::MasterDropMulSettingModel::get(5, 3)->getMultiplier(), 200);
    // Tower type and event must both match: a row for another event of the same type is not used
    // instead.
    EXPECT_EQ(tovra::MasterDropMulSettingModel::get(5, 4), nullptr);
}

TEST(CatalogueRecordsTest, DungeonShopBuyerAndWebDomains)
{
    installShared("dungeon_shop", R"({"1": {"id": 1, "dungeon_shop_group_id": 6}})");
    installShared("dungeon_shop_item", R"({"9": {"id": 9, "group_id": 6, "available": true},
                                           "3": {"id": 3, "group_id": 6, "weekday": 62}})");
    installShared("dungeon_buyer_item", R"({"1": {"id": 1, "group_id": 2, "rate": 50}})");
    EXPECT_EQ(tovra::MasterDungeonShopModel::create(1)->getGroupId(), 6);
    const auto noShop = tovra::MasterDungeonShopModel::create(2);
    EXPECT_EQ(noShop->getId(), 2);
    EXPECT_EQ(noShop->getGroupId(), 0);
    // Item 3 has no available flag and is still in the list, so select goes by group only and
    // checking availability is left to the caller.
    const auto offers = tovra::MasterDungeonShopItemModel::select(6);
    EXPECT_EQ(idsOf(offers), (Ints{3, 9}));
    // The second offer is item 9, which has no weekday column and therefore reads 0.
    EXPECT_EQ(offers[1]->getWeekday(), 0);
    EXPECT_TRUE(tovra::MasterDungeonShopItemModel::select(7).empty());
    EXPECT_EQ(tovra::MasterDungeonBuyerItemModel::select(2)[0]->getRate(), 50);

    installShared("webview_white", R"({"10": {"id": 10, "domain": "b.test"}, "2": {"id": 2, "domain": "a.test"},
                                       "3": {"id": 3, "domain": ""}})");
    installShared("webview_black", R"({})");
    // The row with an empty domain is left out, and the result does not follow the order in which
    // the rows were written.
    EXPECT_EQ(tovra::WebViewListModel::getWhiteDomains(), (std::vector<std::string>{"a.test", "b.test"}));
    // A table without rows gives an empty list, so callers need no special case for it.
    EXPECT_TRUE(tovra::WebViewListModel::getBlackDomains().empty());
}

}  // namespace
