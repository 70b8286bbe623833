// The phases of the battle screen over a real dungeon scene: the outcome pairs, the finger that
// fast-forwards, the potion event, the command phase's entrance and fight start, the summary,
// the win and defeat results.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/EventManager.h"
#include "app/PhaseManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterBloodAttackSkillModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/FighterModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "screen/battle/ResultCompletePhase.h"
#include "screen/battle/ResultWinPhase.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/battle/BattleFixture.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/items/EquipmentState.h"
#include "tests/support/Taps.h"
#include "ui/Button.h"
#include "ui/CureButton.h"
#include "ui/MessageButton.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

TEST_F(BattleFixture, PopGivesTheOutcomeAndWhetherItWasABoss) {
    struct Case {
        tovra::RoomType type;
        bool win;
        State::StateEvent pair;
    };
    const Case cases[] = {{tovra::ROOM_TYPE_BOSS, true, {1, 1}},
                          {tovra::ROOM_TYPE_MONSTER, true, {1, 0}},
                          {tovra::ROOM_TYPE_BOSS, false, {2, 1}},
                          {tovra::ROOM_TYPE_MONSTER, false, {2, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.win ? " win" : " defeat"));
        enterBattleRoom(c.type, c.type == tovra::ROOM_TYPE_BOSS ? R"({"boss_id": [1]})" : R"({"monster_ids": [1]})");
        if (c.win) strongPlayer();
        ASSERT_NE(pushBattle(), nullptr);
        if (c.win) weakenEnemies();
        ASSERT_TRUE(playToEnd());
        EXPECT_EQ(popped, c.pair);
        expectLocksReturned();
        engine::testing::resetDirector();
    }
}

TEST_F(BattleFixture, AHeldFingerFastForwardsThePhasesEnteredWhileItIsDown) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    weakenEnemies();
    auto* manager = BattleManager::getInstance();
    seconds(1.f);
    ASSERT_TRUE(battle->getCommandPhase()->isActive());
    EXPECT_FLOAT_EQ(battle->getCommandPhase()->getRatio(), 1.0f);
    engine::testing::touchDown(0, {320.f, 96.f});  // the fight button, held
    frames(1);
    EXPECT_FLOAT_EQ(manager->getFastForwardRatio(), BattleManager::FAST_FORWARD_RATIO_L1);
    std::shared_ptr<tovra::PhaseBase> later;
    for (int frame = 0; frame < 600 && !later; ++frame) {
        frames(1);
        auto phase = battle->getCurrentPhase();
        if (phase.get() != battle->getCommandPhase().get() && phase->getStatus() <= 1) later = phase;
    }
    ASSERT_NE(later, nullptr);
    EXPECT_FLOAT_EQ(later->getRatio(), 0.125f);
    engine::testing::touchUp(0, {320.f, 96.f});
    frames(1);
    EXPECT_FLOAT_EQ(manager->getFastForwardRatio(), 1.0f);
    // The next phase entered after the release runs at the normal pace again.
    std::shared_ptr<tovra::PhaseBase> released;
    auto previous = battle->getCurrentPhase();
    int previousStatus = previous->getStatus();
    for (int frame = 0; frame < 600 && !released; ++frame) {
        frames(1);
        auto phase = battle->getCurrentPhase();
        if ((phase != previous || previousStatus >= 2) && phase->getStatus() <= 1) released = phase;
        previous = phase;
        previousStatus = phase->getStatus();
    }
    ASSERT_NE(released, nullptr);
    EXPECT_FLOAT_EQ(released->getRatio(), 1.0f);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped.event, 1);
}

