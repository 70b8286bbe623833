// The status point screen on the run's real player: steps (by hand and held), the even split
// under locks, the three modes, reset and OK enabling, the preview against the commit, the duel
// hand-over and a lock of all five statuses.
#include <gtest/gtest.h>

#include <array>

#include "app/StateManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterFloorStatusLockModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "platform/engine/EngineTesting.h"
#include "rules/TowerType.h"
#include "screen/items/StatusUpState.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/screen/items/FingerOn.h"
#include "tests/support/ScreenDevices.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/MessageButton.h"
#include "ui/StatusIcon.h"
#include "app/ColorCode.h"
#include "platform/engine/Sprite.h"

using tovra::PlayerModel;
using tovra::StatusUpState;

namespace {

using Five = std::array<int, 5>;

// Reads the status through its index accessor, so one array comparison covers all five. The order
// is the rows' own order: index 0 is hp, 1 attack, 3 speed and 4 luck, which is how literals such
// as {6, 0, 6, 0, 5} in the tests must be read.
Five fiveOf(const std::shared_ptr<StatusModel>& s) {
    Five out{};
    for (int i = 0; i < 5; ++i) out[i] = s->getFromIndex(i);
    return out;
}

// Puts one bare player into the dungeon singleton, opens the screen over it with a chosen pool and
// lock, and drives it by events. Master tables and managers are shared between tests, so SetUp has
// to put back what an earlier test may have left there.
class StatusUpTest : public items_test::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // An empty table leaves hand dealing open. The modes test installs a row here that closes
        // it, so this must be reset before each test.
        mastertest::installShared("scenario_event", "{}");
        dungeon()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
        player = PlayerModel::createWithInit();
        // The starting items have no master rows here: a bare avatar shows the weights plainly.
        player->setRightHand(nullptr);
        player->setLeftHand(nullptr);
        player->setBody(nullptr);
        player->removeAccessoryAt(1);
        // Has to follow the removal of the equipment, because the tests read the battle status as
        // their starting point.
        player->updateStatus();
        // The dungeon and the fixture share this player, so what the screen commits can be read
        // back through the member.
        dungeon()->setPlayer(player);
        // The duel manager is a singleton; a status handed over by an earlier test would otherwise
        // still be there.
        tovra::DuelManager::getInstance()->setStatus(nullptr);
    }
    static tovra::DungeonManager* dungeon() { return tovra::DungeonManager::getInstance(); }

    // The screen for `points` under a lock of `bits` (and the auto flag), pushed and shown.
    StatusUpState* open(int points, int bits = 0, bool lockAuto = false) {
        // Bit i of status_lock locks row i: 10 is 2 + 8 and locks rows 1 and 3, and 31 locks all
        // five. The table is installed again on each call, so the row must be in place before the
        // lookup below.
        mastertest::installShared("floor_status_lock",
                                  std::string(R"({"1": {"id": 1, "tower_type": 3, "priority": 1, "status_lock": )") +
                                      std::to_string(bits) + ", \"auto_status_lock\": " +
                                      (lockAuto ? "true" : "false") + "}}");
        // The lookup names the central tower whatever tower the dungeon is set to, so the duel
        // pass of the preview test gets the same lock row.
        StatusUpState* s =
            StatusUpState::create(tovra::MasterFloorStatusLockModel::get(0, tovra::TOWER_TYPE_CENTRAL, 0, 1));
        // Nothing has been pushed at this point, so a test must check the result before it sends
        // events.
        if (s == nullptr) return nullptr;
        s->setDealPoint(points);
        s->setBattleStatus(player->getBattleStatus());
        // The callback captures the fixture and adds one per call. Tests that close the screen
        // with OK compare this count with the number of screens they closed.
        StateManager::getInstance()->pushState(s, [this](State::StateEvent) { ++closed; });
        frames(40);
        return s;
    }
    // The value is the row index for plus and minus, and stays 0 for events without a row. A
    // failed ASSERT leaves only this helper, not the calling test, so the caller's later checks
    // still run.
    static void send(StatusUpState* s, int event, int value = 0) {
        ASSERT_TRUE(items_test::fingerOn(s, event, value));
        frames(1);
    }

    std::shared_ptr<PlayerModel> player;
    int closed = 0;
};

