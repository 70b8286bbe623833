// The outcome of a battle applied to the run: the summary text, the shared experience, the
// defeat's penalty label and retire suggestion, the boss's scripts and the final floor's ending.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/EndingScene.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "manager/DungeonManager.h"
#include "model/FighterModel.h"
#include "model/GuardianRegularModel.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "screen/battle/CommandPhase.h"
#include "screen/battle/ResultCompletePhase.h"
#include "screen/battle/ResultDefeatPhase.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/battle/BattleFixture.h"
#include "tests/support/JsonHelpers.h"
#include "ui/ConfirmDialog.h"
#include "ui/QuestDialog.h"
#include "ui/StaminaPanel.h"
#include "view/Avatar.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

// Whether the node or one below it is the ending's layer.
bool holdsEnding(engine::Node* node) {
    // A missing node counts as not holding the ending, so endingRuns() can hand over the running
    // scene without checking it first.
    if (!node) return false;
    // The node itself is tested before its children, and the search goes depth first and stops at
    // the first match. The ending's layer is therefore found at whatever depth the scene holds it.
    if (dynamic_cast<tovra::EndingScene*>(node)) return true;
    for (auto* child : node->getChildren())
        if (holdsEnding(child)) return true;
    return false;
}
// Whether the running scene is the ending's.
bool endingRuns() { return holdsEnding(engine::Director::instance()->runningScene()); }

TEST_F(BattleFixture, TheSummaryNamesTheFirstEnemyAndItsRewards) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1, 2]})");
    ASSERT_NE(pushBattle(), nullptr);
    // The name is read from the battle rather than written out, so the expected text follows the
    // master data. It can be read only after pushBattle(), which builds the enemies from the room.
    const std::string name = BattleManager::getInstance()->getEnemy(0)->getName();
    // The arguments are turns, experience, coins and levels, while the rows print coins before
    // experience: 2, 30, 12, 1 gives coins 12, exp 30, level +1 and turns +2. Swapping two
    // arguments would still compile, so the four values differ.
    EXPECT_EQ(tovra::ResultCompletePhase::summaryText(2, 30, 12, 1),
              "txt_defeated2(" + name + ")\ntxt_coins: 12\ntxt_exp: 30\ntxt_level: +1\ntxt_turns: +2");
    // No turns gained: no turns row.
    EXPECT_EQ(tovra::ResultCompletePhase::summaryText(0, 30, 12, 0),
              "txt_defeated2(" + name + ")\ntxt_coins: 12\ntxt_exp: 30\ntxt_level: +0");
    // A tower of free turns never shows the turns row.
    editableConfig()->setIsFreeTurn(true);
    // The arguments are those of the first call, so the missing turns row can come only from the
    // changed tower setting.
    EXPECT_EQ(tovra::ResultCompletePhase::summaryText(2, 30, 12, 1),
              "txt_defeated2(" + name + ")\ntxt_coins: 12\ntxt_exp: 30\ntxt_level: +1");
    // The duel tower: one text around the opposing team, named after enemy 1, no reward rows.
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    // Index 1 exists because the room lists two monsters; with a single one there would be no name
    // to expect here.
    const std::string second = BattleManager::getInstance()->getEnemy(1)->getName();
    EXPECT_EQ(tovra::ResultCompletePhase::summaryText(2, 30, 12, 1), "txt_defeated1(txt_whose_team(" + second + "))");
}

TEST_F(BattleFixture, ASummaryOfABattleWithoutEnemiesNamesNobody) {
    // Room data that does not parse leaves the battle without enemies, yet the screen still opens
    // and the summary can be asked for.
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, "not json");
    ASSERT_NE(pushBattle(), nullptr);
    // With no first enemy the heading uses txt_defeated1 around an empty name instead of
    // txt_defeated2. The coins, experience and level rows stay, showing zeros, and the turns row
    // drops out because no turns were gained.
    EXPECT_EQ(tovra::ResultCompletePhase::summaryText(0, 0, 0, 0), "txt_defeated1()\ntxt_coins: 0\ntxt_exp: 0\ntxt_level: +0");
}

