// CommonButton, ToggleButton, CounterButton and CircleButton: colliders, looks, sounds and
// what each posts.
#include <gtest/gtest.h>

#include "app/EventManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/ScreenButton.h"
#include "ui/ToggleButton.h"

namespace widget_test {
namespace {

using engine::Size;
using engine::Vec2;

// Presses and releases buttons on a running scene, then checks the looks, sounds and events that
// follow. A local button leaves its event on the root state, where pending reads it, while a
// global one leaves it with the EventManager singleton. Where an earlier post could be mistaken
// for a new one, the tests clear the root's event first. Animations and the held counter advance
// only when frames are stepped by hand, so each test decides how much time passes.
const Vec2 kAt(320, 480);

class StandardButtonTest : public WidgetFixture {
protected:
    // The base SetUp has to run first: it creates the temporary package that png writes into, and
    // png would go through a null pointer without it.
    void SetUp() override {
        WidgetFixture::SetUp();
        writeToolkitImages();
        png("btn/square.png", 60, 60);
        png("btn/tall.png", 60, 120);
    }
    void tapAt(const Vec2& p) {
        down(p);
        up(p);
    }
    // Reads root whichever state is current, and never looks at the EventManager, so a press on a
    // global button shows here as no change.
    State::StateEvent pending() const { return root->getEvent(); }
};

TEST_F(StandardButtonTest, CommonButtonColliderFollowsTheArtwork) {
    struct Case {
        const char* texture;
        Size collider;
    };
    // The 60 x 60 picture gets a 90 x 90 collider, but the 60 x 120 one keeps its own size. So 90
    // is not a minimum applied to each side, which would have made the tall collider 90 x 120.
    for (const Case& c : {Case{"btn/square.png", {90, 90}}, Case{"btn/tall.png", {60, 120}}}) {
        CommonButton* b = CommonButton::create(c.texture, 1);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getColliderSize(), c.collider) << c.texture;
    }
    // With no picture there is no size to follow, and the collider comes out at the same 90 x 90
    // as for the small square.
    CommonButton* missing = CommonButton::create("btn/absent.png", 1);
    ASSERT_NE(missing, nullptr) << "a missing picture gives empty sprites, still a button";
    EXPECT_EQ(missing->getColliderSize(), Size(90, 90));
}

TEST_F(StandardButtonTest, CommonButtonTapPostsAndStepsTheStateAtOnce) {
    CommonButton* b = CommonButton::create("btn/square.png", 7, 3);
    int callbacks = 0;
    // Inside up the order is fixed: the event is posted, root updates, then this callback runs.
    // The counter is needed because the expectation in the lambda would go unnoticed if the lambda
    // were never called.
    b->setOnPressedCallback([&] {
        ++callbacks;
        EXPECT_EQ(root->updates, 1) << "after the state's update";
    });
    place(b, kAt);
    down(kAt + Vec2(40, 40));  // inside the 90 x 90 collider, outside the 60 x 60 face
    EXPECT_EQ(root->updates, 0);
    up(kAt + Vec2(40, 40));
    EXPECT_EQ(pending(), (State::StateEvent{7, 3}));
    EXPECT_EQ(root->updates, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(lastSound(), "se_click@0.30");

    b->setGlobal(true);
    // The local tap left {7, 3} on root. Once that is cleared, the {0, 0} read after the next tap
    // shows that a global press bypasses the state.
    root->clearEvent();
    tapAt(kAt);
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().value, 0) << "the global form carries 0";
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, 7);
    EXPECT_EQ(pending(), (State::StateEvent{0, 0}));

    CommonButton* quiet = CommonButton::create("btn/square.png", 8, 0, false);
    quiet->setTouchMode(1);
    place(quiet, Vec2(100, 100));
    // Counted before the press because the first button has already played its click. The muted
    // button, created with false as its fourth argument, must leave the count as it is.
    const size_t sounds = soundCount();
    down(Vec2(100, 100));
    EXPECT_EQ(pending().event, 8) << "touch mode 1 posts at press-down";
    root->clearEvent();
    up(Vec2(100, 100));
    EXPECT_EQ(pending().event, 0) << "and not again at the release";
    EXPECT_EQ(soundCount(), sounds);
}

