// The add-floor window over the real home scene and the loopback game server: the block it
// names and sends, its layout by requirement and support, the stock with friends' help, the
// cancel, the add request's outcomes (the growth of the tower on success, 1235 otherwise) and
// the tower drama's fades.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/BGM.h"
#include "app/BgmManager.h"
#include "app/TitleScene.h"
#include "manager/UserDataManager.h"
#include "platform/audio/AudioTesting.h"
#include "platform/audio/Kit.h"
#include "platform/audio/Sound.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "screen/home/AddTowerDramaState.h"
#include "screen/home/AddTowerState.h"
#include "screen/social/RequestFriendListState.h"
#include "store/UserSettingManager.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/support/Taps.h"
#include "tests/screen/home/scene/SceneServer.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/WaitSupport.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/Number.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/QuestDialog.h"
#include "ui/Window.h"
#include "view/Tower.h"

namespace home_scene_test {
namespace {

using tovra::AddTowerState;
using tovra::HomeScene;
using Server = platform::testing::GameServerFixture;

// Opens the add-floor window over a running home scene and follows it from the master rows to the
// request and the closing event. Price, requirement and stock are set first, because the window
// works out its block, cost and layout from them as it opens. Server answers are queued before the
// step that asks for them, and frames are run until the window's lock count is zero before a
// button is tapped. The closing event lands in a shared field that the tests read, and afterwards
// the locks of the root and the home must be balanced. The last test plays the tower drama on its
// own, stepping music and frames together.
constexpr int kItem = 5000100;

class AddTowerTest : public HomeSceneFixture, public SceneServer {
protected:
    // The texts, the item and the drama row are the same for the whole suite. The price and the
    // requirement differ between cases and are installed by the helpers below.
    static void SetUpTestSuite() {
        HomeSceneFixture::SetUpTestSuite();
        mastertest::installShared("game_text", R"({
            "txt_add_floor": {"id": "txt_add_floor", "text_ja": "Build #1#F-#2#F"},
            "txt_required_item": {"id": "txt_required_item", "text_ja": "Needs"},
            "txt_item_shortage": {"id": "txt_item_shortage", "text_ja": "Too few"}})");
        mastertest::installShared("item", R"({"5000100": {"id": 5000100, "type": 5}})");
        mastertest::installShared("item_text", R"({"5000100": {"id": 5000100, "name_ja": "Brick"}})");
        mastertest::installShared("tower_drama", R"({"42": {"id": 42, "sprite": "image/drama/d42.png",
                                                            "text_ja": "The tower grows"}})");
    }
    // Six floors at three to a block fill blocks 0 and 1, so the window offers block 2. With 5000
    // coins and no gems the price of 300 is paid in coins alone unless a test takes the coins
    // away.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        SceneServer::start();
        setTower(6, 1000);
        user()->setCoins(5000);
        user()->setTotalGems(0);
        // Block 2 (floors 7-9) costs 300 coins (a price row whose id is not the block index); its
        // requirement is set per test.
        price(true);
        // An amount of 0 stands for no requirement. Tests that want one set it before they open
        // the window.
        requirement(0, false);
    }
    // Undoes the setup in reverse: the server stops before the scene's fixture is taken down.
    void TearDown() override {
        SceneServer::stop();
        HomeSceneFixture::TearDown();
    }
    static void price(bool row) {
        // Without a price the row isn't removed but moved to block 5, so the table is still filled
        // and only the lookup for block 2 finds nothing. Row id 7 differs from the block index,
        // which shows that the index is what the price is found by.
        mastertest::installShared("floor_unlock",
                                  row ? R"({"7": {"id": 7, "tower_type": 1, "floor_block_index": 2, "required_coins": 300}})"
                                      : R"({"7": {"id": 7, "tower_type": 1, "floor_block_index": 5, "required_coins": 300}})");
    }
    // The requirement of block 2: its floor_unlock_id is the block index.
    static void requirement(int amount, bool support) {
        // The 2 here is the block index, not the price row's id 7. Using 7 would leave block 2
        // without a requirement.
        mastertest::installShared("floor_unlock_requirement",
                                  R"({"3": {"id": 3, "floor_unlock_id": 2, "type": "item", "target_id": 5000100, "amount": )" +
                                      std::to_string(amount) + R"(, "use_support": )" + (support ? "1" : "0") + "}}");
    }
    // Each brick is a record of its own, b0, b1 and so on, and the stock is their number. The
    // records are updates, so calling this with a smaller count doesn't remove bricks added
    // earlier.
    static void own(int count) {
        std::string items;
        for (int i = 0; i < count; ++i) {
            if (i) items += ",";
            items += home_view_test::upd(R"({"id":"b)" + std::to_string(i) + R"(","item_id":5000100,"level":1})");
        }
        apply("{\"user_items\":[" + items + "]}");
    }
    // Frames with the requests they wait for, until `done`.
    template <class Done>
    static void settleUntil(Done done) {
        // Background work is allowed to finish before every frame, so an answer is ready when the
        // frame that handles it runs.
        testsupport::waitUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        });
    }
    // Frames with the requests they wait for.
    static void settle(int n = 60) {
        for (int i = 0; i < n; ++i) {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }
    }
    // Opens the window over the home's root; its closing event goes to `closed`.
    AddTowerState* open() {
        // A new scene for every opening, so the tower and the lock counts start fresh in each case
        // of a loop.
        home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        EXPECT_NE(home, nullptr);
        // Tower type 1 matches the price row; the same type is sent in the requests.
        auto* window = AddTowerState::create(1);
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        // The event is stored only when the window closes, so an empty `closed` means that it is
        // still open or was dropped without an answer.
        StateManager::getInstance()->pushState(window, [this](State::StateEvent e) { closed = e.event; });
        settle();
        return window;
    }
    size_t countOf(const std::string& action) const {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.action == action ? 1 : 0;
        return n;
    }
    std::string bodyOf(const std::string& action) const {
        for (const auto& r : server.requests())
            if (r.action == action) return testsupport::dumpJson(testsupport::parseJson(r.body));
        return "<none>";
    }
    // A lock left behind would keep the home from taking taps, and a surplus unlock would mean one
    // release too many, so both counts must be zero with the root on top.
    void expectSettled() const {
        EXPECT_EQ(top(), root());
        EXPECT_EQ(root()->getLockCount(), 0);
        EXPECT_EQ(home->getLockCount(), 0);
        EXPECT_EQ(root()->getSurplusUnlockCount(), 0);
    }
    // `accepted` friends who accepted and one who did not answer.
    static std::string supportAnswer(int accepted) {
        // The friend with status 0 is in every answer and must never count: two accepted give
        // three rows but add only 2 to the stock.
        std::string rows = R"({"social_id":"s0","status":0})";
        for (int i = 1; i <= accepted; ++i) rows += R"(,{"social_id":"s)" + std::to_string(i) + R"(","status":1})";
        return R"({"user_tower_supports":[)" + rows + "]}";
    }
    // Looks through the stack and then at the top state, because the wanted screen may have opened
    // another one over itself.
    template <class T>
    static T* onStack() {
        for (State* s : StateManager::getInstance()->getScene()->getStack())
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return dynamic_cast<T*>(top());
    }

    // The text is read from the child with tag 1; an empty result means that there is no such
    // label.
    static std::string numberText(Number* number) {
        auto* front = dynamic_cast<engine::Label*>(number->getChildByTag(1));
        return front ? front->getString() : "";
    }

    HomeScene* home = nullptr;
    // Optional, so that "not closed" can be told apart from an event whose value is 0.
    std::optional<int> closed;
};

