// The battle rules step by step with chosen draws: turn order (ties, the 0.25 floor, speed 0),
// the first strike, the coin factor, turn rewards, defeat losses, the events at the end, a
// resisted combo, the 70 % line of a heavy hit, one condition per fighter and a skipped attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/EventManager.h"
#include "model/BattleConditionModel.h"
#include "tests/manager/dungeon/BattleFixture.h"
#include "tests/support/RandomDraws.h"

namespace {

using dungeontest::EnemyStats;
using dungeontest::makeEnemy;
using dungeontest::makePlayer;
using dungeontest::Stats;
using testsupport::rawGenerate;
using testsupport::rawInt;
using testsupport::rawPercent;
using testsupport::rawUnit;
using tovra::BattleManager;

// Plays battles on the manager that battle() returns and compares each rule's outcome with numbers
// worked out by hand. A typical test sets the tower in the shared DungeonManager, calls init with
// the party, the enemies and a potion count, queues raw draws, then runs a phase with
// processNextPhase or asks selectNextPhase for one, and reads the phase event and the getters.
// Queued draws are used up in order, so a queue must list them as the rule rolls them. Turn order
// ids are 10 plus the position for the party and 20 plus the index for enemies. Conditions and a
// forced order have to follow init, which drops both.
class BattleRulesTest : public dungeontest::BattleFixture {};

TEST_F(BattleRulesTest, SpeedRatios)
{
    // 30 against 40 gives 0.75, while 5 against 40 would be 0.125 and is raised to 0.25. A fastest
    // speed of 0 divides as 1, so 3 against 0 gives 3.0: the ratio has a lower limit but is not
    // capped at 1.
    struct Case {
        int speed, fastest;
        float ratio;
    } cases[] = {{40, 40, 1.0f}, {30, 40, 0.75f}, {10, 40, 0.25f}, {5, 40, 0.25f}, {0, 0, 0.25f}, {3, 0, 3.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BattleManager::getBattleSpeedRatio(c.speed, c.fastest), c.ratio) << c.speed << "/" << c.fastest;
    }
}

// Order depends on the fighters' gauges, which the speed ratios fill, and on the id where gauges
// are level.
TEST_F(BattleRulesTest, TurnOrderTiesAndTheQuarterFloor)
{
    // Equal speeds: both gauges are 1.0 after the set-up; the larger id (the enemy) acts.
    random().feedRaw(std::vector<uint32_t>(64, 0));  // every roll 0: no first strike, +0.00
    battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
    EXPECT_EQ(battle()->calcNextOrder(), 20);
    EXPECT_EQ(battle()->calcNextOrder(), 10);
    // Elapse grows by one with each calcNextOrder call, and the turn bonus is later worked out
    // from it.
    EXPECT_EQ(battle()->getElapse(), 2);

    // An avatar of speed 40 against three enemies of speed 10: ratios 1.0 and 0.25.
    random().seed(1);
    random().feedRaw(std::vector<uint32_t>(256, 0));
    battle()->init(party(makePlayer("1", {.speed = 40})),
                   {makeEnemy({.speed = 10}), makeEnemy({.speed = 10}), makeEnemy({.speed = 10})}, 0, 0);
    // The avatar gets three of the six turns and each enemy one. The enemies start level, so they
    // come up from the highest id down: 22, 21, then 20.
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) order.push_back(battle()->calcNextOrder());
    EXPECT_EQ(order, (std::vector<int>{10, 10, 22, 21, 10, 20}));
}

