// Item and reward images, icons, the spinner and the money panels, as a screen shows them.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Engine.h"
#include "tests/ui/PanelFixture.h"
#include "ui/AbilityPanel.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ExpandedSprite.h"
#include "ui/GiftImage.h"
#include "ui/ItemImage.h"
#include "ui/LoadingSpinner.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/RarityPanel.h"
#include "ui/StatusIcon.h"
#include "view/TwinkleEffect.h"

namespace panel_test {
namespace {

using engine::Vec2;
using tovra::MoneyPanel;

// The tests create panels as a screen would and read back their children, texts, scales and
// events. Where looks matter, a captured image is sampled. Wallet values and small pictures are
// supplied by the fixture.
class ImageAndMoneyTest : public PanelFixture {};

// Looks at direct children only and returns the first match in child order. Null means there is
// none, which some tests use to show that a part was left out.
template <class T>
T* childOfType(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* typed = dynamic_cast<T*>(child)) return typed;
    return nullptr;
}

std::string numberText(Number* number) { return number->getFront()->getString(); }

TEST_F(ImageAndMoneyTest, GiftImagesByType) {
    GiftImage* coins = GiftImage::create(tovra::GIFT_TYPE_COIN, 0, 1500, true, true);
    ASSERT_NE(coins, nullptr);
    place(coins, Vec2(320, 480));
    EXPECT_EQ(coins->getCurrency()->getPosition(), Vec2(0, 40));
    EXPECT_FLOAT_EQ(coins->getCurrency()->getScale(), 0.7f);
    Number* count = childOfType<Number>(coins);
    ASSERT_NE(count, nullptr);
    // Coins show their count in a Number with a plus sign and separators, while items below use a
    // plain label such as x12.
    EXPECT_EQ(numberText(count), "+1,500");
    EXPECT_EQ(count->getPosition(), Vec2(0, -30));
    EXPECT_FLOAT_EQ(count->getScale(), 1.2f);
    TwinkleEffect* stars = childOfType<TwinkleEffect>(coins);
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->isPlaying());
    EXPECT_EQ(stars->getPosition(), Vec2(0, 40));

    GiftImage* items = GiftImage::create(tovra::GIFT_TYPE_ITEM, 1000001, 12, false, true);
    EXPECT_FLOAT_EQ(items->getItemImage()->getScale(), 7.f);
    EXPECT_EQ(items->getItemImage()->getPosition(), Vec2(0, 50));
    auto* label = childOfType<tovra::DefaultLabel>(items);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "x12");

    GiftImage* recipe = GiftImage::create(tovra::GIFT_TYPE_RECIPE, 1, 4, false, true);
    ASSERT_NE(recipe->getItemImage(), nullptr);
    // A recipe shows the item in grey and no count, although 4 was passed with the same flags as
    // for the items.
    EXPECT_TRUE(recipe->getItemImage()->isGray());
    EXPECT_EQ(childOfType<tovra::DefaultLabel>(recipe), nullptr);

    GiftImage* ticket = GiftImage::create(tovra::GIFT_TYPE_TICKET, 3, 1, false, false);
    ASSERT_NE(ticket->getItemImage(), nullptr);

    // Unknown types and missing rows draw nothing and still succeed.
    for (auto [type, id] : {std::pair{0, 0}, {13, 0}, {tovra::GIFT_TYPE_TICKET, 99}, {tovra::GIFT_TYPE_GUARDIAN, 77}}) {
        GiftImage* nothing = GiftImage::create(type, id, 1, true, true);
        ASSERT_NE(nothing, nullptr) << type;
        EXPECT_EQ(nothing->getChildrenCount(), 0u) << type;
        // The empty image keeps its height of 200, so a layout built on it does not collapse.
        EXPECT_EQ(nothing->getHeight(), 200);
    }
    // A guardian that is not special shows the figure only, twinkle or not.
    EXPECT_EQ(GiftImage::create(tovra::GIFT_TYPE_GUARDIAN, 5, 1, true, true)->getChildrenCount(), 1u);
    // The special guardian has two children more than the figure alone.
    EXPECT_EQ(GiftImage::create(tovra::GIFT_TYPE_GUARDIAN, 6, 1, true, true)->getChildrenCount(), 3u);
}

