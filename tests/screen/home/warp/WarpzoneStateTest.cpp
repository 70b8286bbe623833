// The warp map over a real home scene: the own tower's place, the icons' locks, "new" keys and
// twinkles, the tabs and their empty marks, the warps (each replacing the scene by a fade with
// the right creator and the warp move type), the shop hand-over and the bookmark removal
// against the loopback game server.
#include <gtest/gtest.h>

#include <cmath>

#include "app/StateManager.h"
#include "model/PlayerModel.h"
#include "platform/engine/Sprite.h"
#include "screen/home/EventTowerListState.h"
#include "screen/home/WarpzoneState.h"
#include "screen/social/AvatarUnbookmarkDialog.h"
#include "screen/social/PlayerListModelStruct.h"
#include "screen/social/TowerCodeInputDialog.h"
#include "screen/social/PlayerListTable.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/Taps.h"
#include "tests/support/ScreenDevices.h"
#include "ui/CommonButton.h"
#include "tests/screen/home/warp/WarpFixture.h"
#include "ui/CommonButton.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/TabBar.h"
#include "ui/Window.h"
#include "view/TwinkleEffect.h"

namespace warp_test {
namespace {

using home_view_test::upd;
using tovra::HomeScene;
using tovra::WarpzoneState;

bool hasTwinkle(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (dynamic_cast<TwinkleEffect*>(child)) return true;
    }
    return false;
}

class WarpzoneStateTest : public WarpFixture {
protected:
    HomeScene* home = nullptr;
    void SetUp() override {
        WarpFixture::SetUp();
        home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_NE(home, nullptr);
        settle(30);
    }
    WarpzoneState* open() {
        WarpzoneState* warp = push(WarpzoneState::create());
        EXPECT_NE(warp, nullptr);
        settle(40);
        return warp;
    }
    bool marked(WarpzoneState* warp, int tag) { return warp->getWindowNode()->getChildByTag(tag)->isVisible(); }
    void maps(const std::string& members) { apply("{\"user_maps\":[" + members + "]}"); }
};

TEST_F(WarpzoneStateTest, OwnTowerPlaceAndIconLocks) {
    // 12345 mod 100 + 220 = 265 degrees, by 3.14 / 180.
    const float angle = float(265.0 * 3.14 / 180.0);
    EXPECT_FLOAT_EQ(WarpzoneState::ownTowerAngle("12345"), angle);
    const engine::Vec2 at = WarpzoneState::ownTowerPosition("12345");
    EXPECT_FLOAT_EQ(at.x, 306.f + 80.f * std::cos(angle));
    EXPECT_FLOAT_EQ(at.y, 68.f + 40.f * std::sin(angle));
    // Past the int range the id is still read as a number (mod 100 = 7), never undefined.
    EXPECT_FLOAT_EQ(WarpzoneState::ownTowerAngle("99999999999999999907"), WarpzoneState::ownTowerAngle("7"));
    EXPECT_FLOAT_EQ(WarpzoneState::ownTowerAngle("4294967307"), WarpzoneState::ownTowerAngle("7"));

    WarpzoneState* warp = open();
    tovra::UserDefaultManager* settings = tovra::UserDefaultManager::getInstance();
    CommonButton* own = warp->getTowerIcon(tovra::TOWER_TYPE_PLAYER);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getPosition(), WarpzoneState::ownTowerPosition(user()->getUid()));
    CommonButton* central = warp->getTowerIcon(tovra::TOWER_TYPE_CENTRAL);
    CommonButton* underground = warp->getTowerIcon(tovra::TOWER_TYPE_UNDERGROUND);
    CommonButton* events = warp->getTowerIcon(tovra::TOWER_TYPE_EVENT);
    // Enabled and new: twinkles once and clears its key; locked: "???", dim, no tap, key kept.
    EXPECT_TRUE(central->getEnabled());
    EXPECT_TRUE(hasTwinkle(central));
    EXPECT_FALSE(settings->getBoolForKey(tovra::UserDefaultKeys::IS_SHOW_CENTRAL_TOWER_ICON, true));
    EXPECT_FALSE(underground->getEnabled());
    EXPECT_EQ(underground->getOpacity(), 120);
    EXPECT_FALSE(hasTwinkle(underground));
    EXPECT_TRUE(settings->getBoolForKey(tovra::UserDefaultKeys::IS_SHOW_UNDERGROUND_TOWER_ICON, true));
    // The event icon follows the open event towers; the button shows either way.
    EXPECT_EQ(events->getEnabled(), !user()->getAvailableEvents().empty());
    EXPECT_TRUE(warp->getEventButton()->isVisible());
    EXPECT_TRUE(warp->getTowerCodeButton()->getEnabled());
    // Taps: a locked icon takes none; an icon part outside the map picture takes none.
    engine::testing::tap(underground->convertToWorldSpace(engine::Vec2(0.f, 20.f)));
    frames(2);
    EXPECT_EQ(topAs<WarpzoneState>(), warp);
    const engine::Rect clip = central->getClippingArea();
    EXPECT_GT(clip.size.width, 500.f);
    EXPECT_FALSE(clip.containsPoint(engine::Vec2(clip.origin.x + clip.size.width + 5.f, clip.origin.y + clip.size.height / 2.f)));
    EXPECT_TRUE(clip.containsPoint(central->convertToWorldSpace(engine::Vec2(0.f, 10.f))));