TEST_F(BattleFixture, TheExperienceIsSharedBetweenTheAvatarAndBothAllies) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    d()->addAlly(tovra::PlayerModel::createWithParams("left", "g1", 0));
    d()->addAlly(tovra::PlayerModel::createWithParams("right", "g2", 0));
    // The shares checked below hold only for three fighters, so the test stops here if the two
    // allies did not both get a slot.
    ASSERT_EQ(d()->getAlliesNum(), 2);
    strongPlayer();
    // The experience is noted before the battle so that the checks compare gains, whatever each
    // fighter starts with.
    const int avatar = d()->getPlayer()->getExp();
    const int left = d()->getAlly(tovra::ALLY_INDEX_LEFT)->getExp();
    const int right = d()->getAlly(tovra::ALLY_INDEX_RIGHT)->getExp();
    ASSERT_NE(pushBattle(), nullptr);
    // A fixed reward keeps the shares independent of what the monster's master data would give.
    BattleManager::getInstance()->setFixedRewardExp(1000);
    weakenEnemies();
    ASSERT_TRUE(playToEnd());
    // The screen pops with event 1 after a win; the defeats in the tests below pop with event 2.
    EXPECT_EQ(popped.event, 1);
    // 1000 split three ways is 333 each, and the remaining 1 is dropped rather than given to the
    // avatar or an ally.
    EXPECT_EQ(d()->getPlayer()->getExp() - avatar, 333);
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_LEFT)->getExp() - left, 333);
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_RIGHT)->getExp() - right, 333);
    EXPECT_EQ(d()->getConsecutiveDefeatCount(), 0);
}

TEST_F(BattleFixture, ADefeatTakesItsPenaltyAndClearsTheRoom) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1], "penalty_turns": 3})");
    const int turns = d()->getTurn();
    const int defeats = d()->getDefeatCount();
    ASSERT_NE(pushBattle(), nullptr);
    // Neither strongPlayer() nor weakenEnemies() is called, so the avatar fights at the fixture's
    // own strength and loses.
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped, (State::StateEvent{2, 0}));
    // This is a lower bound: the penalty of 3 must be taken, but turns spent for another reason
    // during the battle do not fail the test.
    EXPECT_GE(turns - d()->getTurn(), 3);
    EXPECT_EQ(d()->getDefeatCount(), defeats + 1);
    // The total is compared with its earlier value, but this counter is checked as exactly 1, so
    // it relies on a run that starts with no defeats in a row.
    EXPECT_EQ(d()->getConsecutiveDefeatCount(), 1);
    // A lost room is emptied and marked finished just the same, so its monster is not there to be
    // fought again. A duel defeat behaves differently, as a later test shows.
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_NONE);
    EXPECT_TRUE(roomAt(0, 0)->getFinished());
    EXPECT_FALSE(d()->isForceGameover());
    expectLocksReturned();
}

TEST_F(BattleFixture, APenaltyOfZeroHidesItsLabel) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1], "penalty_turns": 0})");
    auto config = editableConfig();
    const int turns = d()->getTurn();
    ASSERT_NE(pushBattle(), nullptr);
    engine::Node* label = nullptr;
    // The loop stops as soon as the label appears, because a battle left running would go on to
    // close. The 1200 frames only keep a label that never comes from hanging the test.
    for (int frame = 0; frame < 1200 && battle && !label; ++frame) {
        // The battle must be the top state before the fight button is pressed; otherwise the touch
        // would land on whatever covers it.
        if (StateManager::getInstance()->getCurrent() == battle && battle->getCommandPhase()->isActive()) tap({320.f, 96.f});
        else frames(1);
        // The tap or the frame above may have ended the battle, so the pointer is checked again
        // before the label is looked up.
        if (battle) label = battle->getChildByTag(tovra::ResultDefeatPhase::TAG_PENALTY);
    }
    ASSERT_NE(label, nullptr);
    // The label must show exactly when the turn count has moved since before the battle. With a
    // penalty of zero and no other turns spent, both sides are false.
    EXPECT_EQ(label->isVisible(), d()->getTurn() != turns);
    ASSERT_TRUE(playToEnd());
}

TEST_F(BattleFixture, TheThirdDefeatInARowSuggestsRetiringAndYesSetsTheEscapeGuide) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    // Two defeats are already counted, so losing this one battle brings the counter to 3 and opens
    // the suggestion.
    d()->setConsecutiveDefeatCount(2);
    ASSERT_NE(pushBattle(), nullptr);
    seconds(1.f);
    tap({320.f, 96.f});
    auto* suggestion = waitForTop<tovra::ConfirmDialog>();
    ASSERT_NE(suggestion, nullptr);
    // The defeat is counted while the dialog is still open, so the count does not depend on the
    // answer.
    EXPECT_EQ(d()->getConsecutiveDefeatCount(), 3);
    seconds(1.f);  // its entrance
    ASSERT_TRUE(test_support::tap(suggestion, tovra::YesNoDialog::EVENT_YES));
    // The dialog may need some frames to close. Waiting until it is no longer on top lets
    // playToEnd() carry on from the state beneath it.
    pump([&] { return StateManager::getInstance()->getCurrent() != suggestion; });
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped.event, 2);
    EXPECT_TRUE(scene->getShowForceEscapeGuide());
}

