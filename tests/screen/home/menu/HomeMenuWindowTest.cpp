// The home menu window over the real home scene and controller, the real store and the loopback
// server: the nine entries as a table (shown when, what they open), the question mark of an
// inactive entry, the fill counts, the recipe cell after a first recipe, the unread badge, the
// record rows, the ranking points after the achievements, the share text, the invitation
// request and the schedule, each flow ending with the screen unlocked.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "bridge/kivo/AuthFactory.h"
#include "model/MailCategoryStateModel.h"
#include "net/ServerSettings.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/gameserver/GameServerFixture.h"
#include "screen/guardians/HomeGuardianDialog.h"
#include "screen/home/AchievementListState.h"
#include "screen/home/EventScheduleListState.h"
#include "screen/home/HomeMenuWindow.h"
#include "screen/home/HomeOtherState.h"
#include "screen/shop/GemHistoryDialog.h"
#include "app/TitleScene.h"
#include "tests/support/WaitSupport.h"
#include "ui/ConfirmDialog.h"
#include "ui/UseGemPanel.h"
#include "screen/home/MailListState.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemListState.h"
#include "screen/items/MaterialListState.h"
#include "screen/items/RecipeListState.h"
#include "screen/items/SelectBookDialog.h"
#include "screen/social/InvitationListState.h"
#include "screen/social/ShareState.h"
#include "store/UserDefaultKeys.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "screen/items/TextMenuTable.h"
#include "tests/support/Taps.h"
#include "platform/engine/EventDispatcher.h"
#include "ui/CommonButton.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"