    StateManager::getInstance()->popState();
    settle(10);
    WarpzoneState* again = open();
    EXPECT_FALSE(hasTwinkle(again->getTowerIcon(tovra::TOWER_TYPE_CENTRAL)));
}

TEST_F(WarpzoneStateTest, TabsListsAndEmptyMarks) {
    maps(upd(R"({"id":"u7","received_at":"100","player":{"user_id":"77","name":"A","max_height":9}})"));
    WarpzoneState* warp = open();
    struct Case {
        int tab;
        float mapX, historyX;
        bool mapTab;
        size_t mapRows;
        std::vector<int> shownMarks;
    };
    const std::vector<Case> cases = {
        {1, 1000.f, 0.f, false, 1, {WarpzoneState::TAG_NO_HISTORY_LABEL}},
        {2, 0.f, 1000.f, false, 0, {WarpzoneState::TAG_NO_BOOKMARKS_LABEL, WarpzoneState::TAG_NO_BOOKMARKS_PICTURE}},
        {0, 0.f, 1000.f, true, 1, {}},
    };
    EXPECT_TRUE(warp->getMapTabShowing());
    ASSERT_EQ(warp->getMapList()->getData().size(), 1u);
    EXPECT_EQ(warp->getMapList()->getData()[0]->maxHeight, warp->getMapList()->getData()[0]->player->getMaxHeight());
    EXPECT_EQ(warp->getMapList()->getData()[0]->maxClearedFloor, -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        warp->getTabs()->setSelectedIndex(c.tab);
        EXPECT_FLOAT_EQ(warp->getMapList()->getPositionX(), c.mapX);
        EXPECT_FLOAT_EQ(warp->getHistoryList()->getPositionX(), c.historyX);
        EXPECT_EQ(warp->getMapTabShowing(), c.mapTab);
        EXPECT_EQ(warp->getMapList()->getData().size(), c.mapRows);
        EXPECT_EQ(warp->getMapList()->getEditMode(), c.tab == 2);
        for (int tag = 1; tag <= 5; ++tag) {
            const bool shown = std::find(c.shownMarks.begin(), c.shownMarks.end(), tag) != c.shownMarks.end();
            EXPECT_EQ(marked(warp, tag), shown) << tag;
        }
        EXPECT_TRUE(warp->getScrollView()->isVisible());
    }
}