// One roll decides for the whole enemy side. It is drawn out of 100 per enemy and compared with
// the sum of their values, which gives the same chance as the mean without a division.
TEST_F(BattleRulesTest, FirstStrikeIsTheMeanOfTheEnemiesValues)
{
    // 30 + 60 + 90 = 180 out of 300, a chance of 60 %: roll 179 is below the sum and strikes, 180
    // is not. With a sum of 0 even roll 0 fails, and with 100 the highest roll, 99, still
    // succeeds.
    struct Case {
        std::vector<int> values;
        int roll;
        bool first;
    } cases[] = {
        {{30, 60, 90}, 179, true}, {{30, 60, 90}, 180, false}, {{30, 60, 90}, 0, true}, {{0}, 0, false}, {{100}, 99, true},
    };
    for (const auto& c : cases) {
        BattleManager::Enemies enemies;
        for (const int value : c.values) enemies.push_back(makeEnemy({.firstStrike = value}));
        const int total = 100 * static_cast<int>(c.values.size());
        // Queued ahead of init so that it is the first draw the new battle can take.
        random().feedRaw({rawInt(0, total, c.roll)});
        battle()->init(party(makePlayer("1", {.speed = 1})), enemies, 0, 0);
        const int phase = battle()->selectNextPhase();
        if (c.first) {
            EXPECT_EQ(phase, tovra::PHASE_ENEMY_ATTACK);
            // Enemy ids start at 20, so three enemies give 19 + 3 = 22 and a single one gives 20.
            EXPECT_EQ(battle()->getNextOrder(), 19 + static_cast<int>(c.values.size()));  // the last enemy
            EXPECT_EQ(battle()->getElapse(), 1);
            EXPECT_TRUE(battle()->isFirstStrike());
            EXPECT_FALSE(battle()->isFirstStrike());  // read once
        } else {
            EXPECT_FALSE(battle()->isFirstStrike()) << c.roll;
        }
        random().seed(1);
    }
}

// The coins grow with the avatar's luck advantage, up to one and a half times, and a disadvantage
// costs nothing.
TEST_F(BattleRulesTest, CoinFactorByLuck)
{
    // The numbers fit half of the advantage being added: 10 against 8 is 25 % more luck, so 12.5 %
    // more coins, and 112.5 ends as 112. 10 against 5 reaches the limit of 150, where 50 against 5
    // stays too. An enemy luck of 0 is no division error: 5 against 0 gives the limit, 0 against 0
    // the plain 100.
    struct Case {
        int avatarLuck, enemyLuck, coin;
    } cases[] = {{10, 5, 150}, {10, 8, 112}, {10, 12, 100}, {10, 10, 100}, {0, 0, 100}, {5, 0, 150}, {50, 5, 150}};
    for (const auto& c : cases) {
        battle()->init(party(makePlayer("1", {.luck = c.avatarLuck})), {makeEnemy({.luck = c.enemyLuck, .coin = 100})},
                       0, 0);
        EXPECT_EQ(battle()->getRewardCoin(), c.coin) << c.avatarLuck << " vs " << c.enemyLuck;
    }
    // Experience is the plain sum over the enemies, 8 + 5.
    battle()->init(party(makePlayer("1", {})), {makeEnemy({.exp = 8}), makeEnemy({.exp = 5})}, 0, 0);
    EXPECT_EQ(battle()->getRewardExp(), 13);
}

// Quick wins earn turns. The elapse is judged relative to the number of enemies, so 4 gives index
// 3 against one enemy but index 4 against two.
TEST_F(BattleRulesTest, TurnRewardByElapse)
{
    // The bonus is the configured 2 for each index step above 1: index 4 gives (4 - 1) x 2 = 6,
    // index 2 gives 2 and index 1 gives 0. With ally type 2 and two enemies the 6 is doubled to
    // 12.
    struct Case {
        int enemies, elapse, index, turn;
        int allyType;
    } cases[] = {
        {1, 2, 4, 6, 1}, {1, 3, 3, 4, 1}, {1, 4, 3, 4, 1}, {1, 6, 2, 2, 1}, {1, 7, 1, 0, 1},
        {2, 4, 4, 6, 1}, {2, 4, 4, 12, 2},  // avatar allies: the bonus counts per enemy
    };
    for (const auto& c : cases) {
        tovra::DungeonManager::getInstance()->setTowerConfig(dungeontest::towerConfig(2, 3, c.allyType));
        BattleManager::Enemies enemies;
        for (int i = 0; i < c.enemies; ++i) enemies.push_back(makeEnemy({}));
        battle()->init(party(makePlayer("1", {})), enemies, 0, 0);
        // Sets the count directly instead of playing that many turns, and has to come after init,
        // which begins a new battle.
        battle()->setElapse(c.elapse);
        EXPECT_EQ(battle()->getRewardTurnIndex(), c.index) << c.elapse;
        EXPECT_EQ(battle()->getRewardTurn(), c.turn) << c.elapse;
    }
    // The battle is still the last case's, which has just earned 12 turns, so the 0 below comes
    // from the absent configuration alone.
    tovra::DungeonManager::getInstance()->setTowerConfig(nullptr);
    EXPECT_EQ(battle()->getRewardTurn(), 0);  // no configuration, no bonus
}

