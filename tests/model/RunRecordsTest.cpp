// Records a run keeps in its resume data: battle conditions, encountered monsters and the
// achievement counters with their text form.
#include <gtest/gtest.h>

#include <map>

#include "model/AchievementAggregateModel.h"
#include "model/BattleConditionModel.h"
#include "model/EncounteredMonsterModel.h"
#include "tests/support/JsonHelpers.h"

namespace {

using namespace tovra;

// Checks three records that a run saves as JSON text and reads back when it resumes. Records are
// filled through their factories, setters or counter updates, written to text and read into a new
// object, whose getters must then agree. Broken or mistyped text follows, to pin which defaults
// come out. Counters take one step more than the other two: a text is first parsed into a map, and
// the set changes only when that map is handed to it. Maps of counters are compared through
// std::map, so the iteration order of the counter container cannot affect a result.
std::map<std::string, int> sorted(const AchievementAggregateModel::Counters& counters) {
    return {counters.begin(), counters.end()};
}

TEST(RunRecordsTest, BattleConditionsRoundTripWithoutTheirSide) {
    auto condition = BattleConditionModel::create(4, 901);
    EXPECT_EQ(condition->getTurnCount(), 0);
    EXPECT_FALSE(condition->getFireEvent());
    condition->setTurnCount(3);
    condition->onTrigger();
    condition->setEffectOnlyEvent(true);
    // The side is set only to show that it is not saved: it has no key in the text, so the copy
    // read back reports false while this object holds true. Code that restores a condition has to
    // set the side again if it needs it.
    condition->setIsEnemy(true);
    const std::string text = condition->getJsonString();
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(text)), R"({"eev":true,"ev":true,"skill":901,"to":4,"turn":3})");
    auto back = BattleConditionModel::create(text);
    EXPECT_EQ(back->getTo(), 4);
    EXPECT_EQ(back->getSkillId(), 901);
    EXPECT_EQ(back->getTurnCount(), 3);
    EXPECT_TRUE(back->getFireEvent());
    EXPECT_TRUE(back->getEffectOnlyEvent());
    EXPECT_FALSE(back->getIsEnemy());
    back->offTrigger();
    EXPECT_FALSE(back->getFireEvent());

    // The two flags differ here, so a mix-up of their keys would show. The turn count is given as
    // a string, which is not converted: it reads as 0, not 2.
    auto flags = BattleConditionModel::create(std::string(R"({"ev": false, "eev": true, "turn": "2"})"));
    EXPECT_FALSE(flags->getFireEvent());
    EXPECT_TRUE(flags->getEffectOnlyEvent());
    EXPECT_EQ(flags->getTurnCount(), 0);

    for (const char* broken : {"", "{", "nonsense"}) {
        // Text that does not parse, the empty string included, still yields an object with zeros
        // and cleared flags, so the getters can be called without a null check.
        auto zero = BattleConditionModel::create(std::string(broken));
        EXPECT_EQ(zero->getTo() + zero->getSkillId() + zero->getTurnCount(), 0) << broken;
        EXPECT_FALSE(zero->getFireEvent() || zero->getEffectOnlyEvent()) << broken;
    }
    // A text that does not parse leaves a record as it was.
    BattleConditionModel::setDataFromJson(condition, "{broken");
    EXPECT_EQ(condition->getSkillId(), 901);
}

TEST(RunRecordsTest, EncounteredMonstersRoundTrip) {
    auto monster = EncounteredMonsterModel::create(1203, 14, 1700000042);
    const std::string text = monster->putModelToJsonString();
    // This compares the raw text, so key order and the space after each colon and comma are pinned
    // too, whereas the condition text must hold no space at all.
    EXPECT_EQ(text, R"({"monster_id": 1203, "level": 14, "encountered_at": 1700000042})");
    auto back = EncounteredMonsterModel::createFromJsonString(text);
    EXPECT_EQ(back->getMonsterId(), 1203);
    EXPECT_EQ(back->getLevel(), 14);
    EXPECT_EQ(back->getEncounteredAt(), 1700000042);
    auto broken = EncounteredMonsterModel::createFromJsonString("[oops");
    EXPECT_EQ(broken->getMonsterId() + broken->getLevel() + broken->getEncounteredAt(), 0);
}