TEST_F(WarpzoneStateTest, EventsWarpWithTheirCreators) {
    struct Case {
        int event;
        int value;
        tovra::TowerType type;
        int eventId;
    };
    const std::vector<Case> cases = {
        {WarpzoneState::EVENT_MY_TOWER, 0, tovra::TOWER_TYPE_PLAYER, 0},
        {WarpzoneState::EVENT_CENTRAL, 0, tovra::TOWER_TYPE_CENTRAL, 0},
        {WarpzoneState::EVENT_UNDERGROUND, 0, tovra::TOWER_TYPE_UNDERGROUND, 0},
        {WarpzoneState::EVENT_DUEL, 0, tovra::TOWER_TYPE_DUEL, 0},
        {WarpzoneState::EVENT_EVENT_TOWER, 1, tovra::TOWER_TYPE_EVENT, 1},
        {WarpzoneState::EVENT_BONUS_TOWER, 100, tovra::TOWER_TYPE_GOLDEN, 0},
        {WarpzoneState::EVENT_BONUS_TOWER, 10, tovra::TOWER_TYPE_DUEL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event * 1000 + c.value);
        home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        ASSERT_NE(home, nullptr);
        settle(30);
        WarpzoneState* warp = open();
        // Posted, not pressed: in this fixture some of these buttons are off (the own tower's
        // while the player stands in it) or absent (the bonus towers' values).
        warp->setEvent(c.event, c.value);
        ASSERT_TRUE(pump([] { return incomingHome() != nullptr; }));
        auto* fade = dynamic_cast<engine::FadeTransition*>(engine::Director::instance()->runningScene());
        EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
        HomeScene* next = incomingHome();
        EXPECT_EQ(next->getType(), c.type);
        EXPECT_EQ(next->getEnteredMoveType(), HomeScene::MOVE_TYPE_WARP);
        EXPECT_EQ(next->getEventTowerId(), c.eventId);
        EXPECT_FALSE(next->isOtherTower());
        settle(90);
    }
}

TEST_F(WarpzoneStateTest, AnotherTowerAsksForItsOwnerAndFallsBackHome) {
    maps(upd(R"({"id":"u7","received_at":"100","player":{"user_id":"77","name":"A"}})"));
    // A failure, then no owner: both land on the own tower; an owner: that tower.
    const std::vector<std::pair<Answer, bool>> cases = {
        {Answer::errorList("E_TOWER"), false},
        {Answer::json("{}"), false},
        {Answer::json(R"({"max_height":12,"owner_player":{"user_id":"77","name":"A"}})"), true},
    };
    for (const auto& [answer, other] : cases) {
        SCOPED_TRACE(other);
        home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        settle(30);
        WarpzoneState* warp = open();
        server.queueAnswer("tower/info", answer);
        // No row of this fixture's lists shows tower 77: its row's press is posted.
        warp->setEvent(WarpzoneState::EVENT_OTHERS_TOWER, 77);
        ASSERT_TRUE(pump([this] {
            if (incomingHome()) return true;
            // The request layer's error dialog: closed as a player would.
            if (countOf("tower/info") > 0 && StateManager::getInstance()->getCurrent() &&
                StateManager::getInstance()->getCurrent()->getName() == "tovra::MessageDialog") {
                engine::testing::tap(engine::Vec2(320, 480));
            }
            return false;
        }));
        EXPECT_NE(bodyOf("tower/info").find("\"tower_id\":\"77\""), std::string::npos) << bodyOf("tower/info");
        EXPECT_NE(bodyOf("tower/info").find("\"tower_type\":1"), std::string::npos);
        HomeScene* next = incomingHome();
        EXPECT_EQ(next->isOtherTower(), other);
        EXPECT_EQ(next->getOwnerId(), other ? "77" : "u1");
        EXPECT_EQ(next->getEnteredMoveType(), HomeScene::MOVE_TYPE_WARP);
        settle(90);
    }
}

