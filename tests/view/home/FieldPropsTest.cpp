// The props of the home field: the drag-scroll with its flick, the warp gate's flashes, the
// flying shop's propeller and board, the balloon's sway and burst, and the friend balloon.
#include <gtest/gtest.h>

#include "model/FriendModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "tests/view/home/HomeViewFixture.h"
#include "ui/CommonButton.h"
#include "view/Balloon.h"
#include "view/FieldScrollNode.h"
#include "view/Shop.h"
#include "view/SocialProfileBalloon.h"
#include "view/Warpzone.h"

namespace home_view_test {
namespace {

// Exercises the movable pieces of the home field one by one: fingers on the scroll node, action
// objects run on the warp gate and the balloons, and direct calls on the shop. Timed effects are
// checked twice where it matters, at once after the call and again after the engine has stepped
// past their end, so both the start values and the clean-up are covered. Taps are checked through
// the event that reaches the root state. The scroll test puts its own layer and scroll node
// together, since the scroll node moves a target it is given.
class FieldPropsTest : public HomeViewFixture {
protected:
    void SetUp() override {
        HomeViewFixture::SetUp();
        writeToolkitImages();
        png("image/home/common/warp.png", 160, 120);
        png("effect/hit.png", 4 * 170, 2 * 170);
        png("image/home/common/shop.png", 200, 220);
        // Four columns of 128 px and three rows of 105 px; the texture rects in the propeller test
        // are cells of this sheet.
        png("image/home/common/shop_propeller.png", 512, 315);
        png("image/home/common/shop_board.png", 90, 60);
        png("image/home/common/balloon.png", 80, 100);
        png("image/home/common/balloon_blue.png", 80, 100);
        png("image/home/common/balloon_rope.png", 10, 120);
        png("image/home/common/balloon_burst.png", 120, 120);
        png("image/home/common/balloon_blue_burst.png", 120, 120);
        png("image/home/common/balloon_letter.png", 50, 40);
        png("image/ui/icon_thumbnail.png", 102, 102);
        png("image/ui/btn_triangle.png", 20, 20);
    }
};

// A field layer of the given height under a scroll node, finger positions in world space.
struct Field {
    ViewBase* layer;
    tovra::FieldScrollNode* scroll;
};

TEST_F(FieldPropsTest, FieldScrollDragsWithinItsRangeAndFlicksOnAFastLastStep) {
    auto make = [this](int height) {
        Field f{ViewBase::create(), tovra::FieldScrollNode::create()};
        place(f.layer, {0, 0});
        place(f.scroll, {0, 0});
        f.scroll->setHeight(height);
        // The target is set after the height, so the range is already known when the layer is
        // attached.
        f.scroll->setTarget(f.layer);
        return f;
    };
    struct Case {
        int height;
        float lastStep;  // world px the finger moves down in its last step
        float afterDrag, settled;
    };
    // Dragging 100 px down the screen moves the field down by 100 (within [-1040, 0] for 2000).
    for (const Case& c : {Case{2000, 14, -100, -100}, Case{2000, 15, -100, -250}, Case{960, 15, 0, 0},
                          Case{500, 40, 0, 0}, Case{1200, 40, -100, -240}}) {
        Field f = make(c.height);
        down({320, 600});
        move({320, 560});
        // The three moves add up to 100 px whatever lastStep is, so two cases of one height differ
        // in nothing but the speed of the last step.
        move({320, 500 + c.lastStep});
        move({320, 500});
        EXPECT_FLOAT_EQ(f.layer->getPositionY(), c.afterDrag) << c.height << " " << c.lastStep;
        up({320, 500});
        seconds(0.85f);
        // At height 2000 a last step of 14 px stays at -100, while 15 px flicks on by 150 to -250.
        // At 1200 the range ends at 960 - 1200 = -240, which stops the flick of the 40 px step.
        // Fields of 960 px or less do not move at all.
        EXPECT_NEAR(f.layer->getPositionY(), c.settled, 0.01f) << c.height << " " << c.lastStep;
        EXPECT_FLOAT_EQ(f.scroll->getCurrentY(), c.height > 960 ? c.settled : 0.f);
        EXPECT_EQ(f.scroll->canScroll(), c.height > 960);
        // Both nodes leave the scene before the next case, or this scroll node would still be
        // there to take its touches.
        f.layer->removeFromParent();
        f.scroll->removeFromParent();
    }
    // Dragging up is bounded by the base y; a second finger is refused.
    Field f = make(2000);
    down({320, 300});
    move({320, 700});
    EXPECT_FLOAT_EQ(f.layer->getPositionY(), 0.f);
    down({320, 700}, 1);
    // Finger 1 travels 500 px down, which would move the field if it were followed; y 0 shows that
    // it was refused.
    move({320, 200}, 1);
    EXPECT_FLOAT_EQ(f.layer->getPositionY(), 0.f);
    up({320, 200}, 1);
    up({320, 700});
    // A flick stops when a finger goes down again.
    down({320, 600});
    move({320, 500});
    move({320, 400});
    up({320, 400});
    seconds(0.1f);
    // The drag ends at -200 with a last step of 100 px, so a flick is under way after 0.1 s. The
    // new touch must freeze the field where it is, and the next half second shows no further
    // movement.
    down({320, 400});
    const float held = f.layer->getPositionY();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(f.layer->getPositionY(), held);
    up({320, 400});
    f.scroll->resetPosition();
    EXPECT_FLOAT_EQ(f.scroll->getCurrentY(), 0.f);
}

TEST_F(FieldPropsTest, WarpFlashesPlayTheirSoundAndLeaveNothing) {
    auto* warp = tovra::Warpzone::create();
    ASSERT_NE(warp, nullptr);
    place(warp, {320, 300});
    EXPECT_EQ(warp->getTextureContentSize(), engine::Size(160, 120));
    // Counted before the first flash, so that any effect node left in the gate shows as a larger
    // number later.
    const size_t parts = warp->getGate()->getChildren().size();

    warp->runAction(warp->getStartAction());
    frames(1);
    EXPECT_EQ(soundNames().front(), "se_warp1");
    seconds(1.f);
    // After one second the start flash has removed whatever it added to the gate.
    EXPECT_EQ(warp->getGate()->getChildren().size(), parts);

    // Effect 18 has no row here: the end flash only sounds.
    tovra::SE::clearPlayedForTesting();
    warp->runAction(warp->getEndAction());
    frames(1);
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"se_warp2"}));
    EXPECT_EQ(warp->getGate()->getChildren().size(), parts);

    // The gate is a button of event 7.
    down(world(warp, {0, 0}));
    up(world(warp, {0, 0}));
    EXPECT_EQ(root->popEvent(), (State::StateEvent{7, 0}));
}