// A defeat reports the turns it costs as a positive number in the reward turn of the result event,
// next to a reward type of none and no coins.
TEST_F(BattleRulesTest, DefeatLosses)
{
    // The configured penalty is 3. Ally type 0 with two occupied slots loses 2 x 3 = 6 and with
    // one slot 3, while type 1 loses 3 even with two slots filled. The boss case ignores the
    // penalty and loses the 17 turns set below.
    struct Case {
        int allyType;
        bool boss;
        bool withAlly;
        int lost;
    } cases[] = {
        {0, false, true, 6},   // no guardian allies: the penalty per occupied slot
        {0, false, false, 3},
        {1, false, true, 3},   // guardian allies: once
        {1, true, true, 17},   // a boss takes every turn left
    };
    for (const auto& c : cases) {
        tovra::DungeonManager::getInstance()->setTowerConfig(dungeontest::towerConfig(2, 3, c.allyType));
        tovra::DungeonManager::getInstance()->setTurn(17);
        battle()->init(party(makePlayer("1", {}), c.withAlly ? makePlayer("2", {}) : nullptr), {makeEnemy({})}, 2, 0);
        if (c.boss) battle()->setBossBattle();
        battle()->processNextPhase(tovra::PHASE_DEFEAT);
        const auto result = battle()->getPhaseEvent()->resultEvent;
        ASSERT_TRUE(result);
        EXPECT_EQ(result->getRewardTurn(), c.lost);
        EXPECT_EQ(result->getRewardType(), tovra::REWARD_TYPE_NONE);
        EXPECT_EQ(result->getRewardCoin(), 0);
        // The potion count given to init comes back unchanged in the result.
        EXPECT_EQ(result->getPosions(), 2);
        EXPECT_TRUE(result->getEnemies().empty());
    }
}

// The end phase tells the rest of the game that the turns have run out through the shared event
// manager: event 4 normally, event 3 after a boss battle.
TEST_F(BattleRulesTest, EndPostsOutOfTurnsOutsideTheDuelTower)
{
    // One turn left is enough for no event to be posted, and in the duel tower none is posted even
    // at 0 turns.
    struct Case {
        tovra::TowerType tower;
        int turn;
        bool boss;
        int event;
    } cases[] = {
        {tovra::TOWER_TYPE_EVENT, 0, false, 4},
        {tovra::TOWER_TYPE_EVENT, 0, true, 3},
        {tovra::TOWER_TYPE_EVENT, 1, false, 0},
        {tovra::TOWER_TYPE_DUEL, 0, false, 0},
    };
    for (const auto& c : cases) {
        // The event manager outlives a case. Without this, an event left by the case before would
        // be read where 0, meaning nothing posted, is expected.
        tovra::EventManager::getInstance()->clear();
        tovra::DungeonManager::getInstance()->setTowerType(c.tower);
        tovra::DungeonManager::getInstance()->setTurn(c.turn);
        battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
        if (c.boss) battle()->setBossBattle();
        battle()->processNextPhase(tovra::PHASE_END);
        EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, c.event) << c.tower << "/" << c.turn;
        EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().value, 0);
    }
    tovra::EventManager::getInstance()->clear();
}