namespace home_scene_test {
namespace {

using home_view_test::upd;
using tovra::HomeMenuWindow;
using tovra::HomeScene;
using Server = platform::testing::GameServerFixture;

// Runs the menu window as a player would: openMenu() taps the menu button of a real home scene,
// press() taps a button of the window, and pump() advances frames until the expected state is on
// top. What the window shows is decided beforehand by two inputs, the story rows written by
// unlock() and the player data given to apply(). A test therefore sets these first and opens the
// window afterwards, or changes them while another screen covers it and looks again after the
// return. Flows that come back to the home finish with expectUnlocked(), which finds a lock that
// was taken and not given back.
class HomeMenuWindowTest : public HomeSceneFixture {
protected:
    // Hides the static function of the same name in the base, so the base version has to be called
    // here or its set-up would not run for this suite.
    static void SetUpTestSuite() {
        HomeSceneFixture::SetUpTestSuite();
        // The templates mark their parts so that a composed string shows where each value went:
        // "#1#'s tower" with "My" becomes "My's tower", and in the share message C, B, U and F
        // stand before the three ranks and the floor.
        mastertest::installShared("game_text", R"({
            "txt_tower": {"id": "txt_tower", "text_ja": "#1#'s tower"},
            "txt_myself": {"id": "txt_myself", "text_ja": "My"},
            "txt_tower_central": {"id": "txt_tower_central", "text_ja": "Central tower"},
            "txt_tower_underground": {"id": "txt_tower_underground", "text_ja": "Underground"},
            "txt_recipe": {"id": "txt_recipe", "text_ja": "Recipes"},
            "txt_guardian": {"id": "txt_guardian", "text_ja": "Guardians"},
            "txt_ranking_social_share_message": {"id": "txt_ranking_social_share_message",
                "text_ja": "#name# C#central_rank# B#battle_rank# U#underground_rank# F#underground_floor#"},
            "txt_share_message_footer": {"id": "txt_share_message_footer", "text_ja": "#tower_name# #tower_code#"}})");
        mastertest::installShared("shared_setting", R"({"invite_limit_count": {"id": "invite_limit_count", "value": 5}})");
    }
    // The server is started first, because its address and certificate file are then handed to the
    // settings. All story rows begin as reached; a test that needs a locked entry calls unlock()
    // again before opening the window.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ASSERT_TRUE(server.start()) << server.lastError();
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        tovra::ServerSettings::setCaFile(server.caFile());
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
        unlock("");
        apply("{\"user_info\":[" + upd(R"({"name":"Ann","floor_count":6,"max_item_count":100})") + "]}");
    }
    // Outstanding background work is settled while the server still runs, then the server stops
    // and the settings that point to it are cleared.
    void TearDown() override {
        dispatch::testing::settle();
        server.stop();
        tovra::ServerSettings::clear();
        HomeSceneFixture::TearDown();
    }
    // The story rows: every menu and warp-map unlock reached, except those named (never reached).
    static void unlock(const std::string& lockedCsv) {
        std::string rows;
        for (const char* name : {"unlock_menu_guardian", "unlock_menu_material_box", "unlock_menu_books",
                                 "unlock_menu_achievement", "unlock_warpzone_central", "unlock_warpzone_underground",
                                 "unlock_warpzone_duel_tower", "unlock_event_schedule", "unlock_invitation"}) {
            // Commas around both the list and the name make whole names match, not parts of longer
            // ones. With an empty list the searched text is ",,", which contains no name, so
            // nothing is locked.
            const bool locked = ("," + lockedCsv + ",").find("," + std::string(name) + ",") != std::string::npos;
            // A locked row asks for scenario 99, which the player does not reach, and an open one
            // for scenario 0.
            rows += std::string(rows.empty() ? "" : ",") + "\"" + name + "\": {\"id\": \"" + name +
                    "\", \"tower_type\": 1, \"target_scenario_id\": " + (locked ? "99" : "0") + "}";
        }
        // Beside the home field's own rows, so that its guides (the forced board zoom) stay unreached.
        installStory(rows);
    }
    // Frames with the requests they wait for, until `done`, or n of them when given
    // (testsupport::framesUntil).
    template <class Done>
    static bool pump(Done done, int n = 0) {
        // Background work is waited for before each frame, so an answer that has arrived can be
        // handled in the frame that follows rather than depending on real time.
        return testsupport::framesUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }, n);
    }
    // Presses the button of `state` posting (event, value) once the state has come in.
    bool press(State* state, int event, int value = -1) {
        // The result of the wait is not checked: if the state stays locked, the tap below fails
        // and reports it. A tap on a locked state would be lost.
        pump([state] { return state->getLockCount() == 0 && engine::Director::instance()->eventDispatcher()->isEnabled(); });
        const auto pressed = test_support::tap(state, event, value);
        // Records a failure by itself, so a test that expects a button to be absent calls
        // test_support::tap directly instead.
        EXPECT_TRUE(pressed);
        return pressed;
    }
    // Taps row `index` of the other menu once it has come in.
    void tapOtherRow(tovra::HomeOtherState* other, int index) {
        pump([other] { return other->getLockCount() == 0; });
        engine::Node* cell = other->getMenu()->getVisibleCell(index);
        ASSERT_NE(cell, nullptr) << "row " << index;
        // Half the row height aims at the middle of the row; the point is converted from the
        // cell's coordinates to the world position a tap takes.
        engine::testing::tap(cell->convertToWorldSpace(engine::Vec2(300, tovra::TextMenuTable::ROW_HEIGHT / 2)));
    }
    // The home scene is created on the first call and reused after that, so a second call opens a
    // new window over the same home. Gives null when the menu button cannot be tapped or when
    // something other than the menu window is on top after 40 frames; callers check this before
    // using the result.
    HomeMenuWindow* openMenu() {
        if (!home_) home_ = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
        // The menu button stands in the home scene's UI, over its root state.
        pump([this] { return root()->getLockCount() == 0; });
        if (!test_support::tap(home_, tovra::HomeMainState::EVENT_MENU)) return nullptr;
        frames(40);
        return dynamic_cast<HomeMenuWindow*>(top());
    }
    // The wait is bounded and its result ignored, so that the separate expectations below tell
    // which state kept its lock. The window's own counts are looked at when it is the top state;
    // after it has closed, the root and the home are what is left to check.
    void expectUnlocked() {
        // The home's own entrance animation may still hold its lock for a moment.
        pump([&] { return root()->getLockCount() == 0 && home_->getLockCount() == 0; }, 120);
        EXPECT_EQ(root()->getLockCount(), 0);
        EXPECT_EQ(home_->getLockCount(), 0);
        if (auto* w = dynamic_cast<HomeMenuWindow*>(top())) {
            // The lock count alone could hide an unlock too many, so the unlocks that found
            // nothing to release are checked as well.
            EXPECT_EQ(w->getLockCount(), 0);
            EXPECT_EQ(w->getSurplusUnlockCount(), 0);
        }
    }
    // Counts the requests the server has received for an action, which shows that a press sent
    // one, and that nothing sent another.
    size_t countOf(const std::string& action) const {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.action == action ? 1 : 0;
        return n;
    }
    static void visits(const std::string& rows) { apply("{\"user_tower_visits\":[" + rows + "]}"); }
    // The tower types are not in the order of the record rows: type 1 is the player's own tower in
    // row 0, type 3 the central tower in row 1 and type 2 the underground in row 2.
    static std::string visit(int type, const std::string& id, int reached, int coins, int rank) {
        return upd("{\"tower_type\":" + std::to_string(type) + ",\"tower_id\":\"" + id + "\",\"max_reached_floor\":" +
                   std::to_string(reached) + ",\"max_coins\":" + std::to_string(coins) +
                   ",\"current_coin_rank\":" + std::to_string(rank) + "}");
    }

    Server server;
    // Null until the first openMenu(), so it must not be used before that, nor by
    // expectUnlocked().
    HomeScene* home_ = nullptr;
};