TEST_F(FieldPropsTest, ShopPropellerAndBoard) {
    auto* shop = tovra::Shop::create();
    ASSERT_NE(shop, nullptr);
    place(shop, {320, 400});
    EXPECT_FALSE(shop->getPropeller()->isVisible());
    EXPECT_EQ(shop->getPropeller()->getTextureRect(), engine::Rect(0, 0, 128, 105));

    shop->spinPropeller();
    EXPECT_TRUE(shop->getPropeller()->isVisible());
    seconds(0.05f);
    EXPECT_FLOAT_EQ(shop->getPropeller()->getTextureRect().origin.y, 0.f);
    // After three frames the spin is past its first cell but still in the top row.
    EXPECT_GT(shop->getPropeller()->getTextureRect().origin.x, 0.f);

    shop->foldPropeller();
    // The stretch to 1.1 is set by the call itself, before a frame has run, and eases back to 1
    // during the fold.
    EXPECT_FLOAT_EQ(shop->getBody()->getScaleX(), 1.1f);
    seconds(0.15f);
    EXPECT_FLOAT_EQ(shop->getPropeller()->getTextureRect().origin.y, 105.f * 2);  // folding, second row
    seconds(0.7f);
    EXPECT_FALSE(shop->getPropeller()->isVisible());
    // The fold leaves the propeller hidden and lowered to y 20, so showing it again must also lift
    // it.
    EXPECT_NEAR(shop->getPropeller()->getPositionY(), 20.f, 0.01f);
    EXPECT_NEAR(shop->getBody()->getScaleX(), 1.f, 0.01f);

    shop->stopPropeller(true);
    // Two frames prove that the propeller stands still: the cell is still the first one, and y is
    // back from 20 to 100.
    frames(2);
    EXPECT_TRUE(shop->getPropeller()->isVisible());
    EXPECT_EQ(shop->getPropeller()->getTextureRect(), engine::Rect(0, 0, 128, 105));
    EXPECT_FLOAT_EQ(shop->getPropeller()->getPositionY(), 100.f);
    shop->stopPropeller(false);
    EXPECT_FALSE(shop->getPropeller()->isVisible());

    shop->showBoard(true);
    // The board starts at -120 degrees and swings to -50, so the first check has to come before
    // any frame.
    EXPECT_FLOAT_EQ(shop->getBoard()->getRotation(), -120.f);
    seconds(0.6f);
    EXPECT_NEAR(shop->getBoard()->getRotation(), -50.f, 0.01f);
    EXPECT_NEAR(shop->getBoard()->getPositionX(), -30.f, 0.01f);
    EXPECT_EQ(shop->getBoard()->getOpacity(), 255);
    shop->hideBoard();
    seconds(0.45f);
    EXPECT_FALSE(shop->getBoard()->isVisible());

    down(world(shop, {0, 60}));
    up(world(shop, {0, 60}));
    EXPECT_EQ(root->popEvent(), (State::StateEvent{6, 0}));
}