// Resistance brings each hit down to 1, so an attack of 400 against 500 hit points takes only 3
// with a combo of three, whatever the random part adds.
TEST_F(BattleRulesTest, AResistedComboOfThreeDoesThree)
{
    auto enemy = makeEnemy({.hp = 500, .speed = 10});
    // Both settings work together: resistance is on, and the enemy's weakness is an element that
    // the avatar's attack does not count as, which getIsResistance confirms below.
    enemy->setUseResistance(true);
    enemy->setWeakElementType(2);
    battle()->init(party(makePlayer("1", {.attack = 400, .speed = 20})), {enemy}, 0, 0);
    // The attack phase takes its attacker from the current order. Setting 10 makes it the avatar
    // without going through calcNextOrder, which would move the gauges and the elapse.
    battle()->setNextOrder(10);
    // The target, the combo roll (0 < odds 5), u = 0.75 (0.75 x 20 / 10 = 1.5: 3 hits), the
    // random part of the damage.
    random().feedRaw({rawInt(0, 1, 0), rawGenerate(0), rawUnit(0.75), rawGenerate(500)});
    battle()->processNextPhase(tovra::PHASE_ALLY_ATTACK);
    const auto attack = battle()->getPhaseEvent()->allyAttackEvent;
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->getCombo(), 3);
    // The list has one entry per target, not per hit: the entry's damage of 3 is the total of the
    // combo.
    ASSERT_EQ(attack->getAttack().size(), 1u);
    EXPECT_EQ(attack->getAttack()[0]->getDamage(), 3);
    EXPECT_TRUE(attack->getAttack()[0]->getIsResistance());
    EXPECT_EQ(battle()->getEnemyHp(0), 497);
    EXPECT_EQ(battle()->getAttackScore(), 3);
    EXPECT_EQ(battle()->getPhase(), tovra::PHASE_ALLY_ATTACK);
}

// A hit is heavy only when it takes more than 70 % of the target's hit points. Exactly 70 %
// remains a normal attack.
TEST_F(BattleRulesTest, SeventyPercentIsNotAHeavyHit)
{
    // With defense 0 and a random part of 0 the damage is half the attack, so 140 does 70 and 142
    // does 71. The avatar has 100 hit points, which makes points and percent the same number.
    struct Case {
        int attack, damage;
        bool critical;
        int phase;
    } cases[] = {{140, 70, false, tovra::PHASE_ENEMY_ATTACK}, {142, 71, true, tovra::PHASE_ENEMY_HEAVY_ATTACK}};
    for (const auto& c : cases) {
        battle()->init(party(makePlayer("1", {.hp = 100, .defense = 0})), {makeEnemy({.attack = c.attack})}, 0, 0);
        battle()->setNextOrder(20);
        // The target, a failed combo roll (99), a random part of 0.
        random().feedRaw({rawInt(0, 1, 0), rawGenerate(99), rawGenerate(0)});
        battle()->processNextPhase(tovra::PHASE_ENEMY_ATTACK);
        const auto attack = battle()->getPhaseEvent()->enemyAttackEvent;
        ASSERT_TRUE(attack);
        ASSERT_EQ(attack->getAttack().size(), 1u);
        EXPECT_EQ(attack->getAttack()[0]->getDamage(), c.damage);
        EXPECT_EQ(attack->getAttack()[0]->getIsCritical(), c.critical);
        EXPECT_EQ(battle()->getPhase(), c.phase);
        // The battle's own phase moves to the heavy attack, but the event keeps the phase that was
        // asked for, so the two differ in the second case.
        EXPECT_EQ(battle()->getPhaseEvent()->getPhase(), tovra::PHASE_ENEMY_ATTACK);
        // The guard value is the share of hit points left after the hit: 100 - 71 = 29 in the
        // heavy case.
        EXPECT_EQ(battle()->getGuardPercent1(), 100 - c.damage);
    }
}