TEST_F(BattleFixture, TheOpeningScriptComesAfterTheHudAndBeforeTheFirstStep) {
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1], "script_id": 1})");
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    // The enemies exist only once the battle is open, so they are weakened after pushBattle(),
    // while the player is strengthened before it.
    weakenEnemies();
    seconds(1.5f);
    tap({320.f, 96.f});
    auto* script = waitForTop<tovra::QuestDialog>();
    ASSERT_NE(script, nullptr);
    // The HUD has reached its place at y 0 by the time the script covers the battle.
    EXPECT_FLOAT_EQ(battle->getChildByTag(tovra::BattleState::TAG_HUD)->getPosition().y, 0.f);
    EXPECT_EQ(BattleManager::getInstance()->getPhase(), tovra::PHASE_COMMAND);
    EXPECT_FALSE(BattleManager::getInstance()->isNeedSync());  // not started yet
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped, (State::StateEvent{1, 1}));
}

TEST_F(BattleFixture, TheClosingScriptShowsOnceBeforeTheFirstDeathOfTheWave) {
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1, 2], "script_id": 1})");
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    // Damage equal to the current hit points brings each enemy to exactly zero without playing a
    // phase. The deaths are then started by hand, which fixes their order.
    manager->damageToEnemy(0, manager->getEnemyHp(0));
    manager->damageToEnemy(1, manager->getEnemyHp(1));
    int done = 0;
    // The first death opens the script at once and holds back its own animation; the callback is
    // counted only when that animation has run.
    battle->execEnemyDeadAnimation(0, [&] { ++done; });
    EXPECT_TRUE(battle->getIsShownPostScript());
    auto* script = dynamic_cast<tovra::QuestDialog*>(StateManager::getInstance()->getCurrent());
    ASSERT_NE(script, nullptr);
    EXPECT_NE(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_BAR + 0), nullptr);  // the death waits
    // Closing the script is what releases the first enemy's waiting death.
    StateManager::getInstance()->popState();
    battle->execEnemyDeadAnimation(1, [&] { ++done; });
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), battle);  // no second script
    // Both bars are gone before another frame has run, while the callbacks get three seconds to
    // arrive.
    EXPECT_EQ(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_BAR + 0), nullptr);
    EXPECT_EQ(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_BAR + 1), nullptr);
    seconds(3.f);
    // A count of 2 means that the held death and the direct one have each reported back, and
    // neither has done so twice.
    EXPECT_EQ(done, 2);
}

TEST_F(BattleFixture, TheClosingScriptShowsAgainInTheNextWave) {
    enterBattleRoom(tovra::ROOM_TYPE_SEQ_BOSS, R"({"seq_monster_ids": [[1], [2]], "script_ids": [1, 1]})");
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    auto* states = StateManager::getInstance();
    // The first wave's enemy falls: its script.
    manager->damageToEnemy(0, manager->getEnemyHp(0));
    battle->execEnemyDeadAnimation(0, [] {});
    ASSERT_NE(dynamic_cast<tovra::QuestDialog*>(states->getCurrent()), nullptr);
    states->popState();
    EXPECT_TRUE(battle->getIsShownPostScript());
    // Fought on until the command phase of the second wave.
    bool fought = false;
    // The limit is 3600 frames, and the loop also ends if the battle closes early; the assertion
    // after it tells that case from reaching the second wave.
    for (int frame = 0; frame < 60 * 60 && battle; ++frame) {
        auto phase = battle->getCurrentPhase();
        const bool command = phase == battle->getCommandPhase() && phase->isActive();
        if (states->getCurrent() != battle) {
            tap({320.f, 480.f});  // the opening script
        } else if (command && fought && manager->getWinSeqBattleCount() == 1) {
            break;
        } else if (command && !fought) {
            // The fight button is pressed once. The flag then makes later passes run frames until
            // the second wave is reached, instead of starting another round.
            tap({320.f, 96.f});
            fought = true;
        } else {
            frames(1);
        }
    }
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(manager->getWinSeqBattleCount(), 1);
    // The flag was true after the first wave's script and must be cleared on the way to the
    // second; left set, it would keep the next script from opening.
    EXPECT_FALSE(battle->getIsShownPostScript());
    manager->damageToEnemy(0, manager->getEnemyHp(0));
    battle->execEnemyDeadAnimation(0, [] {});
    EXPECT_NE(dynamic_cast<tovra::QuestDialog*>(states->getCurrent()), nullptr);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped, (State::StateEvent{1, 1}));
    // The stored battle count outlives this test, so it is set back to 0 to keep a later sequence
    // battle from finding it.
    tovra::UserDefaultManager::getInstance()->setIntegerForKey(tovra::UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 0);
}

