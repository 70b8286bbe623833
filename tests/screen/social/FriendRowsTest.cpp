// The friend list's rows by list kind and id sets, their late pictures and disabled taps, the
// sharing confirmation, and the stone sharing screen's counts when it opens.
#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/Converter.h"
#include "app/Config.h"
#include "model/FriendModel.h"
#include "model/StoneSharingContainerModel.h"
#include "platform/base/Clock.h"
#include "platform/engine/Layer.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "screen/social/FriendListCell.h"
#include "screen/social/FriendListTable.h"
#include "screen/social/InvitationGemDialog.h"
#include "screen/social/InvitationGuardianDialog.h"
#include "screen/social/InvitationItemDialog.h"
#include "screen/social/InvitationListTable.h"
#include "master/MasterInvitationRewardModel.h"
#include "ui/Dialog.h"
#include "screen/social/SharingConfirmState.h"
#include "screen/social/StoneSharingListState.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/support/Taps.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/CommonButton.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/ToggleButton.h"

namespace tovra {
namespace {

using items_test::labelText;

// Puts friend rows, list tables, reward dialogs and sharing screens on a bare root state and reads
// them back through child tags, label texts and the event pair a tap leaves on that root. Tables
// show their rows after a frame, so the helpers set everything first, run one frame and then fetch
// the cells again by index. Dialogs are pushed through the state manager and report to a callback
// when they close, which needs their entrance to have finished. The stone screen depends on time,
// so the wall clock stands still at this value throughout each test.
constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00:00 UTC

// The JSON is joined without escaping, so an id or picture address must hold no quote or
// backslash. The id also shapes the shown name: id "x" gives "Nx", which the row checks look for.
// Without a picture the address is an empty string.
std::shared_ptr<FriendModel> friendOf(const std::string& id, const std::string& picture = "") {
    return FriendModel::createFromJsonString("{\"mid\":\"" + id + "\",\"displayName\":\"N" + id +
                                             "\",\"pictureUrl\":\"" + picture + "\"}");
}

class FriendRows : public items_test::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // Fixed before any model or screen is made, so that campaign windows, last-share times and
        // the saved view time can be compared with exact numbers.
        platform::testing::setWallClock(kNow);
        // The #1# and #2# marks are filled in by the code under test: "Pick #1#" turns into "Pick
        // 5" and "x#1# (#2#)" into "x3 (3)". The short texts keep the expected strings below easy
        // to derive.
        mastertest::installShared("game_text", R"json({
            "txt_comeback_target": {"id": "txt_comeback_target", "text_ja": "Welcome back"},
            "txt_rest": {"id": "txt_rest", "text_ja": "Left"},
            "txt_next_share": {"id": "txt_next_share", "text_ja": "Next at #1#"},
            "txt_stone_share_subtitle": {"id": "txt_stone_share_subtitle", "text_ja": "Pick #1#"},
            "txt_stone_supply_campaign": {"id": "txt_stone_supply_campaign", "text_ja": "x#1# (#2#)"}})json");
    }
    void TearDown() override {
        // Released before the base fixture is torn down, so the fixed time does not carry over
        // into later tests.
        platform::testing::clearWallClock();
        ItemsFixture::TearDown();
    }

    // A list of `type` over the root state's scroll view, showing `friends` after one frame.
    FriendListTable* list(int type, const std::vector<std::shared_ptr<FriendModel>>& friends,
                          const std::vector<std::string>& served = {}, const std::vector<std::string>& ticked = {},
                          const std::vector<std::string>& comebacks = {}, bool mode = false) {
        // The view hangs on the root state and the table on the view's scroll layer, so removing
        // the view takes the whole list away. Kind, id sets and mode are all handed over before
        // the friends, and so before the frame after which the rows are read.
        auto* view = vantor::FastScrollView::create();
        view->setContentSize(engine::Size(612.f, 700.f));
        rootState->addChild(view);
        FriendListTable* table = FriendListTable::create(engine::Rect(0.f, 0.f, 640.f, 960.f), type);
        table->setScroll(view);
        table->setSocialIds(served);
        table->setCheckSocialIds(ticked);
        table->setComebackSocialIds(comebacks);
        table->setDisabledWithoutSelectedToggle(mode);
        table->setData(friends);
        view->getScrollLayer()->addChild(table);
        // Read after setData, because the table's height depends on which friends it holds and on
        // which rows carry a heading. Scrolling to the top comes after this, since it needs the
        // final scroll size.
        view->setScrollSize(table->getContentSize());
        view->scrollToTop();
        frames(1);
        return table;
    }
    // The index is the friend's position in the data. The result is null when the cell there is of
    // another type, so tests assert it before relying on it. A refresh rebuilds the rows, so a
    // pointer from before one must not be used afterwards.
    static FriendListCell* row(FriendListTable* table, int index) {
        return dynamic_cast<FriendListCell*>(table->getVisibleCell(index));
    }
    // Gives null in two cases: the row has no container, as in confirmation rows, or the button
    // under the same tag is of another type, as in invitation rows, where it is a MessageButton.
    static ToggleButton* tickBox(FriendListCell* cell) {
        engine::Node* container = cell->getChildByTag(FriendListCell::TAG_CONTAINER);
        return container != nullptr ? dynamic_cast<ToggleButton*>(container->getChildByTag(FriendListCell::TAG_BUTTON))
                                    : nullptr;
    }
    // Tells dimming by the visibility of the dim layer, not by its presence, so the row must have
    // that child.
    static bool dimmed(FriendListCell* cell) { return cell->getChildByTag(FriendListCell::TAG_DIM)->isVisible(); }
};

