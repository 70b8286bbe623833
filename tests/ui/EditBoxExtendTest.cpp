// The edit box's keyboard-loading flag.
#include <gtest/gtest.h>

#include "platform/engine/SlicedSprite.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/EditBoxExtend.h"

namespace widget_test {
namespace {

using engine::Vec2;

// Taps an edit box placed in the running scene and reads back its loading flag and the background
// it shows. The flag depends on time, so that test steps frames by hand, while the background test
// compares pointers to prove that the very same sprite stays in use.
class EditBoxExtendTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        png("image/ui/9_edit.png", 40, 40);
    }
    engine::SlicedSprite* background() { return engine::SlicedSprite::create("image/ui/9_edit.png"); }
};

TEST_F(EditBoxExtendTest, LoadingUntilHalfASecondAfterTheLastTap) {
    EditBoxExtend* box = EditBoxExtend::create(engine::Size(300, 60), background());
    ASSERT_NE(box, nullptr);
    place(box, Vec2(320, 480));
    EXPECT_FALSE(box->getLoadingKeyboard());
    auto tap = [&] {
        down(Vec2(320, 480));
        up(Vec2(320, 480));
    };
    tap();
    EXPECT_TRUE(box->getLoadingKeyboard());
    EXPECT_TRUE(box->isEditing());
    engine::testing::stepFrames(3, 0.1f);
    engine::testing::pressReturn(box);
    // This tap must restart the half second. If the first tap's timer still counted, the flag
    // would drop at 0.5 s, before the check at 0.7 s.
    tap();  // 0.3 s after the first
    engine::testing::stepFrames(4, 0.1f);
    EXPECT_TRUE(box->getLoadingKeyboard()) << "0.7 s after the first tap, 0.4 s after the second";
    engine::testing::stepFrames(1, 0.1f);
    EXPECT_FALSE(box->getLoadingKeyboard());
}

// Without a normal background create() returns null. With only that one, the pressed and the
// disabled box both fall back to it.
TEST_F(EditBoxExtendTest, NeedsANormalBackgroundAndKeepsItWithoutOthers) {
    EXPECT_EQ(EditBoxExtend::create(engine::Size(300, 60), nullptr), nullptr);
    engine::SlicedSprite* normal = background();
    EditBoxExtend* box = EditBoxExtend::create(engine::Size(300, 60), normal);
    place(box, Vec2(320, 480));
    down(Vec2(320, 480));
    EXPECT_EQ(box->shownBackground(), normal);
    up(Vec2(320, 480));
    box->setEnabled(false);
    EXPECT_EQ(box->shownBackground(), normal);
}

}  // namespace
}  // namespace widget_test
