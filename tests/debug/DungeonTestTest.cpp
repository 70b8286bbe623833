// The dungeon test: its panel over a run started against the loopback server, on a 3 x 3 floor
// of boss rooms and keys, acting on the live run.
#include <string>
#include <vector>

#include "debug/DungeonTestScene.h"
#include "debug/DungeonTestState.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "screen/items/StatusUpState.h"
#include "net/HttpHeaderUtil.h"
#include "tests/debug/DebugFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"

namespace debug_test {
namespace {

using tovra::DungeonTestState;

// The panel changes the live run, so the tests read d() as well as the labels: the panel holds
// targets, and a separate button applies them to the run.
class DungeonTestTest : public DebugFixture {
protected:
    // The floor is built, saved, dropped and loaded again. Room and floor pointers taken before
    // the load belong to the old floor, so tests must fetch theirs afresh through roomAt() or
    // getFloorData().
    void SetUp() override {
        DebugFixture::SetUp();
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_PLAYER, "1", 1, 3), 0);
        auto floor = openFloor(3, 3, 0, 0);
        floor->setIsBossFloor(true);
        // Bosses at (2, 0), (1, 2) and (1, 1); keys 3, 3 and 7 in three rooms.
        roomAt(2, 0)->setType(tovra::ROOM_TYPE_KEY_BOSS);
        roomAt(1, 2)->setType(tovra::ROOM_TYPE_SEQ_BOSS);
        roomAt(1, 1)->setType(tovra::ROOM_TYPE_BOSS);
        roomAt(0, 1)->setData(R"({"key_id": 7})");
        roomAt(2, 1)->setData(R"({"key_id": 3})");
        roomAt(0, 2)->setData(R"({"key_id": 3})");
        // A negative key id stands for no key: adding keys later must give 3 and 7 and nothing for
        // this room.
        roomAt(2, 2)->setData(R"({"key_id": -4})");
        // 3725.9 s is 1 h, 2 min and 5.9 s; the panel drops the fraction and shows 1:02:05.
        d()->setDungeonTime(3725.9f);
        // Five below the cap of 10000, so a few presses reach it.
        d()->setTurn(9995);
        // The run the test acts on is the one resumed from its save, as after a restart.
        tovra::HttpHeaderUtil::setValues("3.1.0", "3.1.0", "13", "TestAgent/1", "client-key");
        // With the floor set to null between saving and loading, a floor found afterwards can have
        // come from the save alone.
        d()->autoSave();
        d()->setFloorData(nullptr);
        d()->autoLoad();
        ASSERT_NE(d()->getFloorData(), nullptr);
        // A room's type and its data text both have to survive the save, or the warp and key tests
        // would have nothing to find.
        ASSERT_EQ(roomAt(1, 1)->getType(), tovra::ROOM_TYPE_BOSS);
        ASSERT_EQ(roomAt(0, 1)->getIntData("key_id"), 7);
    }
    void TearDown() override {
        // The values were set through a static call and would otherwise still be there for the
        // next test.
        tovra::HttpHeaderUtil::setValues("", "", "", "", "");
        DebugFixture::TearDown();
    }
    // Tests that need another floor number, tower configuration or guardians set them before
    // calling this. The result is null when another state is on top.
    DungeonTestState* open() {
        push(DungeonTestScene::createScene());
        settle();
        return top<DungeonTestState>();
    }
    std::string label(DungeonTestState* s, int tag) const {
        auto* l = dynamic_cast<tovra::DefaultLabel*>(s->getChildByTag(tag));
        return l != nullptr ? l->getString() : "<none>";
    }
    // Uses the cast's result directly, so the panel must be open and have a MessageButton under
    // TAG_WARP.
    static bool warpEnabled(DungeonTestState* s) {
        return dynamic_cast<MessageButton*>(s->getChildByTag(DungeonTestState::TAG_WARP))->getEnabled();
    }
};