TEST(HomeMenuCountLabel, RedFromTheMaximumOnWhiteBelow) {
    // The limit itself is already red: 100 of 100 is, 99 of 100 is not. 0 of 0 is red by the same
    // comparison, as 0 is not below 0.
    const struct {
        int count, max;
        const char* text;
        bool red;
    } cases[] = {{100, 100, "100/100", true}, {99, 100, "99/100", false}, {101, 100, "101/100", true}, {0, 0, "0/0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Number* label = Number::createWithBorder(true);
        HomeMenuWindow::updateCountLabel(label, c.count, c.max);
        EXPECT_EQ(label->getFront()->getString(), c.text);
        EXPECT_EQ(label->getFront()->getColor(), c.red ? tovra::ColorCode::RED : tovra::ColorCode::WHITE);
    }
    HomeMenuWindow::updateCountLabel(nullptr, 1, 2);  // no label: nothing happens
}

TEST_F(HomeMenuWindowTest, EachActiveEntryOpensItsScreenOverTheWindow) {
    // Without a recipe entry 6 would be a question mark, so one is given before the window opens.
    apply(R"({"user_recipe_books":[{"operation":"update","data":{"recipe_id":1,"obtained_at":"x"}}]})");
    server.queueAnswer("mail/get", Server::Answer::json(R"({"mails":[]})"));
    const struct {
        int type;
        // Called with the top state on every pumped frame, including those where the menu is still
        // on top, so each check has to accept a state of another type and answer false.
        std::function<bool(State*)> opened;
        const char* what;
    } cases[] = {
        {0, [](State* s) { auto* e = dynamic_cast<tovra::EquipmentState*>(s); return e && e->getMode() == tovra::EquipmentState::MODE_HOME_PLAYER; }, "own sheet"},
        {1, [](State* s) { return dynamic_cast<tovra::ItemListState*>(s) != nullptr; }, "item box"},
        {2, [](State* s) { return dynamic_cast<tovra::HomeGuardianDialog*>(s) != nullptr; }, "guardians"},
        {3, [](State* s) { return dynamic_cast<tovra::MaterialListState*>(s) != nullptr; }, "materials"},
        {4, [](State* s) { return dynamic_cast<tovra::SelectBookDialog*>(s) != nullptr; }, "books"},
        {5, [](State* s) { return dynamic_cast<tovra::AchievementListState*>(s) != nullptr; }, "achievements"},
        {6, [](State* s) { return dynamic_cast<tovra::RecipeListState*>(s) != nullptr; }, "recipes"},
        {7, [](State* s) { auto* l = dynamic_cast<tovra::MailListState*>(s); return l && l->getMailTabs().count(3) == 1; }, "mail box with the local tab"},
        {8, [](State* s) { return dynamic_cast<tovra::HomeOtherState*>(s) != nullptr; }, "other menu"},
    };
    HomeMenuWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(menu->getEntryButton(c.type)->isVisible());
        EXPECT_FALSE(menu->getEntryLock(c.type)->isVisible());
        ASSERT_TRUE(press(menu, HomeMenuWindow::EVENT_ENTRY, c.type));
        ASSERT_TRUE(pump([&] { return c.opened(top()); }));
        // Pops the screen directly, which keeps this test independent of how each screen closes
        // itself. The window must be on top again before the next entry is pressed, as all cases
        // share it.
        StateManager::getInstance()->popState();
        ASSERT_TRUE(pump([&] { return top() == menu; }));
        expectUnlocked();
    }
    // One request over all nine entries: the mail box asks once and no other entry asks for mail.
    EXPECT_EQ(countOf("mail/get"), 1u);
}