TEST_F(WarpzoneStateTest, ShopCloseAndEventList) {
    WarpzoneState* warp = open();
    State* controller = home_scene_test::HomeSceneFixture::root();
    // The warp zone shows no shop button of its own: the event its shop entry posts is set.
    warp->setEvent(WarpzoneState::EVENT_SHOP, 0);
    ASSERT_TRUE(pump([controller] { return StateManager::getInstance()->getCurrent() != nullptr &&
                                           !topAs<WarpzoneState>(); }));
    // The controller opened the shop on the 6 handed to it.
    EXPECT_NE(StateManager::getInstance()->getCurrent(), controller);
    EXPECT_NE(StateManager::getInstance()->getCurrent()->getName().find("Shop"), std::string::npos);
    StateManager::getInstance()->popState();
    settle(30);
    EXPECT_EQ(home->getLockCount(), 0);

    warp = open();
    ASSERT_TRUE(pump([warp] { return warp->getLockCount() == 0; }));
    ASSERT_TRUE(test_support::tap(warp, WarpzoneState::EVENT_CLOSE));
    ASSERT_TRUE(pump([controller] { return StateManager::getInstance()->getCurrent() == controller; }));
    settle(30);
    EXPECT_EQ(home->getLockCount(), 0);
    EXPECT_EQ(controller->getLockCount(), 0);

    // With the jump flag the event list opens after the entry animation.
    auto* jumping = WarpzoneState::create();
    jumping->setJumpToEvent(true);
    push(jumping);
    settle(40);
    EXPECT_NE(topAs<tovra::EventTowerListState>(), nullptr);
}

TEST_F(WarpzoneStateTest, BookmarkRemovalRefillsInPlace) {
    apply("{\"user_bookmarks\":[" + upd(R"({"id":"b1","player":{"user_id":"71","name":"One"}})") + "]}");
    WarpzoneState* warp = open();
    warp->getTabs()->setSelectedIndex(2);
    ASSERT_EQ(warp->getMapList()->getData().size(), 1u);

    // A failure changes nothing.
    server.queueAnswer("bookmark/delete", Answer::errorList("E_BOOKMARK"));
    warp->removeFromBookmarkList("71");
    ASSERT_TRUE(pump([this] { return countOf("bookmark/delete") == 1 && !topAs<WarpzoneState>(); }));
    settle(30);
    engine::testing::tap(engine::Vec2(320, 480));
    ASSERT_TRUE(pump([warp] { return topAs<WarpzoneState>() == warp; }));
    EXPECT_EQ(warp->getMapList()->getData().size(), 1u);
    EXPECT_FALSE(marked(warp, WarpzoneState::TAG_NO_BOOKMARKS_LABEL));

    // The remove button's dialog, answered yes: "user_id" sent, the last one gone, marks shown.
    server.queueAnswer("bookmark/delete",
                       Answer::blocks({{"user_bookmarks", R"([{"operation":"delete","data":{"id":"b1"}}])"}}));
    ASSERT_TRUE(pump([warp] { return warp->getLockCount() == 0; }));
    ASSERT_TRUE(test_support::tap(warp, WarpzoneState::EVENT_REMOVE_BOOKMARK, 71));
    settle(40);
    ASSERT_NE(topAs<tovra::AvatarUnbookmarkDialog>(), nullptr);
    home_scene_test::HomeSceneFixture::closeTop(tovra::AvatarUnbookmarkDialog::EVENT_REMOVE, 0);
    ASSERT_TRUE(pump([this] { return countOf("bookmark/delete") == 2; })) << [this] {
        std::string all;
        for (const auto& r : server.requests()) all += r.action + " ";
        return all + StateManager::getInstance()->getCurrent()->getName();
    }();
    settle(20);
    EXPECT_NE(bodyOf("bookmark/delete").find("\"user_id\":\"71\""), std::string::npos) << bodyOf("bookmark/delete");
    EXPECT_TRUE(warp->getMapList()->getData().empty());
    EXPECT_TRUE(warp->getMapList()->getEditMode());
    EXPECT_TRUE(marked(warp, WarpzoneState::TAG_NO_BOOKMARKS_LABEL));
    EXPECT_TRUE(marked(warp, WarpzoneState::TAG_NO_BOOKMARKS_PICTURE));
    EXPECT_EQ(warp->getLockCount(), 0);
}