TEST_F(BattleFixture, ThePotionEventOpensTheOverlayOnlyWithAStepRequestAndAPotion) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    auto* manager = BattleManager::getInstance();
    auto* mailbox = tovra::EventManager::getInstance();
    seconds(1.f);
    // No step requested yet (the command phase waits): the event stays. The potion button is
    // off the screen with the hud while the command phase waits, and the steps below are driven
    // on the battle manager itself: the potion events are posted as the button would.
    mailbox->setEvent(CureButton::POTION_EVENT, 0);
    frames(2);
    EXPECT_EQ(static_cast<int>(mailbox->getEvent().event), 5);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), battle);
    // A step requested but no potion: it stays too.
    manager->setPotions(0);
    manager->start();
    manager->sync();
    battle->update(kFrame);
    EXPECT_EQ(static_cast<int>(mailbox->getEvent().event), 5);
    // With a potion, while both sides stand: consumed, the overlay is pushed.
    manager->setPotions(2);
    manager->sync();
    battle->update(kFrame);
    EXPECT_EQ(static_cast<int>(mailbox->getEvent().event), 0);
    EXPECT_NE(StateManager::getInstance()->getCurrent(), battle);
    EXPECT_TRUE(manager->isNeedSync());  // the step waits for the overlay
    seconds(0.5f);                       // its opening transition
    tap(closingTap("tovra::BattleCureState"));
    seconds(0.5f);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), battle);
    // With a side down: consumed without the overlay, and the step runs.
    manager->damageToEnemy(0, manager->getEnemyHp(0));
    mailbox->setEvent(CureButton::POTION_EVENT, 0);
    manager->sync();
    battle->update(kFrame);
    EXPECT_EQ(static_cast<int>(mailbox->getEvent().event), 0);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), battle);
    EXPECT_FALSE(manager->isNeedSync());
}

TEST_F(BattleFixture, TheEnemyTapAreaIsDeadDuringTheEntranceAndAnEarlyFightTapWaits) {
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1]})");
    ASSERT_NE(pushBattle(), nullptr);
    frames(2);
    auto command = battle->getCommandPhase();
    ASSERT_EQ(command->getStatus(), 0);  // the boss label's entrance runs
    auto* area = dynamic_cast<tovra::ScreenButton*>(battle->getChildByTag(tovra::CommandPhase::TAG_TAP_AREA));
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->getOperable());
    tap({320.f, 550.f});
    EXPECT_EQ(static_cast<int>(tovra::EventManager::getInstance()->getEvent().event), 0);
    // The fight button slides in with the entrance: tapped as soon as it shows.
    auto* fight = dynamic_cast<Button*>(battle->getChildByTag(tovra::CommandPhase::TAG_FIGHT_BUTTON));
    ASSERT_NE(fight, nullptr);
    for (int frame = 0; frame < 120 && engine::testing::visibleWorldRect(fight).size.height <= 0.f; ++frame) frames(1);
    ASSERT_EQ(command->getStatus(), 0);
    ASSERT_TRUE(test_support::tap(battle, tovra::CommandPhase::EVENT_FIGHT));
    for (int frame = 0; frame < 120 && command->getStatus() == 0; ++frame) frames(1);
    ASSERT_NE(command->getStatus(), 0);
    EXPECT_GE(command->getStatus(), 2);  // the waiting tap started the fight on the first active frame
}

TEST_F(BattleFixture, ABossFightOnTheTopFloorCountsItsFightStarts) {
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1]})", tovra::TOWER_TYPE_PLAYER, "1", 3);
    auto* settings = tovra::UserDefaultManager::getInstance();
    settings->setIntegerForKey(tovra::CommandPhase::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, 2);
    ASSERT_EQ(d()->getFloorNum(), d()->getFloorMaxNum());
    ASSERT_NE(pushBattle(), nullptr);
    seconds(1.5f);
    tap({320.f, 96.f});
    EXPECT_EQ(settings->getIntegerForKey(tovra::CommandPhase::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, 0), 3);
}

TEST_F(BattleFixture, ARestoredBattleShowsTheMemberChangeDisabled) {
    enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1]})");
    auto config = editableConfig();
    auto* settings = tovra::UserDefaultManager::getInstance();
    settings->setIntegerForKey(tovra::UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 1);
    settings->setIntegerForKey(tovra::UserDefaultKeys::KEY_BATTLE_MY_HP, 50);
    ASSERT_NE(pushBattle(), nullptr);
    auto* change = dynamic_cast<MessageButton*>(battle->getChildByTag(tovra::CommandPhase::TAG_LEFT_MEMBER_CHANGE));
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(change->getEnabled());
    EXPECT_EQ(BattleManager::getInstance()->getAllyHp(0), 50);
    settings->setIntegerForKey(tovra::UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 0);
}

