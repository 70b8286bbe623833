// The avatar figure: its parts and rest pose, dressing from a player, the state animations and
// their returns to the stand-by, health tints, faces and the battle actions.
#include <gtest/gtest.h>

#include <functional>

#include "app/ColorCode.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/base/LogRecorder.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "tests/view/ViewFixture.h"
#include "view/Avatar.h"
#include "view/AvatarFace.h"
#include "view/DeadEffect.h"

namespace view_test {
namespace {

using engine::Vec2;
using tovra::Avatar;

// The user item id is built from the master id, 1000001 giving "u1000001", so two items of one
// master id would share it.
std::shared_ptr<tovra::UserItemModel> item(int masterId) {
    return tovra::UserItemModel::create("u" + std::to_string(masterId), masterId, 1, true, "", false);
}

// Every running action below (and on) the node.
size_t actionsUnder(const engine::Node* node) {
    // Adds the node's own actions to those of its whole subtree. Equal totals at two moments mean
    // that no loop has piled up actions in between.
    size_t n = node->numberOfRunningActions();
    for (const engine::Node* child : node->getChildren()) n += actionsUnder(child);
    return n;
}

// Supplies one undressed avatar in the running scene, item and face pictures of known sizes, and
// players to dress it. The tests dress the figure or set a state, step simulated time and read the
// parts; the picture sizes matter because grip anchors are fractions of them.
class AvatarTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The pictures are written before the avatar is created and dressed, so their sizes are
        // there when it loads them.
        png("image/items/i1000001.png", 40, 80);  // the sword: grip (12, 40), rotation offset -15
        png("image/items/i1000002.png", 32, 32);  // the shield: grip (0, 0)
        png("image/items/i2000001.png", 30, 20);
        png("image/avatar/face/f3.png", 40, 40);
        avatar = Avatar::create();
        ASSERT_NE(avatar, nullptr);
        place(avatar, {320, 200});
    }
    // An id of 0 leaves that hand without an item. The face is always preset 3, which SetUp
    // provides as a 40 x 40 picture.
    std::shared_ptr<tovra::PlayerModel> player(const std::string& id, int right, int left) {
        auto model = tovra::PlayerModel::createWithParams("P", id, 2);
        if (right) model->setRightHand(item(right));
        if (left) model->setLeftHand(item(left));
        model->setFaceImageUrl("preset://face_image/3");
        return model;
    }
    Avatar* avatar = nullptr;
};

