// A full screen of widgets run for 10,000 frames with taps, dialogs pushed and popped, counts
// and a held counter: every object made on the way is gone again at the end.
#include <gtest/gtest.h>

#include "app/StateManager.h"
#include "platform/engine/RefCounted.h"
#include "tests/ui/WidgetFixture.h"
#include "tests/ui/WidgetScreen.h"
#include "ui/MessageButton.h"

namespace widget_test {
namespace {

using engine::Vec2;

// A dialog that pops itself on event 2 (its message button posts it).
class Dialog : public State {
public:
    static Dialog* create() {
        auto* d = new Dialog();
        if (!d->initView(true)) {
            delete d;
            return nullptr;
        }
        MessageButton* close = MessageButton::create("close", 2, engine::Size(200, 80));
        close->setPosition(Vec2(320, 300));
        d->addChild(close);
        d->releaseLater();
        return d;
    }
    void update(float) override {
        if (popEvent().event == 2) StateManager::getInstance()->popState();
    }
};

class WidgetScreenTest : public WidgetFixture {};

TEST_F(WidgetScreenTest, TenThousandFramesLeaveNothingBehind) {
    writeToolkitImages();
    widget_screen::WidgetScreen screen = widget_screen::build(root);
    // The dialog's frame picture stays in the texture cache once loaded; load it up front.
    engine::Director::instance()->textureCache()->load("image/ui/9_btn_common.png");
    engine::testing::stepFrames(2);
    const size_t baseline = engine::testing::liveObjectCount();

    int dialogs = 0;
    int closed = 0;
    for (int frame = 0; frame < 10000; ++frame) {
        const int phase = frame % 200;
        if (phase == 10) {
            // A tap on one of the buttons; the state opens a dialog in answer.
            CommonButton* b = screen.buttons[size_t(frame / 200) % screen.buttons.size()];
            const Vec2 at = b->getParent()->convertToWorldSpace(b->getPosition());
            down(at);
            up(at);
            if (root->getEvent().event >= 100) {
                root->clearEvent();
                StateManager::getInstance()->pushState(Dialog::create(), [&](State::StateEvent) { ++closed; });
                ++dialogs;
            }
        } else if (phase == 60) {
            down(Vec2(320, 300));
            up(Vec2(320, 300));  // the dialog's button; the dialog pops on its next frame
        } else if (phase == 100) {
            down(Vec2(80, 120));
        } else if (phase == 130) {
            up(Vec2(80, 120));
            root->clearEvent();
        } else if (phase == 150) {
            screen.fraction->setCurrent((frame / 200) * 13 % 999);
        }
        engine::testing::stepFrames(1);
        StateManager::getInstance()->update(1.f / 60.f);  // the scene's own per-frame step
    }
    EXPECT_EQ(dialogs, 50);
    EXPECT_EQ(closed, 50);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), root);
    for (int i = 0; i < 10; ++i) {
        engine::testing::stepFrames(1);
        StateManager::getInstance()->update(1.f / 60.f);
    }
    EXPECT_EQ(engine::testing::liveObjectCount(), baseline);
}

}  // namespace
}  // namespace widget_test
