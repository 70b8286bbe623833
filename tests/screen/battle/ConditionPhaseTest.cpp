// The condition phase over a real battle screen, on conditions of the test's own: a damage by
// percentage cut to its whole part, a turn without anything triggered, and a condition that
// runs out with its closing message naming the member.
#include <gtest/gtest.h>

#include <functional>

#include "master/MasterDataManager.h"
#include "model/BattleConditionModel.h"
#include "screen/battle/ConditionPhase.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/battle/BattleFixture.h"
#include "ui/MessageWindow.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

// Runs the battle's condition phase on ally conditions written as JSON and reads the effect back
// from BattleManager and from the battle's child nodes. SetUp installs two skills of the test's
// own, openWith brings up a battle and hands it one condition, and the phase is then entered and
// updated by hand until it reports its exit. The conditions and the skill table live in shared
// objects, so TearDown has to put both back.
class ConditionPhaseTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // Skill 4 lasts five turns and takes 10 percent, so it outlives one phase. Skill 5 lasts a
        // single turn, so a condition at turn 1 runs out in the first phase played.
        mastertest::installShared("condition_attack_skill", R"({
            "4": {"id": 4, "skill_type": 1, "skill_duration": 5, "skill_damage_type": 2, "skill_damage": 10},
            "5": {"id": 5, "skill_type": 2, "skill_duration": 1, "post_text": "txt_whose_team", "icon": "sleep.png"}})");
    }
    void TearDown() override
    {
        // BattleManager is a single shared instance, so a condition left in it would still be
        // there for the next test.
        BattleManager::getInstance()->removeAllCondition();
        const auto table = tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_CONDITION_ATTACK_SKILL);
        // The sample table replaces the two rows from SetUp, so that later tests on the shared
        // master find the usual skills again.
        EXPECT_TRUE(mastertest::sharedMaster()->installJsonData(
            table, tovra::SampleMasterData::table(tovra::MASTER_CONDITION_ATTACK_SKILL, 0)));
        BattleFixture::TearDown();
    }
    // A battle of the avatar (345 hit points) whose condition list is the one given.
    void openWith(const std::string& condition)
    {
        enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [2]})");
        const dungeontest::Stats stats{345, 50, 10, 10, 10, 100};
        // Base and battle status get the same figures, so the avatar enters at full strength and
        // 345 is the number the damage is taken from.
        d()->getPlayer()->setBaseStatus(dungeontest::makeStatus(stats));
        d()->getPlayer()->setBattleStatus(dungeontest::makeStatus(stats));
        ASSERT_NE(pushBattle(), nullptr);
        seconds(1.f);
        // The condition is spliced into a JSON string, not in as an object, so its own quotes must
        // arrive escaped. The raw string literals of the callers keep the backslashes for this.
        BattleManager::getInstance()->setAllyConditionData(R"({"ally_conditions": [")" + condition + R"("]})");
    }
    // The phase played on its own until it has exited; the frames it took.
    int play(tovra::ConditionPhase& phase)
    {
        // The phase is driven directly: update moves the phase itself and frames(1) moves the
        // scene around it. After 600 frames the loop gives up and the expectation below fails.
        phase.onEnter();
        int frame = 0;
        for (; frame < 600 && !phase.isExited(); ++frame) {
            phase.update(kFrame);
            frames(1);
        }
        EXPECT_TRUE(phase.isExited());
        return frame;
    }
    static int messages(engine::Node* node)
    {
        int n = 0;
        // Each comparison adds 0 or 1. Only direct children of the node are looked at, so a
        // message window deeper down is not counted.
        for (auto* child : node->getChildren()) n += dynamic_cast<tovra::MessageWindow*>(child) != nullptr;
        return n;
    }
};

TEST_F(ConditionPhaseTest, APercentageDamageTakesItsWholePart)
{
    openWith(R"({\"to\": 0, \"skill\": 4, \"turn\": 1, \"ev\": true})");
    play(*battle->getConditionPhase());
    auto* manager = BattleManager::getInstance();
    // The half point is dropped, not rounded up: 345 - 34 leaves 311.
    EXPECT_EQ(manager->getAllyHp(0), 345 - 34);  // 10 % of 345 is 34.5
    ASSERT_EQ(manager->getAllyConditionModels().size(), 1u);
    // One phase moved the turn from 1 to 2, still within the skill's five, so the condition stays
    // in the list.
    EXPECT_EQ(manager->getAllyConditionModels()[0]->getTurnCount(), 2);
}

TEST_F(ConditionPhaseTest, ATurnWithNothingTriggeredEndsOnTheNextFrames)
{
    openWith(R"({\"to\": 0, \"skill\": 4, \"turn\": 1, \"ev\": false})");
    EXPECT_LE(play(*battle->getConditionPhase()), 3);
    EXPECT_EQ(BattleManager::getInstance()->getAllyHp(0), 345);
    EXPECT_EQ(messages(battle), 0);
}

TEST_F(ConditionPhaseTest, AConditionThatRunsOutNamesTheMemberFreeOfIt)
{
    openWith(R"({\"to\": 0, \"skill\": 5, \"turn\": 1, \"ev\": true})");
    auto& phase = *battle->getConditionPhase();
    // Not done through play(), because the message has to be looked for on every frame; by the
    // time the phase has exited its window may be gone.
    phase.onEnter();
    bool shown = false;
    for (int frame = 0; frame < 600 && !phase.isExited(); ++frame) {
        phase.update(kFrame);
        frames(1);
        shown = shown || messages(battle) > 0;
    }
    EXPECT_TRUE(phase.isExited());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(BattleManager::getInstance()->getAllyConditionModels().empty());
    EXPECT_EQ(phase.getPendingAnimations(), 0);
}

TEST_F(ConditionPhaseTest, TheDebugHookShowsAndChangesNothing)
{
    openWith(R"({\"to\": 0, \"skill\": 5, \"turn\": 2, \"ev\": true})");
    // A lambda cannot name itself, so it receives itself as an argument to recurse. It counts the
    // node and everything below it.
    auto count = [](auto& self, const engine::Node* node) -> size_t {
        size_t n = 1;
        for (const engine::Node* child : node->getChildren()) n += self(self, child);
        return n;
    };
    const size_t nodes = count(count, battle);
    const auto depth = StateManager::getInstance()->getDepth();
    auto* manager = BattleManager::getInstance();
    ASSERT_EQ(manager->getAllyConditionModels().size(), 1u);
    const auto condition = manager->getAllyConditionModels()[0];
    // A condition with its master row, one whose skill has none, and none at all.
    auto orphan = tovra::BattleConditionModel::create(0, 999);
    // 999 is not among the ids installed in SetUp, and the last entry is a null pointer, so the
    // hook must cope with both.
    for (const auto& c : {condition, orphan, std::shared_ptr<tovra::BattleConditionModel>()}) {
        battle->getConditionPhase()->debug(c);
    }
    // Two frames give anything the hook might have queued the chance to show up before the nodes
    // are counted again.
    frames(2);
    EXPECT_EQ(count(count, battle), nodes);
    EXPECT_EQ(StateManager::getInstance()->getDepth(), depth);
    EXPECT_EQ(condition->getTurnCount(), 2);
    EXPECT_TRUE(condition->getFireEvent());
    EXPECT_EQ(manager->getAllyHp(0), 345);
}

}  // namespace
}  // namespace battle_screen_test