TEST_F(ImageAndMoneyTest, GreySilhouetteIsAFlatGreyShapeOfTheItem) {
    // A picture with a transparent left half: the silhouette covers only the right half.
    package->writePng("image/items/i1000002.png", 16, 16, [](int x, int) {
        return x < 8 ? engine::Rgba(0, 0, 0, 0) : engine::Rgba(255, 0, 0, 255);
    });
    // The right half of the picture is red, so a grey result there shows that the colour comes
    // from the fill and the picture gives only the outline.
    ItemImage* image = ItemImage::create(1000002);
    place(image, Vec2(320, 480));
    image->setScale(4.f);
    image->createGray(1000002);
    image->createGray(1000002);  // a second call only replaces the stencil picture
    int clips = 0;
    // Adds one for each clip node found; two would mean that the second call had stacked another
    // silhouette.
    for (engine::Node* child : image->getChildren()) clips += dynamic_cast<engine::ClipNode*>(child) != nullptr;
    EXPECT_EQ(clips, 1);
    // The coloured icon has to be hidden, or it would show together with the silhouette.
    EXPECT_FALSE(image->getIcon()->isVisible());
    const engine::Image shot = engine::testing::captureToImage();
    // The icon sprite is scaled 0.15 by setImage; the stencil is not: it spans 64 x 64 on screen.
    const engine::Rgba right = shot.pixel(320 + 16, 960 - 480);
    const engine::Rgba left = shot.pixel(320 - 16, 960 - 480);
    // At 64 px across, 16 px to either side of the centre is the middle of each half. The opaque
    // half is flat grey, and the transparent one leaves the black background.
    EXPECT_EQ(right.r, 85);
    EXPECT_EQ(right.g, 85);
    EXPECT_EQ(left.r, 0);

    image->unsetGray();
    // Leaving grey drops the clip but does not bring the icon back; changeImage does that.
    EXPECT_EQ(image->getGrayClip(), nullptr);
    EXPECT_FALSE(image->getIcon()->isVisible());  // nothing shows until a new picture
    image->changeImage(1000001);
    EXPECT_TRUE(image->getIcon()->isVisible());
}

TEST_F(ImageAndMoneyTest, IconsAndStars) {
    EXPECT_EQ(StatusIcon::getPath(0), "image/ui/stat_hp.png");
    StatusIcon* hp = StatusIcon::create(0, 0, false);
    EXPECT_FLOAT_EQ(hp->getSprite()->getScale(), 0.425f);
    EXPECT_EQ(hp->getSprite()->getColor(), tovra::ColorCode::DISABLE);
    // The values just outside the range 0 to 5. The path is empty, and the icon is still created,
    // just without a sprite.
    for (int bad : {-1, 6}) {
        EXPECT_EQ(StatusIcon::getPath(bad), "");
        StatusIcon* none = StatusIcon::create(bad, 0, true);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->getSprite(), nullptr);
    }

    RarityPanel* centred = RarityPanel::create(3, 2);
    RarityPanel* left = RarityPanel::create(3, 0);
    for (int i = 0; i < 3; ++i) {
        // Stars are 30 apart. Centred, three of them stand at -30, 0 and 30; aligned left, they
        // start half a pitch in, at 15, 45 and 75.
        EXPECT_FLOAT_EQ(centred->getStars()[i]->getPositionX(), -30.f + 30.f * float(i));
        EXPECT_FLOAT_EQ(left->getStars()[i]->getPositionX(), 15.f + 30.f * float(i));
    }
    EXPECT_TRUE(RarityPanel::create(0, 2)->getStars().empty());

    RarityPanel* five = RarityPanel::create(5, 0);
    place(five, Vec2(100, 100));
    five->animPlay();
    // The fifth star appears between 0.39 s and 0.41 s, after the ones before it.
    step(0.39f);
    EXPECT_FALSE(five->getStars()[4]->isVisible());
    step(0.02f);
    EXPECT_TRUE(five->getStars()[4]->isVisible());
    step(0.2f);
    // At 0.61 s the star is at 0.45, twice its final size, and by 0.81 s it has settled at 0.225.
    EXPECT_NEAR(five->getStars()[4]->getScale(), 0.45f, 0.02f);
    step(0.2f);
    EXPECT_FLOAT_EQ(five->getStars()[4]->getScale(), 0.225f);
}