TEST_F(FriendRows, RowsFollowTheListKindAndTheIdSets) {
    // The first group is the input: the list kind, and whether the id "x" is put into each set.
    // The second group is what row 1 must then show. Here tickShown is about visibility, since a
    // row can hold a tick box that is hidden.
    struct Case {
        const char* name;
        int type;
        bool served, ticked, mode, comeback;
        float height;
        bool heading, container, tickShown, dim, reward;
    };
    // A heading adds 20 to the row: 96 becomes 116 for the comeback player in kind 2, while the
    // same id in kind 3 leaves it at 96. Serving a friend hides the tick box in either mode, but
    // dims the row just in the disabling mode.
    const std::vector<Case> cases = {
        {"plain tick row", 1, false, false, false, false, 96.f, false, true, true, false, false},
        {"reward mark of the power-stone invitation", 0, false, false, false, false, 96.f, false, true, true, false, true},
        {"comeback player in a gift list", 2, false, false, false, true, 116.f, true, true, true, false, false},
        {"comeback id outside a gift list", 3, false, false, false, true, 96.f, false, true, true, false, false},
        {"served friend has no tick box", 2, true, false, false, false, 96.f, false, true, false, false, false},
        {"served friend is dimmed in the disabling mode", 2, true, false, true, false, 96.f, false, true, false, true,
         false},
        {"a ticked friend stays lit in the disabling mode", 3, false, true, true, false, 96.f, false, true, true, false,
         false},
        {"confirmation rows have no container and are never dimmed", 4, false, false, true, false, 96.f, false, false,
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "x";
        FriendListTable* table = list(c.type, {friendOf("a"), friendOf(id)}, c.served ? std::vector{id} : std::vector<std::string>{},
                                      c.ticked ? std::vector{id} : std::vector<std::string>{},
                                      c.comeback ? std::vector{id} : std::vector<std::string>{}, c.mode);
        // Friend "a" is in none of the id sets, so row 0 serves as the control: its height stays
        // 96 even when row 1 grows to 116. This shows that heights are worked out per row, not per
        // list.
        EXPECT_EQ(table->getItemHeight(0), 96.f);
        EXPECT_EQ(table->getItemHeight(1), c.height);
        FriendListCell* cell = row(table, 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getTag(), 1);
        EXPECT_EQ(labelText(cell->getChildByTag(FriendListCell::TAG_NAME)), "Nx");
        EXPECT_EQ(cell->getChildByTag(FriendListCell::TAG_COMEBACK) != nullptr, c.heading);
        EXPECT_EQ(row(table, 0)->getChildByTag(FriendListCell::TAG_COMEBACK), nullptr);
        EXPECT_EQ(cell->getChildByTag(FriendListCell::TAG_CONTAINER) != nullptr, c.container);
        // Confirmation rows have no container and so no tick box to ask; the checks inside would
        // dereference null for them.
        if (c.container) {
            ASSERT_NE(tickBox(cell), nullptr);
            // A served friend's box exists but is invisible, which is why the null check above
            // holds for that case too.
            EXPECT_EQ(tickBox(cell)->isVisible(), c.tickShown);
            EXPECT_EQ(tickBox(cell)->getIsToggled(), c.ticked);
            // The box takes taps unless the row is dimmed or the mode is on and the friend is
            // unticked. For the ticked friend in kind 3, dim is false and mode && !ticked is
            // false, so it must be enabled; for the served friend in the mode, dim alone makes it
            // disabled.
            EXPECT_EQ(tickBox(cell)->getEnabled(), !c.dim && !(c.mode && !c.ticked));
        }
        EXPECT_EQ(dimmed(cell), c.dim);
        EXPECT_EQ(cell->getChildByTag(FriendListCell::TAG_POWER_ICON) != nullptr, c.reward);
        if (c.reward) {
            EXPECT_EQ(labelText(cell->getChildByTag(FriendListCell::TAG_REWARD_NUMBER)), "+3");
        }
        // Clears the root for the next case. The table and cell pointers of this round are not
        // used after this.
        table->getScroll()->removeFromParent();
    }

    // An unknown kind leaves the base row: the placeholder picture and the name "name".
    FriendListTable* odd = list(7, {friendOf("a")});
    FriendListCell* cell = row(odd, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(labelText(cell->getChildByTag(FriendListCell::TAG_NAME)), "name");
    EXPECT_EQ(cell->getChildByTag(FriendListCell::TAG_CONTAINER), nullptr);
    // The friend was given to the list but not to the row, so the default name is not just a label
    // that failed to update.
    EXPECT_EQ(cell->getModel(), nullptr);
}

TEST_F(FriendRows, TheDisablingModeFollowsTheTicksOfTheVisibleRows) {
    // Only "b" is ticked and the mode starts off, so the dimming seen next comes from the call
    // below and not from how the rows were built.
    FriendListTable* table = list(2, {friendOf("a"), friendOf("b"), friendOf("c")}, {}, {"b"});
    table->disableWithoutSelectedToggle();
    // Read without a frame in between: the call has to act on the rows already on screen. "a" and
    // "c" are dimmed, while the ticked "b" stays lit.
    EXPECT_EQ((std::vector<bool>{dimmed(row(table, 0)), dimmed(row(table, 1)), dimmed(row(table, 2))}),
              (std::vector<bool>{true, false, true}));
    // Unticked again: the screen clears the mode and refreshes; rebuilt rows are lit.
    table->setDisabledWithoutSelectedToggle(false);
    // Clearing the ids alone is not what is tested; the refresh and the frame after it give new
    // rows, which are fetched again to read the empty tick set.
    table->setCheckSocialIds({});
    table->refresh();
    frames(1);
    EXPECT_FALSE(dimmed(row(table, 0)));
    EXPECT_FALSE(tickBox(row(table, 1))->getIsToggled());
    // Dims the present rows at once, whatever their ticks. The refresh that follows checks that
    // the table remembers this for rows it builds later.
    table->disableCells();
    EXPECT_TRUE(dimmed(row(table, 1)));
    table->refresh();
    frames(1);
    EXPECT_TRUE(dimmed(row(table, 2)));  // built after disableCells
}

TEST_F(FriendRows, ADisabledRowPostsMinusOneAndATickBoxItsIndex) {
    writeToolkitImages();
    png("image/ui/btn_checkbox.png", 60, 60);
    FriendListTable* table = list(2, {friendOf("a"), friendOf("b")});
    FriendListCell* first = row(table, 0);
    // The box's position is in its parent's coordinates, so the parent converts it to world space
    // for the tap. The point is reused for all three taps, which works because the row does not
    // move.
    const engine::Vec2 box = tickBox(first)->getParent()->convertToWorldSpace(tickBox(first)->getPosition());
    tap(box);
    // The first tap ticks the box and posts -3 with row index 0; the second, at the same point,
    // unticks it and posts -4 with the same index.
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{-3, 0}));
    tap(box);
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{-4, 0}));
    first->setDisabled(true);
    // Drops the -4 left by the second tap, so the pair read next belongs to the tap on the
    // disabled row.
    rootState->clearEvent();
    tap(box);
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{-1, -1}));
    // The box was unticked when the row was disabled and must stay so: the tap is answered with
    // (-1, -1) but does not toggle it.
    EXPECT_FALSE(tickBox(first)->getIsToggled());
    // Enabling the row must undo both effects, the dim layer and the box that refused taps.
    first->setDisabled(false);
    EXPECT_FALSE(dimmed(first));
    EXPECT_TRUE(tickBox(first)->getEnabled());
}