TEST_F(FieldPropsTest, BalloonColoursAndHangingObject) {
    auto* balloon = tovra::Balloon::create();
    ASSERT_NE(balloon, nullptr);
    place(balloon, {320, 400});
    // Asks the button for its main sprite on each call, so the path stays right after a change of
    // colour.
    auto texture = [&] { return balloon->getBalloonButton()->getMainSprite()->getTexture()->path(); };
    const std::string red = texture();
    balloon->setBalloonColor(0);
    EXPECT_EQ(texture(), red);
    balloon->setBalloonColor(1);
    EXPECT_NE(texture().find("balloon_blue.png"), std::string::npos);
    EXPECT_NE(balloon->getBurst()->getTexture()->path().find("balloon_blue_burst.png"), std::string::npos);
    balloon->setBalloonColor(5);
    // 5 is not a known colour and is ignored: the balloon stays blue and does not fall back to
    // red.
    EXPECT_EQ(balloon->getBalloonColor(), 1);
    balloon->setBalloonColor(0);
    EXPECT_EQ(texture(), red);

    balloon->setHangedObject("image/home/common/balloon_letter.png", -55, 0.72f);
    CommonButton* letter = balloon->getHangedObject();
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->getParent(), balloon->getRopeButton());
    EXPECT_FLOAT_EQ(letter->getScale(), 0.72f);
    balloon->setHangedObject("image/home/common/balloon_letter.png", 0, 1);
    // Setting a second object takes the first one off the rope, so at most one hangs there.
    EXPECT_EQ(letter->getParent(), nullptr);
    balloon->setEventAndParam(14, 2);
    // The event is read from the hanging object and the parameter from the rope, which shows that
    // one call reaches both.
    EXPECT_EQ(balloon->getHangedObject()->getEvent(), 14);
    EXPECT_EQ(balloon->getRopeButton()->getParam(), 2);
}

TEST_F(FieldPropsTest, ABurstBalloonIgnoresTapsUntilEnabledAgain) {
    auto* balloon = tovra::Balloon::create();
    place(balloon, {320, 400});
    balloon->runIdleAction(2);
    const engine::Vec2 on = world(balloon, {0, 50});
    down(on);
    up(on);
    EXPECT_EQ(root->popEvent(), (State::StateEvent{3, 0}));

    // Asking for the burst disables the balloon at once, before it runs.
    engine::RefPtr<engine::Action> burst(balloon->getExplosionAction());
    // The getter has a side effect: it switches the taps off. The RefPtr keeps the action alive
    // between asking for it and running it, while no node owns it yet.
    EXPECT_FALSE(balloon->getEnabled());
    down(on);
    up(on);
    EXPECT_EQ(root->popEvent(), (State::StateEvent{0, 0}));
    balloon->runAction(burst.get());
    frames(1);
    EXPECT_EQ(soundNames().back(), "se_balloon");
    // On the first frame the burst picture takes the balloon's place; the rope and the burst
    // itself are gone 0.3 s later.
    EXPECT_FALSE(balloon->getBalloonButton()->isVisible());
    EXPECT_TRUE(balloon->getBurst()->isVisible());
    seconds(0.3f);
    EXPECT_FALSE(balloon->getRopeButton()->isVisible());
    EXPECT_FALSE(balloon->getBurst()->isVisible());
    // The burst also ends the sway, so no idle action goes on moving a hidden balloon.
    EXPECT_EQ(balloon->getBalloonButton()->numberOfRunningActions(), 0u);

    balloon->setEnabled(true);
    balloon->runIdleAction(1);
    EXPECT_TRUE(balloon->getEnabled());
    down(on);
    up(on);
    EXPECT_EQ(root->popEvent(), (State::StateEvent{3, 0}));
}