TEST_F(WarpzoneStateTest, RowTouchWarpsByTheRowsIdText) {
    // An id beyond the int range is sent as its text, never as a wrapped number.
    maps(upd(R"({"id":"u8","received_at":"100","player":{"user_id":"98765432109","name":"Far"}})"));
    WarpzoneState* warp = open();
    ASSERT_EQ(warp->getMapList()->getData().size(), 1u);
    server.queueAnswer("tower/info", Answer::json(R"({"max_height":12,"owner_player":{"user_id":"98765432109","name":"Far"}})"));
    warp->getMapList()->getOnTouchCallback()(nullptr, warp->getMapList()->getData()[0]);
    EXPECT_GE(home->getLockCount(), 1);
    EXPECT_GE(warp->getLockCount(), 1);
    ASSERT_TRUE(pump([] { return incomingHome() != nullptr; }));
    EXPECT_NE(bodyOf("tower/info").find("\"tower_id\":\"98765432109\""), std::string::npos) << bodyOf("tower/info");
    EXPECT_EQ(incomingHome()->getOwnerId(), "98765432109");
    settle(90);
}

TEST_F(WarpzoneStateTest, TowerCodeDialogRefreshesTheFirstTabOnlyWhenShown) {
    WarpzoneState* warp = open();
    EXPECT_TRUE(warp->getMapList()->getData().empty());
    EXPECT_TRUE(marked(warp, WarpzoneState::TAG_NO_MAPS_LABEL));
    for (int tab : {1, 0}) {
        SCOPED_TRACE(tab);
        warp->getTabs()->setSelectedIndex(tab);
        // Posted, not pressed: after the first round's dialog is popped by the fixture (not by
        // its own close) the input stays off, so the button's tap would not be delivered.
        warp->setEvent(WarpzoneState::EVENT_TOWER_CODE, 0);
        settle(40);
        ASSERT_NE(topAs<tovra::TowerCodeInputDialog>(), nullptr);
        // A map registered meanwhile (the dialog's own request does this on the phone).
        maps(upd("{\"id\":\"m" + std::to_string(tab) + "\",\"received_at\":\"100\",\"player\":{\"user_id\":\"5" +
                 std::to_string(tab) + "\",\"name\":\"M\"}}"));
        home_scene_test::HomeSceneFixture::closeTop(0, 0);
        settle(10);
        EXPECT_EQ(topAs<WarpzoneState>(), warp);
        if (tab == 1) {
            EXPECT_TRUE(warp->getMapList()->getData().empty()) << "the history tab shows: no refresh";
        } else {
            EXPECT_EQ(warp->getMapList()->getData().size(), 2u);
            EXPECT_FALSE(marked(warp, WarpzoneState::TAG_NO_MAPS_LABEL));
        }
    }
}

// On every device the bookmark rows' remove buttons take taps exactly where the list shows
// them: on the band of the lowest row above the list's lower edge, not on its hidden part.
class WarpzoneOnDevices : public WarpzoneStateTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        WarpzoneStateTest::SetUp();
    }
};

TEST_P(WarpzoneOnDevices, RemoveButtonsTakeTapsOnlyWhereTheListShows) {
    std::string rows;
    for (int i = 0; i < 10; ++i) {
        if (i) rows += ",";
        rows += upd("{\"id\":\"b" + std::to_string(i) + "\",\"player\":{\"user_id\":\"" + std::to_string(710 + i) +
                    "\",\"name\":\"N\"}}");
    }
    apply("{\"user_bookmarks\":[" + rows + "]}");
    WarpzoneState* warp = open();
    warp->getTabs()->setSelectedIndex(2);
    settle(10);
    ASSERT_EQ(warp->getMapList()->getData().size(), 10u);
    const auto isRemove = [](const ::Button* b) { return dynamic_cast<const CommonButton*>(b) != nullptr; };
    const auto edge = test_support::placeAtLowerEdge(test_support::firstScrollView(warp), isRemove);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    EXPECT_NE(test_support::tapReading(edge.outside).outcome.claimedBy, edge.button) << "below the list";
    settle(40);
    EXPECT_EQ(topAs<WarpzoneState>(), warp);
    EXPECT_EQ(test_support::tapReading(edge.inside).outcome.claimedBy, edge.button) << "on the row's band";
    settle(40);
    EXPECT_NE(topAs<tovra::AvatarUnbookmarkDialog>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, WarpzoneOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace warp_test