// A screen that closes in the step its button's press runs, as a dialog's close button does.
class ClosingScreen : public State {
public:
    // The reference is handed over by releaseLater only once initView has succeeded. A failed init
    // deletes the object directly instead, so the two ways of letting go never meet.
    static ClosingScreen* create() {
        auto* state = new ClosingScreen();
        if (!state->initView(false)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
    // The pop happens in the very update that the press runs, so the screen is already closed
    // while the button is still handling its release.
    void update(float) override {
        if (popEvent().event == 7) StateManager::getInstance()->popState();
    }
};

// The press closed the button's screen at once: the button, off stage now, plays no press-out,
// whose actions would keep its sprites alive once the screen has gone.
TEST_F(StandardButtonTest, APressThatClosesItsScreenAtOnceLeavesNothingHeld) {
    ClosingScreen* screen = ClosingScreen::create();
    StateManager::getInstance()->pushState(screen, {});
    CommonButton* b = CommonButton::create("btn/square.png", 7);
    b->setPosition(kAt);
    screen->addChild(b);
    // Weak references do not keep the sprites alive, so they can report whether anything else
    // still does. The raw pointer b must not be used after the tap, as the button may be gone with
    // its screen.
    const engine::Weak<engine::Sprite> face(b->getMainSprite());
    const engine::Weak<engine::Sprite> glow(b->getHighlightSprite());
    tapAt(kAt);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), root);
    // Releases put off to the pool still count as holders until it is drained, so checking for
    // expiry before this would prove nothing.
    engine::testing::drainReleasePool();
    EXPECT_TRUE(face.expired()) << "the closed screen's button face is still held";
    EXPECT_TRUE(glow.expired()) << "the closed screen's button glow is still held";
}

TEST_F(StandardButtonTest, InactiveCommonButtonClaimsTheTouchAndPostsNothing) {
    // A full-screen button with event 99 lies underneath. If the inactive button let the touch
    // through, 99 would turn up in pending, so the {0, 0} below covers both buttons.
    auto* below = tovra::ScreenButton::create(0, engine::Rect(0, 0, 640, 960), 99, 0);
    place(below, Vec2::Zero);
    CommonButton* b = CommonButton::create("btn/square.png", 7);
    place(b, kAt);
    b->setActive(false);
    EXPECT_EQ(b->getMainSprite()->getColor(), engine::Rgb(96, 96, 96));
    down(kAt);
    // The same four frames bring an active button to scale 0.95 in CommonButtonLooks, so a scale
    // of exactly 1 here means that no animation was started.
    engine::testing::stepFrames(4);
    EXPECT_EQ(b->getMainSprite()->getScale(), 1.f) << "no press animation";
    EXPECT_FALSE(b->getHighlightSprite()->isVisible());
    up(kAt);
    EXPECT_EQ(pending(), (State::StateEvent{0, 0})) << "neither it nor the button below posts";
    EXPECT_EQ(root->updates, 0);
}

TEST_F(StandardButtonTest, CommonButtonLooks) {
    CommonButton* b = CommonButton::create("btn/square.png", 7);
    place(b, kAt);
    EXPECT_EQ(b->getHighlightSprite()->getBlendFunc(), engine::BlendFunc::Additive);
    down(kAt);
    engine::testing::stepFrames(4);
    EXPECT_NEAR(b->getMainSprite()->getScale(), 0.95f, 1e-4f);
    EXPECT_EQ(b->getHighlightSprite()->getOpacity(), 192);
    // The finger lifts far outside the collider, which reaches 45 to each side of kAt. The face
    // must still return to full size and the highlight must still go out.
    up(Vec2(600, 900));
    engine::testing::stepFrames(4);
    EXPECT_NEAR(b->getMainSprite()->getScale(), 1.f, 1e-4f);
    EXPECT_FALSE(b->getHighlightSprite()->isVisible());

    b->setAdditionalColor(engine::Rgb(0, 255, 0), 0.1f, 120);
    // Seven frames have to outlast the 0.1 s fade, as the opacity is compared with its final value
    // of 120 and not with one on the way.
    engine::testing::stepFrames(7);
    EXPECT_TRUE(b->getGlowSprite()->isVisible());
    EXPECT_EQ(b->getGlowSprite()->getOpacity(), 120);
    // Hiding the button also disables it and hides the glow, which is a sprite with its own
    // visible flag. Showing it again must bring the glow back without another call to
    // setAdditionalColor.
    b->setVisible(false);
    EXPECT_FALSE(b->getEnabled());
    EXPECT_FALSE(b->getGlowSprite()->isVisible());
    b->setVisible(true);
    EXPECT_TRUE(b->getGlowSprite()->isVisible());
    b->hideAdditionalColor(0.1f);
    engine::testing::stepFrames(7);
    EXPECT_FALSE(b->getGlowSprite()->isVisible());
    EXPECT_EQ(b->getGlowSprite()->getColor(), engine::Rgb::Black);

    b->setAntiAlias(false);
    EXPECT_FALSE(b->getMainSprite()->getTexture()->isSmooth());
    // Changing the texture must carry over to the highlight without losing its additive blending,
    // hence the second check of the blend function.
    b->setTexture("btn/tall.png");
    EXPECT_EQ(b->getMainTextureSize(), Size(60, 120));
    EXPECT_EQ(b->getHighlightSprite()->getBlendFunc(), engine::BlendFunc::Additive);
}

