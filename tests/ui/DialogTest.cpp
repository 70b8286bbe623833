// The dialog bases and the ready dialogs pushed on the real StateManager over the root state:
// placement by gravity, taps on their buttons, the answers their openers receive, story text
// typing, the sort window, and that opening and closing many leaves no live objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "app/SE.h"
#include "master/MasterItemModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/Taps.h"
#include "tests/ui/DialogFixture.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/Component.h"
#include "ui/ConfirmDialog.h"
#include "ui/Dialog.h"
#include "ui/GemNoDialog.h"
#include "ui/MessageDialog.h"
#include "ui/QuestDialog.h"
#include "ui/SelectButtonDialog.h"
#include "ui/SortDialog.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/YesNoDialog.h"
#include "ui/Window.h"

namespace widget_test {
namespace {

using engine::Size;
using engine::Vec2;
using State_ = ::State;

// Follows a choice from finger to opener: a tap leaves an event pair on the dialog, update() turns
// a pair it knows into a hook such as yes() or left(), and a closing dialog's pair reaches the
// callback set by open(), which appends it to answers. Two small subclasses replace the hooks with
// recorders, so their dialogs stay open and can be tapped again. Entrances, button animations and
// typing need stepped frames, so a run() separates opening, tapping and checking. Sounds and
// answers pile up until cleared, which is why looping tests clear them or compare against an
// earlier count.
class DialogTest : public DialogFixture {
protected:
    // Compares the name alone, so a suffix such as the "@0.20" that lastSound() shows plays no
    // part. The count covers everything since the last clearPlayedForTesting().
    static int countOf(const std::string& sound) {
        const auto& played = tovra::SE::playedForTesting();
        return int(std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.name == sound; }));
    }
};

// Makes the gem dialog concrete with hooks that count and do not close it, so one instance can
// take a tap on Yes and then one on No.
class PriceDialog : public tovra::GemNoDialog {
public:
    static PriceDialog* create(int price) {
        auto* d = new PriceDialog();
        if (!d->initGem(price, true, true, 320, 480)) {
            delete d;
            return nullptr;
        }
        // From here the release pool holds the creation reference; a caller must push the dialog
        // or add it to a parent before the pool drains.
        d->releaseLater();
        return d;
    }
    void yes() override { ++yesCount; }
    void no() override { ++noCount; }
    int yesCount = 0;
    int noCount = 0;
};

// Appends one letter per hook call, so a single string shows both which buttons fired and in what
// order. The flag picks the three-button or the two-button layout of the same base.
class ChoiceDialog : public tovra::SelectButtonDialog {
public:
    static ChoiceDialog* create(bool three) {
        auto* d = new ChoiceDialog();
        const bool ok = three ? d->initThreeButton(false, 6, "A", true, 0, 6, "B", true, 0, 6, "C", true, 0, 320, 400)
                              : d->initTwoButton(false, 0, "", true, 0, 1, "", true, 0, 320, 400);
        if (!ok) {
            delete d;
            return nullptr;
        }
        d->releaseLater();
        return d;
    }
    void left() override { chosen.push_back('L'); }
    void center() override { chosen.push_back('C'); }
    void right() override { chosen.push_back('R'); }
    std::string chosen;
};

// Each answer must arrive late: right after the tap the dialog is still current and answers is
// empty, and after five more frames the pair is delivered and the root state is current again.
TEST_F(DialogTest, ConfirmAnswersReachTheOpenerAfterTheButtonsAnimateOut) {
    struct Case {
        bool yes;
        int answer;
    };
    for (const Case& c : {Case{true, 401}, Case{false, 402}}) {
        answers.clear();
        tovra::SE::clearPlayedForTesting();
        auto* dialog = tovra::ConfirmDialog::create("Sell it?", true, tovra::GRAVITY_LOWER);
        open(dialog);
        // The list was cleared at the top of the loop, so this sound can only come from the
        // current round.
        EXPECT_EQ(lastSound(), "se_open@0.20");
        EXPECT_EQ(dialog->getDialog()->getPosition(), Vec2(320, 350));
        EXPECT_EQ(dialog->getYesButton()->getPosition(), Vec2(420, 105));
        EXPECT_EQ(dialog->getNoButton()->getPosition(), Vec2(220, 105));
        EXPECT_EQ(dialog->getWindow(), dialog->getDialog());
        run(0.5f);
        tapOn(c.yes ? dialog->getYesButton() : dialog->getNoButton());
        EXPECT_TRUE(answers.empty());  // still animating out
        EXPECT_EQ(current(), dialog);
        run(0.5f);
        ASSERT_EQ(answers.size(), 1u);
        // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma inside the pair would split the macro's arguments.
        EXPECT_EQ(answers[0], (State_::StateEvent{c.answer, 0}));
        EXPECT_EQ(current(), root);
    }
    // This dialog is never pushed; placement and the absent background are already settled when
    // create() returns.
    auto* dialog = tovra::ConfirmDialog::create("x", false, tovra::GRAVITY_DEFAULT);
    EXPECT_EQ(dialog->getDialog()->getPosition(), Vec2(320, 510));
    EXPECT_EQ(dialog->getBackground(), nullptr);
}

