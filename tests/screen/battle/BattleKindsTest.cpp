// The kinds of battle the screen builds from the run and the room: a visited tower's owner, a
// party of another player, the rivals of a duel, and the HUD over each.
#include <gtest/gtest.h>
#include <jansson.h>

#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "model/DuelPartyModel.h"
#include "model/FighterModel.h"
#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"
#include "store/SharedJson.h"
#include "tests/screen/battle/BattleFixture.h"
#include "ui/CureButton.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

// These tests enter a room whose type and JSON describe the fight, push the battle screen, then
// read the enemies from the BattleManager singleton and the HUD nodes by tag. Whatever shapes the
// battle (tower owner, allies, items, duel party, scenario table) is set before pushBattle,
// because the checks read what the battle was built from. The owner, party and duel tests stop at
// that state, while the potion button test also plays its battles to the end. Shared managers
// outlive a test, so what is swapped in them is put back.
TEST_F(BattleFixture, AVisitedTowersOwnerIsTheOneEnemyWithTheRoomsCoins) {
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1], "drop_coins": [10, 20, 5]})", tovra::TOWER_TYPE_PLAYER, "someone-else", 3);
    // The owner battle depends on the tower belonging to somebody else, so this precondition is
    // checked before the owner is set.
    ASSERT_NE(d()->getTowerId(), tovra::UserDataManager::getInstance()->getUid());
    auto owner = tovra::PlayerModel::createWithParams("Owner", "someone-else", 30);
    d()->setOtherTowerPlayerModel(owner);
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    ASSERT_EQ(manager->getEnemyCount(), 1);
    // The single enemy carries the sum of the room's drop_coins: 10 + 20 + 5 = 35.
    EXPECT_EQ(manager->getEnemy(0)->getCoin(), 35);
    EXPECT_EQ(manager->getEnemy(0)->getName(), owner->getName());
    EXPECT_TRUE(manager->getIsAvatarBattle());
    EXPECT_TRUE(manager->getIsOtherTowerOwnerBattle());
    // Being an owner battle does not replace the room's own kind: the boss room still counts as a
    // boss battle.
    EXPECT_TRUE(manager->isBossBattle());
}

TEST_F(BattleFixture, APartyBattleFightsGuardianPlayerGuardianWithAFixedReward) {
    // The player is listed apart from the guardians, yet takes index 1 between them: g1 becomes
    // enemy 0, Foe enemy 1 and g2 enemy 2.
    enterBattleRoom(tovra::ROOM_TYPE_BATTLE, R"({"party":{"player":{"user_id":"p1","name":"Foe"},
        "guardians":[{"user_id":"g1","unique_id":"u1"},{"user_id":"g2","unique_id":"u2"}]},
        "drop_coins":[10,20,5]})");
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    ASSERT_EQ(manager->getEnemyCount(), 3);
    const auto party = battle->getPartyBattleModel();
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(manager->getEnemy(0)->getName(), party->getGuardians().at(0)->getName());
    EXPECT_EQ(manager->getEnemy(1)->getName(), "Foe");
    EXPECT_EQ(manager->getEnemy(2)->getName(), party->getGuardians().at(1)->getName());
    // The room's coins are not split among the three: the player in the middle holds all 35 and
    // the guardians hold none.
    EXPECT_EQ(manager->getEnemy(0)->getCoin(), 0);
    EXPECT_EQ(manager->getEnemy(1)->getCoin(), 35);
    EXPECT_EQ(manager->getEnemy(2)->getCoin(), 0);
    const int level = d()->getPlayer()->getLevel();
    // The reward is the total experience between the player's level and 20 levels above it, times
    // the party size counting the avatar. With one ally the factor is 2, with none it is 1. The
    // enemies' own levels do not enter into it.
    const int fixed = (tovra::PlayerModel::getNextTotalExp(level + 20) - tovra::PlayerModel::getNextTotalExp(level)) *
                      (d()->getAlliesNum() + 1);
    EXPECT_EQ(manager->getRewardExp(), fixed);
}

