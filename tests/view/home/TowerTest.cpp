// The tower exterior and its preview: blocks and their taps, the central tower's steps,
// decorations, the cloud band, the figure on top, the add-floor drop, and the preview's
// scrolling and decoration forwarding.
#include <gtest/gtest.h>

#include "platform/engine/ClipNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "tests/view/home/HomeViewFixture.h"
#include "ui/CommonButton.h"
#include "view/Avatar.h"
#include "view/SmokeEffect.h"
#include "view/Tower.h"
#include "view/TowerPreviewNode.h"

namespace home_view_test {
namespace {

using tovra::Tower;

// Writes the pictures the towers load, so blocks have known sizes. The upper picture is 75 px
// high, which is also the step between a player tower's blocks in the sums below.
class TowerTest : public HomeViewFixture {
protected:
    void SetUp() override {
        HomeViewFixture::SetUp();
        // Design 0 is the plain base shown under decorations; 1 and 3 are the designs the tests
        // build. Picture _1 is the bottom block and _2 a block above it.
        for (int design : {0, 1, 3}) {
            png("image/home/tower/tower_" + std::to_string(design) + "_1.png", 200, 90);
            png("image/home/tower/tower_" + std::to_string(design) + "_2.png", 200, 75);
        }
        png("image/decoration/w8_s.png", 200, 75, engine::Rgba(200, 30, 30, 255));
        png("image/home/common/home_cloud04.png", 640, 120);
        for (int i = 1; i <= 3; ++i) png("image/home/common/home_cloud0" + std::to_string(i) + ".png", 150, 60);
        png("image/home/common/smoke1.png", 60, 60);
        png("image/home/common/smoke2.png", 60, 60);
    }
    Tower* tower(tovra::TowerType type, int design, int count) {
        Tower* t = Tower::create(type, design);
        EXPECT_NE(t, nullptr);
        t->setTowerCount(count);
        place(t, {320, 100});
        return t;
    }
    static std::string textureOf(const CommonButton* block) { return block->getMainSprite()->getTexture()->path(); }
    static bool endsWith(const std::string& s, const std::string& tail) {
        // The size test comes first because the unsigned subtraction would wrap for a tail longer
        // than the string.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
};

TEST_F(TowerTest, CountsBelowTwoGiveTheBottomBlockAlone) {
    for (int count : {0, 1, -3}) {
        Tower* t = tower(tovra::TOWER_TYPE_PLAYER, 3, count);
        ASSERT_EQ(t->getBlockCount(), 1) << count;
        EXPECT_TRUE(endsWith(textureOf(t->getBlock(0)), "tower_3_1.png"));
        EXPECT_EQ(t->getBlock(0)->getPosition(), engine::Vec2(0, 0));
    }
    Tower* four = tower(tovra::TOWER_TYPE_PLAYER, 3, 4);
    EXPECT_FLOAT_EQ(four->getHeight(), 420.f);
    EXPECT_TRUE(endsWith(textureOf(four->getBlock(3)), "tower_3_2.png"));
    // A lower block is drawn over the one above it.
    EXPECT_GT(four->getBlock(0)->getLocalZOrder(), four->getBlock(1)->getLocalZOrder());
    struct Case {
        int index;
        float y;
    };
    // Inside the tower the result is the top of the block, (index + 1) x 75: index 0 gives 75 and
    // index 3 gives 300. With four blocks, 4 is the first index past the end, and both it and -1
    // give 0.
    for (const Case& c : {Case{0, 75}, Case{3, 300}, Case{4, 0}, Case{-1, 0}}) {
        EXPECT_EQ(four->positionOf(c.index), engine::Vec2(0, c.y)) << c.index;
    }
    EXPECT_EQ(four->positionOfNext(), engine::Vec2(0, 300));
}

TEST_F(TowerTest, TheCentralTowersSecondBlockStandsHigher) {
    Tower* central = tower(tovra::TOWER_TYPE_CENTRAL, 1, 1);
    EXPECT_EQ(central->getBlockHeight(), 110);
    // The second block adds 45 px to the usual 110 px step, 110 + 45 = 155. The third is back to
    // the plain step, 155 + 110 = 265.
    EXPECT_EQ(central->positionOfNext(), engine::Vec2(0, 155));
    // With false the blocks stand in place at once: no frame runs before their positions are read.
    central->addTower(false);
    central->addTower(false);
    EXPECT_FLOAT_EQ(central->getBlock(1)->getPositionY(), 155.f);
    EXPECT_FLOAT_EQ(central->getBlock(2)->getPositionY(), 265.f);
}

TEST_F(TowerTest, OnlyTheClimbableBlocksAnswerTaps) {
    Tower* t = tower(tovra::TOWER_TYPE_CENTRAL, 1, 30);
    // 22 is the last block that answers and 23 the first that doesn't.
    for (int n : {1, 12, 22, 23, 30}) {
        CommonButton* block = t->getBlock(n - 1);
        const int updates = root->updates;
        // Scrolled so that the block is on the screen, as the field scroll would.
        t->setPositionY(400 - block->getPositionY());
        // Block n has index n - 1. The scroll puts its origin at y 400, and the tap lands 40 px
        // above that.
        const engine::Vec2 top = world(t, block->getPosition() + engine::Vec2(0, 40));
        down(top);
        up(top);
        if (n <= 22) {
            // The event carries the block number counted from 1, not its index, and one tap causes
            // exactly one update.
            EXPECT_EQ(root->popEvent(), (State::StateEvent{4, n})) << n;
            EXPECT_EQ(root->updates, updates + 1) << n;
        } else {
            // {0, 0} stands for no event waiting. The white colour shows that the block is not
            // tinted by the tap either.
            EXPECT_EQ(root->popEvent(), (State::StateEvent{0, 0})) << n;
            EXPECT_EQ(block->getMainSprite()->getColor(), engine::Rgb(255, 255, 255)) << n;
        }
    }
    t->disableTouch();
    // The loop left the tower scrolled for block 30, so it is moved back first. The bottom block
    // gave an event earlier, so silence now comes from disableTouch.
    t->setPositionY(100);
    const engine::Vec2 first = world(t, t->getBlock(0)->getPosition() + engine::Vec2(0, 40));
    down(first);
    up(first);
    EXPECT_EQ(root->popEvent(), (State::StateEvent{0, 0}));
}

TEST_F(TowerTest, CloudsOnlyAboveTheClimbablePart) {
    Tower* short22 = tower(tovra::TOWER_TYPE_CENTRAL, 1, 22);
    const size_t before = short22->getChildren().size();
    short22->createCloud();
    EXPECT_EQ(short22->getChildren().size(), before);

    Tower* tall = tower(tovra::TOWER_TYPE_CENTRAL, 1, 23);
    tall->createCloud();
    const float baseY = tall->getBlock(21)->getPositionY();
    // Local z order tells the two kinds apart: 1000 for the single band, 1001 for the clouds
    // drifting in front of it.
    int band = 0, drifting = 0;
    for (engine::Node* child : tall->getChildren()) {
        if (child->getLocalZOrder() == 1000) ++band;
        if (child->getLocalZOrder() == 1001) {
            ++drifting;
            EXPECT_FLOAT_EQ(child->getPositionY(), baseY);
        }
    }
    EXPECT_EQ(band, 1);
    EXPECT_EQ(drifting, 6);
    // A cloud that reaches the far edge starts again from the near one, for ever.
    seconds(60.f);
    for (engine::Node* child : tall->getChildren()) {
        if (child->getLocalZOrder() != 1001) continue;
        // The range covers both edges of the drift. One running action per cloud shows that the
        // loop neither ended nor piled up a second action when it restarted.
        EXPECT_GE(child->getPositionX(), -700.f);
        EXPECT_LE(child->getPositionX(), 1200.f);
        EXPECT_EQ(child->numberOfRunningActions(), 1u);
    }
}

TEST_F(TowerTest, DecorationsMultiplyThePlainBaseAndRemovalRestoresTheDesign) {
    Tower* t = tower(tovra::TOWER_TYPE_PLAYER, 3, 3);
    for (int id : {0, 9, -1}) {
        t->setDecorationAt(1, id);
        EXPECT_EQ(t->getBlock(1)->getChildByTag(Tower::DECORATION_TAG), nullptr) << id;
        EXPECT_TRUE(endsWith(textureOf(t->getBlock(1)), "tower_3_2.png")) << id;
    }
    t->setDecorationAt(1, 8);
    auto* clip = dynamic_cast<engine::ClipNode*>(t->getBlock(1)->getChildByTag(Tower::DECORATION_TAG));
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.15f);
    EXPECT_FLOAT_EQ(clip->getPositionY(), 75 * 0.5f);
    auto* decoration = dynamic_cast<engine::Sprite*>(clip->getChildren().front());
    ASSERT_NE(decoration, nullptr);
    EXPECT_EQ(decoration->getOpacity(), 216);
    EXPECT_EQ(decoration->getBlendFunc(), engine::BlendFunc::Multiply);
    EXPECT_TRUE(endsWith(decoration->getTexture()->path(), "w8_s.png"));
    // Multiply blending mixes the decoration with what lies under it, so the base changes from
    // design 3 to plain design 0 while the decoration hangs.
    EXPECT_TRUE(endsWith(textureOf(t->getBlock(1)), "tower_0_2.png"));
    // Decorating again replaces the decoration.
    t->setDecorationAt(1, 8);
    int clips = 0;
    // getChildByTag would return one match even if two clips hung here, so they are counted.
    for (engine::Node* child : t->getBlock(1)->getChildren()) clips += child->getTag() == Tower::DECORATION_TAG;
    EXPECT_EQ(clips, 1);