// The body carries every part, so moving, turning or fading it takes them all along. The shadow
// has its own depth beside the body, 0 against 1, and does not follow by itself.
TEST_F(AvatarTest, RestPoseAndPartsByDepth) {
    EXPECT_EQ(avatar->getContentSize(), engine::Size(150, 300));
    EXPECT_EQ(avatar->getAnchorPoint(), Vec2(0.5f, 0.f));
    engine::Sprite* body = avatar->getBody();
    EXPECT_EQ(body->getLocalZOrder(), 1);
    EXPECT_EQ(avatar->getShadowSprite()->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(avatar->getShadowSprite()->getScale(), 0.6f);
    // Listed from back to front: the index in this vector is the depth expected of the part, from
    // 0 for the right arm to 6 for the left hand item.
    const std::vector<engine::Node*> byDepth{avatar->getRightArm(), avatar->getLeftArm(),       avatar->getTorso(),
                                             avatar->getArmour(),   (engine::Node*)avatar->getFace(), avatar->getRightHandItem(),
                                             avatar->getLeftHandItem()};
    for (size_t z = 0; z < byDepth.size(); ++z) {
        EXPECT_EQ(byDepth[z]->getParent(), body) << z;
        EXPECT_EQ(byDepth[z]->getLocalZOrder(), int(z));
    }
    // Left and right mirror each other: x and rotation change sign, y stays the same.
    EXPECT_EQ(avatar->getRightArm()->getPosition(), Vec2(-20, 100));
    EXPECT_FLOAT_EQ(avatar->getRightArm()->getRotation(), 40.f);
    EXPECT_EQ(avatar->getLeftArm()->getPosition(), Vec2(20, 100));
    EXPECT_FLOAT_EQ(avatar->getLeftArm()->getRotation(), -40.f);
    EXPECT_EQ(avatar->getRightHandItem()->getPosition(), Vec2(-55, 60));
    EXPECT_EQ(avatar->getLeftHandItem()->getPosition(), Vec2(55, 60));
    EXPECT_EQ(avatar->getArmour()->getPosition(), Vec2(0, 112));
    EXPECT_EQ(avatar->getFace()->getPosition(), Vec2(0, 100));
    EXPECT_FLOAT_EQ(avatar->getArmour()->getScale(), 4.f);
}

TEST_F(AvatarTest, GripAnchorsAndRestRotationsComeFromTheItemRows) {
    auto model = player("a", 1000001, 1000002);
    model->setBody(item(2000001));
    // With false the model only dresses the figure: no state is started. The rest angle is stored
    // now and reaches the sprite with reset().
    avatar->setModel(model, false);
    // Right sword: ((22 - 12) / 40, (40 + 6) / 80), rest -15 + 20.
    EXPECT_TRUE(avatar->getRightHandIsWeapon());
    EXPECT_EQ(avatar->getRightRestRotation(), 5);
    EXPECT_NEAR(avatar->getRightHandItem()->getAnchorPoint().x, 0.25f, 1e-5f);
    EXPECT_NEAR(avatar->getRightHandItem()->getAnchorPoint().y, 0.575f, 1e-5f);
    // Needed before the rotation check, since this is the call that turns the sprite to the stored
    // 5 degrees.
    avatar->reset(false);
    EXPECT_FLOAT_EQ(avatar->getRightHandItem()->getRotation(), 5.f) << "the rest pose holds the item at its rest";
    // Left shield: ((0 + 12) / 32, (0 + 12) / 32), rest 0.
    EXPECT_FALSE(avatar->getLeftHandIsWeapon());
    EXPECT_EQ(avatar->getLeftRestRotation(), 0);
    // The shield's grip is (0, 0), so only the hand's offset counts: 12 / 32 = 0.375.
    EXPECT_FLOAT_EQ(avatar->getLeftHandItem()->getAnchorPoint().x, 12.f / 32.f);
    EXPECT_EQ(avatar->getArmour()->getContentSize(), engine::Size(30, 20));
    for (engine::Sprite* part : {avatar->getRightHandItem(), avatar->getLeftHandItem(), avatar->getArmour()}) {
        ASSERT_NE(part->getTexture(), nullptr);
        EXPECT_FALSE(part->getTexture()->isSmooth()) << "pixel art stays sharp";
    }
    EXPECT_EQ(avatar->getFace()->getFaceSprite()->getContentSize(), engine::Size(40, 40)) << "preset face 3";

    // The sword in the left hand: ((12 + 6) / 40, (40 + 6) / 80), rest -20 - (-15).
    avatar->setModel(player("b", 0, 1000001), false);
    // The same sword gives another anchor and rest in this hand: x 0.45 instead of 0.25, and -5
    // instead of 5. Neither value can be kept per item alone.
    EXPECT_TRUE(avatar->getLeftHandIsWeapon());
    EXPECT_EQ(avatar->getLeftRestRotation(), -5);
    EXPECT_NEAR(avatar->getLeftHandItem()->getAnchorPoint().x, 0.45f, 1e-5f);
    EXPECT_NEAR(avatar->getLeftHandItem()->getAnchorPoint().y, 0.575f, 1e-5f);
    // An empty right hand keeps its picture but holds nothing.
    EXPECT_FALSE(avatar->getRightHandIsWeapon());
    // The rest angle of the earlier sword must not stay behind, even though its 40 x 80 picture
    // does.
    EXPECT_EQ(avatar->getRightRestRotation(), 0);
    EXPECT_EQ(avatar->getRightHandItem()->getContentSize(), engine::Size(40, 80));
    EXPECT_EQ(avatar->getArmour()->getContentSize(), engine::Size(30, 20)) << "an empty body slot keeps the armour";

    // An item without a master row dresses the hand as an empty slot, with one log line.
    png("image/avatar/common/empty_w.png", 16, 16);
    platform::testing::LogRecorder log;
    // The log line is expected here, so it is kept out of the test output while the recorder still
    // collects it.
    log.setEcho(false);
    avatar->setModel(player("c", 1000077, 0), false);
    EXPECT_TRUE(log.contains("1000077"));
    EXPECT_FALSE(avatar->getRightHandIsWeapon());
    EXPECT_EQ(avatar->getRightHandItem()->getContentSize(), engine::Size(16, 16));
    // Without a grip to follow, the anchor goes back to the middle instead of keeping the sword's
    // (0.25, 0.575).
    EXPECT_EQ(avatar->getRightHandItem()->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(AvatarTest, DressedFromAnotherPlayersRecord) {
    // The form a room gives for a player met in a tower.
    png("image/items/i6000012.png", 16, 8);
    const auto other = tovra::PlayerModel::createOtherFromJsonString(
        R"({"user_id":"u9","name":"Bo","level":3,"face_image_name":"preset://face_image/3","face_mask":false,
            "equipments":{"right":{"id":"r","item_id":1000001,"level":1},"left":{"id":"l","item_id":1000002,"level":1},
                          "body":{"id":"b","item_id":2000001,"level":1},"head":{"id":"h","item_id":6000012,"level":1}}})",
        true);
    ASSERT_NE(other, nullptr);
    // With true the model also starts the stand-by, state 4, after putting the parts in their rest
    // pose.
    avatar->setModel(other, true);
    EXPECT_EQ(avatar->getPlayerId(), "u9");
    EXPECT_EQ(avatar->getState(), 4);
    EXPECT_EQ(avatar->getRightRestRotation(), 5);
    EXPECT_FLOAT_EQ(avatar->getRightHandItem()->getRotation(), 5.f) << "the stand-by starts from the rest pose";
    EXPECT_EQ(avatar->getArmour()->getContentSize(), engine::Size(30, 20));
    // The head item is worn by the face node, not by the body: its 16 x 8 picture shows up in the
    // headdress sprite.
    EXPECT_EQ(avatar->getFace()->getHeaddressSprite()->getContentSize(), engine::Size(16, 8));
    EXPECT_EQ(avatar->getFace()->getFaceSprite()->getContentSize(), engine::Size(40, 40));
    EXPECT_EQ(avatar->getFace()->getChildByTag(AvatarFace::TAG_CLIPPING), nullptr) << "unmasked";
}

// Whether a hand item turns depends on its being a weapon, not on the hand. The hands are
// therefore swapped here against the usual sword right, shield left.
TEST_F(AvatarTest, StandBySwaysAWeaponAndOnlyBobsAShield) {
    avatar->setModel(player("a", 1000002, 1000001), false);  // shield right, sword left
    avatar->setState(4, false);
    EXPECT_EQ(avatar->getState(), 4);
    // 0.4 s is the far point of the first sway, and another 0.4 s brings the parts back.
    seconds(0.4f);
    EXPECT_NEAR(avatar->getLeftHandItem()->getRotation(), -10.f, 1e-3f) << "left rest -5, swayed by -5";
    EXPECT_FLOAT_EQ(avatar->getRightHandItem()->getRotation(), 0.f);
    // The shield rises by 5 from its rest height of 60 but does not turn. The face sinks from 100
    // to 93 and the right arm opens from 40 to 45 degrees.
    EXPECT_NEAR(avatar->getRightHandItem()->getPositionY(), 65.f, 1e-3f);
    EXPECT_NEAR(avatar->getFace()->getPositionY(), 93.f, 1e-3f);
    EXPECT_NEAR(avatar->getRightArm()->getRotation(), 45.f, 1e-3f);
    seconds(0.4f);
    EXPECT_NEAR(avatar->getLeftHandItem()->getRotation(), -5.f, 1e-3f);
    EXPECT_NEAR(avatar->getBody()->getRotation(), 2.f, 1e-3f) << "the main loop started at once";

    // Ten simulated minutes later the figure still runs the same actions.
    const size_t running = actionsUnder(avatar);
    frames(60 * 60 * 10);
    // A loop that added an action on each round without ending the old one would raise this
    // number.
    EXPECT_EQ(actionsUnder(avatar), running);
}

// Some states go back to 4 by themselves and others stay. Where the waiting action runs decides
// whether a reset can cancel that return.
TEST_F(AvatarTest, StatesAreStoredAndTheAutomaticReturnsToStandBy) {
    // Every state is stored at once; 1 and 20 move nothing.
    for (int state : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20}) {
        avatar->setState(state, false);
        EXPECT_EQ(avatar->getState(), state);
        // reset() alone is not enough between states: 6 and 7 wait on the avatar node, and that
        // wait would set state 4 during a later check.
        avatar->stopAllActions();
        avatar->reset(true);
    }
    avatar->setScale(1.f);
    for (int still : {1, 20}) {
        avatar->setState(still, false);
        EXPECT_EQ(actionsUnder(avatar), 0u) << still;
    }

    // 6 and 7 return at 1.2 s even when reset in between: that wait runs on the avatar node.
    for (int hello : {6, 7}) {
        avatar->setState(hello, false);
        // State 3 replaces the greeting while its wait still runs. The wait is expected to survive
        // and to overwrite the 3 with 4.
        avatar->setState(3, false);
        // Stops one frame short of 1.2 s. The two frames that follow end one frame past it, so
        // both sides of the moment are checked.
        seconds(1.2f - 1.f / 60.f);
        EXPECT_EQ(avatar->getState(), 3) << hello;
        frames(2);
        EXPECT_EQ(avatar->getState(), 4) << hello;
        avatar->stopAllActions();
    }
    // 16 returns at 0.6 s; a hop stays 8.
    avatar->setState(16, false);
    seconds(0.6f - 1.f / 60.f);
    EXPECT_EQ(avatar->getState(), 16);
    frames(2);
    EXPECT_EQ(avatar->getState(), 4);
    avatar->setState(8, false);
    // Far longer than the 0.6 s hop, so a return to 4 would have happened by now.
    seconds(2.f);
    EXPECT_EQ(avatar->getState(), 8);

    // The walk returns after its two steps, unless a reset cancelled it.
    avatar->setState(5, false);
    // Two steps of 0.3 s and one frame more, enough for the final step of the sequence to run.
    seconds(0.6f + 1.f / 60.f);
    EXPECT_EQ(avatar->getState(), 4);
    avatar->setState(5, false);
    seconds(0.1f);
    // Cancels the walk at 0.1 s together with its return. The state therefore stays 5, unlike 6
    // and 7, whose wait outlives a reset.
    avatar->reset(true);
    seconds(1.f);
    EXPECT_EQ(avatar->getState(), 5);
}

