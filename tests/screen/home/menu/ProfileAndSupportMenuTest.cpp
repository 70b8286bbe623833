// The profile menu and the support menu on the real store: the rows with and without a title
// and their new marks, each profile row replacing the menu with its dialog and arguments (the
// dialog then returns to what lay below the menu), the support menu's close restarting sign-in,
// and its clearing asked first ("no" keeps everything, "yes" forgets the local data).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "manager/TitleManager.h"
#include "screen/home/TextMenuWindow.h"
#include "screen/home/UserFaceEditDialog.h"
#include "screen/home/UserHeadressEditDialog.h"
#include "screen/home/UserNameDialog.h"
#include "screen/home/UserSettingSelectDialog.h"
#include "screen/home/UserSupportDialog.h"
#include "screen/home/UserTitleEditDialog.h"
#include "screen/items/TextMenuCell.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/home/menu/MenuFixture.h"
#include "tests/support/Taps.h"
#include "platform/engine/Sprite.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace tovra::menu_test {
namespace {

// Player data is applied to the store as JSON update operations, which upd wraps one at a time,
// and a text menu is then opened above the root and followed by taps to the state it leads to. The
// data has to be in place before the menu opens, so a test that adds titles later closes the menu
// and opens it again. The state stack, the opener's answers and the root's lock count together
// tell a menu that was replaced from one that was covered or left something locked behind it.
std::string upd(const std::string& data) { return R"({"operation":"update","data":)" + data + "}"; }

// The heights of the window's separator lines (2-high strips across its frame), bottom first.
std::vector<float> separators(Window* window) {
    std::vector<float> ys;
    for (engine::Node* child : window->getWindow()->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(child) == nullptr) continue;
        const engine::Size size = child->getContentSize();
        // The sizes are compared exactly, so a strip counts only if it is 2 high and 4 narrower
        // than the window: 596 wide in a window of 600.
        if (size.height == 2.f && size.width == window->getSize().width - 4.f) ys.push_back(child->getPositionY());
    }
    // Children come in the order they were added, so the heights are sorted to compare with a
    // fixed list.
    std::sort(ys.begin(), ys.end());
    return ys;
}

class ProfileMenuTest : public MenuFixture {
protected:
    // Title key 3004 stands for front part 3 and back part 4, which the title dialog's check later
    // reads back. The headdress is applied without being marked read, and that gives its row a new
    // mark. A failed assertion here keeps the test body from running.
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(apply(R"({"user_info":[)" + upd(R"({"name":"Ann","current_equipment_id":1,"title_key":3004})") +
                          R"(],"user_headdresses":[)" + upd(R"({"item_id":6000100,"obtained_at":"5"})") + "]}"));
    }
    // This is separate from SetUp because owning a title, and not the title key already set there,
    // is what adds the fourth row.
    void ownTitles() { ASSERT_TRUE(apply(R"({"user_titles":[)" + upd(R"({"title_id":3,"obtained_at":"1"})") + "]}")); }
    // The menu is created for preset 1, the number the headdress dialog must later report as its
    // equipment id.
    UserSettingSelectDialog* openMenu() {
        auto* menu = UserSettingSelectDialog::create(1);
        open(menu);
        run(1.f);
        return menu;
    }
    // A row without a visible cell, or a cell without a badge, counts as having no mark instead of
    // failing.
    static bool newMark(TextMenuTable* menu, int row) {
        auto* cell = dynamic_cast<TextMenuCell*>(menu->getVisibleCell(row));
        return cell != nullptr && cell->getNewBadge() != nullptr && cell->getNewBadge()->isVisible();
    }
};