TEST_F(AddTowerTest, WindowHeightFollowsTheRequirement) {
    struct Case {
        const char* name;
        int amount;
        bool support;
        bool priced;
        int coins;
        int height;
        bool help;
    };
    // An item adds 270 to the height and friends' help another 180: 240, 510, 690. The last case
    // has no price but keeps 510, so the height depends on the requirement, not on the cost.
    const Case cases[] = {
        {"no requirement", 0, false, true, 300, 240, false},
        {"an item", 2, false, true, 300, 510, true},
        {"an item with friends' help", 2, true, true, 300, 690, true},
        {"an item, no price row", 2, false, false, 0, 510, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables must be in place before the window opens, as it takes its cost and layout
        // from them.
        price(c.priced);
        requirement(c.amount, c.support);
        // Queued in all cases, though only the one with support needs it. The answers are
        // identical, so one left over can't change a later case.
        server.queueAnswer("tower/support/list", Server::Answer::json(supportAnswer(0)));
        AddTowerState* window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getFloorBlockIndex(), 2);
        EXPECT_EQ(window->getRequiredCoins(), c.coins);
        EXPECT_EQ(int(window->getPricePanel()->getWindow()->getSize().height), c.height);
        EXPECT_EQ(window->getHelpButton() != nullptr, c.help);
        EXPECT_EQ(window->getFriendButton() != nullptr, c.support);
        // A locked window doesn't take the tap, so the wait comes first.
        settleUntil([window] { return window->getLockCount() == 0; });
        ASSERT_TRUE(test_support::tap(window, AddTowerState::EVENT_NO));
        settle();
        EXPECT_EQ(closed, AddTowerState::EVENT_CANCEL);
        expectSettled();
    }
    // Cancelling four times must not have sent a single add request.
    EXPECT_EQ(countOf("tower/floor/add"), 0u);
}