TEST_F(DungeonTestTest, ShowsThePlayTimeFloorAndTargets) {
    // Hours are not padded, minutes and seconds have two digits: 59 s gives 0:00:59 and 36000 s
    // gives 10:00:00.
    EXPECT_EQ(DungeonTestState::formatPlayTime(3725.9f), "1:02:05");
    EXPECT_EQ(DungeonTestState::formatPlayTime(59.f), "0:00:59");
    EXPECT_EQ(DungeonTestState::formatPlayTime(36000.f), "10:00:00");
    DungeonTestState* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(label(s, DungeonTestState::TAG_PLAY_TIME), "1:02:05");
    EXPECT_EQ(label(s, DungeonTestState::TAG_FLOOR), "1 / 3 F");
    EXPECT_EQ(label(s, DungeonTestState::TAG_LEVEL), "Lv to:1");
    EXPECT_EQ(label(s, DungeonTestState::TAG_COINS), "0");
    // The turn target starts from the run's own turn, unlike the level and coin targets, which
    // start at 1 and 0.
    EXPECT_EQ(label(s, DungeonTestState::TAG_TURN), "Turn : 9995");
    EXPECT_TRUE(warpEnabled(s));
}

// The level target stays within 1 to 1,000,000 and the coin delta within 1,000,000 either way. The
// rows build on each other. Event 2 carries a positive amount that is subtracted, while event 7
// carries a negative one that is added: -999000 and -1000 give -1000000.
TEST_F(DungeonTestTest, TargetsStayWithinTheirBounds) {
    DungeonTestState* s = open();
    ASSERT_NE(s, nullptr);
    struct Step {
        int event, value;
        int level, coins, turn;
    };
    const Step steps[] = {
        {3, 49, 50, 0, 9995},           {2, 100, 1, 0, 9995},             // 50 - 100 gives 1
        {3, 994999, 995000, 0, 9995},   {3, 10000, 1000000, 0, 9995},     // capped at 1,000,000
        {3, 1, 1000000, 0, 9995},       {2, 10000, 990000, 0, 9995},
        {7, -999000, 990000, -999000, 9995}, {7, -1000, 990000, -1000000, 9995},  // passes once
        {7, -1, 990000, -1000000, 9995},     {8, 1000, 990000, -999000, 9995},
        {8, 1998000, 990000, 999000, 9995},  {8, 1000, 990000, 1000000, 9995},
        {8, 1, 990000, 1000000, 9995},
    };
    for (const Step& step : steps) {
        // Amounts this large need more presses than step() makes by default, so they are posted in
        // one go.
        if (std::abs(step.value) > 100000) {
            post(s, step.event, step.value);  // set-up: the sum of hundreds of presses (a long hold)
        } else {
            // The loop variable hides the fixture's step(), hence the this->.
            this->step(s, step.event, step.value);
        }
        EXPECT_EQ(s->getLevelTarget(), step.level) << step.event << "," << step.value;
        EXPECT_EQ(s->getCoinDelta(), step.coins) << step.event << "," << step.value;
    }
    EXPECT_EQ(label(s, DungeonTestState::TAG_LEVEL), "Lv to:990000");
    EXPECT_EQ(label(s, DungeonTestState::TAG_COINS), "1000000");
    // From 9995 five presses reach 10000, and the other three must change nothing.
    for (int i = 0; i < 8; ++i) send(s, DungeonTestState::EVENT_TURN_UP);
    EXPECT_EQ(s->getTurnTarget(), 10000);
    // Moves the run's turn away from the target, so that the 10000 read afterwards shows the
    // button's effect.
    d()->setTurn(3);
    send(s, DungeonTestState::EVENT_CHANGE_TURN);
    EXPECT_EQ(d()->getTurn(), 10000);
    // Set-up: ten thousand presses of the turn stepper (a long hold), posted at once.
    for (int i = 0; i < 10015; ++i) s->setEvent(DungeonTestState::EVENT_TURN_DOWN, 0), s->update(0);
    // 10000 less 10015 would be -15, but the target stops at -10. Each post in the loop is
    // followed by an update, because the state holds one pending pair and the next post would
    // replace it.
    EXPECT_EQ(s->getTurnTarget(), -10);
    EXPECT_EQ(label(s, DungeonTestState::TAG_TURN), "Turn : -10");
    send(s, DungeonTestState::EVENT_CHANGE_TURN);
    EXPECT_EQ(d()->getTurn(), 0) << "the run floors its turns at 0";
    send(s, DungeonTestState::EVENT_CHANGE_TURN);
    EXPECT_EQ(d()->getTurn(), 0);
}

