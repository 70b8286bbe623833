// The item obtained notice, the continue strip and the advice list on the running scene with
// the real player-data store: the notice's texts by type and item, the over-limit form, new
// labels and sparkles, the closing events its opener receives and the detail button; the
// strip's level labels and badges on reused cells; the advice rows' marks and clipped taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "screen/items/ContinueHorizontalListCell.h"
#include "screen/items/ContinueHorizontalListTable.h"
#include "screen/items/ItemAdviceCell.h"
#include "screen/items/ItemAdviceTable.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemGetDialog.h"
#include "tests/screen/items/DetailMasterRows.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/support/Taps.h"
#include "ui/AppealPanel.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/FastScrollView.h"
#include "ui/ItemImage.h"
#include "view/TwinkleEffect.h"

namespace items_test {
namespace {

using engine::Vec2;
using tovra::ItemGetDialog;

// The text rows of a notice's body, with "<appeal>" for the appeal panel.
std::vector<std::string> rowsOf(ItemGetDialog* notice) {
    // Rows keep the order they have in the dialog, so comparing the whole list checks the order of
    // the texts as well as their wording.
    std::vector<std::string> rows;
    for (engine::Node* row : notice->getDialog()->getRows()) {
        // The panel is entered as a marker, which lets a case state where it stands among the
        // texts without depending on its contents.
        if (dynamic_cast<AppealPanel*>(row) != nullptr) {
            rows.push_back("<appeal>");
        } else if (auto* label = dynamic_cast<engine::Label*>(row)) {
            rows.push_back(label->getString());
        }
        // Other nodes (the kind icon before a name) are no text rows.
    }
    return rows;
}

class NoticeTest : public ItemsFixture {
protected:
    // Master rows are installed once per suite and not per test. StripTest inherits this function,
    // so its suite gets the same rows.
    static void SetUpTestSuite() { installDetailMasterRows(); }
    void SetUp() override {
        ItemsFixture::SetUp();
        writeToolkitImages();
        // The images are written to the test's files before a notice is created, with sizes of
        // their own where a test compares them.
        png("image/ui/label_new.png", 80, 30);
        png("image/ui/btn_detail.png", 60, 60);
        png("image/items/i1000001.png", 16, 16);
        png("image/items/i2000001.png", 16, 16);
    }
    // Pushes the notice and records the event its opener receives.
    ItemGetDialog* show(ItemGetDialog* notice) {
        EXPECT_NE(notice, nullptr);
        // The value is reset on each show, so an event left by an earlier notice cannot pass for
        // the answer of this one.
        closing = -1;
        // The callback writes into the fixture when the notice closes; the wait after it lets the
        // opening finish before a test taps.
        StateManager::getInstance()->pushState(notice, [this](State::StateEvent e) { closing = e.event; });
        seconds(0.6f);
        return notice;
    }
    // -1 means that no event has arrived. Zero cannot serve for that, because closing by a tap
    // anywhere reports 0.
    int closing = -1;
};

TEST_F(NoticeTest, TextsByTypeAndItem) {
    // An empty rows list is a real expectation: the notice is still created, but its body has no
    // text.
    struct Case {
        ItemGetDialog::Type type;
        int id;
        int count;
        bool overLimit;
        std::vector<std::string> rows;
    };
    // Worked case: a shop item with count 3 reads "Swordx3", while a count of 1 adds no suffix.
    // For the treasure pair the over-limit flag changes nothing but the last line. A ticket from
    // the shop is a single sentence with no panel, and a type outside the enum gives an empty
    // body.
    const Case cases[] = {
        {ItemGetDialog::TYPE_TREASURE, 1000001, 1, false, {"Sword", "<appeal>", "To the sack"}},
        {ItemGetDialog::TYPE_TREASURE, 1000001, 1, true, {"Sword", "<appeal>", "Sack full"}},
        {ItemGetDialog::TYPE_SHOP, 1000001, 3, false, {"Swordx3", "<appeal>", "To the item box"}},
        {ItemGetDialog::TYPE_SHOP, 5010001, 1, false, {"Got Ticket as a ticket"}},
        {ItemGetDialog::TYPE_SEQUENCE, 6000001, 1, false, {"Cap", "<appeal>", "To headdresses"}},
        {ItemGetDialog::TYPE_NONE, 5100001, 2, false, {"Orex2", "<appeal>", "To materials"}},
        {ItemGetDialog::TYPE_RECIPE, 2000001, 1, false, {"Made Buckler", "<appeal>", "See the box"}},
        {ItemGetDialog::TYPE_COIN_BARREL, 2000001, 1, false, {"Buckler", "<appeal>", "To the item box", "From the barrel"}},
        {ItemGetDialog::TYPE_TICKET_LIMIT, 5010001, 1, true, {"Ticket", "<appeal>", "Too many tickets"}},
        {ItemGetDialog::TYPE_TICKET_LIMIT, 5010001, 1, false, {}},
        {ItemGetDialog::TYPE_DROP, 1000001, 1, false, {"Sword", "<appeal>", "Dropped into the box"}},
        {static_cast<ItemGetDialog::Type>(9), 1000001, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.id));
        // The notice is not pushed: its rows are already complete when create() returns.
        auto* notice = ItemGetDialog::create(c.id, 1, c.overLimit, c.type, false, false, c.count);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(rowsOf(notice), c.rows);
    }
    // A map has its own factory because its text is made from a player's name and not from an item
    // row; the id it reports is a fixed constant.
    auto* map = ItemGetDialog::createMap(false, ItemGetDialog::TYPE_TREASURE, "Ann");
    EXPECT_EQ(rowsOf(map), std::vector<std::string>{"Map of Ann"});
    EXPECT_EQ(map->getItemId(), ItemGetDialog::MAP_ITEM_ID);
}

TEST_F(NoticeTest, OverLimitStandsHigherAndClosesOnlyByYesOrNo) {
    // Both answers run through the same steps, so YES and NO must close the notice alike and
    // differ just in the event the opener gets.
    for (const int answer : {ItemGetDialog::EVENT_YES, ItemGetDialog::EVENT_NO}) {
        auto* notice = show(ItemGetDialog::create(1000001, 1, true, ItemGetDialog::TYPE_TREASURE, false, false, 1));
        // The window stands at y 535, 80 above the 455 of the stored form checked further down.
        EXPECT_EQ(notice->getWindowNode()->getPosition(), Vec2(320, 535));
        // Without the tap catcher a touch outside the buttons has nothing to close the notice, and
        // without the indicator the player is not invited to try.
        EXPECT_EQ(notice->getWindowNode()->getChildByTag(ItemGetDialog::TAG_TAP_CATCHER), nullptr);
        EXPECT_EQ(notice->getDialog()->getIndicator(), nullptr);
        EXPECT_EQ(notice->getPicture()->getPosition(), Vec2(320, 680));
        ASSERT_NE(notice->getYesButton(), nullptr);
        ASSERT_NE(notice->getNoButton(), nullptr);
        tap(Vec2(320, 900));  // not a button: nothing
        seconds(0.5f);
        EXPECT_EQ(current(), notice);
        CircleButton* button = answer == ItemGetDialog::EVENT_YES ? notice->getYesButton() : notice->getNoButton();
        // The position is relative to the button's parent, so it is the parent that converts it to
        // world coordinates.
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        seconds(0.6f);
        EXPECT_EQ(current(), rootState);
        // The opener tells the two answers apart by this event alone, so it has to be the constant
        // of the button that was tapped.
        EXPECT_EQ(closing, answer);
    }
    // Stored items close on a tap anywhere (0) and on SKIP (2).
    auto* stored = show(ItemGetDialog::create(1000001, 1, false, ItemGetDialog::TYPE_SEQUENCE, false, false, 1));
    EXPECT_EQ(stored->getWindowNode()->getPosition(), Vec2(320, 455));
    EXPECT_EQ(stored->getYesButton(), nullptr);
    EXPECT_NE(stored->getDialog()->getIndicator(), nullptr);
    engine::Node* skip = stored->getWindowNode()->getChildByTag(ItemGetDialog::TAG_SKIP);
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(test_support::tap(stored, ItemGetDialog::EVENT_SKIP));
    seconds(0.6f);
    EXPECT_EQ(closing, 2);
    // A fresh notice is needed, since SKIP has already closed the one before it.
    show(ItemGetDialog::create(1000001, 1, false, ItemGetDialog::TYPE_SHOP, false, false, 1));
    tap(Vec2(320, 100));
    seconds(0.6f);
    EXPECT_EQ(current(), rootState);
    EXPECT_EQ(closing, 0);
    // The opener must be free for input again once the notices above it are gone.
    EXPECT_FALSE(rootState->isLock());
}

TEST_F(NoticeTest, NewLabelsAndSparkles) {
    // The buckler is put into the item book beforehand; the sword is not, which is what makes it
    // new in the cases below.
    apply("{\"user_item_books\":[" + upd("{\"item_id\":2000001,\"obtained_at\":\"1\"}") + "]}");
    struct Case {
        int id;
        ItemGetDialog::Type type;
        // The force flag overrules the item book, as the second buckler case shows, but it does
        // not give a label to the special ids 5100001 and 5010001.
        bool force;
        bool newLabel;
        // The sparkle does not depend on the label: 5100001 has it without being new, and the
        // dropped sword is new without having it.
        bool sparkle;
    };
    const Case cases[] = {
        {1000001, ItemGetDialog::TYPE_SHOP, false, true, true},          // rarity 4, not in the book
        {1000001, ItemGetDialog::TYPE_SEQUENCE, false, true, true},
        {1000001, ItemGetDialog::TYPE_COIN_BARREL, false, true, true},
        {1000001, ItemGetDialog::TYPE_DROP, false, true, false},         // no sparkle for other types
        {2000001, ItemGetDialog::TYPE_SHOP, false, false, false},        // rarity 3, in the book
        {2000001, ItemGetDialog::TYPE_SHOP, true, true, false},          // forced
        {5100001, ItemGetDialog::TYPE_SHOP, true, false, true},          // special id: never new
        {5010001, ItemGetDialog::TYPE_SHOP, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " type " + std::to_string(c.type));
        auto* notice = ItemGetDialog::create(c.id, 1, false, c.type, false, c.force, 1);
        ASSERT_NE(notice, nullptr);
        // The label node is added only when it applies, so its presence is tested and not its
        // visibility.
        EXPECT_EQ(notice->getWindowNode()->getChildByTag(ItemGetDialog::TAG_NEW_LABEL) != nullptr, c.newLabel);
        EXPECT_EQ(notice->hasSparkle(), c.sparkle);
        // The shine hangs on the notice itself and the twinkle on the picture. Both are compared
        // with the same flag, so one cannot appear or go missing without the other.
        EXPECT_EQ(notice->getChildByTag(ItemGetDialog::TAG_ELEMENT_SHINE) != nullptr, c.sparkle);
        bool twinkle = false;
        for (engine::Node* child : notice->getPicture()->getChildren()) twinkle |= dynamic_cast<TwinkleEffect*>(child) != nullptr;
        EXPECT_EQ(twinkle, c.sparkle);
    }
    // The skill mark of an item with a skill, the unskilled mark of a defense group.
    auto* sword = ItemGetDialog::create(1000001, 1, false, ItemGetDialog::TYPE_SHOP, false, false, 1);
    auto* buckler = ItemGetDialog::create(2000001, 1, false, ItemGetDialog::TYPE_SHOP, false, false, 1);
    auto* mail = ItemGetDialog::create(3000001, 1, false, ItemGetDialog::TYPE_SHOP, false, false, 1);
    png("image/ui/icon_skill.png", 30, 30);
    png("image/ui/icon_unskilled.png", 30, 31);
    // A missing mark gives "none" and a mark without a texture gives "?", so the checks below pass
    // for any mark that exists.
    auto markOf = [](ItemGetDialog* n) {
        auto* mark = dynamic_cast<engine::Sprite*>(n->getWindowNode()->getChildByTag(ItemGetDialog::TAG_SKILL_MARK));
        return mark == nullptr ? std::string("none") : mark->getTexture() == nullptr ? "?" : mark->getTexture()->path();
    };
    EXPECT_NE(markOf(sword), "none");
    EXPECT_NE(markOf(buckler), "none");
    // The mail has no mark at all, unlike the buckler, which has one.
    EXPECT_EQ(markOf(mail), "none");
}

TEST_F(NoticeTest, TheDetailButtonOpensTheOwnedItemOrNothing) {
    // The id is larger than 32 bits can hold. It is text in the player data and a 64-bit number in
    // create(), and both must lead to the same item.
    const std::string id = "9876543210";
    apply("{\"user_items\":[" + upd("{\"id\":\"" + id + "\",\"item_id\":1000001,\"level\":2,\"is_user_item\":true}") + "]}");
    // Short forms have no owned item: the button is hidden.
    auto* plain = show(ItemGetDialog::create(1000001, 1, false, ItemGetDialog::TYPE_SHOP, false, false, 1));
    EXPECT_FALSE(plain->getDetailButton()->isVisible());
    EXPECT_TRUE(test_support::tap(plain, ItemGetDialog::EVENT_TAP));
    seconds(0.6f);

    // This longer form ends with the id of the owned item, which is what makes the detail button
    // visible.
    auto* notice = show(ItemGetDialog::create(1000001, 2, false, ItemGetDialog::TYPE_SHOP, false, "", false, 1, 9876543210LL));
    CommonButton* detail = notice->getDetailButton();
    ASSERT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->getPosition(), Vec2(460, 720));
    tap(detail->getParent()->convertToWorldSpace(detail->getPosition()));
    seconds(0.6f);
    auto* inspector = dynamic_cast<tovra::ItemDetailDialog*>(current());
    ASSERT_NE(inspector, nullptr);
    // Closing the detail must lead back to the notice, which stays on the stack underneath it.
    inspector->eventClose();
    seconds(0.6f);
    EXPECT_EQ(current(), notice);