TEST_F(BattleFixture, TheHudShowsTheAvatarAndOnlyTheAlliesOfTheRun) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    d()->addAlly(tovra::PlayerModel::createWithParams("left", "g1", 0));
    ASSERT_NE(pushBattle(), nullptr);
    auto* hud = battle->getChildByTag(tovra::BattleState::TAG_HUD);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getPosition(), engine::Vec2(0.f, -400.f));
    auto* bar = hud->getChildByTag(tovra::BattleState::TAG_AVATAR_BAR);
    ASSERT_NE(bar, nullptr);
    // The sample player has the potion unlocked: the bar and the number move right of its button.
    ASSERT_TRUE(tovra::ScenarioManager::getInstance()->checkVisblePotion());
    EXPECT_EQ(bar->getPosition(), engine::Vec2(370.f, 65.f));
    EXPECT_EQ(hud->getChildByTag(tovra::BattleState::TAG_AVATAR_HP)->getPosition(), engine::Vec2(611.f, 56.f));
    auto* cure = dynamic_cast<CureButton*>(hud->getChildByTag(tovra::BattleState::TAG_CURE_BUTTON));
    ASSERT_NE(cure, nullptr);
    EXPECT_EQ(cure->getPosition(), engine::Vec2(70.f, 60.f));
    ASSERT_NE(hud->getChildByTag(tovra::BattleState::TAG_LEFT_ALLY_BAR), nullptr);
    // The left bar's node exists either way; its visibility must follow whether the manager holds
    // an ally at index 1. The right side, with no second ally added, gets no node at all.
    EXPECT_EQ(hud->getChildByTag(tovra::BattleState::TAG_LEFT_ALLY_BAR)->isVisible(),
              BattleManager::getInstance()->getAlly(1) != nullptr);
    EXPECT_EQ(hud->getChildByTag(tovra::BattleState::TAG_RIGHT_ALLY_BAR), nullptr);
    EXPECT_NE(battle->getChildByTag(tovra::BattleState::TAG_SKILL_WINDOW), nullptr);
}

TEST_F(BattleFixture, BeforeThePotionIsUnlockedTheHudHasNoPotionButtonAndTheAvatarsBarSitsFurtherLeft) {
    const std::string table = tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_SCENARIO_EVENT);
    // The scenario table is replaced before the battle is pushed, since the HUD is laid out
    // according to checkVisblePotion.
    mastertest::installShared(
        table, R"({"unlock_potion": {"id": "unlock_potion", "tower_type": 1, "target_scenario_id": 9999}})");
    // The destructor puts the sample table back even when a failed ASSERT returns early, so later
    // tests do not inherit the locked potion. A local struct cannot use the test's local
    // variables, hence its own copy of the name.
    struct SampleBack {
        std::string table;
        ~SampleBack() {
            mastertest::sharedMaster()->installJsonData(table, tovra::SampleMasterData::table(tovra::MASTER_SCENARIO_EVENT, 0));
        }
    } sampleBack{table};
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    ASSERT_FALSE(tovra::ScenarioManager::getInstance()->checkVisblePotion());
    ASSERT_NE(pushBattle(), nullptr);
    auto* hud = battle->getChildByTag(tovra::BattleState::TAG_HUD);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getChildByTag(tovra::BattleState::TAG_CURE_BUTTON), nullptr);
    // Bar and number both sit 50 to the left of their places beside the button: 370 becomes 320
    // and 611 becomes 561.
    EXPECT_EQ(hud->getChildByTag(tovra::BattleState::TAG_AVATAR_BAR)->getPosition(), engine::Vec2(320.f, 65.f));
    EXPECT_EQ(hud->getChildByTag(tovra::BattleState::TAG_AVATAR_HP)->getPosition(), engine::Vec2(561.f, 56.f));
}

