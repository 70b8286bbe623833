// Monster and skill records: floor scaling and the level it derives, the aggregate step, the
// exact-text flag, a monster's skill list, and the factor texts of skill multipliers.
#include <gtest/gtest.h>

#include "master/MasterMonsterModel.h"
#include "master/MasterSkillModel.h"
#include "tests/master/MasterFixture.h"

namespace {

using tovra::MasterMonsterModel;
using tovra::MasterSkillModel;

class MonsterSkillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mastertest::installShared("monster", R"({
            "7": {"id": 99, "hp": 5000, "attack": 2000, "defense": 1500, "speed": 1000, "luck": 500, "exp": 40,
                  "coins": 12, "skill": 3, "use_resistance": "true", "px": -4, "item_id_type2": 5100000,
                  "weight_type2": 30},
            "8": {"id": 8, "hp": 10, "use_resistance": "TRUE"},
            "9": {"id": 9, "hp": 10, "use_resistance": 1, "skill": 0}})");
        mastertest::installShared("monster_text", R"({"7": {"id": 7, "name_ja": "Golem"}})");
        mastertest::installShared("skill", R"({
            "3": {"id": 3, "damage_mul": 150, "element_type": 0, "target": 2, "name_ja": "Quake", "combo_limit": 4},
            "1": {"id": 1, "element_type": 257, "damage_mul": 125, "blood_mul": 200},
            "2": {"id": 2, "element_type": 512}})");
        mastertest::installShared("game_text", R"({
            "u_type_element_1": {"id": "u_type_element_1", "text_ja": "Fire"},
            "u_type_string_1": {"id": "u_type_string_1", "text_ja": "None"}})");
    }
};

TEST_F(MonsterSkillTest, ReadsTheRowUnderTheIdAskedFor)
{
    auto golem = MasterMonsterModel::create(7);
    EXPECT_EQ(golem->getId(), 7) << "the id argument, not the row's id column";
    EXPECT_EQ(golem->getLevel(), 1);
    EXPECT_EQ(golem->getOffense(), 2000);
    EXPECT_EQ(golem->getCoin(), 12);
    EXPECT_EQ(golem->getPositionX(), -4);
    EXPECT_EQ(golem->getItemIdType2(), 5100000);
    EXPECT_TRUE(golem->getUseResistance());
    EXPECT_FALSE(MasterMonsterModel::create(8)->getUseResistance());
    EXPECT_FALSE(MasterMonsterModel::create(9)->getUseResistance());
    EXPECT_EQ(golem->getName(), "Golem");
    auto missing = MasterMonsterModel::create(404);
    EXPECT_EQ(missing->getId(), 404);
    EXPECT_EQ(missing->getHp(), 0);
    EXPECT_EQ(missing->getName(), "");
}

TEST_F(MonsterSkillTest, ScalingForTheFloor)
{
    auto golem = MasterMonsterModel::create(7);
    golem->updateForStatus(0);
    EXPECT_EQ(golem->getHp(), 5000);
    EXPECT_EQ(golem->getLevel(), 1);
    golem->updateForStatus(50);
    EXPECT_EQ(golem->getHp(), 7500);
    EXPECT_EQ(golem->getOffense(), 3000);
    EXPECT_EQ(golem->getDefense(), 2250);
    EXPECT_EQ(golem->getSpeed(), 1500);
    EXPECT_EQ(golem->getLuck(), 750);
    EXPECT_EQ(golem->getLevel(), 5);

    auto small = MasterMonsterModel::create(8);
    small->updateForStatus(33);
    EXPECT_EQ(small->getHp(), 13) << "10 x 1.33 truncated";
    EXPECT_EQ(small->getLevel(), 1) << "a growth under 1000 still gives level 1";
    // A product past the int range is held at its end.
    small->setHp(2000000000);
    small->updateForStatus(100);
    EXPECT_EQ(small->getHp(), 2147483647);
}

TEST_F(MonsterSkillTest, AggregateAppliesOnlyPositiveArguments)
{
    auto golem = MasterMonsterModel::create(7);
    golem->aggregate(true, 0, 0, 0);
    EXPECT_EQ(golem->getLevel(), 1);
    EXPECT_EQ(golem->getHp(), 5000);
    EXPECT_EQ(golem->getExp(), 40);
    EXPECT_EQ(golem->getSkill(), 3);
    golem->aggregate(false, 50, 10, 1);
    EXPECT_EQ(golem->getLevel(), 5);
    EXPECT_EQ(golem->getExp(), 50);
    EXPECT_EQ(golem->getSkill(), 1);
    golem->updateForExp(-5);
    EXPECT_EQ(golem->getExp(), 45);
}

TEST_F(MonsterSkillTest, SkillsOfAMonster)
{
    auto skills = MasterMonsterModel::create(7)->getSkills();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->getId(), 3);
    EXPECT_TRUE(skills[0]->isAllTarget());
    EXPECT_EQ(skills[0]->getComboLimit(), 4);
    EXPECT_EQ(skills[0]->getName(), "Quake");
    EXPECT_TRUE(MasterMonsterModel::create(9)->getSkills().empty());
}

TEST_F(MonsterSkillTest, SkillLookups)
{
    EXPECT_EQ(MasterSkillModel::create(0), nullptr);
    EXPECT_EQ(MasterSkillModel::create(-1), nullptr);
    auto missing = MasterSkillModel::create(77);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getId(), 0) << "the id comes from the row";
    const auto all = MasterSkillModel::getAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->getId(), 1);
    EXPECT_EQ(all[2]->getId(), 3);
}

TEST_F(MonsterSkillTest, MultiplierTexts)
{
    struct Case {
        int percent;
        const char* text;
    } cases[] = {{150, "1.5"}, {200, "2"}, {125, "1.25"}, {0, "0"}, {100, "1"}, {5, "0.05"}, {-50, "-0.5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MasterSkillModel::formatMulStr(c.percent), c.text) << c.percent;
    }
    auto skill = MasterSkillModel::create(1);
    EXPECT_EQ(skill->getDamageMulStr(), "1.25");
    EXPECT_EQ(skill->getBloodMulStr(), "2");
    EXPECT_EQ(skill->getElementTypeMulStr(), "0");
}

TEST_F(MonsterSkillTest, SkillDescriptions)
{
    EXPECT_EQ(MasterSkillModel::create(3)->getSkillDescription(), "") << "no element";
    EXPECT_EQ(MasterSkillModel::create(1)->getSkillDescription(), "Fire") << "only the low eight bits count";
    EXPECT_EQ(MasterSkillModel::create(2)->getSkillDescription(), "None") << "no text for the element";
}

}  // namespace