TEST_F(BattleFixture, TheLastWaveOfTheFinalFloorFadesToTheEndingAndNeverCallsBack) {
    // The room has a single wave with a single enemy, so this one death is already the last of the
    // final floor.
    enterBattleRoom(tovra::ROOM_TYPE_FINAL_BOSS, R"({"seq_monster_ids": [[4]]})");
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    manager->damageToEnemy(0, manager->getEnemyHp(0));
    int done = 0;
    battle->execEnemyDeadAnimation(0, [&] { ++done; });
    auto* settings = tovra::UserDefaultManager::getInstance();
    // The settings are written as the death starts, before a frame has run. The stored id is 4,
    // the monster listed in the room.
    EXPECT_EQ(settings->getIntegerForKey(tovra::BattleState::KEY_ENDING_BOSS_ID, 0), 4);
    EXPECT_TRUE(settings->getBoolForKey(tovra::BattleState::KEY_IS_IN_ENDING_SCENE, false));
    // The scene must change between 3.9 and 4.4 seconds after the death: not yet at the first
    // check, done at the second.
    seconds(3.9f);
    EXPECT_FALSE(endingRuns());
    seconds(0.5f);
    EXPECT_TRUE(endingRuns());
    // The callback stays uncalled even after the ending has taken over, so code waiting for this
    // death does not continue the battle.
    EXPECT_EQ(done, 0);
    settings->setBoolForKey(tovra::BattleState::KEY_IS_IN_ENDING_SCENE, false);
}

}  // namespace
}  // namespace battle_screen_test

namespace battle_screen_test {
namespace {

// The match is on the whole name, so callers must pass the type with its namespace.
bool met(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Also an avatar battle, which never shows the room's opening script.
TEST_F(BattleFixture, AWinOverAVisitedTowersOwnerShowsItsResultInsteadOfAPhoto) {
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1], "script_id": 1})", tovra::TOWER_TYPE_PLAYER,
                    "someone-else", 3);
    // The owner's model carries the same id and the same 3 as the tower entered above, and it is
    // set before the battle opens.
    d()->setOtherTowerPlayerModel(tovra::PlayerModel::createWithParams("Owner", "someone-else", 3));
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    weakenEnemies();
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped, (State::StateEvent{1, 1}));
    EXPECT_TRUE(met(covering, "tovra::BattleResultDialog"));
    EXPECT_FALSE(met(covering, "tovra::PhotoShootDialog"));
    // The room names script 1, so the missing dialog is a result of the kind of battle and not of
    // the room's data.
    EXPECT_FALSE(met(covering, "tovra::QuestDialog"));
}

TEST_F(BattleFixture, ACentralBossWithoutAPhotoSkipsTheShootAndLevelsGainedOpenTheStatusScreen) {
    // Monster 2: the package holds a photo of monster 1 only.
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [2]})", tovra::TOWER_TYPE_CENTRAL, "0");
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    // A million experience makes sure that levels are gained, which the status screen below
    // depends on.
    BattleManager::getInstance()->setFixedRewardExp(1000000);
    weakenEnemies();
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped, (State::StateEvent{1, 1}));
    EXPECT_FALSE(met(covering, "tovra::PhotoShootDialog"));
    EXPECT_TRUE(met(covering, "tovra::StatusUpState"));
    EXPECT_EQ(d()->getPlayer()->getDiffLevel(), 0);  // the points were handed to the screen
}

TEST_F(BattleFixture, NoLevelGainedOpensNoStatusScreenAndUsedPotionsLeaveTheRun) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    d()->addItem(item("p", 5000001));
    const int held = d()->getPotions();
    // Two potions count as drunk below, so with fewer the expected remainder would be negative.
    ASSERT_GE(held, 2);
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    BattleManager::getInstance()->setFixedRewardExp(0);
    // Only the battle's own count is lowered here; the run still holds the full number until the
    // battle ends and passes the result on. With 2 held, both finish at 0.
    BattleManager::getInstance()->setPotions(held - 2);  // two were drunk
    weakenEnemies();
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped.event, 1);
    EXPECT_FALSE(met(covering, "tovra::StatusUpState"));
    EXPECT_EQ(d()->getPotions(), held - 2);
}