// A fighter who already has a condition keeps it as it is: the second poison neither adds an entry
// nor restarts the first. The enemy's skill itself still fires.
TEST_F(BattleRulesTest, NoSecondConditionOnAFighter)
{
    for (const bool alreadyPoisoned : {false, true}) {
        auto enemy = dungeontest::sampleMonster(2);
        enemy->setSkills({tovra::MasterSkillModel::create(1)});
        enemy->setConditionAttackSkills({1});
        battle()->init(party(makePlayer("1", {.hp = 1000, .luck = 50})), {enemy}, 0, 0);
        // The list holds strings that are JSON texts themselves, hence the escaped quotes. The
        // turn of 2 marks this condition, so that it can be told from a fresh one.
        if (alreadyPoisoned) battle()->setAllyConditionData(R"({"ally_conditions":["{\"to\":0,\"skill\":1,\"turn\":2}"]})");
        battle()->setNextOrder(20);
        // The target, no combo (99), the skill fires (0 < 20), the random part, the condition
        // fires (0 < 30); the avatar has no defense skill.
        random().feedRaw({rawInt(0, 1, 0), rawGenerate(99), rawPercent(0), rawGenerate(0), rawPercent(0)});
        battle()->processNextPhase(tovra::PHASE_ENEMY_ATTACK);
        const auto conditions = battle()->getAllyConditionModels();
        ASSERT_EQ(conditions.size(), 1u);
        // A fresh condition starts at 0. Finding 2 shows that the old one was kept, which the size
        // of 1 alone would not show.
        EXPECT_EQ(conditions[0]->getTurnCount(), alreadyPoisoned ? 2 : 0);
        EXPECT_EQ(battle()->getPhaseEvent()->enemyAttackEvent->getSkillId(), 1);
        battle()->removeAllCondition();
    }
}

// When a condition makes the attacker miss the turn, the battle goes to the conditions phase,
// while the event names the attack phase but carries no attack.
TEST_F(BattleRulesTest, ASkippedAttackIsPhaseNineWithTheAttackersEvent)
{
    struct Case {
        int order, phase;
        bool enemySide;
    } cases[] = {{10, tovra::PHASE_ALLY_ATTACK, false}, {20, tovra::PHASE_ENEMY_ATTACK, true}};
    for (const auto& c : cases) {
        battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
        // Skill 2 is the condition that skips the attack and skill 1 the poison, both on fighter
        // 0. The same list serves both sides and is wrapped below under the key of the side that
        // attacks.
        const char* text = R"(["{\"to\":0,\"skill\":2,\"turn\":1}","{\"to\":0,\"skill\":1,\"turn\":1}"])";
        if (c.enemySide) {
            battle()->setEnemyConditionData(std::string("{\"enemy_conditions\":") + text + "}");
        } else {
            battle()->setAllyConditionData(std::string("{\"ally_conditions\":") + text + "}");
        }
        battle()->setNextOrder(c.order);
        battle()->processNextPhase(c.phase);
        EXPECT_EQ(battle()->getPhase(), tovra::PHASE_CONDITIONS);
        EXPECT_EQ(battle()->getPhaseEvent()->getPhase(), c.phase);
        EXPECT_FALSE(battle()->getPhaseEvent()->allyAttackEvent);
        EXPECT_FALSE(battle()->getPhaseEvent()->enemyAttackEvent);
        const auto conditions = c.enemySide ? battle()->getEnemyConditionModels() : battle()->getAllyConditionModels();
        ASSERT_EQ(conditions.size(), 2u);
        // Only the condition that caused the skip is marked as effect only. The poison is listed
        // with it but has not acted yet.
        EXPECT_TRUE(conditions[0]->getEffectOnlyEvent());   // the skip
        EXPECT_FALSE(conditions[1]->getEffectOnlyEvent());  // the poison
        // Full hit points on both sides of the table: the enemy's attack did not land, and the
        // poison has done no damage.
        EXPECT_EQ(battle()->getAllyHp(0), 100);
        battle()->removeAllCondition();
    }
}

