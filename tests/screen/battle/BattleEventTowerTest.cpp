// Battles of an event tower's last floor (the event's character names the bosses, the damage
// ranking's keys) and the enemy labels of the duel tower and of the player's own tower.
#include <gtest/gtest.h>

#include <algorithm>

#include "manager/DungeonManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterDataManager.h"
#include "master/MasterTowerConfigModel.h"
#include "model/FighterModel.h"
#include "model/PlayerModel.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/battle/BattleFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

// The tests lean on event 1 here: its height of 30 makes floor 30 the last one, and character 2
// gives the bosses their name. enterEventBoss also searches this text for the character_id entry,
// so its spacing must stay as it is.
const char* kSampleEvents = R"({
    "1": {"id": 1, "priority": 1, "max_tower_height": 30, "max_tower_level": 3, "character_id": 2, "weekday": 127,
          "available": true, "start_time": "2024-01-01 00:00:00", "end_time": "2030-01-01 00:00:00",
          "wallpaper_path": "image/event/1/wall.png"},
    "2": {"id": 2, "priority": 2, "weekday": 62, "event_span_group_id": 1, "available": true, "required_event_id": 1}})";

// Runs boss battles in event 1 with a ranking type chosen by the test. The event table is shared
// between tests, so TearDown puts the plain one back, even when a failed assertion has ended the
// test body early.
class EventTowerBattle : public BattleFixture {
protected:
    void TearDown() override {
        mastertest::installShared("event", kSampleEvents);
        BattleFixture::TearDown();
    }
    // The room made an event tower's boss room on floor `floor` of event 1.
    void enterEventBoss(int floor, int rankingType) {
        std::string events = kSampleEvents;
        const std::string marker = "\"character_id\": 2,";
        // The ranking type is slipped in right behind the marker. If the marker weren't found,
        // replace would get npos as its position and throw std::out_of_range.
        events.replace(events.find(marker), marker.size(),
                       marker + " \"ranking_type\": " + std::to_string(rankingType) + ",");
        mastertest::installShared("event", events);
        enterBattleRoom(tovra::ROOM_TYPE_BOSS, R"({"boss_id": [3, 4]})");
        // enterBattleRoom has started the run and entered the scene as a player's tower on floor
        // 1. Only now is the run turned into the event tower, so these calls must come after it
        // and before the battle is pushed.
        d()->setTowerType(tovra::TOWER_TYPE_EVENT);
        d()->setTowerId("1");
        d()->setFloorNum(floor);
    }
};

// Both bosses, monsters 3 and 4, take the name of the event's character instead of their own, not
// just the first one.
TEST_F(EventTowerBattle, TheEventsCharacterNamesEveryBossOfTheLastFloor) {
    enterEventBoss(30, 0);
    ASSERT_NE(pushBattle(), nullptr);
    const std::string name = tovra::MasterCharactorModel::create(2)->getName();
    auto* manager = BattleManager::getInstance();
    ASSERT_EQ(manager->getEnemyCount(), 2);
    EXPECT_EQ(manager->getEnemy(0)->getName(), name);
    EXPECT_EQ(manager->getEnemy(1)->getName(), name);
}

TEST_F(EventTowerBattle, TheRankingKeysAreWrittenOnLeavingOnlyForARankingBossOnItsTopFloor) {
    struct Case {
        int floor;
        int rankingType;
        bool written;
    };
    // Only ranking type 2 on floor 30 writes the keys. The other two cases each change one
    // condition, the type to 1 or the floor to 29, to show that both are needed.
    for (const Case c : {Case{30, 2, true}, Case{30, 1, false}, Case{29, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " ranking " << c.rankingType);
        enterEventBoss(c.floor, c.rankingType);
        editableConfig()->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_GUARDIAN);
        // The allies the run started with are removed first, so that the guardian ids can only be
        // g1 and g2, in the order left, right that the expected "[g1, g2]" spells out.
        d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
        d()->addAlly(tovra::PlayerModel::createWithParams("left", "g1", 0));
        d()->addAlly(tovra::PlayerModel::createWithParams("right", "g2", 0));
        auto* settings = tovra::UserDefaultManager::getInstance();
        // Values no battle would write, so an untouched key can be told from a written one. The
        // boss id written is the first of the room's list, 3.
        settings->setIntegerForKey(tovra::BattleState::KEY_RANKING_BOSS_ID, -1);
        settings->setStringForKey(tovra::BattleState::KEY_RANKING_GUARDIAN_IDS, "");
        ASSERT_NE(pushBattle(), nullptr);
        // The sum is set directly, so no blow has to be struck: popping the screen is what writes
        // the keys.
        BattleManager::getInstance()->setDamageSum(1234);
        StateManager::getInstance()->popState();
        EXPECT_EQ(settings->getIntegerForKey(tovra::BattleState::KEY_RANKING_BOSS_ID, -1), c.written ? 3 : -1);
        // Compares two truths: the sum must be 1234 when the keys are written and anything else
        // when they aren't. That is why it is set back to 0 below, or the 1234 of the first case
        // would fail the second.
        EXPECT_EQ(settings->getIntegerForKey(tovra::BattleState::KEY_RANKING_DAMAGE_SUM, 0) == 1234, c.written);
        EXPECT_EQ(settings->getStringForKey(tovra::BattleState::KEY_RANKING_GUARDIAN_IDS, ""), c.written ? "[g1, g2]" : "");
        settings->setIntegerForKey(tovra::BattleState::KEY_RANKING_DAMAGE_SUM, 0);
        engine::testing::resetDirector();
    }
}