TEST_F(ProfileMenuTest, ThreeRowsWithoutATitleFourWithOneAndTheirNewMarks) {
    UserSettingSelectDialog* menu = openMenu();
    EXPECT_EQ(rowTexts(menu->getMenu()), (std::vector<std::string>{"Name", "Face", "Cap"}));
    EXPECT_TRUE(newMark(menu->getMenu(), 2)) << "an unread headdress";
    EXPECT_FALSE(newMark(menu->getMenu(), 0));
    // A row adds 96 to the height: three rows give 3 * 96 + 156 = 444 and four give 540. The lower
    // separator stays at 96, while the upper one moves from 384 to 480.
    EXPECT_EQ(menu->getMenuWindow()->getSize().height, 3 * 96 + 156);
    EXPECT_EQ(separators(menu->getMenuWindow()), (std::vector<float>{96, 3 * 96 + 96}));

    ownTitles();
    // The menu is closed and opened anew because the added title is expected on a freshly built
    // list.
    ASSERT_TRUE(test_support::tap(menu, UserSettingSelectDialog::EVENT_CLOSE));
    ASSERT_TRUE(pump([&] { return current() == root; }));
    UserSettingSelectDialog* again = openMenu();
    EXPECT_EQ(rowTexts(again->getMenu()), (std::vector<std::string>{"Name", "Face", "Cap", "Title"}));
    EXPECT_TRUE(newMark(again->getMenu(), 3)) << "an unread title";
    EXPECT_EQ(again->getMenuWindow()->getSize().height, 4 * 96 + 156);
    EXPECT_EQ(separators(again->getMenuWindow()), (std::vector<float>{96, 4 * 96 + 96}));
}

