// Owned items: the JSON forms, values from the master (level, seeds, options), placeholders,
// treasure maps, names, selling price and the strength number.
#include <gtest/gtest.h>

#include "model/GuardianItemModel.h"
#include "model/StatusModel.h"
#include "model/UserItemModel.h"
#include "tests/model/PlayerMaster.h"

namespace {

using tovra::GuardianItemModel;
using tovra::UserItemModel;

class UserItemModelTest : public ::testing::Test {
protected:
    // Runs before each test, since the models read their base values from the installed master
    // rows. The expected numbers below depend on those rows, such as 50 hp and 150% attack for
    // item 3000100.
    void SetUp() override { playertest::installPlayerMaster(); }
};

TEST_F(UserItemModelTest, RoundTripKeepsTheCopyAndTakesValuesFromTheMaster) {
    // Two kinds of member are mixed here on purpose: "plus" holds seed counts that are added to
    // the master's values, while the top-level "hp_inc" of 999 has to be ignored.
    const auto item = UserItemModel::createFromJsonString(
        R"({"id":"u9","item_id":3000100,"level":1,"option":"2","obtained_at":"1700000000","is_user_item":true,
            "locked":true,"additional":{"note":"x","n":4},"plus":{"hp_inc":2,"attack_mul":25},"hp_inc":999})");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getHpInc(), 50 + 2 * 50);  // seeds on top of the master, never the JSON's
    // 25 seeds add 2, not 2.5. At the rate hp_mul shows in the next test, where 100 seeds give 10,
    // the half point is dropped.
    EXPECT_EQ(item->getAttackMul(), 150 + 2);
    EXPECT_EQ(item->getAdditionalIntData("n"), 4);
    EXPECT_EQ(item->getTaneCount("hp_inc"), 2);

    const auto back = UserItemModel::createFromJsonString(item->putModelToJsonString());
    EXPECT_EQ(back->getUserItemId(), "u9");
    EXPECT_EQ(back->getMasterItemId(), 3000100);
    EXPECT_EQ(back->getLevel(), 1);
    EXPECT_EQ(back->getOption(), "2");
    EXPECT_TRUE(back->getIsUserItem());
    EXPECT_TRUE(back->getIsLocked());
    EXPECT_EQ(back->getAdditionalStringData("note"), "x");
    EXPECT_EQ(back->getTaneCount("attack_mul"), 25);
    EXPECT_EQ(back->getHpInc(), 150);
    // The obtained_at given in the first text does not survive writing and reading back.
    EXPECT_EQ(back->getObtainedAt(), "");
    // The text is stable: a copy read back and written with the flag set equals the first item's
    // text with the default flag.
    EXPECT_EQ(back->putModelToJsonString(true), item->putModelToJsonString());

    // Wrong types and text that is not JSON read as missing members; only "" gives no record.
    const auto odd = UserItemModel::createFromJsonString(R"({"id":5,"item_id":"3000100","plus":[1]})");
    // A member of the wrong type is not converted: the number 5 does not become "5", nor the
    // string "3000100" a number.
    EXPECT_EQ(odd->getUserItemId(), "");
    EXPECT_EQ(odd->getMasterItemId(), 0);
    EXPECT_EQ(odd->getTaneStruct(), nullptr);
    // With no seed record there is nothing to count, so the check has to cope with a null record
    // and answer false.
    EXPECT_FALSE(odd->canEnhanceByTane());
    EXPECT_EQ(UserItemModel::createFromJsonString("}{")->getLevel(), 0);
    EXPECT_EQ(UserItemModel::createFromJsonString(""), nullptr);
}