TEST_F(BattleFixture, ADuelShowsOnlyTheMiddleNameAsItsTeam) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1, 2, 3]})");
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    ASSERT_NE(pushBattle(), nullptr);
    // Without a chosen rival party the duel's three fighters are empty: give them hit points
    // and names, and lay the labels out again.
    auto* manager = BattleManager::getInstance();
    ASSERT_EQ(manager->getEnemyCount(), 3);
    for (int i = 0; i < 3; ++i) {
        manager->getEnemy(i)->setMaxHp(100);
        manager->getEnemy(i)->setCurrentHp(100);
        manager->getEnemy(i)->setLevel(5);
        manager->getEnemy(i)->setName("rival " + std::to_string(i));
        // The old labels and bars go first, since createMonsterUI adds new ones under the same
        // tags and a lookup by tag could otherwise find a stale one.
        for (int tag : {tovra::BattleState::TAG_ENEMY_NAME, tovra::BattleState::TAG_ENEMY_LEVEL, tovra::BattleState::TAG_ENEMY_BAR})
            battle->removeChildByTag(tag + i);
    }
    battle->createMonsterUI();
    // The outer fighters' labels still exist under their tags and are merely hidden, so code that
    // looks them up gets a node.
    for (int i : {0, 2}) {
        EXPECT_FALSE(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_NAME + i)->isVisible());
        EXPECT_FALSE(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_LEVEL + i)->isVisible());
    }
    auto* middle = dynamic_cast<tovra::EdgeLabel*>(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_NAME + 1));
    ASSERT_NE(middle, nullptr);
    // The fixture installs this text as its key followed by "(#1#)", so the filled value shows:
    // the middle fighter's name stands for the whole team.
    EXPECT_EQ(middle->getMainLabel()->getString(), "txt_whose_team(rival 1)");
    EXPECT_FLOAT_EQ(middle->getScale(), 0.75f);
    d()->setTowerType(tovra::TOWER_TYPE_PLAYER);
}

// One enemy alone gets the bar at full scale and its name at y 272. Three enemies get bars at half
// scale and names at y 304, all of them shrunk by the same factor.
TEST_F(BattleFixture, EnemyLabelsTakeTheLargeLayoutAloneInTheOwnTowerAndShareTheSmallestScaleOtherwise) {
    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})");
    ASSERT_NE(pushBattle(), nullptr);
    EXPECT_FLOAT_EQ(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_NAME)->getPosition().y, 272.f);
    auto* bar = battle->getChildByTag(tovra::BattleState::TAG_ENEMY_BAR);
    EXPECT_FLOAT_EQ(bar->getPosition().y, 250.f);
    EXPECT_FLOAT_EQ(bar->getScale(), 1.f);
    StateManager::getInstance()->popState();
    engine::testing::resetDirector();

    enterBattleRoom(tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1, 2, 1]})");
    ASSERT_NE(pushBattle(), nullptr);
    // Names of very different widths, the longest far over 196 px.
    auto* manager = BattleManager::getInstance();
    const std::string names[3] = {std::string(40, 'W'), std::string(8, 'W'), "W"};
    float widest = 0.f;
    for (int i = 0; i < 3; ++i) {
        manager->getEnemy(i)->setName(names[i]);
        // Measured on a fresh label at size 32, unscaled, because the labels on the screen may
        // already be shrunk.
        widest = std::max(widest, tovra::EdgeLabel::create(names[i], 32)->getContentSize().width);
        for (int tag : {tovra::BattleState::TAG_ENEMY_NAME, tovra::BattleState::TAG_ENEMY_LEVEL, tovra::BattleState::TAG_ENEMY_BAR})
            battle->removeChildByTag(tag + i);
    }
    // Makes sure the longest name really has to shrink. At 196 or less, the quotient expected
    // below would be 1 or more and would say nothing about shrinking.
    ASSERT_GT(widest, 196.f);
    battle->createMonsterUI();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* name = battle->getChildByTag(tovra::BattleState::TAG_ENEMY_NAME + i);
        // The widest name sets the scale for all three: were it 980 px wide, each would get 196 /
        // 980 = 0.2, even the single "W" that would fit unscaled.
        EXPECT_FLOAT_EQ(name->getScale(), 196.f / widest);
        EXPECT_FLOAT_EQ(name->getPosition().y, 304.f);
        EXPECT_FLOAT_EQ(battle->getChildByTag(tovra::BattleState::TAG_ENEMY_BAR + i)->getScale(), 0.5f);
    }
}

}  // namespace
}  // namespace battle_screen_test