TEST_F(ImageAndMoneyTest, SpinnerStopsOnItsFirstFrameAndCallsBackAt4_38) {
    auto* spinner = tovra::LoadingSpinner::create();
    ASSERT_NE(spinner, nullptr);
    place(spinner, Vec2(320, 480));
    step(0.3f);
    EXPECT_EQ(spinner->getSprite()->getTextureRect().origin.x, 220.f);  // frame 2 after 0.3 s
    bool called = false;
    spinner->setPerformanceAnimation([&] { called = true; });
    // Small steps are used from here on, because the callback time is checked to a few hundredths
    // of a second.
    step(0.01f, 0.01f);  // the new turn starts from frame 0 at once
    EXPECT_EQ(spinner->getSprite()->getTextureRect().origin.x, 0.f);
    // 4.35 s have now passed, and the next step goes on to 4.40 s, so the callback at 4.38 s falls
    // between the two checks.
    step(4.34f, 0.01f);
    EXPECT_FALSE(called);
    step(0.05f, 0.01f);
    EXPECT_TRUE(called);
    // The turn ends on frame 0, the same picture it began with.
    EXPECT_EQ(spinner->getSprite()->getTextureRect().origin.x, 0.f);
}

TEST_F(ImageAndMoneyTest, MoneyTextsAndTimer) {
    MoneyPanel* coins = MoneyPanel::create(MoneyPanel::COIN, 1000, MoneyPanel::LEFT, true, "");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->text(), "+1,000");
    coins->setMoney(-1000);
    EXPECT_EQ(coins->text(), "-1,000");
    // Medals are written without separators, and without the sign flag there is no plus.
    EXPECT_EQ(MoneyPanel::create(MoneyPanel::MEDAL, 12345, 0, false, "")->text(), "12345");
    MoneyPanel* timer = MoneyPanel::create(MoneyPanel::TIMER, 0, 0, true, "");
    timer->setSecond(75.5f);
    // The half second is cut off, not rounded: 75 s is 1 minute and 15 seconds.
    EXPECT_EQ(timer->text(), "01:15");
    timer->setSecond(6000.f);
    // Minutes go on past 99 and are not turned into hours.
    EXPECT_EQ(timer->text(), "100:00");
    EXPECT_EQ(numberText(timer->getNumber()), "100:00");
    // A custom kind without a picture shows the star icon.
    png("image/ui/icon_star.png", 40, 20);
    MoneyPanel* custom = MoneyPanel::create(MoneyPanel::CUSTOM, 1, 0, false, "");
    EXPECT_EQ(custom->getIcon()->getSprite(ExpandedSprite::MAIN_TAG)->getContentSize(), engine::Size(40, 20));
}

TEST_F(ImageAndMoneyTest, CountsReachTheirTargetInFifteenFrames) {
    MoneyPanel* coins = MoneyPanel::create(MoneyPanel::COIN, 0, MoneyPanel::RIGHT, false, "");
    place(coins, Vec2(600, 900));
    // Each count starts where the one before ended: up to 1000, down to 7, then below zero.
    for (std::int64_t target : {std::int64_t(1000), std::int64_t(7), std::int64_t(-3)}) {
        coins->countTo(target);
        EXPECT_TRUE(coins->isCounting());
        coins->countTo(target + 5);  // ignored during the pulse
        // Fifteen frames of counting, with two to spare.
        engine::testing::stepFrames(17);
        EXPECT_EQ(coins->getCurrent(), target);
        // Still the first target, which shows that the second call was dropped and not queued.
        EXPECT_EQ(coins->getTarget(), target);
        // The pulse lasts longer than the count. The panel counts as busy until the pulse is over
        // and the scale is back at 0.8.
        step(0.6f);
        EXPECT_FALSE(coins->isCounting());
        EXPECT_FLOAT_EQ(coins->getNumber()->getScale(), 0.8f);
    }
    coins->countTo(-3);  // already shown: nothing starts
    EXPECT_FALSE(coins->isCounting());
}