TEST_F(UserItemModelTest, SeedsOptionsAndPlaceholders) {
    const auto guardian = GuardianItemModel::createFromJsonString(
        R"({"guardian_id":"42","id":"g1","item_id":1000400,"level":1,"option":"9","locked":true})");
    // The JSON says "9", but a guardian's option comes from the master row. A user item keeps its
    // own, as "2" did above.
    EXPECT_EQ(guardian->getOption(), "1");  // the master's
    EXPECT_EQ(guardian->getGuardianId(), "42");
    EXPECT_FALSE(guardian->getIsLocked());
    EXPECT_EQ(GuardianItemModel::createFromJsonString(guardian->putModelToJsonString())->getGuardianId(), "42");
    EXPECT_EQ(guardian->putModelToJsonString().find("locked"), std::string::npos);

    const auto shield = UserItemModel::createEmpty(2);
    EXPECT_EQ(shield->getUserItemId(), "empty");
    // The placeholder's master id is the negated argument, 2 giving -2. An argument without a
    // placeholder, such as 6, gives null, so callers must check.
    EXPECT_EQ(shield->getMasterItemId(), -2);
    EXPECT_EQ(shield->getLevel(), 1);
    EXPECT_EQ(shield->getRarity(), 1);
    EXPECT_EQ(shield->getHpMul(), 100);
    EXPECT_EQ(UserItemModel::createEmpty(6), nullptr);

    auto item = UserItemModel::create("u1", 3000100, 1, true, "0", false);
    EXPECT_FALSE(item->canEnhanceByTane());
    item->setTaneStructOverride(tovra::TaneStructModel::create(R"({"hp_inc":100,"hp_mul":100,"attack_inc":100})"));
    // 100 seeds at 50 hp each add 5000 to the master's 50.
    EXPECT_EQ(item->getHpInc(), 50 + 5000);
    EXPECT_EQ(item->getHpMul(), 110 + 10);
    EXPECT_TRUE(item->canEnhanceByTane());  // attack_mul is still below the most seeds
    item->setTaneStructOverride(
        tovra::TaneStructModel::create(R"({"hp_inc":100,"hp_mul":100,"attack_inc":100,"attack_mul":150})"));
    EXPECT_EQ(item->getTaneCount("attack_mul"), 150);  // set by the text, not capped
    EXPECT_FALSE(item->canEnhanceByTane());
    // The override changes the calculated values only. Writing the item still uses its own seed
    // text, which is empty here, so no "plus" member appears.
    EXPECT_EQ(item->putModelToJsonString().find("plus"), std::string::npos);  // the seed text is unchanged
}

TEST_F(UserItemModelTest, NamesPriceAndSpec) {
    struct Case {
        int masterId, level;
        const char* name;
    };
    // Level 1 gets no suffix, and level 3 adds " Lv.3" for the blade but not for item 5110000, so
    // the suffix depends on the item as well as on the level.
    const Case cases[] = {{1000100, 1, "Blade"}, {1000100, 3, "Blade Lv.3"}, {5110000, 3, "Seed"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UserItemModel::create("u", c.masterId, c.level, true, "0", false)->getFomattedName(), c.name);
    }
    const auto map = UserItemModel::createMap("m1", "Ann");
    EXPECT_EQ(map->getMasterItemId(), UserItemModel::TREASURE_MAP_ID);
    EXPECT_EQ(map->getName(), "Ann's map");
    EXPECT_EQ(map->getAdditionalStringData("user_map_id"), "m1");
    EXPECT_FALSE(map->getIsUserItem());
    // All maps share one master id, so the generated user item id is what tells two of them apart.
    EXPECT_NE(map->getUserItemId(), UserItemModel::createMap("m2", "Bo")->getUserItemId());

    EXPECT_EQ(UserItemModel::create("u", 3000100, 5, true, "0", false)->getSellingCoins(), 300);

    // Status 100/10/10/5/1 against hp +50 x110%, attack +10 x150%: attack gains 30 - 10 + 10,
    // plus 0.2 x 50, plus 0.2 x (165 - 100).
    auto status = StatusModel::create();
    status->setHp(100);
    status->setAttack(10);
    status->setDefense(10);
    status->setSpeed(5);
    status->setLuck(1);
    // The flat increase goes in before the percentage: (10 + 10) x 1.5 = 30 attack and (100 + 50)
    // x 1.1 = 165 hp. The parts are then 30, 10 and 13, which make 53.
    EXPECT_EQ(UserItemModel::create("u", 3000100, 1, true, "0", false)->getSpec(*status), 53);
}

}  // namespace