    // The item is gone (sold): the button opens nothing and the notice stays.
    apply("{\"user_items\":[{\"operation\":\"delete\",\"data\":{\"id\":\"" + id + "\"}}]}");
    // The removal is confirmed first; if the item were still there, the tap below would be testing
    // the ordinary case.
    ASSERT_EQ(user()->getUserItem(id), nullptr);
    // The button is still shown although its item is gone, so the lookup has to cope with finding
    // nothing at the time of the tap.
    EXPECT_TRUE(test_support::tap(notice, ItemGetDialog::EVENT_DETAIL));
    seconds(0.6f);
    EXPECT_EQ(current(), notice);
}

class StripTest : public NoticeTest {
protected:
    void SetUp() override {
        NoticeTest::SetUp();
        // The two icons differ by one pixel in height, 30 against 31, so a mark's content size
        // tells which image it uses.
        png("image/ui/icon_skill.png", 30, 30);
        png("image/ui/icon_unskilled.png", 30, 31);
    }
    // The model is built directly and not stored, so the strip can show items that the player data
    // does not contain.
    static std::shared_ptr<tovra::UserItemModel> owned(const std::string& id, int master, int level) {
        return tovra::UserItemModel::create(id, master, level, true, "0", false);
    }
};

// Cells are reused for other items, so everything that depends on the item has to be set or
// removed again on each setModel().
TEST_F(StripTest, LevelLabelsFromLevelTwoAndBadgesFollowTheItemOnReusedCells) {
    apply("{\"user_item_books\":[" + upd("{\"item_id\":2000001,\"obtained_at\":\"1\"}") + "]}");
    auto* view = vantor::FastScrollView::create();
    view->setScrollDirection(1);
    view->setContentSize(engine::Size(600, 160));
    view->setPosition(Vec2(320, 300));
    rootState->addChild(view);
    auto* strip = tovra::ContinueHorizontalListTable::create();
    // The table gets its scroll view before prepare(), and the items are set after it has joined
    // the scroll layer.
    strip->setScroll(view);
    strip->prepare();
    view->getScrollLayer()->addChild(strip);
    // The four items cover level 1, level 2, an accessory above level 1, and an item that is
    // already in the item book.
    strip->setModel({owned("1", 1000001, 1), owned("2", 1000001, 2), owned("3", 4000001, 3), owned("4", 2000001, 5)});
    // One frame has to pass before the visible cells are asked for.
    frames(1);
    EXPECT_EQ(strip->getColumnCount(), 4);
    // Cells without a level have no label node, which the helper reports as "<no label>"; an empty
    // text would be a different result.
    auto level = [&](int i) { return labelText(strip->getVisibleCell(i)->getChildByTag(tovra::ContinueHorizontalListCell::TAG_LEVEL)); };
    auto badge = [&](int i) { return strip->getVisibleCell(i)->getChildByTag(tovra::ContinueHorizontalListCell::TAG_NEW)->isVisible(); };
    // Level 1 is not printed; labels start at level 2, as the next cell with the same item shows.
    EXPECT_EQ(level(0), "<no label>");
    EXPECT_EQ(level(1), "Lv.2");
    EXPECT_EQ(level(2), "<no label>");  // accessories have no level
    EXPECT_EQ(level(3), "Lv.5");
    EXPECT_TRUE(badge(1));
    EXPECT_FALSE(badge(3));  // in the item book
    EXPECT_FALSE(strip->getVisibleCell(0)->getChildByTag(tovra::ContinueHorizontalListCell::TAG_BG)->isVisible());
    EXPECT_TRUE(strip->getVisibleCell(0)->getChildByTag(tovra::ContinueHorizontalListCell::TAG_FRAME)->isVisible());

    // A reused cell drops the previous item's label and badge.
    auto* cell = dynamic_cast<tovra::ContinueHorizontalListCell*>(strip->getVisibleCell(3));
    // Cell 3 showed "Lv.5" and no badge. An accessory outside the item book needs the opposite, so
    // both the label and the badge have to change.
    cell->setModel(owned("5", 4000001, 1));
    EXPECT_EQ(labelText(cell->getChildByTag(tovra::ContinueHorizontalListCell::TAG_LEVEL)), "<no label>");
    EXPECT_TRUE(cell->getChildByTag(tovra::ContinueHorizontalListCell::TAG_NEW)->isVisible());
    int buttons = 0;
    for (engine::Node* child : cell->getChildren()) buttons += dynamic_cast<CommonButton*>(child) != nullptr;
    // After two models in the same cell there must still be one button; one added per call would
    // leave two, stacked on each other.
    EXPECT_EQ(buttons, 1);

    // A tap on an item sets (6, master id) on the current state.
    engine::Node* button = strip->getVisibleCell(1)->getChildByTag(tovra::ContinueHorizontalListCell::TAG_BUTTON);
    tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    // The strip has no callback of its own here: the tap arrives as an event on the state that is
    // current, with the master id as its parameter.
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{6, 1000001}));
}