TEST_F(ImageAndMoneyTest, PriceBlockCoversAShortfallWithGems) {
    auto* panel = tovra::PayingCoinsDialogPanel::create(engine::Size(500, 200), "Buy");
    ASSERT_NE(panel, nullptr);
    place(panel, Vec2(320, 600));
    panel->setPrice(2500);
    user()->setCoins(1200);
    user()->setTotalGems(5);
    engine::testing::stepFrames(1);
    // All 1200 coins are used and the missing 1300 are rounded up to 2 gems. With 5 gems in the
    // wallet the gem button takes the place of the yes button.
    EXPECT_EQ(panel->getPayingCoins(), 1200);
    EXPECT_EQ(panel->getPayingGems(), 2);
    EXPECT_TRUE(panel->getShortageNode()->isVisible());
    EXPECT_FALSE(panel->getYesButton()->isVisible());
    EXPECT_TRUE(panel->getGemButton()->isVisible());
    EXPECT_FALSE(panel->getGemButton()->getGlobal());
    EXPECT_EQ(panel->getGemButton()->getEvent(), 5000);

    user()->setTotalGems(1);  // the wallet is followed every frame
    engine::testing::stepFrames(1);
    // One gem is too few for the 2 needed. The button stays but switches to a global event, so the
    // press below reaches the EventManager.
    EXPECT_TRUE(panel->getGemButton()->getGlobal());
    step(0.5f);
    // The button's anchor point in world coordinates, so the press lands on it wherever the panel
    // lays it out.
    const Vec2 at = panel->getGemButton()->convertToWorldSpaceAR(Vec2::Zero);
    down(at);
    up(at);
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().value, 0);
    EXPECT_EQ(int(tovra::EventManager::getInstance()->getEvent().event), 49);

    // Now the coins cover the price exactly, so no gems are needed and the yes button returns.
    user()->setCoins(2500);
    engine::testing::stepFrames(1);
    EXPECT_EQ(panel->getPayingGems(), 0);
    EXPECT_FALSE(panel->getShortageNode()->isVisible());
    EXPECT_TRUE(panel->getYesButton()->isVisible());
    EXPECT_TRUE(panel->getYesButton()->getEnabled());

    // With the flag off, the yes button stays in view but cannot be pressed, even though the coins
    // are enough.
    panel->setNecessaryPay(false);
    engine::testing::stepFrames(1);
    EXPECT_TRUE(panel->getYesButton()->isVisible());
    EXPECT_FALSE(panel->getYesButton()->getEnabled());
}

TEST_F(ImageAndMoneyTest, LayeredSpriteGlowsAndGreys) {
    ExpandedSprite* sprite = ExpandedSprite::create("image/ui/icon_gem.png");
    place(sprite, Vec2(320, 480));
    engine::Sprite* main = sprite->getSprite(ExpandedSprite::MAIN_TAG);
    engine::Sprite* glow = sprite->getSprite(ExpandedSprite::GLOW_TAG);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(sprite->getSprite(ExpandedSprite::HIGHLIGHT_TAG)->isVisible());
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(glow->getColor(), engine::Rgb::Black);

    // The glow fades in to 128 over 0.5 s, so it is near 64 halfway through.
    sprite->setAdditionalColor(engine::Rgb(255, 0, 0), 0.5f, 128);
    step(0.25f);
    EXPECT_NEAR(glow->getOpacity(), 64, 3);
    step(0.3f);
    EXPECT_EQ(glow->getOpacity(), 128);
    EXPECT_EQ(glow->getBlendFunc(), engine::BlendFunc::Additive);
    EXPECT_FLOAT_EQ(glow->getScale(), 1.1f);
    sprite->hideAdditionalColor(0.5f);
    step(0.6f);
    EXPECT_FALSE(glow->isVisible());
    sprite->setAdditionalColor(engine::Rgb(0, 0, 255), 0.5f, 200);
    // The last glow reached 128; the new one must not carry on from there.
    EXPECT_EQ(glow->getOpacity(), 0) << "a new glow starts from nothing";

    sprite->setColor(engine::Rgb(1, 2, 3));
    sprite->setActive(false);
    EXPECT_EQ(main->getColor(), tovra::ColorCode::DISABLE);
    // Greying affects the picture and leaves the colour of the glow alone.
    EXPECT_EQ(glow->getColor(), engine::Rgb(0, 0, 255));
    sprite->setActive(true);
    // Becoming active again sets white. The colour given before, (1, 2, 3), is not restored.
    EXPECT_EQ(main->getColor(), tovra::ColorCode::WHITE);
    sprite->setVisible(false);
    // setVisible acts on the picture layer. The node itself still reports visible and operable, so
    // its own flag does not tell whether the picture shows.
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_TRUE(sprite->getOperable());
}

TEST_F(ImageAndMoneyTest, AbilityCardPostsItsEvents) {
    png("image/ui/btn_powerup.png", 120, 60);
    auto* ability = tovra::AbilityPanel::create(999, 3);  // no such ability: the name stays empty
    ASSERT_NE(ability, nullptr);
    place(ability, Vec2(320, 480));
    EXPECT_EQ(ability->getLevelLabel()->getString(), "Lv.3");
    EXPECT_EQ(ability->getNameLabel()->getString(), "");
    down(Vec2(320, 480));
    up(Vec2(320, 480));
    step(0.1f);
    // A press on the middle of the card posts one event to the root node, and a press 60 px lower
    // posts another.
    EXPECT_EQ(root->getEvent().event, 1021);
    down(Vec2(320, 420));
    up(Vec2(320, 420));
    EXPECT_EQ(root->getEvent().event, 1022);
}

}  // namespace
}  // namespace panel_test
