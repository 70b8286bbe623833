// The dungeon scene on a duel tower floor: the countdown's warning, the resume by the duel
// state after a restart, the rival list closed with no rival, and the door that opens after a
// won duel battle.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "screen/home/DuelSelectState.h"
#include "ui/FloorMap.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "tests/screen/dungeon/RoomEventFixture.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

using Duel = tovra::DuelManager;

class DungeonSceneDuel : public RoomEventFixture {
protected:
    // A duel floor: an open 3 x 3 floor, the player in the middle of the bottom row, the run's
    // level already set unless `levelSet` is false; the duel manager in `state`.
    void enterDuel(int state, bool levelSet = true, float time = 300.f) {
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "0", 1, 3), 0);
        d()->setTowerType(tovra::TOWER_TYPE_DUEL);
        openFloor(3, 3, 1, 2);
        d()->setIsEnterLevelAlreadySet(levelSet);
        duel()->setTime(time);
        duel()->setState(static_cast<Duel::DuelState>(state));
        duel()->setReboot(!levelSet);
        ASSERT_NE(enter(), nullptr);
    }
    static Duel* duel() { return Duel::getInstance(); }
};

TEST_F(DungeonSceneDuel, TheLastMinuteTurnsTheWarningOn) {
    enterDuel(4, true, 61.4f);
    tovra::MoneyPanel* panel = scene->getTimerPanel();
    ASSERT_NE(panel, nullptr);
    seconds(1.1f);  // the first tick: 60.3 s left
    EXPECT_GT(scene->getTimer(), 60.f);
    EXPECT_NE(panel->getColorCode(), tovra::ColorCode::RED);
    seconds(1.1f);
    EXPECT_LE(scene->getTimer(), 60.f);
    EXPECT_EQ(panel->getColorCode(), tovra::ColorCode::RED);
    // The countdown stops at 0.
    scene->setTimer(0.01f);
    seconds(0.1f);
    EXPECT_EQ(scene->getTimer(), 0.f);
}

TEST_F(DungeonSceneDuel, ARestartResumesByTheDuelState) {
    struct Case {
        int state;
        bool moves;       // the direction-0 door opens and the player goes up
        int stateAfter;
    };
    const Case cases[] = {{3, true, 4}, {4, false, 4}, {5, true, 6}, {6, false, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        enterDuel(c.state);
        duel()->setReboot(true);
        seconds(1.1f);  // the tick consumes the flag
        EXPECT_FALSE(duel()->getReboot());
        EXPECT_EQ(roomAt(1, 2)->getGate(tovra::DIRECTION_UP), 1);  // open floor: a passage already
        seconds(1.0f);  // not yet 1.2 s after the tick
        EXPECT_EQ(d()->getPlayerY(), 2);
        seconds(3.f);
        EXPECT_EQ(d()->getPlayerY(), c.moves ? 1 : 2);
        EXPECT_EQ(static_cast<int>(duel()->getState()), c.stateAfter);
        TearDown();
        SetUp();
    }
}

TEST_F(DungeonSceneDuel, TheFirstEntryTakesTheLevelThenWalksIn) {
    duel()->setStartLevel(5);
    enterDuel(2, false);
    seconds(1.2f);
    auto* message = topAs<tovra::MessageDialog>();
    ASSERT_NE(message, nullptr);
    seconds(0.5f);
    tapAt({320.f, 480.f});
    seconds(1.f);
    ASSERT_FALSE(atRoot());  // the status screen
    closeTop(1);
    EXPECT_TRUE(d()->getIsEnterLevelAlreadySet());
    EXPECT_EQ(static_cast<int>(duel()->getState()), 3);
    seconds(3.f);
    EXPECT_EQ(d()->getPlayerY(), 1);
    EXPECT_EQ(static_cast<int>(duel()->getState()), 4);
    expectLocksReturned();
}

TEST_F(DungeonSceneDuel, BeforeThePartyIsChosenTheSelectionOpens) {
    enterDuel(1, false);
    seconds(1.1f);  // the tick
    EXPECT_EQ(scene->getLockCount(), 1);
    seconds(1.1f);
    EXPECT_NE(topAs<tovra::DuelSelectState>(), nullptr);
    EXPECT_EQ(scene->getLockCount(), 0);
}

// With no rival offered the list's close button is the only way on: the run ends as when the
// player gives it up, with no level message, no status screen and no walk to the duel door.
TEST_F(DungeonSceneDuel, ClosingTheListWithNoRivalEndsTheRunAsGivingUp) {
    duel()->setParty({});
    enterDuel(1, false);
    seconds(2.2f);  // the tick, then the list a second later
    auto* list = topAs<tovra::DuelSelectState>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getCloseButton(), nullptr);
    for (int i = 0; i < 60 && list->isAnimating(); ++i) frames(1);  // its entrance
    const int resultBefore = d()->getResultType();
    ASSERT_TRUE(test_support::tap(list, tovra::DuelSelectState::EVENT_CLOSE));
    for (int i = 0; i < 60 && topAs<tovra::DuelSelectState>() != nullptr; ++i) frames(1);
    ASSERT_EQ(topAs<tovra::DuelSelectState>(), nullptr) << "the list did not close";
    // The end request's loading overlay may be up; the level message is not.
    EXPECT_EQ(topAs<tovra::MessageDialog>(), nullptr) << "the level message opened as if a rival had been chosen";
    EXPECT_NE(resultBefore, static_cast<int>(tovra::DungeonManager::RESULT_TYPE_RETIRED));
    EXPECT_TRUE(d()->getIsRetired());
    seconds(0.2f);
    EXPECT_TRUE(scene->getIsGameoverBgmPlaying()) << "the end of the run did not begin";
    EXPECT_FALSE(d()->getIsEnterLevelAlreadySet());
    EXPECT_NE(static_cast<int>(duel()->getState()), static_cast<int>(Duel::DUEL_STATE_FLOOR));
    seconds(2.f);
    EXPECT_EQ(d()->getPlayerY(), 2) << "the player walked to the duel door";
}

TEST_F(DungeonSceneDuel, AWonDuelShutsTheSidePassagesAndOpensTheWayUp) {
    enterDuel(5);
    d()->setPosition(1, 1);
    roomAt(1, 1)->setGate(tovra::DIRECTION_UP, 2);
    scene->blackIn();
    seconds(1.f);
    scene->updateBattleTowerWinFloor();
    for (int side : {tovra::DIRECTION_RIGHT, tovra::DIRECTION_DOWN, tovra::DIRECTION_LEFT}) {
        EXPECT_EQ(roomAt(1, 1)->getGate(side), 2) << side;
    }
    EXPECT_EQ(roomAt(1, 1)->getGate(tovra::DIRECTION_UP), 1);
    EXPECT_FALSE(scene->getIsInputEnabled());
    seconds(0.3f);  // the cover is still fading
    EXPECT_EQ(d()->getPlayerY(), 1);
    seconds(3.f);
    EXPECT_EQ(d()->getPlayerY(), 0);
    EXPECT_EQ(static_cast<int>(duel()->getState()), 6);
    EXPECT_FALSE(scene->getIsBlackIn());
}

}  // namespace
}  // namespace dungeon_scene_test