// With true the stand-by waits for a random phase before its main loop, so figures in one scene
// need not move in step. A state set during that wait must also take away the pending start.
TEST_F(AvatarTest, AnInterruptedRandomPhaseStartsNoMainLoop) {
    avatar->setState(4, true);
    seconds(1.f);
    EXPECT_EQ(avatar->getBody()->numberOfRunningActions(), 1u) << "the main loop after the phase";
    // The avatar node itself, not its body, is turned by a random amount from 0 up to but not
    // including 2 degrees.
    const float tilt = avatar->getRotation();
    EXPECT_GE(tilt, 0.f);
    EXPECT_LT(tilt, 2.f);

    avatar->setState(4, true);
    avatar->setState(8, false);  // before the phase has run out
    // Longer than the hop's 0.6 s and longer than the phase, which was over within 1 s above. An
    // action still running on the body could only be a main loop started too late.
    seconds(1.5f);
    EXPECT_EQ(avatar->getBody()->numberOfRunningActions(), 0u);
    EXPECT_EQ(avatar->getState(), 8);
}

TEST_F(AvatarTest, MovesOfWalkHopJoinAndDown) {
    engine::Sprite* body = avatar->getBody();
    avatar->setState(17, false);  // walk forever: a jump of 10 in each 0.3 s step
    // Half of one 0.3 s step, the top of the jump.
    seconds(0.15f);
    EXPECT_NEAR(body->getPositionY(), 10.f, 0.05f);
    seconds(0.15f);
    EXPECT_NEAR(body->getPositionY(), 0.f, 1e-3f);
    // A hundred more steps of 0.3 s. The body is back on the ground without drift, and the state
    // is still 17, while the two-step walk 5 would have returned to 4.
    seconds(30.f);
    EXPECT_EQ(avatar->getState(), 17);
    EXPECT_NEAR(body->getPositionY(), 0.f, 1e-3f);

    avatar->setState(8, false);  // hop: 150 high at half of its 0.6 s
    seconds(0.3f);
    EXPECT_NEAR(body->getPositionY(), 150.f, 0.5f);
    // Past the landing at 0.6 s. The shadow must be back at its rest scale of 0.6 as well.
    seconds(0.5f);
    EXPECT_NEAR(body->getPositionY(), 0.f, 1e-3f);
    EXPECT_NEAR(avatar->getShadowSprite()->getScale(), 0.6f, 1e-3f);

    for (int state : {10, 11}) {
        // State 10 falls to positive x and 11 to negative x. Only x and the body's rotation change
        // sign; the height of 50 and the 45 degrees of the right hand item are the same for both.
        const float side = state == 10 ? 1.f : -1.f;
        avatar->setState(state, false);
        seconds(0.7f);
        EXPECT_NEAR(body->getPositionX(), 110.f * side, 1e-3f);
        EXPECT_NEAR(body->getPositionY(), 50.f, 1e-3f);
        EXPECT_NEAR(body->getRotation(), -90.f * side, 1e-3f);
        EXPECT_NEAR(avatar->getRightHandItem()->getRotation(), 45.f, 1e-3f);
        // 12 gets up from 10 and 13 from 11. Each has to bring back the rest pose from the side
        // its partner fell to.
        avatar->setState(state + 2, false);  // get up
        seconds(1.1f);
        EXPECT_NEAR(body->getPositionX(), 0.f, 1e-3f);
        EXPECT_NEAR(body->getRotation(), 0.f, 1e-2f);
        EXPECT_NEAR(avatar->getLeftArm()->getRotation(), -40.f, 1e-3f);
    }

    avatar->setState(9, false);  // join: toward the viewer and gone
    seconds(0.8f);
    EXPECT_EQ(body->getOpacity(), 0);
    // The displayed opacity is read because only the body is faded; the face gets the value
    // through its parents.
    EXPECT_EQ(avatar->getFace()->getFaceSprite()->getDisplayedOpacity(), 0);
    EXPECT_NEAR(body->getPositionY(), -300.f, 1e-3f);
    // The join does not return to the stand-by: the figure stays gone in state 9.
    EXPECT_EQ(avatar->getState(), 9);
}

