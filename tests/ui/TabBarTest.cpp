// tovra::TabBar on the running scene: layout of tabs, caps and highlight by selection,
// recolouring, and its own touch rules.
#include <gtest/gtest.h>

#include "platform/engine/Sprite.h"
#include "tests/ui/DialogFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/TabBar.h"
#include "ui/TabBarSprite.h"

namespace widget_test {
namespace {

using engine::Vec2;
using tovra::TabBar;

// Builds a real tab strip, drives it through setSelectedIndex or through touches, and compares the
// resulting layout, colours and callbacks. The strip helper records each selection the bar reports
// in selections, including the one made while the bar is being built. Tests that care only about
// later taps therefore clear that list first. Touch points are worked out from the tabs' own
// positions by onTab, so they follow the layout.
class TabBarTest : public DialogFixture {
protected:
    // A 600 x 60 strip at (320, 480): tabs of 100 and 100, and the rest of the strip.
    TabBar* strip(int tabs = 3) {
        TabBar* bar = TabBar::create(600, 60);
        // Set before any tab is added, because the first tab is selected as soon as it exists and
        // that callback has to be recorded too.
        bar->setOnSelectCallback([this](int i) { selections.push_back(i); });
        // Adds one tab fewer than asked for, since the last is the right tab that takes the
        // remaining width. With tabs at 1 the loop adds nothing and the right tab stands alone.
        for (int i = 0; i < tabs - 1; ++i) bar->addTab(tovra::DefaultLabel::create("T" + std::to_string(i), 24), 100);
        if (tabs > 0) bar->addRightTab(tovra::DefaultLabel::create("Rest", 24));
        place(bar, Vec2(320, 480));
        return bar;
    }
    static Vec2 onTab(TabBar* bar, int i) { return bar->convertToWorldSpace(bar->getTab(i)->getPosition()); }
    void tap(const Vec2& p) {
        down(p);
        up(p);
    }
    std::vector<int> selections;
};

TEST_F(TabBarTest, TabsFillTheStripFromItsLeftEdge) {
    TabBar* bar = strip();
    EXPECT_EQ(bar->getIndex(), 3);
    // The tabs run from -292 to 292, which is 584 of the 600. The two fixed tabs take 200, leaving
    // 384 for the last.
    EXPECT_EQ(bar->getitemWidthList(), (std::vector<int>{100, 100, 384}));
    EXPECT_EQ(bar->getcontentsX(), 292);
    EXPECT_EQ(bar->getTab(0)->getPosition(), Vec2(-242, 0));  // starts at -292
    EXPECT_EQ(bar->getTab(2)->getPosition(), Vec2(100, 0));   // -92 + 192, ends at 292
    EXPECT_EQ(bar->getTab(2)->getTag(), 12);
    EXPECT_EQ(bar->getColliderSize(), engine::Size(600, 70));
    EXPECT_EQ(selections, (std::vector<int>{0}));  // the first tab is selected at once
}

TEST_F(TabBarTest, SelectionMovesCapsHighlightAndColours) {
    TabBar* bar = strip();
    struct Case {
        int index;
        bool left, right;
    };
    // Starts at 2 because tab 0 is already selected, and selecting it again would give no
    // callback. The recorded order is therefore 0 from building the strip, then 2, 1, 0.
    for (const Case& c : {Case{2, false, true}, Case{1, false, false}, Case{0, true, false}}) {
        bar->setSelectedIndex(c.index);
        EXPECT_EQ(bar->getChildByTag(TabBar::LEFT_CAP_TAG)->isVisible(), c.left) << c.index;
        EXPECT_EQ(bar->getChildByTag(TabBar::RIGHT_CAP_TAG)->isVisible(), c.right) << c.index;
        const float x = bar->getTab(c.index)->getPositionX();
        EXPECT_FLOAT_EQ(bar->getChildByTag(TabBar::MARK_TAG)->getPositionX(), x);
        auto* highlight = dynamic_cast<engine::Sprite*>(bar->getChildByTag(TabBar::HIGHLIGHT_TAG));
        EXPECT_FLOAT_EQ(highlight->getPositionX(), x);
        EXPECT_FLOAT_EQ(highlight->getTextureRect().size.width, float(bar->getitemWidthList()[size_t(c.index)]));
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(bar->getTab(j)->getColor(), j == c.index ? engine::Rgb(0, 0, 0) : engine::Rgb(255, 255, 255));
    }
    EXPECT_EQ(selections, (std::vector<int>{0, 2, 1, 0}));
    bar->setSelectedIndex(0);  // unchanged: no callback
    EXPECT_EQ(selections.size(), 4u);

    bar->setSelectedIndex(9);  // no such tab: nothing read, every tab unselected
    for (int j = 0; j < 3; ++j) EXPECT_EQ(bar->getTab(j)->getColor(), engine::Rgb(255, 255, 255));
    EXPECT_FALSE(bar->getChildByTag(TabBar::LEFT_CAP_TAG)->isVisible());

    // A lone tab is both first and last, and the left cap wins: the right one stays hidden.
    TabBar* single = strip(1);
    EXPECT_TRUE(single->getChildByTag(TabBar::LEFT_CAP_TAG)->isVisible());
    EXPECT_FALSE(single->getChildByTag(TabBar::RIGHT_CAP_TAG)->isVisible());
}

TEST_F(TabBarTest, TabSpritesGetTheirTintBack) {
    auto* picture = tovra::TabBarSprite::create(png("image/ui/tab_icon.png", 20, 20), engine::Rgb(200, 100, 50));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getColor(), engine::Rgb(200, 100, 50));
    auto* holder = engine::Node::create();
    holder->addChild(picture);
    TabBar* bar = TabBar::create(600, 60);
    // The tint is applied to the sprite inside the holder, not just to the node passed in.
    // Deselecting must restore the sprite's own colour, where a text label would turn white.
    bar->setColorLabel(holder, true);
    EXPECT_EQ(picture->getColor(), engine::Rgb(0, 0, 0));
    bar->setColorLabel(holder, false);
    EXPECT_EQ(picture->getColor(), engine::Rgb(200, 100, 50));
    EXPECT_EQ(tovra::TabBarSprite::create("image/ui/missing.png", engine::Rgb(1, 1, 1)), nullptr);
}

TEST_F(TabBarTest, TapsFollowTheStripsOwnRules) {
    TabBar* bar = strip();
    selections.clear();
    tap(onTab(bar, 1));
    EXPECT_EQ(bar->getSelectedIndex(), 1);
    EXPECT_EQ(lastSound(), "se_click@0.30");

    bar->setEnabledAt(2, false);
    // Disabling twice and enabling once must leave the tab usable, so the setting is a flag and
    // not a count. The slide that ends on tab 2 below proves it.
    bar->setEnabledAt(2, false);
    const size_t sounds = soundCount();
    tap(onTab(bar, 2));  // disabled: silent
    EXPECT_EQ(bar->getSelectedIndex(), 1);
    EXPECT_EQ(soundCount(), sounds);
    bar->setEnabledAt(2, true);

    down(onTab(bar, 0));  // out of the strip and back onto another tab
    // At y 100 the finger is well outside the collider, which spans 445 to 515. The tab under the
    // finger at release decides, not the one pressed first.
    move(Vec2(320, 100));
    move(onTab(bar, 2));
    up(onTab(bar, 2));
    EXPECT_EQ(bar->getSelectedIndex(), 2);

    // This is x 24: the strip begins at 20 and its first tab at 28, so the tap lands in the margin
    // and selects nothing.
    tap(Vec2(320 - 296, 480));  // inside the strip, left of the first tab
    EXPECT_EQ(bar->getSelectedIndex(), 2);

    down(onTab(bar, 0));  // a dialog pushed during the press
    StateManager::getInstance()->pushState(button_test::RecordingState::create(), nullptr);
    // The release arrives while another state is on top, so the press that began on tab 0 must be
    // dropped.
    up(onTab(bar, 0));
    EXPECT_EQ(bar->getSelectedIndex(), 2);
    StateManager::getInstance()->popState();

    down(onTab(bar, 0), 1);  // a second finger
    up(onTab(bar, 0), 1);
    bar->setEnabled(false);
    tap(onTab(bar, 0));
    EXPECT_EQ(bar->getSelectedIndex(), 2);
    // Just the plain tap and the slide got through. The disabled tab, the margin, the covered
    // press, the second finger and the disabled bar added nothing.
    EXPECT_EQ(selections, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace widget_test