TEST_F(FriendRows, InvitationAndRequestButtonsPostTheirPairsAndTurnOff) {
    writeToolkitImages();
    png("image/ui/btn_powerup.png", 140, 60);
    auto* view = vantor::FastScrollView::create();
    view->setContentSize(engine::Size(610.f, 716.f));
    rootState->addChild(view);
    InvitationListTable* invitations = InvitationListTable::create();
    invitations->setScroll(view);
    // This table takes its friends through setModel and needs an explicit reload. As in the other
    // lists, its content size is read after that to set the scroll range.
    invitations->setModel({friendOf("a"), friendOf("b")});
    invitations->reload();
    view->getScrollLayer()->addChild(invitations);
    view->setScrollSize(invitations->getContentSize());
    view->scrollToTop();
    frames(1);
    // This local hides the fixture's row() helper, which takes a FriendListTable and would not
    // accept an invitation table.
    auto* row = dynamic_cast<FriendListCell*>(invitations->getVisibleCell(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(invitations->getItemHeight(1), 96.f);
    EXPECT_NE(row->getChildByTag(FriendListCell::TAG_POWER_ICON), nullptr);
    auto* invite = dynamic_cast<MessageButton*>(
        row->getChildByTag(FriendListCell::TAG_CONTAINER)->getChildByTag(FriendListCell::TAG_BUTTON));
    ASSERT_NE(invite, nullptr);
    tap(invite->getParent()->convertToWorldSpace(invite->getPosition()));
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{-2, 1}));
    // The tap itself turns the row off; the test makes no call for it. The second friend is used
    // so that the posted 1 is clearly the row's index.
    EXPECT_FALSE(row->isEnabled());
    EXPECT_TRUE(dimmed(row));

    FriendListCell* request = FriendListCell::create(engine::Rect(0.f, 0.f, 640.f, 960.f), FriendListCell::TYPE_DEFAULT);
    request->setPosition(engine::Vec2(0.f, 800.f));
    rootState->addChild(request);
    // This row belongs to no table, so the 4 passed here is the number its button posts as the
    // second half of the pair.
    request->setModelWithRequest(friendOf("c"), 4);
    auto* red = dynamic_cast<CommonButton*>(
        request->getChildByTag(FriendListCell::TAG_CONTAINER)->getChildByTag(FriendListCell::TAG_BUTTON));
    ASSERT_NE(red, nullptr);
    rootState->clearEvent();
    tap(red->getParent()->convertToWorldSpace(red->getPosition()));
    // The first number is the same -1 that a tap on a disabled row posts; the second tells the two
    // apart, 4 here against -1 there.
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{-1, 4}));
    EXPECT_FALSE(red->getActive());
}