TEST_F(AvatarTest, HealthTintsOnceAndFadesBack) {
    engine::Sprite* body = avatar->getBody();
    engine::Sprite* face = avatar->getFace()->getFaceSprite();
    avatar->setHealth(1);
    EXPECT_EQ(body->getColor(), tovra::ColorCode::AVATAR_BODY_TIRED);
    EXPECT_EQ(avatar->getTorso()->getDisplayedColor(), tovra::ColorCode::AVATAR_BODY_TIRED) << "through the container";
    EXPECT_EQ(face->getColor(), tovra::ColorCode::AVATAR_BODY_TIRED);
    // A marker colour that no health uses. If setHealth(1) tinted again, it would be painted over.
    face->setColor(engine::Rgb(1, 2, 3));
    avatar->setHealth(1);
    EXPECT_EQ(face->getColor(), engine::Rgb(1, 2, 3)) << "the same health again does nothing";
    // Goes through 0 first, so that 2 counts as a change from the healthy state and not from
    // another tired one.
    avatar->setHealth(0);
    avatar->setHealth(2);
    EXPECT_EQ(body->getColor(), tovra::ColorCode::AVATAR_BODY_TIRED) << "any health but 0 is tired";
    avatar->changeFace(3);
    // The sprite is asked for again, since changing the face may replace the one held in face. The
    // tint must carry over to the new picture.
    EXPECT_EQ(avatar->getFace()->getFaceSprite()->getColor(), tovra::ColorCode::AVATAR_BODY_TIRED);

    avatar->setHealthWithAction(0, 0.2f);
    // The health is stored at once; only the colour takes the 0.2 s.
    EXPECT_EQ(avatar->getHealth(), 0);
    seconds(0.1f);
    // Halfway through the fade, red lies midway between the tired colour's and white's 255. The
    // tolerance of 2 covers rounding and frame steps.
    EXPECT_NEAR(body->getColor().r, 177, 2);
    seconds(0.1f);
    EXPECT_EQ(body->getColor(), engine::Rgb::White);
    EXPECT_EQ(avatar->getFace()->getFaceSprite()->getColor(), engine::Rgb::White);
}