TEST_F(StatusUpTest, StepsFollowTheTotalAndThePoolLimitsThem) {
    // Naming std::pair in the first element gives the braced ones after it their type. 100 and 101
    // lie on either side of a change of step.
    for (auto [total, step] : {std::pair{5, 1}, {50, 2}, {100, 3}, {101, 4}}) {
        EXPECT_EQ(StatusUpState::stepFor(total), step) << total;
    }
    StatusUpState* s = open(101);
    ASSERT_NE(s, nullptr);
    // The step comes from the total dealt at the start, not from what is left: 25 presses of 4
    // place 100 of the 101 points. A step that shrank with the pool would leave more than 1.
    for (int i = 0; i < 25; ++i) send(s, StatusUpState::EVENT_PLUS, 1);
    EXPECT_EQ(s->getDealPoint(), 1);
    send(s, StatusUpState::EVENT_PLUS, 2);  // only the last point moves
    EXPECT_EQ(fiveOf(s->getDealStatus()), (Five{0, 100, 1, 0, 0}));
    EXPECT_EQ(s->getDealPoint(), 0);
    EXPECT_TRUE(s->getOkButton()->getActive());
    // Row 0 holds nothing, yet its plus is off too, because the pool is empty.
    EXPECT_FALSE(s->getPlusButton(0)->getEnabled());

    // 68 points: a step of 3 takes back only the 2 a status holds.
    s = open(68);
    ASSERT_NE(s, nullptr);
    // 22 presses of 3 place 66 of the 68 points, so the next plus can move only the remaining 2.
    for (int i = 0; i < 22; ++i) send(s, StatusUpState::EVENT_PLUS, 1);
    send(s, StatusUpState::EVENT_PLUS, 0);
    EXPECT_EQ(s->getDealStatus()->getHp(), 2);
    send(s, StatusUpState::EVENT_MINUS, 0);
    EXPECT_EQ(s->getDealStatus()->getHp(), 0);
    EXPECT_EQ(s->getDealPoint(), 2);
    EXPECT_FALSE(s->getMinusButton(0)->getEnabled());
    send(s, StatusUpState::EVENT_MINUS, 0);  // nothing held: nothing happens
    EXPECT_EQ(s->getDealPoint(), 2);

    // A held plus repeats through the refresh of every step until the pool is dry.
    s = open(101);
    ASSERT_NE(s, nullptr);
    // Taken once before the touch, since the finger stays on this spot while the button is
    // refreshed under it.
    const engine::Vec2 plus = s->getPlusButton(3)->convertToWorldSpaceAR(engine::Vec2::Zero);
    engine::testing::touchDown(0, plus);
    // Long enough for the 26 repeats that empty the pool: 25 of 4 points and a last one of 1.
    seconds(1.5f);
    engine::testing::touchUp(0, plus);
    frames(2);
    EXPECT_EQ(fiveOf(s->getDealStatus()), (Five{0, 0, 0, 101, 0}));
    EXPECT_FALSE(s->getPlusButton(3)->getEnabled());
}

TEST_F(StatusUpTest, FivePointsFillOneStatusThenOkOpensAndResetFollowsThePool) {
    StatusUpState* s = open(5);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->getOkButton()->getActive());
    EXPECT_FALSE(s->getResetButton()->getEnabled()) << "nothing placed yet";
    send(s, StatusUpState::EVENT_PLUS, 4);
    EXPECT_TRUE(s->getResetButton()->getEnabled());
    // One point was placed above and the step is 1 here, so OK is checked with 1, 2, 3 and 4
    // points placed and must stay shut until the fifth.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(s->getOkButton()->getActive());
        send(s, StatusUpState::EVENT_PLUS, 4);
    }
    EXPECT_EQ(s->getDealStatus()->getLuck(), 5);
    EXPECT_TRUE(s->getOkButton()->getActive());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s->getPlusButton(i)->getEnabled()) << i;
    send(s, StatusUpState::EVENT_RESET);
    EXPECT_EQ(s->getDealPoint(), 5);
    EXPECT_EQ(fiveOf(s->getDealStatus()), (Five{}));
    EXPECT_FALSE(s->getResetButton()->getEnabled());
    EXPECT_FALSE(s->getOkButton()->getActive());
    send(s, StatusUpState::EVENT_OK);  // inactive: stays
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), s);
}