TEST_F(FriendRows, APictureArrivingAfterTheRowMovedOnIsIgnored) {
    // Written as a real picture and read back as bytes, so that the server's answers can be
    // decoded into a texture.
    const std::string body = [&] {
        png("late.png", 8, 8);
        return tovra::testing::readFile(root + "/package/late.png");
    }();
    // The row asks for the friend's picture address with "/small" added, so the files are served
    // under that name.
    server.putFile("/pics/a/small", body);
    server.putFile("/pics/b/small", body);
    tovra::testing::Answer held;
    held.body = body;
    held.contentType = "image/png";
    // Holds back the answer for "a" until the test releases it, which lets the row move on to
    // another friend while the download is still open.
    server.queueFileAnswer("/pics/a/small", tovra::testing::Answer::hold(held));
    FriendListCell* cell = FriendListCell::create(engine::Rect(0.f, 0.f, 640.f, 960.f), FriendListCell::TYPE_DEFAULT);
    rootState->addChild(cell);
    auto* picture = dynamic_cast<engine::Sprite*>(cell->getChildByTag(FriendListCell::TAG_PICTURE));
    // Taken before the first model is set. It is compared by address alone, to see whether the
    // sprite's texture was replaced.
    engine::Texture* const placeholder = picture->getTexture();

    cell->setModel(friendOf("a", server.baseUrl() + "pics/a"));
    // The request must have reached the server before the row changes friend; otherwise no late
    // answer would exist and the check below would prove nothing.
    ASSERT_TRUE(server.waitForHeld(1));
    cell->setModel(friendOf("c"));  // no picture: the placeholder stays
    server.releaseHeld();
    // The condition is never true, so the pump runs to its limit of 30 and gives the released
    // picture time to arrive and be turned away.
    pump([] { return false; }, 30);
    EXPECT_EQ(picture->getTexture(), placeholder);
    EXPECT_EQ(labelText(cell->getChildByTag(FriendListCell::TAG_NAME)), "Nc");

    // The same row now loads a picture that is still wanted. This shows that downloads do reach
    // the sprite, so the unchanged placeholder above was not simply a failed load.
    cell->setModel(friendOf("b", server.baseUrl() + "pics/b"));
    EXPECT_EQ(cell->getPictureUrl(), server.baseUrl() + "pics/b/small");
    ASSERT_TRUE(pump([&] { return picture->getTexture() != placeholder; }));
}