TEST_F(AvatarTest, FaceMaskRebuildsTheFaceFromItsPicture) {
    AvatarFace* face = avatar->getFace();
    avatar->changeFace(3);
    // Kept to prove that switching the mask rebuilds the nodes around the same texture and does
    // not load or lose the picture.
    engine::Texture* picture = face->getFaceSprite()->getTexture();
    avatar->changeFaceMask(false);
    EXPECT_EQ(face->getChildByTag(AvatarFace::TAG_CLIPPING), nullptr);
    // Unmasked, the sprite hangs directly on the face; masked, it hangs inside the clipping node.
    // Code that looks for the sprite must use getFaceSprite() and not a fixed parent.
    EXPECT_EQ(face->getFaceSprite()->getParent(), face);
    EXPECT_EQ(face->getFaceSprite()->getTexture(), picture);
    EXPECT_FALSE(face->getChildByTag(AvatarFace::TAG_FACE_BASE)->isVisible());
    avatar->changeFaceMask(true);
    auto* clip = dynamic_cast<engine::ClipNode*>(face->getChildByTag(AvatarFace::TAG_CLIPPING));
    // The cast gives null both for a missing node and for one of another type, so this covers the
    // two cases.
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.01f);
    EXPECT_EQ(face->getFaceSprite()->getParent(), clip);
    EXPECT_EQ(face->getFaceSprite()->getTexture(), picture);
    EXPECT_FALSE(face->getChildByTag(AvatarFace::TAG_FACE_BASE)->isVisible()) << "masking does not show the base";

    // 20 x 20 differs from the 40 x 40 of preset 3, so the size tells that the unknown 55 loaded
    // face 1 and did not leave the old picture.
    png("image/avatar/face/f1.png", 20, 20);
    avatar->changeFace(55);  // no such preset: face 1
    EXPECT_EQ(face->getFaceSprite()->getContentSize(), engine::Size(20, 20));
}