// The central tower, whose allies are guardians: the member change buttons and the allies'
// tap areas show.
TEST_F(BattleFixture, CommandButtonsOpenTheirScreensAndDuelDetailsOutsideADuelAreDropped) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})", tovra::TOWER_TYPE_CENTRAL, "0");
    d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
    d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
    d()->addAlly(tovra::PlayerModel::createWithParams("left", "g1", 0));
    auto guardians = d()->getGuardiansRegularMap();
    auto record = tovra::GuardianRegularModel::create();
    record->setGuardianId("g1");
    record->setStamina(3);
    record->setMaxStamina(3);
    guardians["g1"] = record;
    d()->setGuardiansRegularMap(guardians);
    ASSERT_NE(pushBattle(), nullptr);
    seconds(1.f);
    ASSERT_TRUE(battle->getCommandPhase()->isActive());
    auto* mailbox = tovra::EventManager::getInstance();
    ASSERT_TRUE(test_support::tap(battle, tovra::CommandPhase::EVENT_RIGHT_MEMBER_CHANGE));
    auto* list = dynamic_cast<tovra::GuardianListState*>(StateManager::getInstance()->getCurrent());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getAllyIds(), (std::vector<std::string>{"g1", ""}));
    ASSERT_TRUE(list->getOnSelectCallback());
    list->getOnSelectCallback()("no such guardian");  // not the player's: nothing changes
    EXPECT_EQ(d()->getAlliesNum(), 1);
    frames(30);
    ASSERT_TRUE(test_support::tap(list, tovra::GuardianListState::EVENT_CLOSE));
    frames(30);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), battle);
    ASSERT_TRUE(test_support::tap(battle, tovra::CommandPhase::EVENT_LEFT_ALLY));
    auto* sheet = dynamic_cast<tovra::EquipmentState*>(StateManager::getInstance()->getCurrent());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getPlayer(), d()->getAlly(tovra::ALLY_INDEX_LEFT));
    pump([&] { return !sheet->isAnimating(); });  // its entrance locks the screen
    ASSERT_TRUE(test_support::tap(sheet, tovra::EquipmentState::EVENT_CLOSE));
    frames(30);
    // Outside a duel the detail buttons are hidden: a stale event left in the mailbox.
    mailbox->setEvent(tovra::CommandPhase::EVENT_DUEL_DETAIL_FIRST, 0);
    frames(1);
    EXPECT_EQ(static_cast<int>(mailbox->getEvent().event), 0);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), battle);
    mailbox->setEvent(77, 0);  // an event no button of the phase posts: it stays
    frames(1);
    EXPECT_EQ(static_cast<int>(mailbox->getEvent().event), 77);
    mailbox->clear();
    ASSERT_TRUE(battle->getCommandPhase()->isActive());
}

// The ally tap areas keep their presses: a finger on a guardian opens its sheet and does not
// speed the battle up, as a finger anywhere else on the battle screen does.
TEST_F(BattleFixture, APressOnAnAllyDoesNotSpeedTheBattleUp) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})", tovra::TOWER_TYPE_CENTRAL, "0");
    d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
    d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
    d()->addAlly(tovra::PlayerModel::createWithParams("left", "g1", 0));
    d()->addAlly(tovra::PlayerModel::createWithParams("right", "g2", 0));
    ASSERT_NE(pushBattle(), nullptr);
    seconds(1.f);
    ASSERT_TRUE(battle->getCommandPhase()->isActive());
    auto* manager = BattleManager::getInstance();
    struct Case {
        const char* where;
        engine::Vec2 at;
        float ratio;
        bool opensSheet;
    };
    for (const Case& c : {Case{"left ally", {90.f, 190.f}, 1.0f, true}, Case{"right ally", {550.f, 190.f}, 1.0f, true},
                          Case{"open ground", {320.f, 250.f}, BattleManager::FAST_FORWARD_RATIO_L1, false}}) {
        SCOPED_TRACE(c.where);
        ASSERT_EQ(StateManager::getInstance()->getCurrent(), battle);
        engine::testing::touchDown(0, c.at);
        frames(1);
        EXPECT_FLOAT_EQ(manager->getFastForwardRatio(), c.ratio);
        engine::testing::touchUp(0, c.at);
        frames(1);
        EXPECT_FLOAT_EQ(manager->getFastForwardRatio(), 1.0f);
        auto* sheet = dynamic_cast<tovra::EquipmentState*>(StateManager::getInstance()->getCurrent());
        EXPECT_EQ(sheet != nullptr, c.opensSheet);
        if (!sheet) continue;
        pump([&] { return !sheet->isAnimating(); });
        ASSERT_TRUE(test_support::tap(sheet, tovra::EquipmentState::EVENT_CLOSE));
        frames(30);
    }
    EXPECT_TRUE(battle->getCommandPhase()->isActive());
}