TEST_F(AddTowerTest, StockAndFriendsAgainstTheAmount) {
    struct Case {
        const char* name;
        int amount;
        bool support;
        int owned;
        int accepted;
        std::string fraction;
        bool full;
    };
    // The fraction is capped at the amount, so 3 bricks for 2 read "2/2". Own bricks and accepted
    // friends are added: 1 + 2 fills 3, while 1 + 1 stays at "2/3".
    const Case cases[] = {
        {"more owned than needed", 2, false, 3, 0, "2/2", true},
        {"short without help", 3, false, 1, 0, "1/3", false},
        {"1 owned + 2 accepted", 3, true, 1, 2, "3/3", true},
        {"1 owned + 1 accepted", 3, true, 1, 1, "2/3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requirement(c.amount, c.support);
        own(c.owned);
        if (c.support) server.queueAnswer("tower/support/list", Server::Answer::json(supportAnswer(c.accepted)));
        AddTowerState* window = open();
        ASSERT_NE(window, nullptr);
        tovra::PayingCoinsDialogPanel* panel = window->getPricePanel();
        ASSERT_NE(window->getFraction(), nullptr);
        EXPECT_EQ(numberText(window->getFraction()), c.fraction);
        EXPECT_EQ(window->getCheckMark()->isVisible(), c.full);
        // The check mark and the shortage note exclude each other; exactly one shows in each case.
        EXPECT_EQ(window->getShortageNote()->isVisible(), !c.full);
        EXPECT_TRUE(panel->getYesButton()->isVisible());
        // When bricks are missing the button stays visible but disabled, and no gem button takes
        // its place, since the coins are sufficient.
        EXPECT_EQ(panel->getYesButton()->getEnabled(), c.full);
        EXPECT_EQ(panel->getGemButton()->isVisible(), false);
        if (c.support) {
            // Once the stock is full there is nothing left to ask friends for.
            EXPECT_EQ(window->getFriendButton()->getEnabled(), !c.full);
        }
        EXPECT_EQ(window->getLockCount(), 0);
        settleUntil([window] { return window->getLockCount() == 0; });
        ASSERT_TRUE(test_support::tap(window, AddTowerState::EVENT_NO));
        settle();
        expectSettled();
        // Clears the bricks for the next case. Otherwise the three of the first case would remain,
        // and the second, which only updates b0, would read "3/3" instead of "1/3".
        user()->deleteByType(tovra::UserDataManager::BLOCK_ITEMS);
    }
    EXPECT_EQ(bodyOf("tower/support/list"), testsupport::dumpJson(testsupport::parseJson(
                                                R"({"tower_type":1,"floor_block_index":2})")));
}

TEST_F(AddTowerTest, FailedSupportListClosesAsCancelled) {
    requirement(3, true);
    server.queueAnswer("tower/support/list", Server::Answer::errorList("20300002"));
    // The returned window isn't kept, because the failed list makes it close by itself.
    open();
    settle(200);
    for (int i = 0; i < 5 && top() != root(); ++i) {  // the request layer's error message
        engine::testing::tap(engine::Vec2(320, 480));
        settle();
    }
    // Losing the support list counts as a cancel, so the opener gets the same event as for the No
    // button.
    EXPECT_EQ(closed, AddTowerState::EVENT_CANCEL);
    expectSettled();
}

TEST_F(AddTowerTest, FriendButtonOpensTheRequestScreenWithTheList) {
    requirement(3, true);
    server.queueAnswer("tower/support/list", Server::Answer::json(supportAnswer(1)));
    AddTowerState* window = open();
    ASSERT_NE(window, nullptr);
    // Taken after the opening, which has already fetched the list once, so the rounds are compared
    // with that count.
    const size_t lists = countOf("tower/support/list");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Queued in both rounds, but the first sends no request, so its answer waits for the
        // second. Both are the same, and it doesn't matter which one is used.
        server.queueAnswer("tower/support/list", Server::Answer::json(supportAnswer(2)));
        settleUntil([window] { return window->getLockCount() == 0; });
        ASSERT_TRUE(test_support::tap(window, AddTowerState::EVENT_FRIEND));
        settle();
        auto* friends = onStack<tovra::RequestFriendListState>();
        ASSERT_NE(friends, nullptr);
        EXPECT_EQ(friends->getTowerType(), 1);
        EXPECT_EQ(friends->getFloorBlockIndex(), 2);
        // The first time shows the list loaded with the window, later ones fetch it again.
        EXPECT_EQ(countOf("tower/support/list"), lists + size_t(round));
        while (top() != window) StateManager::getInstance()->popState();
        settle();
    }
}