TEST_F(StripTest, AdviceRowsShowTheirMarkAndIgnoreTapsOutsideTheView) {
    auto* view = vantor::FastScrollView::create();
    view->setContentSize(engine::Size(610, 360));  // two rows and the top of the third
    view->setPosition(Vec2(320, 480));
    rootState->addChild(view);
    // The table receives the view's rectangle at creation. Rows reach beyond that area, and taps
    // there have to be refused.
    auto* list = tovra::ItemAdviceTable::create(view->getViewRect());
    ASSERT_NE(list, nullptr);
    list->setScroll(view);
    list->prepare();
    view->getScrollLayer()->addChild(list);
    list->setModel({tovra::MasterItemModel::create(1000001), tovra::MasterItemModel::create(2000001),
                    tovra::MasterItemModel::create(3000001)});
    frames(1);
    EXPECT_EQ(list->getVisibleCell(0), nullptr) << "setModel alone does not redraw";
    // The cells are built by reload(), after which the content size is known; the scroll size is
    // taken from it and the view then moved to the top.
    list->reload();
    view->setScrollSize(list->getContentSize());
    view->scrollToTop();
    frames(1);
    auto* sword = dynamic_cast<tovra::ItemAdviceCell*>(list->getVisibleCell(0));
    auto* buckler = dynamic_cast<tovra::ItemAdviceCell*>(list->getVisibleCell(1));
    auto* mail = dynamic_cast<tovra::ItemAdviceCell*>(list->getVisibleCell(2));
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(buckler, nullptr);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(labelText(sword->getNameLabel()), "Sword");
    EXPECT_TRUE(sword->getSkillMark()->isVisible());
    // The size of 30 by 30 identifies the skill icon; the buckler's 30 by 31 below is the
    // unskilled one.
    EXPECT_EQ(sword->getSkillMark()->getContentSize(), engine::Size(30, 30));
    EXPECT_TRUE(buckler->getSkillMark()->isVisible());
    EXPECT_EQ(buckler->getSkillMark()->getContentSize(), engine::Size(30, 31));
    // The advice cell keeps its mark node and hides it when there is nothing to show, so
    // visibility is checked here and not presence.
    EXPECT_FALSE(mail->getSkillMark()->isVisible());

    // The point is given in the cell's own coordinates and converted, so it hits the first row
    // wherever the view has scrolled to.
    tap(sword->convertToWorldSpace(Vec2(400, 75)));
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{2, 1000001}));
    // The event is cleared so that the 0 expected at the end proves that the last tap set nothing.
    rootState->clearEvent();
    // The lower part of the third row lies below the view: a tap there does nothing.
    const Vec2 below = mail->convertToWorldSpace(Vec2(400, 40));
    // This makes sure that the point really lies under the view's lower edge. Were the row heights
    // or the view to change, the tap could land inside and the test would mean something else.
    ASSERT_LT(below.y, view->getViewRect().minY());
    tap(below);
    EXPECT_EQ(rootState->getEvent().event, 0);
}

}  // namespace
}  // namespace items_test