// A blood attack's damage number grows 1.2 times and again by its effect type (1.2 or 1.5), from
// the number's scale on the enemy figure (1.5 on a figure at scale 1).
TEST_F(BattleFixture, ABloodAttackNumberGrowsByBothFactors) {
    struct Case {
        int effectType;
        float growth;
    };
    for (const Case c : {Case{1, 1.44f}, Case{2, 1.8f}, Case{0, 1.2f}}) {
        SCOPED_TRACE(c.effectType);
        enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
        strongPlayer();
        ASSERT_NE(pushBattle(), nullptr);
        seconds(1.f);
        ASSERT_TRUE(battle->getCommandPhase()->isActive());
        auto* manager = BattleManager::getInstance();
        // The sample's blood attack skill 1 hits blood 2; the enemy is made of that blood.
        auto skill = tovra::MasterBloodAttackSkillModel::get(1);
        ASSERT_NE(skill, nullptr);
        skill->setEffectType(c.effectType);
        manager->getEnemy(0)->setBlood(skill->getTargetBloodId());
        manager->getAlly(0)->setAttackBloodSkillModels({skill});
        const engine::RefPtr<engine::Node> figure(battle->getEventNode()->getChildByTag(0));  // kept through its death
        ASSERT_NE(figure.get(), nullptr);
        const float shown = 1.5f / figure->getScale();
        tap({320.f, 96.f});
        float largest = 0.f;
        bool seen = false;
        for (int frame = 0; frame < 600 && battle; ++frame) {
            bool showing = false;
            for (engine::Node* child : figure->getChildren()) {
                if (dynamic_cast<::Number*>(child) == nullptr) continue;
                if (!seen) {
                    EXPECT_NEAR(child->getScale(), shown, 0.02f) << "it starts as shown";
                }
                seen = showing = true;
                largest = std::max(largest, child->getScale());
            }
            if (seen && !showing) break;  // the number has removed itself
            frames(1);
        }
        ASSERT_TRUE(seen) << "the ally's hit showed its number";
        EXPECT_NEAR(largest, shown * c.growth, 0.001f);
        ASSERT_TRUE(playToEnd());
        engine::testing::resetDirector();
    }
}

TEST(ResultWinPacing, LevelUpsFitIntoTwoSecondsWithNoStepUnderAThirtieth) {
    struct Case {
        int levels;
        float ratio;
        float stepTime;
        int perStep;
    };
    for (const Case c : {Case{0, 1.f, 0.15f, 1}, Case{1, 0.125f, 0.15f, 1}, Case{13, 1.f, 0.15f, 1},
                         Case{30, 1.f, 2.f / 30.f, 1}, Case{90, 1.f, 4.f / 90.f, 2}}) {
        SCOPED_TRACE(c.levels);
        float stepTime = 0.f;
        int perStep = 0;
        tovra::ResultWinPhase::pace(c.levels, c.ratio, stepTime, perStep);
        EXPECT_FLOAT_EQ(stepTime, c.stepTime);
        EXPECT_EQ(perStep, c.perStep);
    }
}

}  // namespace
}  // namespace battle_screen_test

namespace battle_screen_test {
namespace {

// The next-wave and boss-continue phases pass through for now; every battle still ends.
TEST_F(BattleFixture, ASequentialBossBattleAndALostBossBattleStillEnd) {
    enterBattleRoom(tovra::ROOM_TYPE_SEQ_BOSS, R"({"seq_monster_ids": [[1], [2]], "script_ids": [0, 0]})");
    strongPlayer();
    ASSERT_NE(pushBattle(), nullptr);
    weakenEnemies();
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped.value, 1);
    expectLocksReturned();
    engine::testing::resetDirector();
    tovra::UserDefaultManager::getInstance()->setIntegerForKey(tovra::UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 0);

    enterBattleRoom(tovra::ROOM_TYPE_KEY_BOSS, R"({"boss_id": [1]})");
    ASSERT_NE(pushBattle(), nullptr);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(popped, (State::StateEvent{2, 1}));
    EXPECT_TRUE(d()->isForceGameover());
    d()->saveForceGameover(false);
    expectLocksReturned();
}

}  // namespace
}  // namespace battle_screen_test