    t->removeDecorationAt(1);
    EXPECT_EQ(t->getBlock(1)->getChildByTag(Tower::DECORATION_TAG), nullptr);
    EXPECT_TRUE(endsWith(textureOf(t->getBlock(1)), "tower_3_2.png"));
    // The bottom block's base and design are its own pictures; indices outside do nothing.
    t->setDecorationAt(0, "image/decoration/w8_s.png", false);
    EXPECT_TRUE(endsWith(textureOf(t->getBlock(0)), "tower_0_1.png"));
    t->removeDecorationAt(0);
    EXPECT_TRUE(endsWith(textureOf(t->getBlock(0)), "tower_3_1.png"));
    // With three blocks, index 3 is the first outside. There is no assertion: getting through both
    // calls is the test.
    for (int index : {3, -1, 100}) {
        t->setDecorationAt(index, 8);
        t->removeDecorationAt(index);
    }
}

TEST_F(TowerTest, TheFigureStandsOnTheTopBlock) {
    Tower* t = tower(tovra::TOWER_TYPE_PLAYER, 1, 4);
    auto* figure = tovra::Avatar::create();
    ASSERT_NE(figure, nullptr);
    t->setAvatar(figure, true);
    EXPECT_EQ(t->getAvatar(), figure);
    EXPECT_FLOAT_EQ(figure->getScale(), 0.5f);
    // The figure starts 150 px below its standing place, 4 x 75 = 300, and has risen to it after
    // 0.75 seconds.
    EXPECT_FLOAT_EQ(figure->getPositionY(), 300 - 150.f);
    seconds(0.75f);
    EXPECT_FLOAT_EQ(figure->getPositionY(), 300.f);
}

TEST_F(TowerTest, AddFloorDropsTheNewBlockWithSmokeAndBouncesTheField) {
    auto* field = ViewBase::create();
    place(field, {0, 0});
    // The tower hangs in the field rather than directly in the scene, because the action runs on
    // the field and moves both the field and the new block.
    Tower* t = Tower::create(tovra::TOWER_TYPE_PLAYER, 1);
    t->setTowerCount(3);
    field->addChild(t);
    // With true the new block is added with its picture hidden; the add-floor action later shows
    // it.
    t->addTower(true);
    CommonButton* top = t->getBlock(3);
    EXPECT_FALSE(top->getChildByTag(Tower::MAIN_PICTURE_TAG)->isVisible());
    field->runAction(t->getAddFloorAction(field, 340));
    // Starts 170 px above its place, picture visible but transparent.
    EXPECT_FLOAT_EQ(top->getPositionY(), 300.f + 340 - 170);
    // No frame has run yet, so these are the values the action starts from. The block then falls
    // from 470 to its resting place, 3 x 75 = 225.
    EXPECT_EQ(top->getChildByTag(Tower::MAIN_PICTURE_TAG)->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"se_floor"}));
    seconds(1.0f);
    EXPECT_FLOAT_EQ(top->getPositionY(), 225.f);
    EXPECT_EQ(top->getChildByTag(Tower::MAIN_PICTURE_TAG)->getOpacity(), 255);
    bool smoke = false;
    for (engine::Node* child : t->getChildren()) smoke |= dynamic_cast<tovra::SmokeEffect*>(child) != nullptr;
    EXPECT_TRUE(smoke);
    // One second in, the field is still pushed more than 50 px down; by 2.2 seconds it has swung
    // back to within half a pixel of 0.
    EXPECT_LT(field->getPositionY(), -50.f);
    seconds(1.2f);
    EXPECT_NEAR(field->getPositionY(), 0.f, 0.5f);
    // The smoke has gone by now.
    for (engine::Node* child : t->getChildren()) EXPECT_EQ(dynamic_cast<tovra::SmokeEffect*>(child), nullptr);
}