TEST_F(BattleFixture, ADuelDefeatStoresTheForcedGameOverAndKeepsTheRoomsEvent) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    ASSERT_NE(pushBattle(), nullptr);
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);  // after the enemies were built from the room
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped.event, 2);
    EXPECT_TRUE(d()->isForceGameover());
    // Unlike an ordinary defeat, which empties the room and marks it finished, this one leaves the
    // monster in place.
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_MONSTER);
    EXPECT_FALSE(roomAt(0, 0)->getFinished());
    // The forced game over is saved, not just held by the battle, so it is cleared again along
    // with the tower type before other tests run.
    d()->saveForceGameover(false);
    d()->setTowerType(tovra::TOWER_TYPE_PLAYER);
}

}  // namespace
}  // namespace battle_screen_test

namespace battle_screen_test {
namespace {

TEST_F(BattleFixture, ADefeatShowsTheFloorsLoseTipsWhenThereAreSome) {
    const std::string table = tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_MONSTER_LOSE_TIPS);
    // The row is for floor index 0, where this battle is fought, so the defeat finds a tip to
    // show. The second fight uses the same row moved to index 4, which no longer matches.
    mastertest::installShared(table, R"({"1": {"id": 1, "tower_type": 1, "floor_index": 0, "value": 0, "message": 1}})");
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    ASSERT_NE(pushBattle(), nullptr);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped.event, 2);
    EXPECT_TRUE(std::find(covering.begin(), covering.end(), "tovra::MessageDialog") != covering.end());
    // None for this floor: the closing follows without a dialog.
    mastertest::installShared(table, R"({"1": {"id": 1, "tower_type": 1, "floor_index": 4, "value": 0, "message": 1}})");
    // The list still holds the dialogs of the first fight, which would make the check for an empty
    // list fail.
    covering.clear();
    // The second fight starts from a fresh director, so no scene or state of the first one remains
    // under it.
    engine::testing::resetDirector();
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    ASSERT_NE(pushBattle(), nullptr);
    ASSERT_TRUE(playToEnd());
    EXPECT_TRUE(covering.empty());
    // The master data is shared between tests, so the sample table is put back in place of the row
    // installed above.
    ASSERT_TRUE(mastertest::sharedMaster()->installJsonData(
        table, tovra::SampleMasterData::table(tovra::MASTER_MONSTER_LOSE_TIPS, 0)));
}

}  // namespace
}  // namespace battle_screen_test

namespace battle_screen_test {
namespace {

// The run's stamina record of a guardian (maximum 3).
void addStaminaRecord(const std::string& id, int stamina) {
    auto* run = tovra::DungeonManager::getInstance();
    // This is a copy of the run's map, so the new record takes effect only when the map is set
    // back at the end. A record already stored under the same id is replaced.
    auto map = run->getGuardiansRegularMap();
    auto record = tovra::GuardianRegularModel::create();
    record->setGuardianId(id);
    record->setStamina(stamina);
    record->setMaxStamina(3);
    map[id] = record;
    run->setGuardiansRegularMap(map);
}

// A guardian ally in the next slot of the run with that stamina (the central tower takes
// guardians as allies).
void addGuardian(const std::string& id, int stamina) {
    tovra::DungeonManager::getInstance()->addAlly(tovra::PlayerModel::createWithParams("guardian " + id, id, 0));
    // The record uses the same id as the ally, which ties the stamina to the party member.
    addStaminaRecord(id, stamina);
}

TEST_F(BattleFixture, AGuardianThatFellInAWonBattleLosesOneStaminaAndTheOtherKeepsIts) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})", tovra::TOWER_TYPE_CENTRAL, "0");
    // Stamina is taken only from guardians who fight as allies, so the test checks that this tower
    // has them.
    ASSERT_TRUE(d()->getTowerConfig()->getIsGuardianAlly());
    // Both slots are emptied first so that g1 lands on the left and g2 on the right, as the checks
    // at the end expect.
    d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
    d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
    addGuardian("g1", 2);
    addGuardian("g2", 2);
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    // The battle counts its fighters from the avatar at 0, so 1 is the left ally and 2 the right
    // one.
    ASSERT_NE(manager->getAlly(1), nullptr);
    ASSERT_NE(manager->getAlly(2), nullptr);
    // The maximum is raised before the current value, so the hit points do not exceed their limit
    // in between.
    manager->getAlly(2)->setMaxHp(1000000);  // the right one withstands every hit
    manager->getAlly(2)->setCurrentHp(1000000);
    // The fall is forced before the first round, so the outcome does not depend on whom the
    // monster happens to hit.
    manager->damageToAlly(1, manager->getAllyHp(1));  // the left guardian falls
    weakenEnemies();
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped.event, 1);
    // Winning does not spare the fallen guardian: the left goes from 2 to 1, while the right,
    // still standing, keeps 2.
    EXPECT_EQ(d()->getGuardianParty(tovra::ALLY_INDEX_LEFT)->getStamina(), 1);
    EXPECT_EQ(d()->getGuardianParty(tovra::ALLY_INDEX_RIGHT)->getStamina(), 2);
}

}  // namespace
}  // namespace battle_screen_test