TEST_F(FriendRows, TheConfirmationListsTheFriendsAndShowsStonesOnlyWhenAsked) {
    writeToolkitImages();
    // One round covers two things at once: with stones the dialog is answered by yes, without them
    // by no.
    for (bool stones : {true, false}) {
        SCOPED_TRACE(stones);
        std::vector<std::shared_ptr<FriendModel>> friends;
        for (int i = 0; i < 20; ++i) friends.push_back(friendOf("f" + std::to_string(i)));
        SharingConfirmState* confirm = SharingConfirmState::create(friends, stones, 12);
        ASSERT_NE(confirm, nullptr);
        std::vector<State::StateEvent> closed;
        StateManager::getInstance()->pushState(confirm, [&](State::StateEvent e) { closed.push_back(e); });
        // Without stones the counter is not created at all, rather than hidden, so callers must
        // expect null.
        EXPECT_EQ(confirm->getStoneCounter() != nullptr, stones);
        if (stones) {
            EXPECT_EQ(confirm->getStoneCounter()->getTarget(), 12);
        }
        EXPECT_EQ(confirm->getTable()->getListType(), 4);
        EXPECT_EQ(confirm->getTable()->getData().size(), 20u);
        EXPECT_EQ(confirm->getScrollView()->getContentSize(), engine::Size(610.f, 470.f));
        // Twenty rows of 96 make 1920, far more than the 470 the view shows, so the list has to
        // scroll.
        EXPECT_EQ(confirm->getScrollView()->getScrollSize().height, 20 * 96.f);
        // The entrance locks the screen: a finger on yes or no then does nothing. Once in, yes
        // closes the dialog with (1, 0) and no with nothing.
        const int answer = stones ? SharingConfirmState::EVENT_YES : SharingConfirmState::EVENT_NO;
        ASSERT_TRUE(confirm->isAnimating());
        EXPECT_FALSE(test_support::tap(confirm, answer));
        seconds(2.f);
        // The refused tap must not be kept and carried out once the entrance ends: after two
        // seconds the dialog is still open and the callback has not run.
        EXPECT_TRUE(closed.empty());
        EXPECT_EQ(current(), confirm);
        ASSERT_TRUE(test_support::tap(confirm, answer));
        seconds(2.f);
        ASSERT_EQ(closed.size(), 1u);
        // Yes must close with 1 as the first number, while no must close with anything but 1.
        EXPECT_EQ(closed[0].event == 1, stones);
        EXPECT_EQ(current(), rootState);
    }
}

