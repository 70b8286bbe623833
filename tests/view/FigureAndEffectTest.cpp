// The figure, face and effect nodes as the toolkit uses them: what they hold, what they show
// and when they go.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "model/PlayerModel.h"
#include "platform/engine/BlendFunc.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "tests/ui/WidgetFixture.h"
#include "view/Avatar.h"
#include "view/AvatarFace.h"
#include "view/LevelUpEffect.h"
#include "view/TwinkleEffect.h"

namespace {

// Checks the avatar, its face and two effects through their getters and child nodes, without
// reading pixels. Tests write the small pictures they measure first, create the node and place it
// under the root, then change its state or step frames. Sizes, colours, visibility and child
// counts tell whether the node reacted, and a drop in the root's child count shows that an effect
// has removed itself.
class FigureTest : public widget_test::WidgetFixture {};

TEST_F(FigureTest, AvatarKeepsModelStateAndHealth) {
    auto* avatar = tovra::Avatar::create();
    ASSERT_NE(avatar, nullptr);
    place(avatar, {320, 200});
    EXPECT_EQ(avatar->getContentSize(), engine::Size(150, 300));
    EXPECT_EQ(avatar->getAnchorPoint(), engine::Vec2(0.5f, 0.f));

    avatar->setModel(nullptr, true);  // an empty model changes nothing
    EXPECT_EQ(avatar->getState(), 0);
    EXPECT_EQ(avatar->getModel(), nullptr);

    auto model = tovra::PlayerModel::createWithParams("Ann", "u-7", 2);
    // The second argument decides whether the state follows the model: false takes the model and
    // its id but leaves the state at 0, true moves it to 4 for this model.
    avatar->setModel(model, false);
    EXPECT_EQ(avatar->getModel(), model);
    EXPECT_EQ(avatar->getPlayerId(), "u-7");
    EXPECT_EQ(avatar->getState(), 0);
    avatar->setModel(model, true);
    EXPECT_EQ(avatar->getState(), 4);
    avatar->setState(20, false);
    EXPECT_EQ(avatar->getState(), 20);

    // Health 1 tints both the body and the face sprite; 0 does not count as tired and brings the
    // body back to white.
    avatar->setHealth(1);
    EXPECT_EQ(avatar->getHealth(), 1);
    EXPECT_EQ(avatar->getBody()->getColor(), tovra::ColorCode::AVATAR_BODY_TIRED);
    EXPECT_EQ(avatar->getFace()->getFaceSprite()->getColor(), tovra::ColorCode::AVATAR_BODY_TIRED);
    avatar->setHealth(0);
    EXPECT_EQ(avatar->getBody()->getColor(), engine::Rgb::White);
}

TEST_F(FigureTest, FaceHoldsMaskedFaceAndPixelArtHeaddress) {
    // Both pictures have to exist before create(), which is given the matching numbers 3 and
    // 6000012.
    png("image/avatar/face/f3.png", 40, 40);
    png("image/items/i6000012.png", 16, 8);
    auto* face = AvatarFace::create(3, 6000012);
    ASSERT_NE(face, nullptr);
    place(face, {100, 100});

    EXPECT_NE(face->getChildByTag(AvatarFace::TAG_FACE_BASE), nullptr);
    auto* clip = dynamic_cast<engine::ClipNode*>(face->getChildByTag(AvatarFace::TAG_CLIPPING));
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->getStencil(), nullptr);
    // The face sprite must hang under the clip node, since a stencil cuts only what is drawn as
    // that node's child.
    EXPECT_EQ(face->getFaceSprite()->getParent(), clip);
    EXPECT_EQ(face->getFaceSprite()->getContentSize(), engine::Size(40, 40));

    engine::Sprite* headdress = face->getHeaddressSprite();
    EXPECT_EQ(headdress->getContentSize(), engine::Size(16, 8));
    // The 16 x 8 picture is shown at 64 x 32, and smoothing is off so that the enlarged pixels
    // keep hard edges.
    EXPECT_FLOAT_EQ(headdress->getScale(), 4.f);
    ASSERT_NE(headdress->getTexture(), nullptr);
    EXPECT_FALSE(headdress->getTexture()->isSmooth());

    face->setColor(engine::Rgb(1, 2, 3));  // only the face picture takes the colour
    EXPECT_EQ(face->getFaceSprite()->getColor(), engine::Rgb(1, 2, 3));
    EXPECT_EQ(headdress->getColor(), engine::Rgb::White);
}

TEST_F(FigureTest, TwinkleStarsAreHiddenUntilTheFirstPlayPlacesThem) {
    png("image/ui/twinkle.png", 10, 10);
    auto* twinkle = TwinkleEffect::create();
    ASSERT_NE(twinkle, nullptr);
    place(twinkle, {200, 200});
    // Five stars in a 100 x 40 area centred on the node, so x stays within 50 and y within 20
    // either side; 0.5 is the scale they start at.
    twinkle->reset(100, 40, 5, 0.5f, 1.f);
    ASSERT_EQ(twinkle->getChildrenCount(), 5u);
    for (engine::Node* star : twinkle->getChildren()) EXPECT_FALSE(star->isVisible());

    twinkle->play();
    std::vector<engine::Vec2> placed;
    for (engine::Node* star : twinkle->getChildren()) {
        EXPECT_TRUE(star->isVisible());
        EXPECT_LE(std::abs(star->getPositionX()), 50.f);
        EXPECT_LE(std::abs(star->getPositionY()), 20.f);
        EXPECT_FLOAT_EQ(star->getScale(), 0.5f);
        // Positions are kept so that the second play() can be compared star by star; placing them
        // afresh would show up as a difference.
        placed.push_back(star->getPosition());
    }
    twinkle->play();  // later calls leave the stars where they are
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(twinkle->getChildren()[i]->getPosition(), placed[i]);
}

TEST_F(FigureTest, LevelUpLabelIsAdditiveAndTheEffectGoesAfterItsFlight) {
    png("image/ui/levelup.png", 60, 20);
    // Both scatter settings must give a single label with the same blend and the same lifetime.
    for (bool scatter : {false, true}) {
        auto* effect = LevelUpEffect::create(scatter);
        ASSERT_NE(effect, nullptr);
        place(effect, {300, 300});
        ASSERT_EQ(effect->getChildrenCount(), 1u);
        auto* label = dynamic_cast<engine::Sprite*>(effect->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getBlendFunc(), engine::BlendFunc::Additive);
        // Counted after place(), so the effect itself is included and its going lowers the count
        // by exactly one.
        const size_t before = root->getChildrenCount();

        engine::testing::stepFrames(33, 1.f / 60.f);  // 0.55 s: still flying, fading
        EXPECT_EQ(root->getChildrenCount(), before);
        EXPECT_GT(label->getPositionY(), 90.f);
        EXPECT_LT(label->getOpacity(), 255);
        // 39 frames in all make 0.65 s, just past the end of the flight. The effect has left the
        // root by then, so neither it nor its label is touched again.
        engine::testing::stepFrames(6, 1.f / 60.f);  // past 0.6 s
        EXPECT_EQ(root->getChildrenCount(), before - 1);
    }
}

}  // namespace