TEST(RunRecordsTest, CountersStartWithTheBasicThreeAndCountDrops) {
    auto counters = AchievementAggregateModel::create();
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(counters->toJsonString())),
              R"({"enemy_treasure_drop_count":"0","other_user_greet_count":"0","other_user_meet_count":"0"})");
    EXPECT_EQ(counters->toJsonString().find(' '), std::string::npos);

    // A drop is counted only while the flag is set, and counting it clears the flag. Of the three
    // calls with 2, the first finds no flag and adds nothing, the second adds 2, and the third
    // finds the flag cleared, so the counter ends at 2 and not at 4 or 6.
    counters->updateEnemyTrasureData(2);
    EXPECT_EQ(counters->getCounters().at(AchievementAggregateModel::ENEMY_TREASURE_DROP_KEY), 0);
    counters->setEnemyDropTrasure();
    counters->updateEnemyTrasureData(2);
    EXPECT_FALSE(counters->getEnemyDropFlag());
    counters->updateEnemyTrasureData(2);
    EXPECT_EQ(counters->getCounters().at(AchievementAggregateModel::ENEMY_TREASURE_DROP_KEY), 2);

    // The first update creates the missing key with 1 and the second raises it to 2, which makes
    // four counters with the basic three.
    counters->updateStoreCount(AchievementAggregateModel::SKILL_EXECUTIVE_COUNT, 1);
    counters->updateStoreCount(AchievementAggregateModel::SKILL_EXECUTIVE_COUNT, 1);
    EXPECT_EQ(counters->getCounters().size(), 4u);
    EXPECT_EQ(counters->getCounters().at("skill_executive_count"), 2);

    // The text reads back to the same counters, into a fresh set as a resumed run does.
    auto resumed = AchievementAggregateModel::create();
    resumed->setAggregateStoreData(resumed->toMapFromJsonString(counters->toJsonString()));
    EXPECT_EQ(sorted(resumed->getCounters()), sorted(counters->getCounters()));
}

TEST(RunRecordsTest, CounterTextStaysTheSameOverResumes) {
    // Each resume reads the saved text into a fresh set and saves it again; the end of the run
    // sends the same text. Whatever order a text lists its counters in, the written text lists
    // them by name and does not change from one resume to the next.
    std::string text =
        R"({"skill_executive_count":"4","combo_executive_count":"2","other_user_meet_count":"1",)"
        R"("zz_event_count":"9","enemy_treasure_drop_count":"3"})";
    // The greet counter is missing from the starting text but appears here with 0, because reading
    // fills in the basic counters. The unknown zz_event_count is kept, not dropped.
    const std::string expected =
        R"({"combo_executive_count":"2","enemy_treasure_drop_count":"3","other_user_greet_count":"0",)"
        R"("other_user_meet_count":"1","skill_executive_count":"4","zz_event_count":"9"})";
    for (int resume = 0; resume < 3; ++resume) {
        auto counters = AchievementAggregateModel::create();
        counters->setAggregateStoreData(counters->toMapFromJsonString(text));
        // The output becomes the next input, so the first pass has to reach the final form and the
        // later two must leave it unchanged.
        text = counters->toJsonString();
        EXPECT_EQ(text, expected) << "resume " << resume;
    }
}

TEST(RunRecordsTest, CounterTextsReadLeniently) {
    auto counters = AchievementAggregateModel::create();
    counters->updateStoreCount("combo_executive_count", 5);
    // Parsing starts from the basic three at 0, not from this set: the combo counter of 5 is
    // absent from the result. A number and a decimal string both count, while true gives 0 but
    // keeps its key.
    const auto map = sorted(counters->toMapFromJsonString(R"({"other_user_meet_count": 3, "x": "7", "y": true})"));
    EXPECT_EQ(map, (std::map<std::string, int>{{"enemy_treasure_drop_count", 0},
                                              {"other_user_greet_count", 0},
                                              {"other_user_meet_count", 3},
                                              {"x", 7},
                                              {"y", 0}}));
    EXPECT_EQ(counters->getCounters().size(), 4u);  // reading leaves the set alone
    // For text that does not parse, the answer is the set's own counters, here all four including
    // the combo counter.
    EXPECT_EQ(sorted(counters->toMapFromJsonString("not json")), sorted(counters->getCounters()));

    auto empty = AchievementAggregateModel::create();
    // Handing over an empty map replaces the counters completely, the basic three included. With
    // nothing left to fall back on, unreadable text then gives three entries again instead of
    // none.
    empty->setAggregateStoreData({});
    EXPECT_EQ(empty->toJsonString(), "{}");
    EXPECT_EQ(empty->toMapFromJsonString("not json").size(), 3u);
}

}  // namespace