// The next phase follows from the phase last processed, and beyond that from pending conditions
// and from who is still standing.
TEST_F(BattleRulesTest, PhaseSelectionTable)
{
    battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
    // These four phases have a fixed successor, so one battle can serve all of them in turn.
    struct Case {
        int from, to;
    } fixed[] = {{tovra::PHASE_WIN, tovra::PHASE_COMPLETE},
                 {tovra::PHASE_DEFEAT, tovra::PHASE_END},
                 {tovra::PHASE_COMPLETE, tovra::PHASE_END},
                 {tovra::PHASE_NEXT_WAVE, tovra::PHASE_COMMAND}};
    for (const auto& c : fixed) {
        battle()->processNextPhase(c.from);
        EXPECT_EQ(battle()->selectNextPhase(), c.to) << c.from;
    }

    // The party down with a condition pending: 9 first, then 5 (8 in a boss battle).
    for (const bool boss : {false, true}) {
        battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
        if (boss) battle()->setBossBattle();
        battle()->setEnemyConditionData(R"({"enemy_conditions":["{\"to\":0,\"skill\":1}"]})");
        // 1000 is more than the avatar's hit points, and with no one else in the party this puts
        // the whole side down.
        battle()->damageToAlly(0, 1000);
        battle()->processNextPhase(tovra::PHASE_COMMAND);
        EXPECT_EQ(battle()->selectNextPhase(), tovra::PHASE_CONDITIONS);
        // Processing the conditions is what lets the defeat through. Until then selectNextPhase
        // keeps putting the pending condition first.
        battle()->processNextPhase(tovra::PHASE_CONDITIONS);
        EXPECT_EQ(battle()->selectNextPhase(), boss ? tovra::PHASE_BOSS_CONTINUE : tovra::PHASE_DEFEAT);
        battle()->removeAllCondition();
    }

    // Every enemy down: a win.
    battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
    battle()->damageToEnemy(0, 1000);
    EXPECT_EQ(battle()->selectNextPhase(), tovra::PHASE_WIN);

    // Out of range positions and enemy indexes are refused.
    EXPECT_THROW(battle()->getAlly(3), std::out_of_range);
    EXPECT_THROW(battle()->getEnemy(5), std::out_of_range);
    // Positions 0 to 2 exist even when nobody stands there: an empty one reads as 0 hit points and
    // a null ally, and only a position beyond them throws.
    EXPECT_EQ(battle()->getAllyHp(1), 0);
    EXPECT_FALSE(battle()->getAlly(2));
}

// Damage and cure return the percentage left afterwards, not the points: 200 - 50 leaves 150,
// which is 75 %.
TEST_F(BattleRulesTest, HitPointHelpers)
{
    battle()->init(party(makePlayer("1", {.hp = 200}), makePlayer("2", {.hp = 80})), {makeEnemy({.hp = 0})}, 3, 0);
    EXPECT_FLOAT_EQ(battle()->damageToAlly(0, 50), 75.0f);
    // Damage beyond the 80 hit points stops at 0 instead of going negative.
    EXPECT_FLOAT_EQ(battle()->damageToAlly(1, 500), 0.0f);
    EXPECT_TRUE(battle()->isDeadAlly(1));
    // Both the wounded avatar and the fallen ally can be cured, while the empty third position is
    // left out.
    EXPECT_EQ(battle()->getCureEnableList(), (std::vector<int>{0, 1}));
    // A cure brings even a fallen ally back to full hit points.
    EXPECT_FLOAT_EQ(battle()->cureToAlly(1), 100.0f);
    EXPECT_FLOAT_EQ(battle()->getEnemyHpPercentage(0), 0.0f);  // a maximum of 0 is 0 %
    battle()->decrementPotionCount();
    EXPECT_EQ(battle()->getPotions(), 2);
    EXPECT_EQ(battle()->getAllyCount(), 2);
    EXPECT_FALSE(battle()->isSingleBattle());
    battle()->addCriticalAttackingTo(1);
    battle()->addCriticalAttackingTo(0);
    battle()->addCriticalAttackingTo(1);
    battle()->removeCriticalAttackingTo(1);
    // The list keeps duplicates and the order of adding. After 1, 0, 1 the removal takes out just
    // the first 1, which leaves 0, 1.
    EXPECT_EQ(battle()->getCriticalAttackingToList(), (std::vector<int>{0, 1}));
}