TEST_F(DialogTest, PriceDialogPlacesItsButtonsAndKeepsOtherEvents) {
    PriceDialog* dialog = PriceDialog::create(300);
    open(dialog);
    EXPECT_EQ(dialog->getYesButton()->getPosition(), Vec2(420, 145));
    EXPECT_EQ(dialog->getNoButton()->getPosition(), Vec2(220, 145));
    EXPECT_EQ(dialog->getYesButton()->getType(), CircleButton::GEM);
    EXPECT_NE(dialog->getBackground(), nullptr);
    run(0.5f);
    dialog->setEvent(77, 5);  // no button posts 77: a pair the dialog does not know stays pending
    dialog->update(0);
    EXPECT_EQ(dialog->getEvent(), (State_::StateEvent{77, 5}));
    EXPECT_EQ(dialog->yesCount + dialog->noCount, 0);
    // The tap's own pair replaces the pending 77. Once yes() has run, the pair is back to {0, 0},
    // so the same choice is not handled twice.
    tapOn(dialog->getYesButton());
    EXPECT_EQ(dialog->yesCount, 1);
    EXPECT_EQ(dialog->getEvent(), (State_::StateEvent{0, 0}));
    tapOn(dialog->getNoButton());
    EXPECT_EQ(dialog->noCount, 1);
}

TEST_F(DialogTest, DialogBodyStacksRowsAndBouncesItsIndicator) {
    Dialog* d = Dialog::create(true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getWindowSize(), Size(600, 280));
    EXPECT_EQ(d->getWindow()->getContentSize(), Size(600, 280));
    EXPECT_EQ(d->getWindow()->getOpacity(), 192);
    ASSERT_NE(d->getIndicator(), nullptr);
    EXPECT_EQ(d->getIndicator()->getPosition(), Vec2(270, -100));
    EXPECT_FLOAT_EQ(d->getIndicator()->getScale(), 0.75f);
    root->addChild(d);
    engine::testing::stepFrames(12, 0.02f);  // 0.24 s into the 0.4 s bounce
    EXPECT_LT(d->getIndicator()->getPositionY(), -100.f);
    EXPECT_EQ(Dialog::create(false)->getIndicator(), nullptr);

    d->addText("First line");
    // The row height is read back instead of written as a number, so the checks below hold
    // whatever height the label gets. The second row starts at 120 less this value.
    const int first = d->getTextHeight();
    EXPECT_GT(first, 0);
    d->addText("Second", engine::Rgb(255, 0, 0));
    ASSERT_EQ(d->getRows().size(), 2u);
    EXPECT_EQ(d->getRows()[0]->getPosition(), Vec2(-280, 120));
    EXPECT_EQ(d->getRows()[1]->getPosition(), Vec2(-280, 120.f - first));
    EXPECT_EQ(d->getRows()[1]->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(d->getRows()[1]->getColor(), engine::Rgb(255, 0, 0));
    // setText() drops both earlier rows and restarts the stack: the new row sits at 120 again, not
    // below the old ones.
    d->setText("Only", engine::Rgb(1, 2, 3));
    ASSERT_EQ(d->getRows().size(), 1u);
    EXPECT_EQ(d->getRows()[0]->getPosition(), Vec2(-280, 120));

    const int before = d->getTextHeight();
    // Text with an item adds two rows, label first and icon second, so the count goes from 1 to 3.
    // The label moves 29 right of the usual -280 to make room, and the icon sits 20 below the
    // row's top.
    d->addText("Sword", tovra::MasterItemModel::create(1000001));
    ASSERT_EQ(d->getRows().size(), 3u);
    EXPECT_NE(dynamic_cast<WeaponTypeIcon*>(d->getRows()[2]), nullptr);
    EXPECT_EQ(d->getRows()[1]->getPosition(), Vec2(-251, 120.f - before));
    EXPECT_EQ(d->getRows()[2]->getPosition(), Vec2(-267, 100.f - before));
    d->addText("Crown", tovra::MasterItemModel::create(1000006));  // headdresses show no icon
    EXPECT_EQ(d->getRows().size(), 4u);

    engine::Node* node = engine::Node::create();
    const int height = d->getTextHeight();
    // The height passed in is what the stack grows by; the node itself has no size here.
    d->addNode(node, 30);
    EXPECT_EQ(node->getPosition(), Vec2(-280, 120.f - height));
    EXPECT_EQ(d->getTextHeight(), height + 30);
}

TEST_F(DialogTest, ComponentBaseAnimationsAreNotImplemented) {
    Dialog* d = Dialog::create(false);
    d->setState(common::Component::IN);  // overridden by the dialog
    EXPECT_EQ(d->getState(), common::Component::IN);
    try {
        d->setState(common::Component::IDLE);
        // Reached only if setState() returns normally; FAIL() then leaves the test.
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "not implemented exception");
    }
}