TEST_F(AvatarTest, LungeJoltPopAndTurn) {
    avatar->setModel(player("a", 1000001, 0), false);
    avatar->setFastForwardRatio(0.125f);  // the figure's own lunge ignores it
    avatar->runAction(avatar->getAttackAction());
    // Four steps of 0.04 s end exactly at the peak, 0.16 s. Frames of 1/60 s would miss it, as
    // 0.16 s is 9.6 of them.
    engine::testing::stepFrames(4, 0.04f);  // 0.2 x 0.8
    EXPECT_NEAR(avatar->getRightArm()->getRotation(), 80.f, 1e-3f);
    // The arm turns from 40 to 80, and the sword from its rest of 5 to 65, while the body is 150
    // up. The next 0.16 s undo all of it.
    EXPECT_NEAR(avatar->getRightHandItem()->getRotation(), 65.f, 1e-3f);
    EXPECT_NEAR(avatar->getBody()->getPositionY(), 150.f, 1e-3f);
    engine::testing::stepFrames(4, 0.04f);
    EXPECT_NEAR(avatar->getRightArm()->getRotation(), 40.f, 1e-3f);
    EXPECT_NEAR(avatar->getRightHandItem()->getPositionX(), -55.f, 1e-3f);
    EXPECT_NEAR(avatar->getBody()->getPositionY(), 0.f, 1e-3f);

    avatar->runAction(avatar->getDamagedAction());
    // Read before any time is stepped: the jolt offset is applied at once, not reached by a
    // movement.
    const Vec2 at = avatar->getBody()->getPosition();
    // The offset is random, so only its range is checked: x from -20 to below 20, and y above -30
    // up to -20.
    EXPECT_GE(at.x, -20.f);
    EXPECT_LT(at.x, 20.f);
    EXPECT_GT(at.y, -30.f);
    EXPECT_LE(at.y, -20.f);
    // The shadow is no child of the body, so it has to be given the same offset itself.
    EXPECT_EQ(avatar->getShadowSprite()->getPosition(), at);
    engine::testing::stepFrames(8, 0.04f);
    EXPECT_NEAR(avatar->getBody()->getPositionX(), 0.f, 1e-3f);

    avatar->animIn(1.5f);
    // animIn() sets the scale to 0 immediately, so the figure does not flash at its old size
    // before growing to 1.5.
    EXPECT_FLOAT_EQ(avatar->getScale(), 0.f);
    seconds(0.2f);
    EXPECT_NEAR(avatar->getScale(), 1.5f, 1e-3f);
    avatar->animOut();
    seconds(0.2f);
    EXPECT_NEAR(avatar->getScale(), 0.f, 1e-3f);

    // Puts the arm out of place, so the check below proves that rotateTo() returns the parts to
    // the rest pose, 40, before turning the body.
    avatar->getRightArm()->setRotation(10.f);
    avatar->rotateTo(30.f);
    EXPECT_FLOAT_EQ(avatar->getBody()->getRotation(), 30.f);
    EXPECT_FLOAT_EQ(avatar->getRightArm()->getRotation(), 40.f);
    avatar->showShadow(false);
    EXPECT_FALSE(avatar->getShadowSprite()->isVisible());
}