TEST_F(StatusUpTest, TheEvenSplitSkipsLockedStatusesAndReplacesHandDealing) {
    struct Case {
        int points;
        int bits;
        Five expected;
    } cases[] = {
        {17, 2 | 8, {6, 0, 6, 0, 5}},   // attack and speed locked
        {10, 1 | 16, {0, 4, 3, 3, 0}},  // hp and luck locked
        {12, 0, {3, 3, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        StatusUpState* s = open(c.points, c.bits);
        ASSERT_NE(s, nullptr);
        // Row 0 is used unless its bit is set, then row 1: bits 10 give row 0, bits 17 give row 1.
        // The name hides the fixture's open() from here to the end of the loop body, so the call
        // has to come first.
        const int open = c.bits & 1 ? 1 : 0;  // an unlocked row for hand dealing
        send(s, StatusUpState::EVENT_PLUS, open);
        send(s, StatusUpState::EVENT_PLUS, open);
        // The split starts again from the full total and drops the two presses above. 17 points
        // over three open rows give 5 each with 2 over, and the spare points go to the first open
        // rows: 6, 6, 5.
        send(s, StatusUpState::EVENT_AUTO);
        EXPECT_EQ(fiveOf(s->getDealStatus()), c.expected);
        EXPECT_EQ(s->getDealPoint(), 0);
        EXPECT_TRUE(s->getOkButton()->getActive());
        for (int i = 0; i < 5; ++i) {
            // The third case locks nothing, so there this loop has no row to check.
            if (!s->isStatusLocked(i)) continue;
            EXPECT_FALSE(s->getPlusButton(i)->getEnabled()) << i;
            EXPECT_FALSE(s->getMinusButton(i)->getEnabled()) << i;
            send(s, StatusUpState::EVENT_PLUS, i);
            EXPECT_EQ(s->getDealStatus()->getFromIndex(i), 0);
        }
        send(s, StatusUpState::EVENT_OK);
        // Lets the closing screen finish before the next case pushes its own.
        frames(40);
    }
    EXPECT_EQ(closed, 3);
}

TEST_F(StatusUpTest, TheModesDecideHandDealingAndTheSplit) {
    // Normal.
    StatusUpState* s = open(10);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getIsUnlockDealStatus());
    EXPECT_TRUE(s->getPlusButton(0)->getEnabled());
    EXPECT_TRUE(s->getAutoButton()->getEnabled());
    StateManager::getInstance()->popState();

    // The lock forbids the split: hand dealing only.
    s = open(10, 0, true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getIsLockAutoDeal());
    EXPECT_TRUE(s->getPlusButton(0)->getEnabled());
    EXPECT_FALSE(s->getAutoButton()->getEnabled());
    // The split is refused here even though the pool is full and no row is locked, so all 10
    // points must remain.
    send(s, StatusUpState::EVENT_AUTO);
    EXPECT_EQ(s->getDealPoint(), 10);
    StateManager::getInstance()->popState();

    // Tutorial: hand dealing not yet open, the split is the only way.
    mastertest::installShared("scenario_event", R"({"tutorial_unlock_deal_status":
        {"id": "tutorial_unlock_deal_status", "tower_type": 1, "target_scenario_id": 99}})");
    s = open(10);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->getIsUnlockDealStatus());
    send(s, StatusUpState::EVENT_PLUS, 0);
    EXPECT_EQ(s->getDealPoint(), 10);
    EXPECT_FALSE(s->getPlusButton(0)->getEnabled());
    send(s, StatusUpState::EVENT_HELP);
    EXPECT_TRUE(s->isHelpShown());
    // Sent while the help page is up, so this one event must both hide the page and deal the 10
    // points.
    send(s, StatusUpState::EVENT_AUTO);  // closes the help page too
    EXPECT_FALSE(s->isHelpShown());
    EXPECT_EQ(s->getDealPoint(), 0);
    // Row 0 now holds 2 points, but taking them back is hand dealing, which this mode keeps
    // closed.
    EXPECT_FALSE(s->getMinusButton(0)->getEnabled());
}