TEST_F(DialogTest, MessageDialogPlacementAndTapToClose) {
    struct Case {
        tovra::Gravity gravity;
        float y;
    };
    for (const Case& c : {Case{tovra::Gravity(1), 350}, Case{tovra::Gravity(2), 170}, Case{tovra::Gravity(3), 640},
                          Case{tovra::Gravity(7), 410}}) {
        auto* d = tovra::MessageDialog::create("Hello", c.gravity);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getWindow()->getPosition(), Vec2(320, c.y)) << int(c.gravity);
        EXPECT_EQ(d->getBackground(), nullptr);
    }
    // The overload with a flag before the gravity can ask for a background; the two-argument form
    // above gives none.
    EXPECT_NE(tovra::MessageDialog::create("Hello", true, tovra::Gravity(1))->getBackground(), nullptr);

    auto* d = tovra::MessageDialog::create("Hello", tovra::GRAVITY_UPPER);
    d->setScreenButtonGlobalZOrder(5000);
    EXPECT_FLOAT_EQ(d->getChildByTag(tovra::MessageDialog::TAG_SCREEN_BUTTON)->getGlobalZOrder(), 5000);
    open(d);
    run(0.5f);
    // The point lies far from the window's centre, so the close must come from the button that
    // spans the screen. Closing this way answers {0, 0}.
    down(Vec2(30, 30));  // anywhere
    up(Vec2(30, 30));
    run(0.5f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (State_::StateEvent{0, 0}));
}