TEST_F(BattleFixture, ThePotionButtonIsDisabledWithoutPotionsAndInoperableOnceTheOutcomeIsKnown) {
    struct Case {
        bool potions;
        bool win;
    };
    // The two cases cross stock with outcome, so a button that is already disabled and one that is
    // enabled both go through a result phase.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << (c.potions ? "potions" : "none") << (c.win ? " win" : " defeat"));
        enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
        // Removal repeats until none is left, so the stock is exactly zero, or one after the
        // addItem below.
        while (d()->hasItemByMasterId(tovra::DungeonManager::POTION_ITEM_ID))
            d()->removeItemByMasterId(tovra::DungeonManager::POTION_ITEM_ID);
        if (c.potions) d()->addItem(item("p", tovra::DungeonManager::POTION_ITEM_ID));
        if (c.win) strongPlayer();
        ASSERT_NE(pushBattle(), nullptr);
        if (c.win) weakenEnemies();
        auto* cure = dynamic_cast<CureButton*>(
            battle->getChildByTag(tovra::BattleState::TAG_HUD)->getChildByTag(tovra::BattleState::TAG_CURE_BUTTON));
        ASSERT_NE(cure, nullptr);
        // Enabled follows the potion stock and operable follows the phase: without potions the
        // button is disabled but still operable here.
        EXPECT_EQ(cure->getEnabled(), c.potions);
        EXPECT_TRUE(cure->getOperable());
        // The button stops answering when the result phase takes over, not before.
        const int result = c.win ? tovra::PHASE_WIN : tovra::PHASE_DEFEAT;
        // The loop taps fight whenever the command phase waits and otherwise advances one frame,
        // for at most 3600 passes. Checking battle first keeps cure, a child of its HUD, from
        // being read once battle is null.
        for (int frame = 0; frame < 60 * 60 && battle && cure->getOperable(); ++frame) {
            if (battle->getCurrentPhase() == battle->getCommandPhase() && battle->getCommandPhase()->isActive())
                tap({320.f, 96.f});
            else
                frames(1);
        }
        ASSERT_NE(battle, nullptr);
        EXPECT_FALSE(cure->getOperable());
        EXPECT_EQ(BattleManager::getInstance()->getPhase(), result);
        ASSERT_TRUE(playToEnd());
        EXPECT_EQ(popped.event, c.win ? 1 : 2);
        // The next case pushes a battle of its own, so the director is reset between them.
        engine::testing::resetDirector();
    }
}

}  // namespace
}  // namespace battle_screen_test

namespace battle_screen_test {
namespace {

TEST_F(BattleFixture, ADuelPlacesTheRivalsByTheirFighterIds) {
    enterBattleRoom(tovra::ROOM_TYPE_DUEL, "{}");
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    // The fighters are listed as Zero, One, Two but must stand as One, Zero, Two, so list order
    // alone cannot satisfy the checks.
    const auto json = tovra::adoptJson(json_loads(R"({"rival_user_id": "r1", "fighters": [
        {"id": 1, "fighter_id": 0, "user_id": "a", "attr": {"name": "Zero"}},
        {"id": 2, "fighter_id": 1, "user_id": "b", "attr": {"name": "One"}},
        {"id": 3, "fighter_id": 2, "user_id": "c", "attr": {"name": "Two"}}]})", 0, nullptr));
    auto* duel = tovra::DuelManager::getInstance();
    duel->setParty({tovra::DuelPartyModel::create(json.get())});
    // The party must be set first: the selection names it by its rival_user_id.
    duel->selectDuelParty("r1");
    ASSERT_TRUE(duel->isDuel());
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    ASSERT_EQ(manager->getEnemyCount(), 3);
    EXPECT_EQ(manager->getEnemy(0)->getName(), "One");   // any other id: the left place
    EXPECT_EQ(manager->getEnemy(1)->getName(), "Zero");  // fighter 0: the middle
    EXPECT_EQ(manager->getEnemy(2)->getName(), "Two");   // fighter 2: the right
    // The duel room's JSON is empty, with no drop_coins, so no rival carries coins.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->getEnemy(i)->getCoin(), 0);
    // The duel manager and the run are shared, so the party is emptied and the tower type set to a
    // player's tower again.
    duel->setParty({});
    d()->setTowerType(tovra::TOWER_TYPE_PLAYER);
}

}  // namespace
}  // namespace battle_screen_test