TEST_F(FriendRows, RewardDialogsShowTheTierAndCloseOnATapOnceTheyAreIn) {
    writeToolkitImages();
    // Tier 1 gives gems and nothing else. Tier 2 has an item and a guardian id that is not a
    // number, so the same tier serves both the item and the guardian dialog.
    mastertest::installShared("invitation_reward", R"({
        "1": {"id": 1, "norm": 10, "reward_gems": 50, "guardian_id": "", "item_id": 0},
        "2": {"id": 2, "norm": 20, "reward_gems": 0, "guardian_id": "abc", "item_id": 701}})");
    mastertest::installShared("item_text", R"({"701": {"id": 701, "name_ja": "Lamp"}})");
    mastertest::installShared("game_text", R"json({
        "txt_invite_count": {"id": "txt_invite_count", "text_ja": "#1# invited"},
        "txt_invite_reward_body": {"id": "txt_invite_reward_body", "text_ja": "You get #1#"},
        "txt_invite_reward_item_body": {"id": "txt_invite_reward_item_body", "text_ja": "You get #1#"},
        "txt_gem": {"id": "txt_gem", "text_ja": "gems"}})json");
    const auto tiers = MasterInvitationRewardModel::getAll();
    // The tiers are used by position below, tiers[0] being the one with norm 10 and tiers[1] the
    // one with norm 20.
    ASSERT_EQ(tiers.size(), 2u);
    // A guardian id text that is no number counts as none.
    EXPECT_EQ(InvitationRewardDialog::guardianIdOf(tiers[1]), 0);
    EXPECT_EQ(InvitationRewardDialog::guardianIdOf(tiers[0]), 0);
    // All four dialogs exist before the first is shown, and frames run while the others wait; the
    // RefPtr keeps each one alive until its turn.
    struct Case {
        engine::RefPtr<InvitationRewardDialog> dialog;  // made up front, shown one after another
        std::string texts;
    };
    const std::vector<Case> cases = {
        {InvitationGemDialog::create(tiers[0]), "10 invited|You get gems"},
        {InvitationItemDialog::create(tiers[1], ""), "20 invited|You get Lamp"},
        {InvitationItemDialog::create(tiers[1], "!"), "20 invited|You get Lamp!"},
        {InvitationGuardianDialog::create(tiers[1]), "20 invited|"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.dialog.get(), nullptr);
        std::string texts;
        // Joins the panel's rows with "|". The guardian dialog's second row reads as empty text,
        // so its result ends in the bar: "20 invited|".
        for (engine::Node* row : c.dialog->getPanel()->getRows()) texts += (texts.empty() ? "" : "|") + labelText(row);
        EXPECT_EQ(texts, c.texts);
        int closed = 0;
        StateManager::getInstance()->pushState(c.dialog.get(), [&](State::StateEvent) { ++closed; });
        // The entrance locks the screen: a tap then does nothing, one once it is in closes it.
        ASSERT_TRUE(c.dialog->isAnimating());
        EXPECT_FALSE(test_support::tap(c.dialog.get(), InvitationRewardDialog::EVENT_CLOSE));
        seconds(2.f);
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(current(), c.dialog.get());
        ASSERT_TRUE(test_support::tap(c.dialog.get(), InvitationRewardDialog::EVENT_CLOSE));  // the tap catcher
        seconds(2.f);
        // Counted rather than flagged, so that a callback run twice for one tap would be noticed.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(current(), rootState);
    }
}