namespace battle_screen_test {
namespace {

// The ally figures' poses the member change leaves: knocked out (right slot) and standing by.
constexpr int kPoseStandby = 4;
constexpr int kPoseDownRight = 11;

TEST_F(BattleFixture, AMemberChangeToAGuardianWithoutStaminaLeavesItsSlotOutOfTheFight) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})", tovra::TOWER_TYPE_CENTRAL, "0");
    d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
    d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
    addGuardian("g1", 2);
    addGuardian("g2", 2);
    addStaminaRecord("g8", 3);  // neither in the party yet
    addStaminaRecord("g9", 0);
    auto* users = tovra::UserDataManager::getInstance();
    // The member change needs the guardians among the user's own as well as in the run's records.
    // Both are given the same stamina, 3 for g8 and 0 for g9, so the two sources agree.
    ASSERT_TRUE(users->updateInfos(users->getUid(), testsupport::parseJson(R"({"user_guardian_infos": [
        {"operation": "update", "data": {"id": "i8", "guardian_id": "g8", "name": "G8", "stamina": 3}},
        {"operation": "update", "data": {"id": "i9", "guardian_id": "g9", "name": "G9", "stamina": 0}}]})")));
    ASSERT_NE(users->getPlayerGuardianModel("g9"), nullptr);
    ASSERT_NE(pushBattle(), nullptr);
    seconds(1.f);
    auto* manager = BattleManager::getInstance();
    ASSERT_NE(manager->getAlly(2), nullptr);
    struct Case {
        const char* id;
        int stamina;
        bool fights;
        int pose;
    };
    // The order matters: g9 first takes the right slot out of the fight, then g8 has to bring it
    // back. The second case thus also checks that the pose, the bar and the fighter recover.
    for (const Case c : {Case{"g9", 0, false, kPoseDownRight}, Case{"g8", 3, true, kPoseStandby}}) {
        SCOPED_TRACE(c.id);
        // The slot here counts the allies alone, so 1 is the right one, which the battle itself
        // knows as fighter 2.
        battle->getCommandPhase()->changeMember(1, c.id);
        // The guardian joins the party in both cases; lacking stamina keeps it out of the battle,
        // not out of the slot.
        EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_RIGHT)->getId(), c.id);
        EXPECT_EQ(manager->getAlly(2) != nullptr, c.fights);  // no stamina, no fight
        ASSERT_NE(scene->getAvatar(tovra::ALLY_INDEX_RIGHT), nullptr);
        EXPECT_EQ(scene->getAvatar(tovra::ALLY_INDEX_RIGHT)->getState(), c.pose);
        // The panel is looked up again for each case and must be there even at zero stamina,
        // showing 0 of 3 for g9 and 3 of 3 for g8.
        auto* panel = dynamic_cast<StaminaPanel*>(battle->getChildByTag(tovra::CommandPhase::TAG_RIGHT_STAMINA));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getStamina(), c.stamina);
        EXPECT_EQ(panel->getMaxStamina(), 3);
        // The hit point bar follows the fighter and not the party member, so it is hidden for g9
        // although the stamina panel stays.
        EXPECT_EQ(battle->getChildByTag(tovra::BattleState::TAG_HUD)
                      ->getChildByTag(tovra::BattleState::TAG_RIGHT_ALLY_BAR)
                      ->isVisible(),
                  c.fights);
    }
}

}  // namespace
}  // namespace battle_screen_test