TEST_F(DungeonTestTest, CoinsAndLevelAreAppliedAgainWithTheSameValues) {
    DungeonTestState* s = open();
    ASSERT_NE(s, nullptr);
    const int coins = d()->getCoins();
    // The press limit is raised to 500, which is enough even in steps of one coin.
    step(s, 8, 500, 500);
    send(s, DungeonTestState::EVENT_MODIFY_COINS);
    send(s, DungeonTestState::EVENT_MODIFY_COINS);
    // Pressed twice with a delta of 500, hence 1000: applying the delta does not reset it.
    EXPECT_EQ(d()->getCoins(), coins + 1000) << "the delta stays";
    post(s, 7, -2000000);  // set-up: the sum of two thousand presses (a long hold)
    // The delta is held at -1,000,000, more than the run owns, and its coins stop at 0 instead of
    // going negative.
    send(s, DungeonTestState::EVENT_MODIFY_COINS);
    EXPECT_EQ(d()->getCoins(), 0);

    send(s, DungeonTestState::EVENT_CHANGE_LEVEL);  // target 1
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), s) << "no level gained, no status screen";
    EXPECT_EQ(d()->getPlayer()->getLevel(), 1);

    // From target 1 four steps give 5. The player gains levels this time, so the status screen
    // opens with points to deal.
    step(s, 3, 4);  // 5
    send(s, DungeonTestState::EVENT_CHANGE_LEVEL);
    auto* status = top<tovra::StatusUpState>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(d()->getPlayer()->getLevel(), 5);
    EXPECT_GT(status->getDealPoint(), 0);
    EXPECT_EQ(status->getBattleStatus(), d()->getPlayer()->getBattleStatus());
    // The status screen is popped so that the panel is on top again and handles the next event.
    StateManager::getInstance()->popState();
    frames(1);

    // 1,000,000: the level applied is the highest an int's experience allows. Set-up: the sum of
    // hundreds of presses (a long hold).
    post(s, 3, 999995);
    send(s, DungeonTestState::EVENT_CHANGE_LEVEL);
    // 5 + 999,995 makes a target of 1,000,000. The limit applies to the player's level alone, and
    // the label goes on showing the target asked for.
    EXPECT_EQ(d()->getPlayer()->getLevel(), DungeonTestState::MAX_APPLIED_LEVEL);
    EXPECT_EQ(label(s, DungeonTestState::TAG_LEVEL), "Lv to:1000000");
}

// The bosses are at (2, 0), (1, 2) and (1, 1). Comparing x first leaves the two at x = 1, and the
// smaller y picks (1, 1); comparing y first would have picked (2, 0).
TEST_F(DungeonTestTest, BossWarpPicksTheSmallestXThenYSavesAndDisablesItsButton) {
    DungeonTestState* s = open();
    ASSERT_NE(s, nullptr);
    send(s, DungeonTestState::EVENT_WARP_BOSS);
    EXPECT_EQ(d()->getCurrentRoom(), roomAt(1, 1));
    EXPECT_FALSE(warpEnabled(s));

    // The run was saved at once: resuming it puts the player at (1, 1).
    d()->setPosition(0, 0);
    // The player was put at (0, 0) in memory just before, so a position of (1, 1) after loading
    // must come from the save.
    d()->autoLoad();
    EXPECT_EQ(d()->getPlayerX(), 1);
    EXPECT_EQ(d()->getPlayerY(), 1);

    // Without a boss room nothing moves, and the button still goes off.
    for (auto room : d()->getFloorData()->getRooms()) room->setType(tovra::ROOM_TYPE_NONE);
    d()->setPosition(2, 2);
    // The first warp turned the button off, and send() presses it as a finger does, so it has to
    // be enabled again by hand.
    dynamic_cast<MessageButton*>(s->getChildByTag(DungeonTestState::TAG_WARP))->setEnabled(true);
    send(s, DungeonTestState::EVENT_WARP_BOSS);
    EXPECT_EQ(d()->getCurrentRoom(), roomAt(2, 2));
    EXPECT_FALSE(warpEnabled(s));
}