TEST_F(StandardButtonTest, ToggleButtonFlipsPostsAndShowsItsSide) {
    // The arguments are the event for switching on, the event for switching off, then their values
    // in the same order: the first tap posts {11, 1} and the second {12, 2}.
    auto* plain = tovra::ToggleButton::create("btn/square.png", 11, 12, 1, 2);
    place(plain, kAt);
    EXPECT_FALSE(plain->getIsToggled());
    EXPECT_EQ(plain->getMainSprite()->getColor(), engine::Rgb::White);
    tapAt(kAt);
    EXPECT_TRUE(plain->getIsToggled());
    EXPECT_EQ(pending(), (State::StateEvent{11, 1}));
    EXPECT_EQ(root->updates, 1);
    EXPECT_EQ(plain->getMainSprite()->getColor(), engine::Rgb::Yellow);
    EXPECT_EQ(lastSound(), "se_count@0.15");
    tapAt(kAt);
    EXPECT_EQ(pending(), (State::StateEvent{12, 2}));
    EXPECT_EQ(plain->getMainSprite()->getColor(), engine::Rgb::White);

    png("btn/check.png", 20, 20);
    // This form shows its state through the mark, the child with tag 20, and leaves the face
    // white, where the plain form turns it yellow.
    auto* checked = tovra::ToggleButton::create("btn/square.png", "btn/check.png", 21, 22, 0, 0);
    checked->setGlobal(true);
    place(checked, Vec2(100, 100));
    tapAt(Vec2(100, 100));
    EXPECT_TRUE(checked->getChildByTag(20)->isVisible());
    EXPECT_EQ(checked->getMainSprite()->getColor(), engine::Rgb::White) << "a check mark never tints the face";
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, 21);
}

TEST_F(StandardButtonTest, CounterButtonRepeatsFasterWhileHeld) {
    CounterButton* b = CounterButton::create("btn/square.png", 5, 2);
    place(b, kAt);
    std::vector<int> postedAtMs;
    int frame = 0;
    auto holdFrames = [&](int frames) {
        // Each step is 10 ms, so frame times 10 is the time of the post. Clearing the event after
        // recording it keeps one post from being counted again in the next frame.
        for (int i = 0; i < frames; ++i) {
            engine::testing::stepFrames(1, 0.01f);
            ++frame;
            if (root->getEvent().event == 5) {
                postedAtMs.push_back(frame * 10);
                root->clearEvent();
            }
        }
    };
    down(kAt);
    EXPECT_EQ(root->getEvent(), (State::StateEvent{5, 2}));
    root->clearEvent();
    postedAtMs.push_back(0);
    holdFrames(28);
    // The gaps shrink from 120 ms to 60, 60 and then 30. The 28 frames end at 280 ms, just before
    // the next post is due at 300.
    EXPECT_EQ(postedAtMs, (std::vector<int>{0, 120, 180, 240, 270}));
    holdFrames(6);
    EXPECT_EQ(postedAtMs.back(), 330) << "then every 0.03 s";
    up(kAt);
    const size_t posts = postedAtMs.size();
    holdFrames(10);
    EXPECT_EQ(postedAtMs.size(), posts);
    // One sound for each post, the one at press-down included. This would also expose two posts
    // falling in a single frame, which the loop above records as one.
    EXPECT_EQ(tovra::SE::playedForTesting().size(), posts);
    EXPECT_EQ(lastSound(), "se_count@0.15");
}