TEST_F(HomeMenuWindowTest, AnInactiveEntryIsOnlyAQuestionMarkAndOpensNothing) {
    unlock("unlock_menu_guardian,unlock_menu_books");
    HomeMenuWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Entries 2 and 4 are locked by the story rows above, while 6 is locked by the player data
    // although its story is open.
    for (int type : {2, 4, 6}) {  // 6: no recipe yet
        SCOPED_TRACE(type);
        EXPECT_FALSE(menu->getEntryButton(type)->isVisible());
        EXPECT_FALSE(menu->getEntryLabel(type)->isVisible());
        EXPECT_TRUE(menu->getEntryLock(type)->isVisible());
        EXPECT_FALSE(test_support::tap(menu, HomeMenuWindow::EVENT_ENTRY, type)) << "its button is hidden";
        // Leaves time for a screen to appear, so that the check below would notice one that opened
        // late.
        frames(20);
        EXPECT_EQ(top(), menu);
    }
    EXPECT_FALSE(menu->getGuardianCountLabel()->isVisible()) << "the guardian count only with its entry";
    EXPECT_FALSE(menu->getRecipeNewIcon()->isVisible());
}

TEST_F(HomeMenuWindowTest, TheRecipeCellAndTheBadgeFollowTheResume) {
    HomeMenuWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The state before the change: the recipe entry is locked with an empty label and there is no
    // unread mail. The guardian count shows, since its entry is open in this test.
    EXPECT_TRUE(menu->getEntryLock(6)->isVisible());
    EXPECT_EQ(menu->getEntryLabel(6)->getString(), "");
    EXPECT_FALSE(menu->getMailBadge()->isVisible());
    EXPECT_TRUE(menu->getGuardianCountLabel()->isVisible());

    // The data changes while the window is already open. Opening the other menu and popping it
    // serves as the trip away and back that makes the window read it again.
    apply(R"({"user_recipe_books":[{"operation":"update","data":{"recipe_id":1,"obtained_at":"x"}}]})");
    tovra::UserDataManager::getInstance()->getMailCategoryState()->setUnreadFriendCount(2);
    tovra::UserDataManager::getInstance()->getMailCategoryState()->setUnreadNoticeCount(1);
    ASSERT_TRUE(press(menu, HomeMenuWindow::EVENT_ENTRY, 8));
    ASSERT_TRUE(pump([&] { return top() != menu; }));
    StateManager::getInstance()->popState();
    ASSERT_TRUE(pump([&] { return top() == menu; }));
    EXPECT_TRUE(menu->getEntryButton(6)->isVisible());
    EXPECT_EQ(menu->getEntryLabel(6)->getString(), "Recipes");
    EXPECT_FALSE(menu->getEntryLock(6)->isVisible());
    EXPECT_TRUE(menu->getRecipeNewIcon()->isVisible());
    EXPECT_TRUE(menu->getMailBadge()->isVisible());
    // Friend mails and notices are added up: 2 + 1 gives 3.
    EXPECT_EQ(menu->getMailBadge()->getFront()->getString(), "3");

    tovra::UserDataManager::getInstance()->getMailCategoryState()->setUnreadFriendCount(0);
    tovra::UserDataManager::getInstance()->getMailCategoryState()->setUnreadNoticeCount(0);
    // Calls the resume directly, without a screen in between. With both counts at 0 the badge goes
    // away instead of showing a zero.
    menu->onResume();
    EXPECT_FALSE(menu->getMailBadge()->isVisible());
}

