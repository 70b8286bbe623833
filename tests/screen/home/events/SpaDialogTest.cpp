// The spa message: the blank line and the spa text, no dimmer, centred at y 640 with the
// stamina icon and name in the stamina colour; the first tap anywhere, even outside the
// window, closes it and gives the opener nothing.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/home/SpaDialog.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/home/HomeDialogFixture.h"

namespace tovra::home_test {
namespace {

class SpaDialogTest : public HomeDialogFixture {
protected:
    void installMaster() override {
        mastertest::installShared("game_text", R"({
            "txt_stamina_spa_dialog": {"id": "txt_stamina_spa_dialog", "text_ja": "Stamina restored"},
            "txt_stamina_spa_name": {"id": "txt_stamina_spa_name", "text_ja": "Spa"}})");
    }
};

TEST_F(SpaDialogTest, ShowsTheSpaTextAndClosesOnTheFirstTapAnywhere) {
    SpaDialog* d = SpaDialog::create();
    open(d);
    run(1.f);
    EXPECT_EQ(d->getText(), "\nStamina restored");
    EXPECT_EQ(d->getBackground(), nullptr);
    ASSERT_NE(d->getWindow(), nullptr);
    EXPECT_EQ(d->getWindow()->getPosition(), engine::Vec2(320, 640));

    ASSERT_NE(d->getIcon(), nullptr);
    EXPECT_EQ(d->getIcon()->getParent(), d->getWindow());
    EXPECT_EQ(d->getIcon()->getPosition(), engine::Vec2(-276, 100));
    EXPECT_FLOAT_EQ(d->getIcon()->getScale(), 0.55f);
    EXPECT_EQ(d->getIcon()->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(d->getIcon()->getColor(), ColorCode::STAMINA_ON);
    ASSERT_NE(d->getNameLabel(), nullptr);
    EXPECT_EQ(d->getNameLabel()->getString(), "Spa");
    EXPECT_EQ(d->getNameLabel()->getPosition(), engine::Vec2(-238, 100));
    EXPECT_EQ(d->getNameLabel()->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(d->getNameLabel()->getColor(), ColorCode::STAMINA_ON);

    engine::testing::tap(engine::Vec2(20, 30));  // far outside the window
    ASSERT_TRUE(pump([this] { return current() == root; }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (State::StateEvent{0, 0}));
    EXPECT_EQ(root->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace tovra::home_test