TEST_F(DungeonTestTest, ReachAllAndAddKeyActOnTheWholeFloor) {
    DungeonTestState* s = open();
    ASSERT_NE(s, nullptr);
    send(s, DungeonTestState::EVENT_REACH_ALL);
    for (const auto& room : d()->getFloorData()->getRooms()) EXPECT_TRUE(room->getReached());

    const size_t before = d()->getItems().size();
    send(s, DungeonTestState::EVENT_ADD_KEY);
    const auto items = d()->getItems();
    // The rooms carry 7, 3, 3 and -4. The repeated 3 counts once and the negative id not at all,
    // which leaves two keys, added in rising order.
    ASSERT_EQ(items.size(), before + 2);
    // Added 3 first, then 7; the run keeps its newest item first.
    EXPECT_EQ(items[0]->getMasterItemId(), 7);
    EXPECT_EQ(items[1]->getMasterItemId(), 3);
    // Both keys come from one press, yet they need ids of their own to be told apart as items.
    EXPECT_NE(items[0]->getUserItemId(), items[1]->getUserItemId());
    EXPECT_EQ(items[1]->getLevel(), 1);
    EXPECT_FALSE(items[1]->getIsUserItem());
}

TEST_F(DungeonTestTest, NextFloorAtTheTopDoesNothing) {
    // Set before the panel opens, so that the run is already on the last of its 3 floors.
    d()->setFloorNum(3);
    DungeonTestState* s = open();
    ASSERT_NE(s, nullptr);
    // Kept to compare the floor object itself: building the same floor again would also fail the
    // check.
    const auto floor = d()->getFloorData();
    send(s, DungeonTestState::EVENT_NEXT_FLOOR);
    // A climb started by mistake gets a few frames to show up.
    frames(3);
    EXPECT_EQ(d()->getFloorNum(), 3);
    EXPECT_EQ(d()->getFloorData(), floor);
    EXPECT_EQ(label(s, DungeonTestState::TAG_FLOOR), "3 / 3 F");
}

TEST_F(DungeonTestTest, NextFloorBelowTheTopClimbsAndRewritesTheFloorAndTheWarpButton) {
    DungeonTestState* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(warpEnabled(s));
    send(s, DungeonTestState::EVENT_NEXT_FLOOR);
    // The climb is not complete after the single frame in send(), so frames run until the floor
    // number changes; the two frames after it let the panel rewrite its labels.
    pump([] { return d()->getFloorNum() == 2; });
    frames(2);
    ASSERT_EQ(d()->getFloorNum(), 2);
    EXPECT_EQ(label(s, DungeonTestState::TAG_FLOOR), "2 / 3 F");
    EXPECT_FALSE(d()->getFloorData()->getIsBossFloor());
    // The warp button was enabled on the boss floor and goes off because the new floor is not one.
    EXPECT_FALSE(warpEnabled(s)) << "the button follows the new floor";
}

TEST_F(DungeonTestTest, OnsenAndTiredActOnTheGuardianAllies) {
    auto config = editableConfig();
    config->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_GUARDIAN);
    auto guardian = tovra::GuardianRegularModel::create();
    guardian->setMaxStamina(5);
    // Between empty and full, so that both buttons have a visible effect: one fills 2 to 5, the
    // other then empties it to 0. The run holds this same object, so the changes can be read
    // through the local pointer.
    guardian->setStamina(2);
    d()->setGuardiansRegularMap({{"g1", guardian}});
    DungeonTestState* s = open();
    ASSERT_NE(s, nullptr);
    send(s, DungeonTestState::EVENT_ONSEN);
    EXPECT_EQ(guardian->getStamina(), 5);
    send(s, DungeonTestState::EVENT_TIRED);
    EXPECT_EQ(guardian->getStamina(), 0);
    // Changed while the panel is open: the ally type is looked at when the button is pressed, not
    // just when the panel is created.
    config->setAllyType(tovra::MasterTowerConfigModel::ALLY_TYPE_NONE);
    // Neither 0 nor the maximum of 5, so the value would give away either action.
    guardian->setStamina(4);
    send(s, DungeonTestState::EVENT_TIRED);
    EXPECT_EQ(guardian->getStamina(), 4) << "a tower without guardian allies leaves them";
}

}  // namespace
}  // namespace debug_test