TEST_F(HomeMenuWindowTest, RecordRowsHideUnshownTowersAndShowTheirNumbers) {
    // Both rounds use the same visits, so numbers missing in the first come from the locked tower
    // and not from missing data.
    visits(visit(1, "u1", 0, 0, 0) + "," + visit(3, "0", 12, 500, 4) + "," + visit(2, "0", 7, 90, 0));
    const struct {
        const char* locked;
        const char* central;
        bool centralNumbers;
    } cases[] = {{"unlock_warpzone_central,unlock_warpzone_underground", "???", false}, {"", "Central tower", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.central);
        // Set before the window opens; the home scene of the first round is kept, so the second
        // window has to read the changed rows itself.
        unlock(c.locked);
        HomeMenuWindow* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        const auto& own = menu->getRecordRow(0);
        EXPECT_EQ(own.name->getString(), "My's tower");
        ASSERT_NE(own.coins, nullptr) << "own coins even at 0";
        EXPECT_EQ(own.coins->getTarget(), 0);
        EXPECT_EQ(own.floor, nullptr) << "no floor reached yet";
        const auto& central = menu->getRecordRow(1);
        EXPECT_EQ(central.name->getString(), c.central);
        // A locked tower has no floor label at all, so the pointer is null rather than the label
        // hidden. That is why the values below are read in the unlocked case alone.
        EXPECT_EQ(central.floor != nullptr, c.centralNumbers);
        if (c.centralNumbers) {
            EXPECT_EQ(central.floor->getFront()->getString(), "12F");
            EXPECT_EQ(central.coins->getTarget(), 500);
            ASSERT_NE(central.crowns, nullptr);
            EXPECT_EQ(central.crowns->getTarget(), 4);
            EXPECT_EQ(menu->getRecordRow(2).crowns, nullptr) << "no ranking, no crowns";
        }
        EXPECT_EQ(menu->getRecordRow(2).name->getString(), c.centralNumbers ? "Underground" : "???");
        // Closes the window so that the home is on top when the next round calls openMenu(). The
        // row references above belong to this window and are not used past this point.
        closeTop(0, 0);
    }
}

TEST_F(HomeMenuWindowTest, TheShareTextShowsRanksOfShownTowersAndDashesOtherwise) {
    visits(visit(3, "0", 12, 500, 3) + "," + visit(2, "0", 7, 90, 0));
    // Locks the duel tower, which turns its rank into dashes. The underground is open but its rank
    // is 0, and that gives dashes too, while its floor 7 is still shown. The central rank 3
    // appears as it is.
    unlock("unlock_warpzone_duel_tower");
    const std::string text = HomeMenuWindow::buildRankingShareText();
    // Compares the first line alone, leaving out the footer. Without a line break find() gives
    // npos and the whole text would be compared.
    EXPECT_EQ(text.substr(0, text.find('\n')), "Ann C3 B--- U--- F7");

    HomeMenuWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(press(menu, HomeMenuWindow::EVENT_SHARE));
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::ShareState*>(top()) != nullptr; }));
    closeTop(0, 0);
    expectUnlocked();
}

TEST_F(HomeMenuWindowTest, PointsAreRefreshedAfterTheAchievements) {
    apply("{\"user_wallet\":[" + upd(R"({"ranking_points":40})") + "]}");
    HomeMenuWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getRankingPanel()->getTarget(), 40);
    ASSERT_TRUE(press(menu, HomeMenuWindow::EVENT_ENTRY, 5));
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::AchievementListState*>(top()) != nullptr; }));
    // The points change while the achievement list covers the window, so 55 can reach the panel
    // only by a refresh after the 40 it was opened with.
    apply("{\"user_wallet\":[" + upd(R"({"ranking_points":55})") + "]}");
    closeTop(0, 0);
    EXPECT_EQ(menu->getRankingPanel()->getTarget(), 55);
}

