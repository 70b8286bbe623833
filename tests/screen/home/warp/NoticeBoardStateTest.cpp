// The notice board screen over a real home scene and the board details it opens, against the
// loopback game server: the list by tower type, the power-stone button, the coin collection
// and its failures, the details' two requests and the owner cache, and the other tower's
// ranking share. Every flow that keeps the scene gives back its locks.
#include <gtest/gtest.h>

#include "bridge/device/ShareMedia.h"
#include "model/RankingPlayerModel.h"
#include "model/PlayerModel.h"
#include "screen/home/CoinBarrelResultState.h"
#include "screen/home/MyNoticeBoardDetailState.h"
#include "screen/home/NoticeBoardState.h"
#include "screen/home/OtherTowerRankingState.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemGetDialog.h"
#include "view/CoinBarrel.h"
#include "screen/social/CentralTowerRankingState.h"
#include "screen/social/ShareState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/home/warp/WarpFixture.h"
#include "tests/support/Taps.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "ui/FastScrollView.h"
#include "ui/ScreenButton.h"
#include "ui/CommonButton.h"
#include "ui/TabBar.h"
#include "view/NoticeBoard.h"

namespace warp_test {
namespace {

using tovra::HomeScene;
using tovra::MyNoticeBoardDetailState;
using tovra::NoticeBoardState;

class NoticeBoardStateTest : public WarpFixture {
protected:
    NoticeBoardState* open(engine::Scene* scene) {
        HomeScene* home = run(scene);
        EXPECT_NE(home, nullptr);
        settle(30);
        NoticeBoardState* board = push(NoticeBoardState::create());
        settle(30);
        return board;
    }
    // Presses the home's button posting `event` to the board (the board list, the power stones,
    // the coin barrel stand in the home scene; the close in the board).
    static ::testing::AssertionResult press(NoticeBoardState* s, int event) {
        if (event == NoticeBoardState::EVENT_COIN_BARREL) {
            // The barrel takes its tap by its own touch, not by a button.
            const auto outcome = engine::testing::tapNode(s->getHomeScene()->getNoticeBoard()->getCoinBarrel());
            return outcome.delivered ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "barrel tap not delivered";
        }
        engine::Node* where = event == NoticeBoardState::EVENT_CLOSE ? static_cast<engine::Node*>(s)
                                                                     : static_cast<engine::Node*>(s->getHomeScene());
        return test_support::tap(where, event);
    }
    static bool boardTaps(NoticeBoardState* s) {
        tovra::NoticeBoard* b = s->getHomeScene()->getNoticeBoard();
        return b && b->getListButton() && b->getListButton()->getOperable();
    }
    static std::string owner(int id) {
        return "{\"max_height\":12,\"owner_player\":{\"user_id\":\"" + std::to_string(id) + "\",\"name\":\"N\"}}";
    }
};

TEST_F(NoticeBoardStateTest, ListOpensTheRankingOfTheTowerKind) {
    struct Case {
        engine::Scene* (*scene)();
        std::string body;
    };
    const std::vector<Case> cases = {
        {[] { return HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_DUNGEON); },
         R"("rank_type":2,"tower_id":"0","tower_type":3)"},
        {[] { return HomeScene::createEventTowerScene(1, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         R"("rank_type":2,"tower_id":"1","tower_type":5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        NoticeBoardState* board = open(c.scene());
        ASSERT_NE(board, nullptr);
        // A failure leaves the board as it was.
        server.queueAnswer("ranking/get", Answer::errorList("E_RANK"));
        ASSERT_TRUE(press(board, NoticeBoardState::EVENT_LIST));
        ASSERT_TRUE(pump([this] { return countOf("ranking/get") > 0 && topAs<NoticeBoardState>() == nullptr; }));
        settle(30);
        engine::testing::tap(engine::Vec2(320, 480));
        ASSERT_TRUE(pump([board] { return topAs<NoticeBoardState>() == board; }));
        server.queueAnswer("ranking/get", Answer::json(R"({"ranking_list":[{"user_id":"8","rank":1}]})"));
        ASSERT_TRUE(press(board, NoticeBoardState::EVENT_LIST));
        ASSERT_TRUE(pump([] { return topAs<tovra::CentralTowerRankingState>() != nullptr; }));
        EXPECT_NE(bodyOf("ranking/get").find(c.body), std::string::npos) << bodyOf("ranking/get");
        StateManager::getInstance()->popState();
        settle(10);
        EXPECT_EQ(topAs<NoticeBoardState>(), board);
        EXPECT_EQ(board->getLockCount(), 0);
        server.clearRequests();
    }
}

TEST_F(NoticeBoardStateTest, PowerStoneAndCoins) {
    setVisitorCoins(40);
    NoticeBoardState* board = open(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    HomeScene* home = board->getHomeScene();
    tovra::UserDefaultManager* settings = tovra::UserDefaultManager::getInstance();

    // The power-stone button stores false even when the list fails.
    server.queueAnswer("social/stone/shared_list", Answer::errorList("E_STONE"));
    // The power-stone button is hidden and off for this fixture's player: its press is posted.
    board->setEvent(NoticeBoardState::EVENT_POWER_STONE, 0);
    ASSERT_TRUE(pump([this] { return countOf("social/stone/shared_list") > 0 && !topAs<NoticeBoardState>(); }));
    EXPECT_FALSE(settings->getBoolForKey(tovra::UserDefaultKeys::KEY_NOTICEBOARD_IS_POWER_STONE_FIEST_SHOW, true));
    settle(30);
    engine::testing::tap(engine::Vec2(320, 480));
    ASSERT_TRUE(pump([board] { return topAs<NoticeBoardState>() == board; }));

    // A failed and an incomplete confirmation: coins enabled again, no result screen.
    for (const Answer& answer : {Answer::errorList("E_CONFIRM"), Answer::json(R"({"running_days":3})")}) {
        server.queueAnswer("history/summary/confirm", answer);
        ASSERT_TRUE(press(board, NoticeBoardState::EVENT_COIN_BARREL));
        // A second tap at once: whether the lock or the barrel takes it, one request goes.
        const bool again = press(board, NoticeBoardState::EVENT_COIN_BARREL);
        (void)again;
        ASSERT_TRUE(pump([this, board] {
            if (StateManager::getInstance()->getCurrent()->getName() == "tovra::MessageDialog") {
                engine::testing::tap(engine::Vec2(320, 480));
            }
            return countOf("history/summary/confirm") > 0 && topAs<NoticeBoardState>() == board &&
                   board->getLockCount() == 0;
        }));
        settle(30);
        EXPECT_EQ(topAs<NoticeBoardState>(), board);
        home->setCoin(5, 100);
        EXPECT_EQ(home->getShownCoins(), 5) << "coin display enabled again";
        server.clearRequests();
    }

    // Confirmed: "coins" and "counts" sent once, the result screen, then no item for event 1.
    server.queueAnswer("history/summary/confirm", Answer::json(
        R"({"barrel_meter":{"level":1,"max":100,"current":40,"previous":0},"running_days":3,"won_item_id":0})"));
    ASSERT_TRUE(press(board, NoticeBoardState::EVENT_COIN_BARREL));
    ASSERT_TRUE(pump([] { return topAs<tovra::CoinBarrelResultState>() != nullptr; }, 900));
    EXPECT_EQ(countOf("history/summary/confirm"), 1u);
    EXPECT_NE(bodyOf("history/summary/confirm").find("\"coins\":40"), std::string::npos);
    home_scene_test::HomeSceneFixture::closeTop(tovra::CoinBarrelResultState::EVENT_CLOSE, 0);
    settle(30);
    EXPECT_EQ(topAs<NoticeBoardState>(), board);
    EXPECT_EQ(board->getLockCount(), 0);
    EXPECT_TRUE(boardTaps(board));
}

TEST_F(NoticeBoardStateTest, DetailsFetchOnceAndCacheOwners) {
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    settle(30);
    // A failed "visitor/get" closes the screen once its error dialog is closed.
    server.queueAnswer("visitor/get", Answer::errorList("E_VISIT"));
    State* below = StateManager::getInstance()->getCurrent();
    push(MyNoticeBoardDetailState::create());
    ASSERT_TRUE(pump([this] {
        return countOf("visitor/get") > 0 && StateManager::getInstance()->getCurrent()->getName() == "tovra::MessageDialog";
    }));
    settle(30);
    home_scene_test::HomeSceneFixture::closeTop(1, 0);
    settle(30);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), below) << StateManager::getInstance()->getCurrent()->getName();

    MyNoticeBoardDetailState* details = push(MyNoticeBoardDetailState::create());
    ASSERT_TRUE(pump([details] { return details->getVisitorsLoaded(); }));
    settle(30);
    EXPECT_TRUE(details->getEmptyLabel()->isVisible()) << "no visitors";
    server.queueAnswer("ranking/get", Answer::json("{\"ranking_list\":[]}"));
    details->getTabs()->setSelectedIndex(1);
    ASSERT_TRUE(pump([details] { return details->getRankingLoaded(); }));
    EXPECT_TRUE(details->getEmptyLabel()->isVisible()) << "empty ranking";
    EXPECT_NE(bodyOf("ranking/get").find(R"("rank_type":1,"tower_id":"u1","tower_type":1)"), std::string::npos)
        << bodyOf("ranking/get");
    details->getTabs()->setSelectedIndex(0);
    details->getTabs()->setSelectedIndex(1);
    settle(10);
    EXPECT_EQ(countOf("ranking/get"), 1u);

    // A player looked up twice is fetched once; a failure changes nothing and unlocks.
    server.queueAnswer("tower/info", Answer::errorList("E_TOWER"));
    // The ranking is empty here: no row shows the player, whose row's press is posted.
    details->setEvent(MyNoticeBoardDetailState::EVENT_SHOW_PLAYER, 100000001);
    ASSERT_TRUE(pump([this] { return countOf("tower/info") == 1 && !topAs<MyNoticeBoardDetailState>(); }));
    settle(30);
    home_scene_test::HomeSceneFixture::closeTop(1, 0);
    ASSERT_TRUE(pump([details] { return topAs<MyNoticeBoardDetailState>() == details; }))
        << StateManager::getInstance()->getCurrent()->getName();
    EXPECT_EQ(details->getOwnerCache().size(), 0u);
    EXPECT_EQ(details->getLockCount(), 0);
    for (int i = 0; i < 2; ++i) {
        if (i == 0) server.queueAnswer("tower/info", Answer::json(owner(100000001)));
        // The ranking is empty here: no row shows the player, whose row's press is posted.
    details->setEvent(MyNoticeBoardDetailState::EVENT_SHOW_PLAYER, 100000001);
        ASSERT_TRUE(pump([] { return topAs<tovra::EquipmentState>() != nullptr; }));
        StateManager::getInstance()->popState();
        settle(30);
    }
    EXPECT_EQ(countOf("tower/info"), 2u);
    EXPECT_EQ(details->getLockCount(), 0);
}

TEST_F(NoticeBoardStateTest, EntryWakesTheBoardAndTheOwnListOpensTheDetails) {
    NoticeBoardState* board = open(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    tovra::NoticeBoard* nb = board->getHomeScene()->getNoticeBoard();
    ASSERT_NE(nb, nullptr);
    EXPECT_TRUE(nb->getCoinBarrel()->isAwake());
    EXPECT_TRUE(boardTaps(board));
    EXPECT_TRUE(board->getCloseButton()->isVisible());
    EXPECT_EQ(board->getLockCount(), 0);
    ASSERT_TRUE(press(board, NoticeBoardState::EVENT_LIST));
    ASSERT_TRUE(pump([] { return topAs<MyNoticeBoardDetailState>() && topAs<MyNoticeBoardDetailState>()->getVisitorsLoaded(); }));
    EXPECT_FALSE(boardTaps(board));
    home_scene_test::HomeSceneFixture::closeTop(1, 0);
    EXPECT_TRUE(boardTaps(board));
    // Closing zooms out, then pops; leaving puts the barrel and the taps to sleep.
    ASSERT_TRUE(press(board, NoticeBoardState::EVENT_CLOSE));
    ASSERT_TRUE(pump([] { return topAs<NoticeBoardState>() == nullptr; }));
    settle(30);
    EXPECT_FALSE(nb->getCoinBarrel()->isAwake());
    EXPECT_FALSE(nb->getListButton()->getOperable());
    EXPECT_EQ(nb->getHomeScene()->getLockCount(), 0);
}

TEST_F(NoticeBoardStateTest, AResultClosedWithThreeGivesTheBarrelsItem) {
    setVisitorCoins(40);
    NoticeBoardState* board = open(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    server.queueAnswer("history/summary/confirm", Answer::json(
        R"({"barrel_meter":{"level":2,"max":100,"current":100,"previous":60},"running_days":3,"won_item_id":1000001})"));
    ASSERT_TRUE(press(board, NoticeBoardState::EVENT_COIN_BARREL));
    ASSERT_TRUE(pump([] { return topAs<tovra::CoinBarrelResultState>() != nullptr; }, 900));
    EXPECT_EQ(topAs<tovra::CoinBarrelResultState>()->getWonItemId(), 1000001);
    settle(40);  // its entrance ends
    home_scene_test::HomeSceneFixture::closeTop(tovra::CoinBarrelResultState::RESULT_GET_ITEM, 0);
    ASSERT_TRUE(pump([] { return topAs<tovra::ItemGetDialog>() != nullptr; }, 900))
        << StateManager::getInstance()->getCurrent()->getName() << " lock " << board->getLockCount() << " dialog "
        << (tovra::ItemGetDialog::create(1000001, 1, false, tovra::ItemGetDialog::TYPE_COIN_BARREL, false, false, 1) != nullptr);
    EXPECT_FALSE(boardTaps(board));
    settle(40);
    // The player's tap closes it although the board holds its lock meanwhile.
    engine::testing::tap(engine::Vec2(320, 480));
    ASSERT_TRUE(pump([board] { return topAs<NoticeBoardState>() == board; }, 120));
    settle(10);
    EXPECT_EQ(topAs<NoticeBoardState>(), board);
    EXPECT_TRUE(boardTaps(board));
    EXPECT_EQ(board->getLockCount(), 0);
}

TEST_F(NoticeBoardStateTest, The111thPlayerEmptiesTheOwnerCache) {
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    settle(30);
    auto* ranking = push(tovra::OtherTowerRankingState::create({}, "Bo", 7));
    settle(30);
    for (int i = 1; i <= 111; ++i) {
        server.queueAnswer("tower/info", Answer::json(owner(100000000 + i)));
        // The ranking is empty: the 111 players' row presses are posted.
        ranking->setEvent(tovra::OtherTowerRankingState::EVENT_SHOW_PLAYER, 100000000 + i);
        ASSERT_TRUE(pump([] { return topAs<tovra::EquipmentState>() != nullptr; })) << i;
        StateManager::getInstance()->popState();
        frames(2);
        if (i == 110) {
            EXPECT_EQ(ranking->getOwnerCache().size(), 110u);
        }
    }
    EXPECT_EQ(ranking->getOwnerCache().size(), 1u);
    EXPECT_FALSE(ranking->getOwnerCache().contains(100000001));
    EXPECT_EQ(ranking->getLockCount(), 0);
}

TEST_F(NoticeBoardStateTest, OtherTowerRankingSharesItsTitleAndRank) {
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    settle(30);
    auto* ranking = push(tovra::OtherTowerRankingState::create({}, "Bo", 7));
    settle(30);
    EXPECT_EQ(ranking->getTowerTitle(), "Bo's tower");
    EXPECT_EQ(ranking->getHeaderText(), "Bo's tower Ranking");
    ASSERT_TRUE(test_support::tap(ranking, tovra::OtherTowerRankingState::EVENT_SHARE));
    settle(10);
    auto* share = topAs<tovra::ShareState>();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->getShareText(), tovra::ShareMedia::getShareTextForRanking("Bo's tower", 7));
}

// On every device the other tower's ranking rows take taps exactly where the list shows them.
class OtherTowerRankingOnDevices : public NoticeBoardStateTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        NoticeBoardStateTest::SetUp();
    }
};

TEST_P(OtherTowerRankingOnDevices, RowButtonsTakeTapsWhereTheListShowsThem) {
    std::vector<std::shared_ptr<tovra::RankingPlayerModel>> rows;
    for (int i = 1; i <= 12; ++i) {
        const std::string id = std::to_string(100000000 + i);
        auto p = tovra::PlayerModel::createWithInit();
        p->setId(id);
        p->setName("P" + id);
        rows.push_back(tovra::RankingPlayerModel::createWithData(id, 100 - i, i, 12, 30, p));
    }
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    settle(30);
    auto* ranking = push(tovra::OtherTowerRankingState::create(rows, "Bo", 7));
    settle(30);
    auto* view = dynamic_cast<vantor::FastScrollView*>(
        engine::testing::findNode([](const engine::Node* n) { return dynamic_cast<const vantor::FastScrollView*>(n); }));
    ASSERT_NE(view, nullptr);
    // The avatars' tap areas: they post the pair for the state's next frame.
    const auto isAvatar = [](const ::Button* b) { return dynamic_cast<const tovra::ScreenButton*>(b) != nullptr; };
    const test_support::ListEdge edge = test_support::placeAtLowerEdge(view, isAvatar);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    const int userId = dynamic_cast<tovra::ScreenButton*>(edge.button)->getParam();

    const test_support::TapRead outside = test_support::tapReading(edge.outside);
    EXPECT_NE(outside.outcome.claimedBy, edge.button) << "below the list";
    EXPECT_EQ(outside.posted.event, 0);
    settle(10);
    EXPECT_EQ(topAs<tovra::OtherTowerRankingState>(), ranking);

    server.queueAnswer("tower/info", Answer::json(owner(userId)));
    const test_support::TapRead inside = test_support::tapReading(edge.inside);
    EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the row's band";
    EXPECT_EQ(inside.posted, (::State::StateEvent{tovra::OtherTowerRankingState::EVENT_SHOW_PLAYER, userId}));
    EXPECT_TRUE(pump([] { return topAs<tovra::EquipmentState>() != nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Devices, OtherTowerRankingOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace warp_test