// A member change rebuilds the order from every fighter; the fallen enemy stays out of it.
TEST_F(BattleRulesTest, AMemberChangeLeavesTheFallenOutOfTheTurnOrder)
{
    battle()->init(party(makePlayer("1", {})), {makeEnemy({.id = 2}), makeEnemy({.id = 3})}, 0, 0);
    battle()->damageToEnemy(0, 1000);
    // Takes the fallen enemy out of the current order. The rebuild below starts again from the
    // fighters, so it has to leave this enemy out by itself.
    battle()->removeEnemyOrder(0);
    battle()->resetAllies(party(makePlayer("1", {}), makePlayer("31", {})));
    std::vector<int> order;
    for (int i = 0; i < 12; ++i) order.push_back(battle()->calcNextOrder());
    EXPECT_EQ(std::count(order.begin(), order.end(), 20), 0) << testing::PrintToString(order);
    // The surviving enemy keeps index 1 and so id 21. This check and the next prove that the
    // survivors and the new ally do get turns, since a count of 0 for the fallen would also hold
    // for an empty order.
    EXPECT_GT(std::count(order.begin(), order.end(), 21), 0);
    EXPECT_GT(std::count(order.begin(), order.end(), 11), 0);
}

// A new battle takes nothing from the one before: no conditions, no last order.
TEST_F(BattleRulesTest, ANewBattleStartsWithoutTheLastOnesConditionsAndOrder)
{
    battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
    battle()->setAllyConditionData(R"({"ally_conditions":["{\"to\":0,\"skill\":1,\"turn\":3}"]})");
    battle()->setEnemyConditionData(R"({"enemy_conditions":["{\"to\":0,\"skill\":3,\"turn\":2}"]})");
    battle()->calcNextOrder();
    // Confirms that there is something to carry over. Otherwise the checks after the second init
    // would pass without proving anything.
    ASSERT_TRUE(battle()->hasConditionData());
    ASSERT_NE(battle()->getNextOrder(), 0);

    battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
    EXPECT_FALSE(battle()->hasConditionData());
    // 0 means that no fighter has been chosen yet, as real ids start at 10.
    EXPECT_EQ(battle()->getNextOrder(), 0);
    EXPECT_NE(battle()->selectNextPhase(), tovra::PHASE_CONDITIONS);
}