TEST_F(HomeMenuWindowTest, TheInvitationRequestThenItsListAndTheKeyStoredFalse) {
    setInvitations(true);
    HomeMenuWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->getInvitationButton()->isVisible());
    EXPECT_TRUE(menu->getInvitationUpdateIcon()->isVisible()) << "the first invitation window";

    // The queued error is used up by the first request. The second press is then answered
    // normally, on the same window, which shows that the failure left the button usable.
    server.queueAnswer("invitation/invited_list", Server::Answer::errorList("E_FAIL"));
    ASSERT_TRUE(press(menu, HomeMenuWindow::EVENT_INVITATION));
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::MessageDialog*>(top()) != nullptr; }));
    closeTop(0, 0);
    EXPECT_EQ(top(), menu) << "a failure leaves the window as it was";
    EXPECT_TRUE(menu->getInvitationUpdateIcon()->isVisible());
    expectUnlocked();

    ASSERT_TRUE(press(menu, HomeMenuWindow::EVENT_INVITATION));
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::InvitationListState*>(top()) != nullptr; }));
    // The failed request and the successful one; neither press sent more than one.
    EXPECT_EQ(countOf("invitation/invited_list"), 2u);
    EXPECT_FALSE(menu->getInvitationUpdateIcon()->isVisible());
    // The default is true, so a key that was never written would read as true and fail here. False
    // can come only from a stored value.
    EXPECT_FALSE(tovra::UserDefaultManager::getInstance()->getBoolForKey(
        tovra::UserDefaultKeys::IS_FIRST_SHOW_INVITATION_WINDOW, true));
    StateManager::getInstance()->popState();
    ASSERT_TRUE(pump([&] { return top() == menu; }));
    expectUnlocked();
}

TEST_F(HomeMenuWindowTest, TheScheduleClosesWithSevenAndTheControllerOpensTheList) {
    HomeMenuWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->getScheduleButton()->isVisible());
    ASSERT_TRUE(press(menu, HomeMenuWindow::EVENT_SCHEDULE));
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::EventScheduleListState*>(top()) != nullptr; }));
    EXPECT_FALSE(menu == top());
    // The root is on top right after the list closes, which shows that the window had gone before
    // the list opened and was not merely covered by it.
    closeTop(0, 0);
    EXPECT_EQ(top(), root());
    expectUnlocked();

    HomeMenuWindow* again = openMenu();
    ASSERT_NE(again, nullptr);
    // The plain close ends at the root as well, this time with no schedule list opening after it.
    ASSERT_TRUE(press(again, HomeMenuWindow::EVENT_CLOSE));
    ASSERT_TRUE(pump([&] { return top() == root(); }));
    expectUnlocked();
}

TEST_F(HomeMenuWindowTest, TheOtherMenuOverTheHomeGemHistoryAndCacheClear) {
    HomeMenuWindow* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(press(menu, HomeMenuWindow::EVENT_ENTRY, 8));
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::HomeOtherState*>(top()) != nullptr; }));
    auto* other = dynamic_cast<tovra::HomeOtherState*>(top());
    frames(40);
    // The panel belongs to the home and not to the other menu, so its button can be compared
    // before, during and after the gem history.
    tovra::UseGemPanel* gems = home_->getGemPanel();
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(gems->getPlusButton(), nullptr);
    EXPECT_TRUE(gems->getPlusButton()->getActive());
    // The gem history keeps the wallet's and gems' buttons off while it is open.
    tapOtherRow(other, 2);  // the gem history
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::GemHistoryDialog*>(top()) != nullptr; }));
    EXPECT_FALSE(gems->getPlusButton()->getActive());
    closeTop(0, 0);
    // The button is read once the other menu is back on top, because the history turns it on again
    // as it closes.
    ASSERT_TRUE(pump([&] { return top() == other; }));
    EXPECT_TRUE(gems->getPlusButton()->getActive());

    // The cache clear: the home locked, not operable and its UI hidden, then the title.
    tapOtherRow(other, 5);  // the cache clear
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::ConfirmDialog*>(top()) != nullptr; }));
    // Lets the dialog come in before it is answered; yes() is called directly, without a tap.
    frames(40);
    dynamic_cast<tovra::ConfirmDialog*>(top())->yes();
    // The locked home with its hidden UI is a passing state before the scene changes, so it is
    // checked first. The last check asks the StateManager for the scene and no longer touches
    // home_, which the title scene replaces.
    ASSERT_TRUE(pump([&] { return home_->isLock(); }));
    EXPECT_FALSE(home_->getIsUIShown());
    EXPECT_TRUE(pump([] { return dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()) != nullptr; }));
}

}  // namespace
}  // namespace home_scene_test
