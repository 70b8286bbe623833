// MessageButton and the window frames it stands on.
#include <gtest/gtest.h>

#include "app/EventManager.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/WindowFactory.h"

namespace widget_test {
namespace {

using engine::Size;
using engine::Vec2;

class MessageButtonTest : public WidgetFixture {
protected:
    // Runs before each test. The three extra frame pictures must exist before a test asks
    // WindowFactory for a window built on them.
    void SetUp() override {
        WidgetFixture::SetUp();
        writeToolkitImages();
        for (const char* name : {"image/ui/9_select_frame.png", "image/ui/9_select_frame_bg.png", "image/ui/9_tab_off.png"})
            png(name, 40, 40);
    }
};

TEST_F(MessageButtonTest, FramesHaveTheirSizes) {
    struct Case {
        engine::SlicedSprite* frame;
        Size size;
        bool zZero;
    };
    // Calls without a size pin the defaults. The gray window takes just a height, so 500 gives 612
    // x 500, while the white one takes a full size. The last column separates the two select
    // frames from the windows and the tab by the local z of their slices.
    const Case cases[] = {
        {WindowFactory::createGrayWindow(), {612, 880}, true},
        {WindowFactory::createGrayWindow(500), {612, 500}, true},
        {WindowFactory::createWhiteWindow(), {612, 56}, true},
        {WindowFactory::createWhiteWindow(Size(200, 80)), {200, 80}, true},
        {WindowFactory::createFrame(Size(100, 50)), {100, 50}, false},
        {WindowFactory::createFrameBg(Size(10, 10)), {10, 10}, false},
        {WindowFactory::createTab(Size(120, 60)), {120, 60}, true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.frame, nullptr);
        EXPECT_EQ(c.frame->getContentSize(), c.size);
        EXPECT_EQ(c.frame->getSlicesLocalZZero(), c.zZero);
        EXPECT_NE(c.frame->getTexture(), nullptr);
    }
    // The stretching part starts 25 in from the corner and is 30 square, so the corners keep their
    // shape when the window is resized.
    EXPECT_EQ(WindowFactory::createGrayWindow()->getCentreRect(), engine::Rect(25, 25, 30, 30));
    // The argument is the line's y position. Its x, its size and its gray are fixed.
    engine::Sprite* line = WindowFactory::createLine(60);
    EXPECT_EQ(line->getContentSize(), Size(608, 2));
    EXPECT_EQ(line->getPosition(), Vec2(2, 60));
    EXPECT_EQ(line->getColor(), engine::Rgb(96, 96, 96));
}

TEST_F(MessageButtonTest, FontSizeFollowsTheHeight) {
    struct Case {
        float height;
        int font;
    };
    // The heights sit on both sides of each threshold: 80 and above use font 32, 49 to 79 use 28,
    // and 48 drops to 16. The case of 120 shows that the font does not grow further.
    for (const Case& c : {Case{80, 32}, Case{79, 28}, Case{49, 28}, Case{48, 16}, Case{120, 32}}) {
        MessageButton* b = MessageButton::create(text("txt_ok"), 1, Size(200, c.height));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getFontSize(), c.font) << c.height;
        EXPECT_EQ(b->getLabel()->fontSpec().size, c.font);
        EXPECT_EQ(b->getColliderSize(), Size(200, c.height));
        // The label stays centred at any height, for example at (100, 39.5) for a height of 79.
        EXPECT_EQ(b->getLabel()->getPosition(), Vec2(100, c.height / 2));
    }
    MessageButton* b = MessageButton::create("x", 1);
    EXPECT_EQ(b->getWindow()->getContentSize(), Size(200, 80));
}

TEST_F(MessageButtonTest, TapOnlySetsThePairForTheNextFrame) {
    MessageButton* b = MessageButton::create(text("txt_cancel"), 4, 9, Size(200, 80), false);
    int callbacks = 0;
    b->setOnPressedCallback([&] { ++callbacks; });
    place(b, Vec2(320, 480));
    down(Vec2(320, 480));
    // The shrink on press is animated, so a few frames must pass before the scale is read, still
    // with the finger down.
    engine::testing::stepFrames(4);
    EXPECT_NEAR(b->getWindow()->getScale(), 0.98f, 1e-4f);
    up(Vec2(320, 480));
    // The release stores the event and its parameter as a pair in the root state. The callback and
    // the click sound come along with the same release.
    EXPECT_EQ(root->getEvent(), (State::StateEvent{4, 9}));
    EXPECT_EQ(root->updates, 0) << "no update(0): the state reads it next frame";
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(lastSound(), "se_click@0.30");
    EXPECT_EQ(b->getLabel()->getString(), "Cancel");

    // With the global flag set, the pair is read from the process-wide EventManager instead of the
    // root state, and the parameter 9 given at creation must survive the switch.
    b->setGlobal(true);
    down(Vec2(320, 480));
    up(Vec2(320, 480));
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().value, 9) << "global keeps its own param";
}

TEST_F(MessageButtonTest, DisabledDrawsAtOpacity96AndIgnoresTaps) {
    MessageButton* b = MessageButton::create("", 4, Size(200, 80));
    place(b, Vec2(320, 480));
    b->setEnabled(false);
    EXPECT_EQ(b->getWindow()->getDisplayedOpacity(), 96);
    const engine::Image image = engine::testing::captureToImage();
    // The white window at opacity 96 over black.
    EXPECT_NEAR(image.pixel(320, 480).r, 96, 3);
    down(Vec2(320, 480));
    up(Vec2(320, 480));
    // Event 0 is what the root state holds before any tap, so the disabled button has written
    // nothing.
    EXPECT_EQ(root->getEvent().event, 0);
    b->setEnabled(true);
    // Enabling must restore full opacity, so that the dimming does not stick to a button that is
    // used again.
    EXPECT_EQ(b->getWindow()->getDisplayedOpacity(), 255);
}

}  // namespace
}  // namespace widget_test