TEST_F(AddTowerTest, AddOutcomes) {
    enum Outcome { GROWS, CANCELLED, SIGN_IN_AGAIN };
    struct Case {
        const char* name;
        Server::Answer answer;
        Outcome outcome;
    };
    // A success raises the floors from 6 to 9, a refusal closes the window as cancelled, and a
    // broken connection or body leaves the scene altogether.
    const std::vector<Case> cases = {
        {"added", Server::Answer::blocks({{"user_info", "[" + home_view_test::upd(R"({"floor_count":9})") + "]"}}), GROWS},
        {"a code", Server::Answer::errorList("20300002"), CANCELLED},
        // The request layer sends a cut or a body it cannot read back to the sign-in.
        {"a cut", Server::Answer::cut(Server::Answer::json("{}")), SIGN_IN_AGAIN},
        {"a malformed body", Server::Answer::json("{not json"), SIGN_IN_AGAIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves 9 floors, which would move the window on to the next block, where
        // neither the price nor the requirement of block 2 applies.
        setTower(6, 1000);
        // 77 is a marker: a successful add sets the limit time to 0, and any other outcome must
        // leave it alone.
        user()->setMyTowerVisitLimitTime(77);
        // The wait loop below ends as soon as this holds a value, so one left from the previous
        // case would end it at once.
        closed.reset();
        // Needed because bodyOf returns the first matching request, which would otherwise be the
        // one of the first case.
        server.clearRequests();
        AddTowerState* window = open();
        ASSERT_NE(window, nullptr);
        const int blocks = home->getTower()->getBlockCount();
        server.queueAnswer("tower/floor/add", c.answer);
        settleUntil([window] { return window->getLockCount() == 0; });
        ASSERT_TRUE(test_support::tap(window, AddTowerState::EVENT_YES));
        const auto signInAgain = [] { return dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()) != nullptr; };
        // Ends on a closing event or on the title scene, and after 600 rounds at the latest. It
        // steps frame by frame so that neither end is run past.
        for (int i = 0; i < 600 && !closed && !signInAgain(); ++i) {
            settle(1);
            // The request layer's error message, and a cut's retry question, are tapped away.
            if (top() != window && top() != root() && i % 60 == 59) engine::testing::tap(engine::Vec2(320, 480));
        }
        EXPECT_EQ(bodyOf("tower/floor/add"),
                  testsupport::dumpJson(testsupport::parseJson(
                      R"({"tower_type":1,"floor_block_index":2,"paying_coins":300,"paying_gems":0})")));
        EXPECT_EQ(user()->getMyTowerVisitLimitTime(), c.outcome == GROWS ? 0 : 77);
        if (c.outcome == SIGN_IN_AGAIN) {
            EXPECT_TRUE(signInAgain());
            EXPECT_FALSE(closed.has_value());
            // The home scene has been replaced by now, so the checks on its tower and locks must
            // not run. The next case builds a new one.
            continue;
        }
        // Lets the growth or the closing finish, so that the locks are released before they are
        // counted.
        settle(120);
        ASSERT_TRUE(closed.has_value()) << top()->getName();
        EXPECT_EQ(*closed, c.outcome == GROWS ? AddTowerState::EVENT_DONE : AddTowerState::EVENT_CANCEL);
        // Three new floors make one block, so the tower gains exactly 1; a refusal gains none.
        EXPECT_EQ(home->getTower()->getBlockCount(), blocks + (c.outcome == GROWS ? 1 : 0));
        expectSettled();
    }
}

