// Layout panel, frame box, frame switcher, the sliding notice and the skill window.
#include <gtest/gtest.h>

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/ui/DialogFixture.h"
#include "ui/FrameBox.h"
#include "ui/FrameUI.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/MessageWindow.h"
#include "ui/SkillWindow.h"
#include "ui/Window.h"

namespace widget_test {
namespace {

using engine::Size;
using engine::Vec2;

// Builds each widget directly and compares its positions, sizes, colours and visibility with exact
// numbers. The layout panel, the frame box and the frame switcher are read straight after each
// call, because their setters act at once. The notice and the skill window change over time, so
// those two tests put the widget into the scene with place() and then advance the clock by hand
// with stepFrames, reading the window between steps.
class PanelTest : public DialogFixture {};

TEST_F(PanelTest, LayoutPanelAdvancesByWholePixelsAndPadsPictures) {
    auto* panel = tovra::LinearLayoutPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->addText("abc", 67, 12);  // 3 x 33.5 = 100.5 wide
    const auto* text = panel->getChildren().back();
    EXPECT_FLOAT_EQ(text->getContentSize().width, 100.5f);
    EXPECT_EQ(text->getPosition(), Vec2(0, 12));
    EXPECT_EQ(text->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(text->getColor(), engine::Rgb(0, 0, 0));
    // The cursor is a whole number: the text is 100.5 wide and the half pixel is dropped, so the
    // next item counts from 100.
    EXPECT_EQ(panel->getCurrentX(), 100);
    engine::Sprite* icon = engine::Sprite::create(png("image/ui/icon20.png", 20, 20));
    icon->setPositionY(-3);
    panel->setCurrentColor(engine::Rgb(10, 20, 30));
    panel->addImage(icon);
    // A picture gets 4 pixels on either side: it starts at 100 + 4 = 104 and leaves the cursor at
    // 104 + 20 + 4 = 128. Its own y of -3 is kept.
    EXPECT_EQ(icon->getPosition(), Vec2(104, -3));
    EXPECT_EQ(icon->getColor(), engine::Rgb(10, 20, 30));
    EXPECT_EQ(panel->getCurrentX(), 128);
    // Colouring the panel itself has no effect: it stays white and the icon keeps the tint that
    // setCurrentColor gave it when it was added.
    panel->setColor(engine::Rgb(255, 0, 0));
    EXPECT_EQ(panel->getColor(), engine::Rgb(255, 255, 255));
    EXPECT_EQ(icon->getColor(), engine::Rgb(10, 20, 30));
}

TEST_F(PanelTest, FrameBoxLinesCountFromItsEdges) {
    FrameBox* box = FrameBox::create(Size(400, 200));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getFrame()->getContentSize(), Size(400, 200));
    EXPECT_EQ(box->getFrame()->getColor(), engine::Rgb(68, 68, 68));
    engine::Sprite* line = box->addLine(50);
    EXPECT_EQ(line->getContentSize(), Size(400, 2));
    // The box is laid out around its centre, so its left edge is at -200 and its bottom at -100.
    // The y fits a count up from the bottom, -100 + 50 = -50; a count down from the top would give
    // +50.
    EXPECT_EQ(line->getPosition(), Vec2(-200, -50));
    engine::Sprite* vertical = box->addVerticalLine(30, 80);
    EXPECT_EQ(vertical->getContentSize(), Size(2, 80));
    EXPECT_EQ(vertical->getPosition(), Vec2(-170, -100));
    box->setAnchorPoint(Vec2(0, 0));
    EXPECT_EQ(box->getFrame()->getAnchorPoint(), Vec2(0, 0));
    // Only the frame follows the new anchor; a line that is already placed stays where the centred
    // box put it.
    EXPECT_EQ(line->getPosition(), Vec2(-200, -50));
}

TEST_F(PanelTest, FrameSwitcherShowsOneFrame) {
    auto* frames = tovra::FrameUI::create();
    for (int i = 0; i < 3; ++i) frames->addNewFrame(ViewBase::create(), i);
    struct Case {
        int current;
        std::vector<bool> shown;
    };
    // The index 5 matches none of the three frames, which hides them all instead of keeping the
    // last one shown.
    for (const Case& c : {Case{1, {false, true, false}}, Case{0, {true, false, false}}, Case{5, {false, false, false}}}) {
        frames->setCurrentFrame(c.current);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(frames->getFrames()[i]->isVisible(), c.shown[i]) << c.current << " " << i;
            EXPECT_EQ(frames->getFrames()[i]->getOperable(), c.shown[i]);
        }
    }
}

TEST_F(PanelTest, NoticeCallsBackHalfwayAndGoes) {
    // The second round passes a null callback: the notice must run through the same times without
    // calling anything.
    for (bool withCallback : {true, false}) {
        int calls = 0;
        auto* notice = tovra::MessageWindow::create(
            "Saved", 2.f, withCallback ? tovra::MessageWindow::Callback([&] { ++calls; }) : nullptr);
        ASSERT_NE(notice, nullptr);
        place(notice, Vec2(0, 0));
        tovra::Window* w = notice->getWindow();
        EXPECT_EQ(w->getPosition(), Vec2(320, 930));
        EXPECT_EQ(w->getOpacity(), 0);
        // The steps stop shortly before and shortly after each change: the callback falls between
        // 1.35 s and 1.45 s, the removal of the window between 2.55 s and 2.65 s.
        engine::testing::stepFrames(27, 0.05f);  // 1.35 s
        EXPECT_EQ(w->getPosition(), Vec2(320, 900));
        EXPECT_EQ(calls, 0);
        engine::testing::stepFrames(2, 0.05f);  // 1.45 s
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        engine::testing::stepFrames(22, 0.05f);  // 2.55 s
        EXPECT_EQ(notice->getChildrenCount(), 1u);
        engine::testing::stepFrames(2, 0.05f);  // 2.65 s
        EXPECT_EQ(notice->getChildrenCount(), 0u);
        // Only the window is removed; the emptied notice stays attached to its parent.
        EXPECT_NE(notice->getParent(), nullptr);
    }
}

TEST_F(PanelTest, SkillWindowOpensAndCloses) {
    SkillWindow* skill = SkillWindow::create("Fire");
    ASSERT_NE(skill, nullptr);
    place(skill, Vec2(320, 480));
    engine::Node* window = skill->getWindow();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->getContentSize(), Size(610, 80));
    auto* label = dynamic_cast<engine::Label*>(window->getChildByTag(SkillWindow::TEXT_TAG));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), Vec2(305, 40));
    skill->setText("Ice");
    // Read through the pointer fetched before setText, so the text must change in the same label
    // and not in a new one.
    EXPECT_EQ(label->getString(), "Ice");

    engine::Action* open = skill->getOpenAction();
    EXPECT_EQ(window->getPositionY(), 50);  // applied when built
    EXPECT_EQ(window->getOpacity(), 0);
    EXPECT_FALSE(window->isVisible());
    // The action is run by the skill node although it is the inner window that moves, fades and
    // appears.
    skill->runAction(open);
    engine::testing::stepFrames(8, 0.05f);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NEAR(window->getPositionX(), 0.f, 1e-3f);
    EXPECT_NEAR(window->getPositionY(), 0.f, 1e-3f);
    EXPECT_EQ(window->getOpacity(), 255);
    skill->runAction(skill->getCloseAction());
    engine::testing::stepFrames(6, 0.05f);
    EXPECT_FALSE(window->isVisible());
    // Closing ends at the height of 50 where opening begins.
    EXPECT_NEAR(window->getPositionY(), 50.f, 1e-3f);
}

}  // namespace
}  // namespace widget_test