TEST_F(DialogTest, StoryTextTypesByteStepsAndPages) {
    // Page 1: "AB" and one 3-byte character; page 2: silent blank and line break; page 3 ends
    // inside a character.
    const std::string text = "AB\xE3\x81\x82^X Y\nZ^A\xE3\x81";
    // The "^" marks split the text into pages and are not shown, so two of them give three pages.
    auto* d = tovra::QuestDialog::create(text, tovra::GRAVITY_DEFAULT, tovra::QuestDialog::SPEED_NORMAL);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getPages().size(), 3u);
    EXPECT_FLOAT_EQ(d->stepSeconds(), 0.1f);
    EXPECT_EQ(d->getWindow()->getPosition(), Vec2(320, 410));
    open(d);
    run(0.3f);  // the entrance; typing starts
    ASSERT_TRUE(d->isTyping());
    // Typing may already have sounded during the entrance, so the check below uses the difference
    // from this count.
    const int counted = countOf("se_count");
    // 0.31 * 10 + 0.5 is 3.6, cut to 3 frames of 0.1 s. Each types one character, and the 3-byte
    // one counts as a single step.
    run(0.31f);  // three steps
    EXPECT_FALSE(d->isTyping());
    EXPECT_EQ(countOf("se_count") - counted, 3);
    EXPECT_EQ(d->getLabel()->getString(), "AB\xE3\x81\x82");
    EXPECT_TRUE(d->getIndicator()->isVisible());
    EXPECT_FALSE(d->isFinished());

    tapOn(root);  // a tap on the shown page opens the next one
    run(0.1f);
    EXPECT_EQ(d->getPage(), 1);
    engine::testing::stepFrames(1, 0.05f);
    tovra::SE::clearPlayedForTesting();
    run(0.1f);
    ASSERT_TRUE(d->isTyping());
    // A tap means two things: while typing it fills in the whole page and keeps the page number,
    // and on a complete page it moves on or, after the last page, closes the dialog.
    down(Vec2(10, 10));
    up(Vec2(10, 10));
    run(0.1f);
    EXPECT_FALSE(d->isTyping());
    EXPECT_EQ(d->getPage(), 1);  // completed, not advanced
    EXPECT_EQ(d->getLabel()->getString(), "X Y\nZ");

    down(Vec2(10, 10));
    up(Vec2(10, 10));
    run(0.5f);  // the last page: "A" then the cut character's two bytes
    EXPECT_EQ(d->getPage(), 2);
    // The position counts bytes, not characters: 1 for "A" plus the 2 that are left of the cut
    // character. Typing must stop at the end of the text instead of waiting for a third byte.
    EXPECT_EQ(d->getCharPos(), 3);
    EXPECT_FALSE(d->isTyping());
    EXPECT_TRUE(d->isFinished());

    down(Vec2(10, 10));
    up(Vec2(10, 10));
    run(0.1f);
    EXPECT_EQ(lastSound().substr(0, 8), "se_close");
    run(0.5f);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(current(), root);
}

TEST_F(DialogTest, StoryBlanksTypeSilentlyAtTheFastSpeed) {
    // The line break also ends the last hex escape; a "b" directly after it would be read as
    // another hex digit.
    auto* d = tovra::QuestDialog::create("a \xE3\x80\x80\nb", tovra::GRAVITY_LOWER, tovra::QuestDialog::SPEED_FAST);
    EXPECT_FLOAT_EQ(d->stepSeconds(), 0.015f);
    open(d);
    run(0.3f);
    tovra::SE::clearPlayedForTesting();
    engine::testing::stepFrames(20, 0.015f);
    EXPECT_EQ(d->getLabel()->getString(), "a \xE3\x80\x80\nb");
    // Of the five characters only "a" and "b" sound; the space, the 3-byte character and the line
    // break are typed without one.
    EXPECT_EQ(countOf("se_count"), 2);
    auto* empty = tovra::QuestDialog::create("", tovra::GRAVITY_LOWER, tovra::QuestDialog::SPEED_FAST);
    // An empty text has nothing to type, so starting the action finishes the dialog at once, with
    // no frame stepped.
    empty->setupAction(0);
    EXPECT_TRUE(empty->getIndicator()->isVisible());
    EXPECT_TRUE(empty->isFinished());
}

TEST_F(DialogTest, ChoiceButtonsAndTheirEvents) {
    ChoiceDialog* two = ChoiceDialog::create(false);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getLeftButton()->getPosition(), Vec2(224, 270));
    EXPECT_EQ(two->getRightButton()->getPosition(), Vec2(416, 270));
    // With two choices the centre button still exists, one 192 step right of the right button, but
    // it is hidden and cannot be operated.
    EXPECT_EQ(two->getCenterButton()->getPosition(), Vec2(608, 270));
    EXPECT_FALSE(two->getCenterButton()->isVisible());
    EXPECT_FALSE(two->getCenterButton()->getOperable());
    ChoiceDialog* three = ChoiceDialog::create(true);
    EXPECT_EQ(three->getLeftButton()->getPosition(), Vec2(140, 270));
    EXPECT_EQ(three->getCenterButton()->getPosition(), Vec2(320, 270));
    EXPECT_EQ(three->getRightButton()->getPosition(), Vec2(500, 270));
    open(three);
    run(0.5f);
    // The order differs from the layout on purpose of the check: "LRC" proves that each event
    // reaches its own hook.
    for (int event : {tovra::SelectButtonDialog::EVENT_LEFT, tovra::SelectButtonDialog::EVENT_RIGHT,
                      tovra::SelectButtonDialog::EVENT_CENTER}) {
        ASSERT_TRUE(test_support::tap(three, event));
        run(0.1f);
    }
    EXPECT_EQ(three->chosen, "LRC");
    // No button posts 55: a pair the base does not know stays pending for the subclass.
    three->setEvent(55, 0);
    three->update(0);
    EXPECT_EQ(three->getEvent().event, 55);
    EXPECT_EQ(three->chosen, "LRC");
}