TEST_F(FriendRows, TheStoneScreenOpensWithCountsFromItsSharingState) {
    struct Case {
        int recipients;
        int multiplier;
        int restPeople, restShare;
        std::string restText;
        bool campaign;
    };
    // The campaign runs across the fixed clock; the last share an hour before it.
    const std::int64_t lastShare = kNow - 3600;
    // The share counts fit 20 less the recipients, times the multiplier: (20 - 15) * 1 = 5, (20 -
    // 0) * 3 = 60, (20 - 20) * 1 = 0. The people to pick stop at 10, as in the second case. With
    // nothing left, the text gives the next time instead: six hours after the last share, which is
    // five hours after the fixed clock.
    const std::vector<Case> cases = {
        {15, 1, 5, 5, "Left", false},
        {0, 3, 10, 60, "Left", true},
        {20, 1, 0, 0, "Next at " + Converter::getFormattedDateStringForLimit(lastShare + 21600), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipients);
        // Applied before the screen is made, because the multiplier is read right after creation.
        // The window from ten seconds before to ten after the clock is open in all three cases, so
        // a hidden campaign label is not due to the time.
        apply("{\"game_environment\":{\"stone_supply\":{\"multiplier\":" + std::to_string(c.multiplier) +
              ",\"start_time\":\"" + std::to_string(kNow - 10) + "\",\"end_time\":\"" + std::to_string(kNow + 10) +
              "\"}}}");
        auto model = StoneSharingContainerModel::create();
        std::vector<std::string> ids;
        for (int i = 0; i < c.recipients; ++i) ids.push_back("r" + std::to_string(i));
        model->setRecipients(ids);
        // The model takes 32 bits; 1767225600 - 3600 = 1767222000 is below 2147483647, so the cast
        // loses nothing.
        model->setLastSharedAt(std::int32_t(lastShare));
        StoneSharingListState* screen = StoneSharingListState::create(model);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getMultiplier(), c.multiplier);
        EXPECT_EQ(screen->getRestPeople(), c.restPeople);
        EXPECT_EQ(screen->getRestShare(), c.restShare);
        // The texts are drawn with each page loaded (the first on the first frame).
        EXPECT_EQ(labelText(screen->getSubtitleLabel()), "");
        // The screen is not pushed and no frame runs, so the test makes this call itself to have
        // the texts drawn.
        screen->notifyUpdateRestShareCount();
        EXPECT_EQ(labelText(screen->getRestLabel()), c.restText);
        EXPECT_EQ(labelText(screen->getSubtitleLabel()), "Pick " + std::to_string(c.restPeople));
        EXPECT_EQ(screen->getCampaignLabel()->isVisible(), c.campaign);
        if (c.campaign) {
            EXPECT_EQ(labelText(screen->getCampaignLabel()->getMainLabel()), "x3 (3)");
        }
        EXPECT_EQ(screen->getRestCounter()->getTarget(), c.restShare);
        // The recipients reach the table as its social ids, the set that marks friends as already
        // served in the row tests above.
        EXPECT_EQ(screen->getTable()->getSocialIds(), ids);
        // Opening the screen records the view time in the user defaults, here the fixed clock.
        EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey("key_last_view_power_stone", 0), int(kNow));
    }

    // The campaign banner needs both its picture and its address.
    struct Banner {
        const char* url;
        const char* path;
        bool shown;
    };
    // Each half is left out once with the other present, so neither alone can bring up the button;
    // the last case has both.
    for (const Banner& b : std::vector<Banner>{{"https://example.invalid/x", "", false},
                                               {"", "banner/a.png", false},
                                               {"https://example.invalid/x", "banner/a.png", true}}) {
        auto model = StoneSharingContainerModel::create();
        // Both values are set before the screen is created, because the button is looked for
        // straight after creation, with no frame or further call.
        model->setJumpURL(b.url);
        model->setBannerPath(b.path);
        StoneSharingListState* screen = StoneSharingListState::create(model);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getBannerButton() != nullptr, b.shown) << b.url << " " << b.path;
    }
}

}  // namespace
}  // namespace tovra