TEST_F(TowerTest, PreviewCentresTheChosenBlockAndForwardsDecorations) {
    setTower(12, 1000);  // 4 blocks
    // The argument is a block number counted from 1, while the decoration calls take an index, so
    // 3 means index 2 here. The number of blocks comes from setTower.
    auto* preview = tovra::TowerPreviewNode::create(3);
    ASSERT_NE(preview, nullptr);
    place(preview, {320, 480});
    Tower* inner = preview->getTower();
    ASSERT_EQ(inner->getBlockCount(), 4);
    // Block 3 (index 2) stands at 225; with the tower at -300 its point sits 30 px below the origin.
    EXPECT_FLOAT_EQ(preview->getContentHolder()->getPositionY(), -(-300 + 225 - 30.f));
    // The preview's blocks take no taps.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(inner->getBlock(i)->getEnabled());
    preview->setDecorationAt(2, 8);
    EXPECT_NE(inner->getBlock(2)->getChildByTag(Tower::DECORATION_TAG), nullptr);
    preview->setDecorationAt(1, std::string("image/decoration/w8_s.png"));
    auto* clip = inner->getBlock(1)->getChildByTag(Tower::DECORATION_TAG);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getChildren().front()->getOpacity(), 216);
    preview->removeDecorationAt(2);
    EXPECT_EQ(inner->getBlock(2)->getChildByTag(Tower::DECORATION_TAG), nullptr);

    preview->animOut();
    seconds(1.2f);
    EXPECT_FALSE(preview->isVisible());
    preview->animIn();
    seconds(1.2f);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->getOpacity(), 255);
}

}  // namespace
}  // namespace home_view_test