TEST_F(StatusUpTest, ThePreviewIsWhatTheCommitGivesAndOnlyADuelHandsThePointsOver) {
    for (tovra::TowerType tower : {tovra::TOWER_TYPE_CENTRAL, tovra::TOWER_TYPE_DUEL}) {
        SCOPED_TRACE(tower);
        dungeon()->setTowerType(tower);
        // Cleared on each pass, so a status found after OK can only come from this pass.
        tovra::DuelManager::getInstance()->setStatus(nullptr);
        StatusUpState* s = open(15);
        ASSERT_NE(s, nullptr);
        // Taken on each pass because the player keeps the points of the pass before; the check
        // below compares gains, not totals.
        const Five before = fiveOf(player->getBattleStatus());
        for (int i = 0; i < 5; ++i) {
            // Row i gets i + 1 presses of one point, and 1 + 2 + 3 + 4 + 5 uses up exactly the 15
            // points, which OK needs.
            for (int n = 0; n <= i; ++n) send(s, StatusUpState::EVENT_PLUS, i);
        }
        EXPECT_EQ(fiveOf(s->getDealStatus()), (Five{1, 2, 3, 4, 5}));
        // The preview shows the gain in battle status, not the points placed: one point in hp is
        // worth 5.
        EXPECT_EQ(s->getPreviewText(0), "+5");
        Five shown{};
        for (int i = 0; i < 5; ++i) {
            const std::string text = s->getPreviewText(i);
            // An empty text must stop the test here, since substr(1) on an empty string throws.
            ASSERT_FALSE(text.empty()) << i;
            shown[i] = std::stoi(text.substr(1));
        }
        send(s, StatusUpState::EVENT_OK);
        frames(40);
        EXPECT_NE(StateManager::getInstance()->getCurrent(), s);
        const Five after = fiveOf(player->getBattleStatus());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i] - before[i], shown[i]) << i;
        const auto handed = tovra::DuelManager::getInstance()->getStatus();
        if (tower == tovra::TOWER_TYPE_DUEL) {
            ASSERT_NE(handed, nullptr);
            // The duel receives the points as dealt, without the weights seen in the preview.
            EXPECT_EQ(fiveOf(handed), (Five{1, 2, 3, 4, 5}));
        } else {
            EXPECT_EQ(handed, nullptr);
        }
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(StatusUpTest, AllFiveLockedKeepsThePoolAndLetsOkCloseWithoutCommitting) {
    StatusUpState* s = open(10, 31);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->getAutoButton()->getEnabled());
    // No row can take a point, so OK is open although the pool still holds 10. Otherwise the
    // screen could not be left.
    EXPECT_TRUE(s->getOkButton()->getActive());
    send(s, StatusUpState::EVENT_AUTO);
    EXPECT_EQ(s->getDealPoint(), 10);
    // The base status is compared across OK to show that closing with undealt points changes
    // nothing on the player.
    const Five base = fiveOf(player->getBaseStatus());
    send(s, StatusUpState::EVENT_OK);
    frames(40);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(fiveOf(player->getBaseStatus()), base);
}

// The help page's close sits where OK sits: a finger on OK reaches OK while the help is hidden,
// and the close while it is shown.
TEST_F(StatusUpTest, AFingerOnOkReachesOkUnlessTheHelpCoversIt) {
    StatusUpState* s = open(10, 31);  // all locked: OK is active at once
    ASSERT_NE(s, nullptr);
    // Read while the main page is showing; the same point is then tapped twice, once for each
    // page.
    const engine::Rect ok = s->getOkButton()->getCollider();
    const engine::Vec2 at(ok.midX(), ok.midY());
    EXPECT_TRUE(test_support::tap(s, StatusUpState::EVENT_HELP));
    frames(1);
    engine::testing::tap(at);  // the help's close
    frames(1);
    // The first tap must be used up by the help page. If it also reached OK, the screen would
    // close and the count would be 1.
    EXPECT_EQ(closed, 0);
    engine::testing::tap(at);  // OK
    frames(40);
    EXPECT_EQ(closed, 1);
}

TEST_F(StatusUpTest, EachRowShowsItsStatusIconDisabledWhenLockedOnBothPages) {
    StatusUpState* s = open(10, 0b01010);  // attack and speed locked
    ASSERT_NE(s, nullptr);
    // A node's own flag says nothing about its parents, so the walk goes up to the root and one
    // hidden ancestor is enough to fail.
    auto shown = [](const engine::Node* node) {
        for (; node != nullptr; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    };
    for (bool help : {false, true}) {
        SCOPED_TRACE(help ? "help page" : "main page");
        if (help) send(s, StatusUpState::EVENT_HELP);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            StatusIcon* icon = s->getStatusIcon(i);
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(icon->getSprite(), nullptr);
            // Rows are 110 apart from 645 downwards: 645, 535, 425, 315, 205. The same positions
            // are expected on both pages.
            EXPECT_EQ(icon->getPosition(), engine::Vec2(50.f, 645.f - 110.f * float(i)));
            const bool locked = i == 1 || i == 3;
            EXPECT_EQ(icon->getSprite()->getColor(), locked ? tovra::ColorCode::DISABLE : tovra::ColorCode::TEXT);
            EXPECT_TRUE(shown(icon));
        }
    }
}