// Every operation that takes a Position or an enemy index refuses one outside the battle.
TEST_F(BattleRulesTest, PositionsAndEnemyIndexesOutsideTheBattleAreRefused)
{
    battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
    auto* b = battle();
    // The calls run in the listed order on one battle, so each sees what the earlier ones left:
    // the avatar is registered in the order before it is removed from it.
    const std::vector<std::pair<const char*, std::function<void(int)>>> byPosition = {
        {"getAlly", [b](int p) { b->getAlly(p); }},
        {"getAllyHp", [b](int p) { b->getAllyHp(p); }},
        {"isAllyForceNormalAttackCondition", [b](int p) { b->isAllyForceNormalAttackCondition(p); }},
        {"isAllySkipAttackCondition", [b](int p) { b->isAllySkipAttackCondition(p); }},
        {"onTriggerSkipAllyAttackPhase", [b](int p) { b->onTriggerSkipAllyAttackPhase(p); }},
        {"updateAllyCondition", [b](int p) { b->updateAllyCondition(p, BattleManager::TRIGGER_ATTACK); }},
        {"removeAllyCondition", [b](int p) { b->removeAllyCondition(p); }},
        {"registerAllyOrder", [b](int p) { b->registerAllyOrder(p, b->getAlly(0)); }},
        {"removeAllyOrder", [b](int p) { b->removeAllyOrder(p); }},
        {"addCriticalAttackingTo", [b](int p) { b->addCriticalAttackingTo(p); }},
        {"removeCriticalAttackingTo", [b](int p) { b->removeCriticalAttackingTo(p); }},
        {"updateGuardScorePercent", [b](int p) { b->updateGuardScorePercent(p); }},
    };
    const std::vector<std::pair<const char*, std::function<void(int)>>> byIndex = {
        {"getEnemy", [b](int i) { b->getEnemy(i); }},
        {"isDeadEnemy", [b](int i) { b->isDeadEnemy(i); }},
        {"damageToEnemy", [b](int i) { b->damageToEnemy(i, 1); }},
        {"isEnemyForceNormalAttackCondition", [b](int i) { b->isEnemyForceNormalAttackCondition(i); }},
        {"isEnemySkipAttackCondition", [b](int i) { b->isEnemySkipAttackCondition(i); }},
        {"onTriggerSkipEnemyAttackPhase", [b](int i) { b->onTriggerSkipEnemyAttackPhase(i); }},
        {"updateEnemyCondition", [b](int i) { b->updateEnemyCondition(i, BattleManager::TRIGGER_ATTACKED); }},
        {"removeEnemyCondition", [b](int i) { b->removeEnemyCondition(i); }},
        {"removeEnemyOrder", [b](int i) { b->removeEnemyOrder(i); }},
    };
    // A party has three positions, filled or not, so 3 is the first one refused. The call with 0
    // shows that the exception comes from the position and not from the state of the battle.
    for (const auto& [name, call] : byPosition) {
        EXPECT_THROW(call(-1), std::out_of_range) << name;
        EXPECT_THROW(call(3), std::out_of_range) << name;
        EXPECT_NO_THROW(call(0)) << name;
    }
    // Enemy indexes are limited by the enemies present: with one enemy, 1 is already refused.
    for (const auto& [name, call] : byIndex) {
        EXPECT_THROW(call(-1), std::out_of_range) << name;
        EXPECT_THROW(call(1), std::out_of_range) << name;
        EXPECT_NO_THROW(call(0)) << name;
    }
}

// With ally type 0 a guardian may be in the dungeon party, yet loadDungeonAllies leaves it out of
// the battle.
TEST_F(BattleRulesTest, WithoutGuardianAlliesTheAvatarFightsAlone)
{
    auto* dungeon = tovra::DungeonManager::getInstance();
    dungeon->setTowerConfig(dungeontest::towerConfig(2, 3, 0));
    dungeon->setPlayer(makePlayer("1", {.hp = 90}));
    ASSERT_EQ(dungeon->addAlly(makePlayer("31", {})), 0);
    const auto allies = battle()->loadDungeonAllies();
    // The avatar in the battle party is the dungeon's own player object, not a copy.
    EXPECT_EQ(allies[0], dungeon->getPlayer());
    EXPECT_FALSE(allies[1]);
    EXPECT_FALSE(allies[2]);
    battle()->init(allies, {makeEnemy({})}, 0, 0);
    EXPECT_TRUE(battle()->isSingleBattle());
    EXPECT_EQ(battle()->getAllyHp(0), 90);
    // The dungeon manager is shared between tests, so the guardian added above is taken out again.
    dungeon->removeAllyAt(tovra::ALLY_INDEX_LEFT);
}

}  // namespace