// The setup already leaves no gems, so with the coins at 0 neither currency covers the 300. The
// brick requirement is off, which leaves money as the only obstacle.
TEST_F(AddTowerTest, TooFewGemsSendNothing) {
    user()->setCoins(0);
    AddTowerState* window = open();
    ASSERT_NE(window, nullptr);
    settleUntil([window] { return window->getLockCount() == 0; });
    EXPECT_FALSE(test_support::tap(window, AddTowerState::EVENT_YES)) << "no pay button shows";
    settle();
    // The failed tap must not close the window either; it stays up until it is cancelled.
    EXPECT_EQ(top(), window);
    EXPECT_EQ(countOf("tower/floor/add"), 0u);
    settleUntil([window] { return window->getLockCount() == 0; });
    ASSERT_TRUE(test_support::tap(window, AddTowerState::EVENT_NO));
    settle();
    EXPECT_EQ(closed, AddTowerState::EVENT_CANCEL);
    expectSettled();
}

TEST_F(AddTowerTest, DramaFadesTellsItsStoryAndGivesTheMusicBack) {
    audio::testing::Script::stream("sound/bgm_home.ogg");
    audio::Kit::init(audio::Config{});
    tovra::UserSettingManager::getInstance()->setBGM(true);
    tovra::BgmManager* music = tovra::BgmManager::getInstance();
    music->resetForTesting();
    // Frames and music advance together, since the fades of the music only move when it is updated
    // here. Adding 0.5 rounds to the nearest frame, so 0.3 s gives 18 even if the product falls
    // just below.
    const auto step = [](float s) {
        for (int i = 0; i < int(s * 60.f + 0.5f); ++i) {
            frames(1);
            tovra::BGM::update(view_test::kFrame);
        }
    };
    // -1 when nothing plays, so a track that was stopped can't pass for one faded to 0.
    const auto volume = [music] { return music->getPlayingSound() ? music->getPlayingSound()->getVolume() : -1.f; };
    png("image/drama/d42.png", 40, 40);
    home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    tovra::BGM::play("bgm_home", true, 0.f);
    step(0.5f);
    // The volume before the drama is the value that must come back at the end; it has to be above
    // 0 for the fade to mean anything.
    const float full = volume();
    ASSERT_GT(full, 0.f);

    bool popped = false;
    auto* drama = tovra::AddTowerDramaState::create(42);
    ASSERT_NE(drama, nullptr);
    StateManager::getInstance()->pushState(drama, [&popped](State::StateEvent) { popped = true; });
    // After 0.3 s the music is silent, and the drama is still locked against taps.
    step(0.3f);
    EXPECT_FLOAT_EQ(volume(), 0.f);
    EXPECT_TRUE(drama->isLock());
    // At 0.85 s the picture and the dark layer have reached their final opacities, and the story
    // comes up over them within the next half second.
    step(0.55f);
    ASSERT_NE(drama->getPicture(), nullptr);
    EXPECT_EQ(drama->getPicture()->getOpacity(), tovra::AddTowerDramaState::PICTURE_OPACITY);
    EXPECT_EQ(drama->getDarkLayer()->getOpacity(), tovra::AddTowerDramaState::DARK_OPACITY);
    step(0.5f);
    auto* story = dynamic_cast<tovra::QuestDialog*>(top());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getPages(), std::vector<std::string>{"The tower grows"});
    // The story closes as its last tap does.
    StateManager::getInstance()->popState();
    // 0.2 s after the story closes the drama is still fading out, in silence. By 0.45 s it has
    // popped, and only then is the music expected to return.
    step(0.2f);
    EXPECT_FALSE(popped);
    EXPECT_FLOAT_EQ(volume(), 0.f);
    step(0.25f);
    EXPECT_TRUE(popped);
    EXPECT_EQ(top(), root());
    // The volume must be back at the value measured at the start, not merely audible.
    step(0.9f);
    EXPECT_FLOAT_EQ(volume(), full);
    EXPECT_EQ(home->getLockCount(), 0);
    EXPECT_EQ(root()->getSurplusUnlockCount(), 0);

    // A missing row: no picture and an empty story.
    auto* empty = tovra::AddTowerDramaState::create(404);
    ASSERT_NE(empty, nullptr);
    // No callback is given, as only what the drama shows is checked here.
    StateManager::getInstance()->pushState(empty, nullptr);
    step(1.5f);
    EXPECT_EQ(empty->getPicture(), nullptr);
    story = dynamic_cast<tovra::QuestDialog*>(top());
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->getPages().empty() || story->getPages() == std::vector<std::string>{""});

    // The music manager is reset while the audio kit is still up, then the kit is shut down, and
    // the scripted stream goes last.
    music->resetForTesting();
    audio::Kit::shutdown();
    audio::testing::Script::reset();
}

}  // namespace
}  // namespace home_scene_test