TEST_F(StandardButtonTest, CounterButtonSlidOffStopsAndItsFlagMutes) {
    CounterButton* b = CounterButton::create("btn/square.png", 5, 0, false);
    place(b, kAt);
    down(kAt);
    move(kAt + Vec2(100, 0));
    // Drops the post made at press-down. The 0.3 s that follow would hold repeats at 120, 180, 240
    // and 270 ms if the button still counted as held.
    root->clearEvent();
    engine::testing::stepFrames(30, 0.01f);
    EXPECT_EQ(root->getEvent().event, 0) << "sliding off stops the repeats without one more post";
    up(kAt);
    EXPECT_EQ(soundCount(), 0u) << "the fourth argument switches the sound off";

    b->setEnabled(false);
    EXPECT_EQ(b->getMainSprite()->getOpacity(), 96);
    root->clearEvent();
    down(kAt);
    up(kAt);
    EXPECT_EQ(root->getEvent().event, 0);
}

TEST_F(StandardButtonTest, CircleButtonSoundsAndPairs) {
    struct Case {
        int type;
        std::string sound;
    };
    for (const Case& c : {Case{CircleButton::YES, "se_yes@0.50"}, Case{CircleButton::NO, "se_no@0.50"}}) {
        CircleButton* b = CircleButton::create(c.type, 30 + c.type);
        place(b, kAt);
        EXPECT_EQ(b->getColliderSize(), Size(150, 150));
        tapAt(kAt);
        EXPECT_EQ(lastSound(), c.sound);
        EXPECT_EQ(pending().event, 30 + c.type);
        // Takes the button off the scene before the next one is placed on the same spot, so each
        // tap meets a single button. After this b should not be touched.
        b->removeFromParent();
    }
    CircleButton* custom = CircleButton::create(CircleButton::YES, 40);
    custom->setOnPressSound("se_open", 0.2f);
    custom->setParam(6);
    custom->setGlobal(true);
    place(custom, kAt);
    tapAt(kAt);
    EXPECT_EQ(lastSound(), "se_open@0.20");
    // Unlike CommonButton, whose global form posts 0, this one passes on the value given to
    // setParam.
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().value, 6) << "a global circle button keeps its param";
}

TEST_F(StandardButtonTest, CircleButtonCreatedDisabledIsGreyAndInoperable) {
    png("image/ui/icon_arrow.png", 40, 40);
    CircleButton* b = CircleButton::create(CircleButton::ARROW, 50, "Next", 0, false);
    place(b, kAt);
    engine::Sprite* base = b->getBaseImage();
    EXPECT_EQ(base->getColor(), engine::Rgb(128, 128, 128));
    EXPECT_EQ(base->getChildByTag(CircleButton::ICON_TAG)->getColor(), engine::Rgb(130, 130, 130));
    auto* label = static_cast<tovra::EdgeLabel*>(base->getChildByTag(CircleButton::LABEL_TAG));
    EXPECT_EQ(label->getMainLabel()->getColor(), engine::Rgb(130, 130, 130));
    // The label is a child of the base, so its position is in the base's coordinates: 75 is half
    // of the 150 wide picture, and -20 puts it below the lower edge.
    EXPECT_EQ(label->getPosition(), Vec2(75, -20));
    tapAt(kAt);
    EXPECT_EQ(pending().event, 0);

    CircleButton* gem = CircleButton::create(CircleButton::GEM, 51, 12345, true);
    // The button was created enabled, so the grey base comes from the false passed to setGem.
    gem->setGem(500, false);
    EXPECT_EQ(gem->getBaseImage()->getColor(), engine::Rgb(128, 128, 128));
    CircleButton* slot = CircleButton::create(CircleButton::IMAGE, 52);
    // An assertion and not an expectation, because the next line goes through this pointer to
    // reach the clipping parent.
    ASSERT_NE(slot->getMaskedImage(), nullptr);
    EXPECT_NE(dynamic_cast<engine::ClipNode*>(slot->getMaskedImage()->getParent()), nullptr);
}

}  // namespace
}  // namespace widget_test