TEST_F(DialogTest, SortWindowRowsAndAnswers) {
    std::vector<std::shared_ptr<tovra::SortItemModel>> keys = {
        tovra::SortItemModel::create("Level", 31, true, false, ""),
        tovra::SortItemModel::create("Rarity", 32, false, true, ""),
        tovra::SortItemModel::create("New", 33, false, true, "sub"),
    };
    EXPECT_TRUE(keys[0]->getIsNew());
    EXPECT_FALSE(keys[0]->getEnable());
    EXPECT_FALSE(keys[0]->getAsc());

    struct Case {
        int row;  // -1: the close button
        bool ascending;  // the flipped triangle, pointing up
        State_::StateEvent answer;
    };
    // A choice answers with the key's number and 1 for ascending or 0 for descending; closing
    // answers {0, 0}. Row 0 can be chosen although its key reports getEnable() as false.
    for (const Case& c : {Case{1, true, {32, 1}}, Case{0, false, {31, 0}}, Case{-1, false, {0, 0}}}) {
        answers.clear();
        auto* d = tovra::SortDialog::create(keys);
        ASSERT_NE(d, nullptr);
        tovra::Window* w = d->getSortWindow();
        EXPECT_EQ(w->getSize(), Size(584, 486));
        EXPECT_EQ(w->getPosition(), Vec2(320, 480));
        EXPECT_EQ(w->getHeader()->getString(), "Sort");
        std::vector<CommonButton*> buttons;
        std::vector<float> labelYs;
        for (engine::Node* child : w->getWindow()->getChildren()) {
            // The close button is a CommonButton too and would shift the indexes below if it were
            // collected.
            if (auto* b = dynamic_cast<CommonButton*>(child); b != nullptr && b != w->getCloseButton()) buttons.push_back(b);
            if (auto* l = dynamic_cast<engine::Label*>(child); l != nullptr && l != w->getHeader())
                labelYs.push_back(l->getPositionY());
        }
        EXPECT_EQ(labelYs, (std::vector<float>{371, 261, 151}));
        ASSERT_EQ(buttons.size(), 6u);
        open(d);
        run(0.5f);
        if (c.row < 0) {
            tapOn(w->getCloseButton());
        } else {
            // Buttons come in child order, two per key with descending first: row 1 ascending is 1
            // * 2 + 1 = 3. The position and flip checks confirm that the right one was picked.
            CommonButton* b = buttons[size_t(c.row * 2 + (c.ascending ? 1 : 0))];
            EXPECT_EQ(b->getPositionX(), c.ascending ? 520 : 420);
            EXPECT_EQ(b->getMainSprite()->isFlippedY(), c.ascending);
            tapOn(b);
        }
        run(0.5f);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.answer) << c.row;
    }
}

TEST_F(DialogTest, OpeningAndClosingManyDialogsLeavesNoLiveObjects) {
    size_t before = 0;
    for (int i = 0; i < 1001; ++i) {
        // Counting before the first round would make cached textures look like leaks. With the
        // baseline taken here, the remaining 1000 rounds must add nothing.
        if (i == 1) {  // the first one has filled the texture cache
            engine::testing::drainReleasePool();
            before = engine::testing::liveObjectCount();
        }
        auto* d = tovra::ConfirmDialog::create("Again?", i % 2 == 0, tovra::GRAVITY_LOWER);
        open(d);
        run(0.4f);
        ASSERT_TRUE(test_support::tap(d, i % 2 == 0 ? tovra::YesNoDialog::EVENT_YES : tovra::YesNoDialog::EVENT_NO)) << i;
        run(0.3f);
    }
    EXPECT_EQ(answers.size(), 1001u);
    // Objects waiting in the release pool still count as live, so the pool is emptied before the
    // final comparison.
    engine::testing::drainReleasePool();
    run(0.1f);
    EXPECT_EQ(engine::testing::liveObjectCount(), before);
}

}  // namespace
}  // namespace widget_test