TEST_F(ProfileMenuTest, EachRowReplacesTheMenuWithItsDialogWhichReturnsBelowIt) {
    ownTitles();
    // Each check tests the type before it reads a value, so it can be called on whatever state is
    // current during the hand-over and simply gives false until the right dialog is there.
    const struct {
        int row;
        std::function<bool(State*)> check;
        const char* what;
    } cases[] = {
        {0, [](State* s) { auto* d = dynamic_cast<UserNameDialog*>(s); return d && !d->isNewPlayer() && d->getCurrentName() == "Ann"; },
         "the name dialog in change mode with the present name"},
        {1, [](State* s) { auto* d = dynamic_cast<UserFaceEditDialog*>(s); return d && !d->isNewPlayer(); },
         "the face dialog in change mode"},
        {2, [](State* s) { auto* d = dynamic_cast<UserHeadressEditDialog*>(s); return d && d->getEquipmentId() == 1; },
         "the headdress dialog of the menu's preset"},
        {3, [](State* s) { auto* d = dynamic_cast<UserTitleEditDialog*>(s); return d && d->getFrontId() == 3 && d->getBackId() == 4; },
         "the title dialog on the player's title key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserSettingSelectDialog* menu = openMenu();
        // The answers gather over the rounds, so the count is compared with the one taken before
        // the tap.
        const size_t answersBefore = answers.size();
        tapRow(menu->getMenu(), c.row);
        ASSERT_TRUE(pump([&] { return c.check(current()); }));
        EXPECT_EQ(StateManager::getInstance()->getScene()->getStack().size(), 1u) << "the menu was replaced, not covered";
        // The dialog closes to the state below the menu, and the menu's opener hears nothing.
        StateManager::getInstance()->popState();
        run(0.5f);
        EXPECT_EQ(current(), root);
        EXPECT_EQ(answers.size(), answersBefore);
        EXPECT_EQ(root->getLockCount(), 0);
    }
}

// A notice opened while the menu hands over to a row's dialog (a timer's or an answer's, pushed
// during the menu's exit) stays for its own tap; the dialog then takes the menu's place, not
// the notice's.
TEST_F(ProfileMenuTest, ANoticeOpenedDuringTheHandOverStaysAndTheDialogReplacesTheMenuAfterIt) {
    UserSettingSelectDialog* menu = openMenu();
    // The weak reference does not keep the menu alive. It can be asked later whether the menu is
    // gone, when the plain pointer must no longer be used.
    const engine::Weak<UserSettingSelectDialog> gone(menu);
    tapRow(menu->getMenu(), 1);  // the face
    // The notice has to arrive while the exit is running, so the wait has a small limit and ends
    // as soon as the animation is seen.
    ASSERT_TRUE(pump([&] { return menu->isAnimating(); }, 3)) << "the menu's exit did not begin";
    MessageDialog* notice = MessageDialog::create("notice", GRAVITY_DEFAULT);
    ASSERT_NE(notice, nullptr);
    int noticeClosed = 0;
    StateManager::getInstance()->pushState(notice, [&noticeClosed](State::StateEvent) { ++noticeClosed; });
    // A full second gives the hand-over ample time to go wrong: had the dialog replaced the top
    // state, the notice would no longer be current.
    run(1.f);
    ASSERT_EQ(current(), notice) << "the menu's dialog replaced the notice";
    EXPECT_EQ(noticeClosed, 0);

    ASSERT_TRUE(test_support::tap(notice, MessageDialog::EVENT_CLOSE));
    ASSERT_TRUE(pump([&] { return dynamic_cast<UserFaceEditDialog*>(current()) != nullptr; }));
    EXPECT_EQ(noticeClosed, 1);
    EXPECT_EQ(StateManager::getInstance()->getScene()->getStack().size(), 1u) << "the dialog took the menu's place";
    EXPECT_TRUE(gone.expired());
    // Closing the face dialog must lead to the root. The empty answers then show that the menu's
    // opener was told nothing during the whole exchange.
    StateManager::getInstance()->popState();
    run(0.5f);
    EXPECT_EQ(current(), root);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(root->getLockCount(), 0);
}

TEST_F(ProfileMenuTest, TheCloseButtonOnlyCloses) {
    UserSettingSelectDialog* menu = openMenu();
    ASSERT_TRUE(test_support::tap(menu, UserSettingSelectDialog::EVENT_CLOSE));
    ASSERT_TRUE(pump([&] { return current() == root; }));
    EXPECT_EQ(root->getLockCount(), 0);
}

class SupportMenuTest : public MenuFixture {
protected:
    UserSupportDialog* openMenu() {
        auto* menu = UserSupportDialog::create();
        open(menu);
        run(1.f);
        return menu;
    }
};

TEST_F(SupportMenuTest, TwoRowsAndEveryWayOutRestartsSignIn) {
    UserSupportDialog* menu = openMenu();
    EXPECT_EQ(rowTexts(menu->getMenu()), (std::vector<std::string>{"Clear", "Help"}));
    EXPECT_EQ(menu->getMenu()->getModel()[0]->getSubText(), "Everything goes");
    EXPECT_EQ(menu->getMenuWindow()->getSize().height, 348);
    EXPECT_EQ(separators(menu->getMenuWindow()), (std::vector<float>{96, 290}));
    // The tap is aimed by position. With the window's centre at 455 and its height 348, the lower
    // edge is at 455 - 174 = 281, and 48 above it, at 329, is the middle of the strip below the
    // separator at 96.
    engine::testing::tap(engine::Vec2(320, 455 - 348 / 2 + 48));  // the close button
    ASSERT_TRUE(pump(titleRestarted));
}

TEST_F(SupportMenuTest, ClearingAsksFirstNoKeepsEverythingYesForgetsIt) {
    ASSERT_TRUE(apply(R"({"user_info":[)" + upd(R"({"name":"Ann"})") + "]}"));
    UserDefaultManager::getInstance()->setBoolForKey("kept", true);
    UserSupportDialog* menu = openMenu();

    // Row 0 is "Clear". Refusing must bring back the same menu, which the second answer then uses
    // without reopening it.
    answerClearing(menu->getMenu(), 0, false);
    ASSERT_TRUE(pump([&] { return current() == menu; }));
    run(0.5f);
    EXPECT_FALSE(titleRestarted());
    // The record is looked up in the database and the flag in the key-value store, because
    // clearing has to reach both.
    EXPECT_NE(m()->findByIdentifierFromDB(UserDataManager::BLOCK_INFO, "1234"), nullptr);
    EXPECT_TRUE(UserDefaultManager::getInstance()->getBoolForKey("kept", false));

    answerClearing(menu->getMenu(), 0, true);
    ASSERT_TRUE(pump(titleRestarted));
    EXPECT_EQ(m()->findByIdentifierFromDB(UserDataManager::BLOCK_INFO, "1234"), nullptr) << "the stored record is gone";
    EXPECT_FALSE(UserDefaultManager::getInstance()->getBoolForKey("kept", false));
}

}  // namespace
}  // namespace tovra::menu_test