TEST_F(FieldPropsTest, BalloonSwayRenewsItselfWithFlatCounts) {
    auto* balloon = tovra::Balloon::create();
    place(balloon, {320, 400});
    balloon->runIdleAction(2);
    const size_t balloonActions = balloon->getBalloonButton()->numberOfRunningActions();
    const size_t ropeActions = balloon->getRopeButton()->numberOfRunningActions();
    EXPECT_EQ(balloonActions, 2u);
    EXPECT_EQ(ropeActions, 2u);
    for (int minute = 0; minute < 10; ++minute) {
        seconds(60.f);
        // The balloon's count may be lower at the moment of the check, so the test bars growth
        // alone; the rope's count has to match exactly.
        EXPECT_LE(balloon->getBalloonButton()->numberOfRunningActions(), balloonActions);
        EXPECT_EQ(balloon->getRopeButton()->numberOfRunningActions(), ropeActions);
    }
    EXPECT_EQ(balloon->getChildren().size(), 3u);
    balloon->stopAction();
    EXPECT_EQ(balloon->getRopeButton()->numberOfRunningActions(), 0u);
}

TEST_F(FieldPropsTest, FriendBalloonFitsTheNameAndKeepsThePlaceholderWithoutAPicture) {
    // The friend gets a name but no picture, which is the case that must keep the placeholder.
    auto friendModel = tovra::FriendModel::create();
    friendModel->setName("Ann");
    for (bool animate : {false, true}) {
        auto* balloon = tovra::SocialProfileBalloon::create(friendModel, 120, animate);
        ASSERT_NE(balloon, nullptr);
        place(balloon, {320, 400});
        auto* frame = balloon->getChildByTag(tovra::SocialProfileBalloon::FRAME_TAG);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getLocalZOrder(), 100);
        // The frame's height is the 120 given to create.
        EXPECT_FLOAT_EQ(frame->getPositionY(), 120.f);
        auto* picture = dynamic_cast<engine::Sprite*>(frame->getChildByTag(tovra::SocialProfileBalloon::PICTURE_TAG));
        auto* name = dynamic_cast<engine::Label*>(frame->getChildByTag(tovra::SocialProfileBalloon::NAME_TAG));
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "Ann");
        EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
        // The width follows the text: 102 for the icon at its full size, though it is shown at
        // half, plus the measured name plus 30, so 132 px and the name.
        EXPECT_FLOAT_EQ(frame->getContentSize().width, 102 + name->getContentSize().width + 30);
        seconds(0.7f);
        // By 0.7 s the animated frame has reached 204, while the still one stands at 180.
        EXPECT_EQ(frame->getOpacity(), animate ? 204 : 180);
        EXPECT_NE(picture->getTexture()->path().find("icon_thumbnail.png"), std::string::npos);
        balloon->runAction(balloon->getOutAction(0.2f));
        seconds(0.25f);
        // The way out shrinks the balloon to nothing within its 0.2 s; the extra 0.05 s covers the
        // last frame.
        EXPECT_FLOAT_EQ(balloon->getScale(), 0.f);
    }
    // Without a friend model create gives null and no half-built balloon, so callers have to check
    // the result.
    EXPECT_EQ(tovra::SocialProfileBalloon::create(nullptr, 0, false), nullptr);
}

}  // namespace
}  // namespace home_view_test