// The names are edged labels at (50, y - 40) in TEXT, DISABLE when locked; the text under the
// title is centred with its rows 29 apart, whichever text the lock chooses.
TEST_F(StatusUpTest, NamesAreEdgedAndTheTextUnderTheTitleIsCentredOnItsOwnRows) {
    // The second value sets bit 2, so only the middle row is locked and the other four names keep
    // the normal colour.
    for (int bits : {0, 0b00100}) {
        SCOPED_TRACE(bits);
        StatusUpState* s = open(10, bits);
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            tovra::EdgeLabel* name = s->getNameLabel(i);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->getPosition(), engine::Vec2(50.f, 645.f - 110.f * float(i) - 40.f));
            EXPECT_EQ(name->getMainLabel()->getColor(), i == 2 && bits != 0 ? tovra::ColorCode::DISABLE
                                                                             : tovra::ColorCode::WHITE);
        }
        tovra::DefaultLabel* guide = s->getGuideLabel();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->getPosition(), engine::Vec2(306.f, 760.f));
        EXPECT_EQ(guide->getHorizontalAlignment(), engine::TextHAlignment::Center);
        EXPECT_EQ(guide->getLineHeight(), 29.f);
        // The height must be a whole number of rows: three laid-out lines give 87. Counting the
        // lines from the layout keeps the check independent of which text is shown.
        EXPECT_EQ(guide->getContentSize().height, 29.f * float(guide->layout().lines.size()));
        StateManager::getInstance()->popState();
        frames(40);
    }
}

// While the help page shows, the main page is hidden: a finger where its plus, minus, reset and
// help buttons are reaches none of them and the points stay; back on the main page the same
// places work again.
class StatusUpOnDevices : public StatusUpTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        // The device is chosen before the base SetUp runs, so that the fixture is set up on it.
        test_support::useDevice(GetParam());
        StatusUpTest::SetUp();
    }
};

TEST_P(StatusUpOnDevices, TheHiddenMainPageTakesNoFingerUnderTheHelp) {
    StatusUpState* s = open(10);
    ASSERT_NE(s, nullptr);
    // One placed point gives minus and reset something to undo. A finger getting through to either
    // of them would then change the points and be noticed.
    send(s, StatusUpState::EVENT_PLUS, 0);
    ASSERT_EQ(s->getDealPoint(), 9);
    // Uses the collider, the area that takes touches, rather than the node's position.
    const auto centre = [](const ::Button* b) {
        const engine::Rect area = b->getCollider();
        return engine::Vec2(area.midX(), area.midY());
    };
    const struct {
        const char* name;
        ::Button* button;
    } hidden[] = {
        {"plus", s->getPlusButton(1)},
        {"minus", s->getMinusButton(0)},
        {"reset", s->getResetButton()},
        {"help", tovra::RoadTap::find(s, StatusUpState::EVENT_HELP, -1)},
    };
    ASSERT_TRUE(test_support::tap(s, StatusUpState::EVENT_HELP));
    frames(1);
    ASSERT_TRUE(s->isHelpShown());
    // Compared after each tap as well as the pool, so that a point moved between rows would also
    // show.
    const Five dealt = fiveOf(s->getDealStatus());
    for (const auto& h : hidden) {
        SCOPED_TRACE(h.name);
        ASSERT_NE(h.button, nullptr);
        const engine::testing::TouchOutcome outcome = engine::testing::tapAt(centre(h.button));
        frames(2);
        // Something on the help page may claim the touch; what matters is that the hidden button
        // does not.
        EXPECT_NE(outcome.claimedBy, h.button);
        EXPECT_EQ(s->getDealPoint(), 9);
        EXPECT_EQ(fiveOf(s->getDealStatus()), dealt);
        EXPECT_TRUE(s->isHelpShown());
    }
    ASSERT_TRUE(test_support::tap(s, StatusUpState::EVENT_HELP_CLOSE));
    frames(1);
    ASSERT_FALSE(s->isHelpShown());
    // The counter-check: the same spot claims the finger once the main page is back, so the taps
    // above failed because of the help page and not because of a wrong position. The pool then
    // goes from 9 to 8.
    EXPECT_EQ(engine::testing::tapAt(centre(s->getPlusButton(1))).claimedBy, s->getPlusButton(1));
    frames(2);
    EXPECT_EQ(s->getDealPoint(), 8);
}

// Runs the test once per device in the list, with the device's name in the test name so that a
// failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(Devices, StatusUpOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