// The burst becomes a child of the avatar. The caller's function runs after the loops and before
// the finale, when the burst still has its sprite.
TEST_F(AvatarTest, DeathScalesTheBurstToTheFigureAndCallsBackBeforeTheFinale) {
    sheet("image/effect/fx3.png", 4, 6);
    // Different scales for x and y reveal which one the burst uses: the 0.5 in its expected scale
    // is the vertical one.
    avatar->setScale(1.f, 0.5f);
    int calls = 0;
    tovra::DeadEffect* burst = nullptr;
    bool burstShowingAtCall = false;
    // The lambda holds burst by reference and reads it only when called. It may therefore be
    // passed before the loop below has found the burst.
    avatar->runAction(avatar->getDeadAction(true, [&] {
        ++calls;
        burstShowingAtCall = burst && burst->getSprite()->getParent() == burst;
    }));
    for (engine::Node* child : avatar->getChildren())
        if (auto* e = dynamic_cast<tovra::DeadEffect*>(child)) burst = e;
    ASSERT_NE(burst, nullptr);
    // Fits the burst's 170-high cell to the figure's height of 300 and enlarges it by 1.6: 0.5 x
    // 300 / 170 x 1.6 is about 1.41.
    EXPECT_FLOAT_EQ(burst->getScale(), 0.5f * 300.f / 170.f * 1.6f);
    // Half of the figure's height of 300.
    EXPECT_FLOAT_EQ(burst->getPositionY(), 150.f);
    EXPECT_EQ(burst->getLocalZOrder(), 100);
    // One frame before the loops end; the two frames after it pass the end.
    seconds(0.75f - 1.f / 60.f);
    EXPECT_EQ(calls, 0) << "three loops of 0.25 s";
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(burstShowingAtCall);
    EXPECT_EQ(avatar->getColor(), engine::Rgb(200, 150, 0));
    seconds(0.25f);
    EXPECT_EQ(avatar->getBody()->getOpacity(), 0);
    seconds(1.f);
    EXPECT_EQ(calls, 1);
    // After its finale the burst has dropped its sprite, and the callback has not run a second
    // time.
    EXPECT_EQ(burst->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace view_test
