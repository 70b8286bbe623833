/*
 * Assembles a figure from separate sprites, dresses them from a player's data and moves them with
 * canned animations. Dressing stores for each hand whether it holds a weapon and at what angle the
 * item rests; the pose and animation code reads these values later, so a figure is dressed before
 * it is animated. Most animations start from the rest pose, move the parts as parallel actions of
 * matching length and end at the rest values again. The stored state number also decides whether a
 * delayed stand-by sway may still begin. A photo face arrives asynchronously and is checked
 * against the player shown at that moment.
 */
#include "view/Avatar.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/RandomManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterType.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AsyncSpriteHandler.h"
#include "view/AvatarFace.h"
#include "view/DeadEffect.h"

namespace tovra {

namespace {

namespace act = engine::act;
using engine::EaseKind;
using engine::Vec2;

// Pictures for the undressed figure; the weapon and shield ones also replace an item that has no
// master row.
constexpr int DEFAULT_WEAPON = 1000000;
constexpr int DEFAULT_SHIELD = 2000000;
constexpr int DEFAULT_ARMOUR = 3000000;
constexpr int DEFAULT_HEADDRESS = 6000000;

engine::Action* quadIn(engine::Action* a) { return act::ease(EaseKind::QuadIn, a); }
engine::Action* quadOut(engine::Action* a) { return act::ease(EaseKind::QuadOut, a); }
engine::Action* elasticOut(engine::Action* a) { return act::ease(EaseKind::ElasticOut, a); }
engine::Action* bounceOut(engine::Action* a) { return act::ease(EaseKind::BounceOut, a); }
// Move and turn together.
engine::Action* moveTurn(float seconds, const Vec2& to, float degrees)
{
    return act::parallel({act::moveTo(seconds, to), act::rotateTo(seconds, degrees)});
}

// The spec must consume exactly three floats. %g drops trailing zeros, so -80.f becomes -80, and
// snprintf cuts the text at 95 characters.
std::string format(const char* spec, float a, float b, float c)
{
    char text[96];
    std::snprintf(text, sizeof text, spec, a, b, c);
    return text;
}

// The picture of an item id on a part, pixel art kept sharp.
void showItem(engine::Sprite* sprite, int itemId)
{
    sprite->setTexture(Converter::createItemImageFilePath(itemId));
    // The filter is set on the texture, not on the sprite, so it has to follow every change of
    // picture.
    if (engine::Texture* texture = sprite->getTexture()) {
        texture->setAliasTexParameters();
    }
}

// Both cascades are switched on so that a tint or fade of the parent reaches the part. The anchor
// is also the pivot: the arms use 0.875 of their height and so swing from near the top, like a
// shoulder.
engine::Sprite* part(const char* picture, const Vec2& anchor)
{
    engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(picture));
    sprite->setAnchorPoint(anchor);
    sprite->setCascadeColorEnabled(true);
    sprite->setCascadeOpacityEnabled(true);
    return sprite;
}

// Starts as an empty sprite and lets showItem() load the picture, so the first picture gets the
// same filtering as later ones.
engine::Sprite* itemPart(int itemId, const Vec2& anchor, float scale)
{
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setAnchorPoint(anchor);
    sprite->setCascadeColorEnabled(true);
    sprite->setCascadeOpacityEnabled(true);
    showItem(sprite, itemId);
    sprite->setScale(scale);
    return sprite;
}

}  // namespace

Avatar* Avatar::create() { return engine::twoPhaseCreate(new Avatar()); }

bool Avatar::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    fastForwardRatio = DEFAULT_RATIO;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    shadowSprite = part("image/ui/shadow.png", Vec2(0.5f, 0.5f));
    shadowSprite->setScale(0.6f);
    addChild(shadowSprite, 0);

    mainSprite = engine::Sprite::create();
    mainSprite->setCascadeColorEnabled(true);
    mainSprite->setCascadeOpacityEnabled(true);
    mainSprite->setPosition(0.f, 0.f);
    addChild(mainSprite, 1);

    rightArm_ = part("image/avatar/common/avatar_arm.png", Vec2(0.5f, 0.875f));
    mainSprite->addChild(rightArm_, 0);
    leftArm_ = part("image/avatar/common/avatar_arm.png", Vec2(0.5f, 0.875f));
    mainSprite->addChild(leftArm_, 1);
    torso_ = part("image/avatar/common/avatar_body.png", Vec2(0.5f, 0.f));
    torso_->setPosition(0.f, 0.f);
    mainSprite->addChild(torso_, 2);
    armour_ = itemPart(DEFAULT_ARMOUR, Vec2(0.5f, 1.f), 4.f);
    armour_->setPosition(0.f, 112.f);
    mainSprite->addChild(armour_, 3);
    // The only part whose creation is checked: without a face init() fails, since dressing, health
    // and poses all use face_ without a test.
    face_ = AvatarFace::create(1, DEFAULT_HEADDRESS);
    if (face_ == nullptr) {
        return false;
    }
    face_->setPosition(0.f, 100.f);
    mainSprite->addChild(face_, 4);
    rightItem_ = itemPart(DEFAULT_WEAPON, Vec2(0.5f, 0.5f), 4.f);
    mainSprite->addChild(rightItem_, 5);
    leftItem_ = itemPart(DEFAULT_SHIELD, Vec2(0.5f, 0.5f), 4.f);
    mainSprite->addChild(leftItem_, 6);

    setAnchorPoint(Vec2(0.5f, 0.f));
    setContentSize(engine::Size(float(CONTENT_WIDTH), float(CONTENT_HEIGHT)));
    setPosition(0.f, 0.f);
    // Comes last because it places every part. Nothing is running yet, so there is nothing to
    // stop, and both rest angles are still 0.
    reset(false);
    return true;
}

engine::Size Avatar::getContentSize() const { return engine::Size(float(CONTENT_WIDTH), float(CONTENT_HEIGHT)); }

// --- Dressing ------------------------------------------------------------------------------

void Avatar::setModel(const std::shared_ptr<PlayerModel>& model, bool standBy)
{
    if (!model) {
        return;
    }
    model_ = model;
    // Must be set before requestFace() below, which remembers this id to recognise a late answer.
    playerId_ = model->getId();
    if (const auto body = model->getBody(); body && body->getMasterItemId() > 0) {
        showItem(armour_, body->getMasterItemId());
    }
    // Both hands come before the stand-by at the end, which reads their weapon flags and rest
    // angles. dressHand() does not turn the sprite; the new angle shows at the next reset().
    dressHand(false, model->getLeftHand());
    dressHand(true, model->getRightHand());
    face_->changeFaceMask(model->getFaceMask());
    if (model->getFaceType() == 1) {
        changeFace(model->getFaceImageId());
    } else {
        // The order matters: changeFace(1) drops an older request and applies the health colour,
        // so the grey has to be set after it. The grey stays until the photo arrives and
        // changeFace(path) colours the face by health again.
        changeFace(1);
        face_->setColor(ColorCode::AVATAR_BODY_DISABLE);
        requestFace(model->getFaceImageData(), true);
    }
    if (const auto head = model->getHead(); head && head->getMasterItemId() > 0) {
        face_->changeHeaddress(head->getMasterItemId());
    }
    if (standBy) {
        // Set before runStandBy(), because startStandByMainLoop() does nothing unless the state is
        // 4.
        state_ = 4;
        runStandBy(true);
    }
}

// Shows the item of one hand and derives its rest angle and anchor from the master row. The
// references select the fields of that hand, so both hands share one path and differ only in the
// mirrored formulas.
void Avatar::dressHand(bool right, const std::shared_ptr<UserItemModel>& item)
{
    engine::Sprite* sprite = right ? rightItem_ : leftItem_;
    bool& weapon = right ? rightWeapon_ : leftWeapon_;
    int& rest = right ? rightRest_ : leftRest_;
    int& gripX = right ? rightGripX_ : leftGripX_;
    int& gripY = right ? rightGripY_ : leftGripY_;
    // A missing item counts as id 0 and so takes the empty-slot path below.
    const int id = item ? item->getMasterItemId() : 0;
    const bool known = id > 0 && !MasterDataManager::getInstance()->load(MASTER_ITEM, id).empty();
    if (!known) {
        // An empty slot keeps its picture; an item without a master row shows the empty slot.
        if (id > 0) {
            platform::log(platform::Priority::Warn, "Avatar", "item %d has no master row", id);
            showItem(sprite, right ? DEFAULT_WEAPON : DEFAULT_SHIELD);
            sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        }
        weapon = false;
        rest = 0;
        gripX = 0;
        gripY = 0;
        return;
    }
    const auto master = MasterItemModel::create(id);
    weapon = master->getType() == MasterItemModel::ITEM_TYPE_WEAPON;
    showItem(sprite, id);
    gripX = master->getOffsetX();
    gripY = master->getOffsetY();
    // kx and ky are the grip point in picture pixels before the item's own offset is applied;
    // weapons and other items have different ones.
    float kx;
    float ky;
    if (right) {
        kx = weapon ? 22.f : 16.f;
        ky = weapon ? 6.f : 12.f;
        // The two hands mirror each other: with an item rotation of 10, a weapon rests at 10 + 20
        // = 30 in the right hand and at -20 - 10 = -30 in the left.
        rest = master->getOffsetRot() + (weapon ? 20 : 0);
    } else {
        kx = weapon ? 6.f : 12.f;
        ky = kx;
        rest = (weapon ? -20 : 0) - master->getOffsetRot();
    }
    sprite->setFlippedX(false);
    // Read after showItem(), since the anchor is a fraction of the new picture's size. The check
    // below also prevents a division by zero.
    const engine::Size size = sprite->getContentSize();
    if (size.width <= 0.f || size.height <= 0.f) {
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));  // no picture: nothing to grip
        return;
    }
    // Puts the anchor on the grip, so the item turns about the hand. For a weapon 32 pixels wide
    // with an x offset of 2, the right hand gives (22 - 2) / 32 = 0.625 and the left (2 + 6) / 32
    // = 0.25.
    const float ax = right ? (kx - float(gripX)) / size.width : (float(gripX) + kx) / size.width;
    sprite->setAnchorPoint(Vec2(ax, (float(gripY) + ky) / size.height));
}

// --- Faces ---------------------------------------------------------------------------------

void Avatar::applyFaceColour() { face_->setColor(health_ != 0 ? ColorCode::AVATAR_BODY_TIRED : ColorCode::WHITE); }

void Avatar::removeFaceRequest()
{
    if (engine::Node* pending = getChildByTag(TAG_FACE_REQUEST)) {
        pending->removeFromParent(true);
    }
}

// Keeps at most one request pending, as a child found by its tag. With forCurrentPlayer the answer
// counts only while the same player is shown: asked for A and dressed as B meanwhile, the figure
// drops the picture of A. Without it the answer is used whoever is shown.
void Avatar::requestFace(const std::string& key, bool forCurrentPlayer)
{
    // Done before the key is tested, so an empty key also ends the older request.
    removeFaceRequest();
    if (key.empty()) {
        platform::log(platform::Priority::Warn, "Avatar", "no face picture to ask for (player %s)", playerId_.c_str());
        return;
    }
    AsyncSpriteHandler* handler = AsyncSpriteHandler::create();
    addChild(handler, 0, TAG_FACE_REQUEST);
    // A copy, because playerId_ may have changed by the time the answer arrives.
    const std::string askedFor = playerId_;
    handler->getAsync(key, FACE_CACHE_TYPE, [this, askedFor, forCurrentPlayer, key](const std::string& path) {
        if (forCurrentPlayer && playerId_ != askedFor) {
            return;  // the figure shows somebody else by now
        }
        // Loading into the texture cache first proves that the file is a usable picture. On
        // failure the face and its colour stay as they are.
        if (path.empty() || engine::Director::instance()->textureCache()->load(path) == nullptr) {
            platform::log(platform::Priority::Warn, "Avatar", "face picture %s did not arrive", key.c_str());
            return;
        }
        changeFace(path);
    });
}

// A preset is a final choice, so a photo still on its way is dropped first; otherwise it would
// replace the preset on arrival.
void Avatar::changeFace(int presetFaceId)
{
    removeFaceRequest();
    face_->changeFace(presetFaceId);
    applyFaceColour();
}

// Leaves the pending request alone, because this also runs from inside that request's own
// callback. A request still open when it is called from elsewhere can therefore replace this
// picture later.
void Avatar::changeFace(const std::string& path)
{
    face_->changeFace(path);
    applyFaceColour();
}

// The present face stays visible, without the grey, until the answer comes.
void Avatar::changeFaceAsync(const std::string& imageKey) { requestFace(imageKey, false); }

void Avatar::changeHeaddress(int itemId) { face_->changeHeaddress(itemId); }

void Avatar::changeFaceMask(bool masked) { face_->changeFaceMask(masked); }

// --- Health --------------------------------------------------------------------------------

void Avatar::setHealth(Health health)
{
    if (health == health_) {
        return;
    }
    // Stored as well as shown, because applyFaceColour() reads it whenever the face changes later.
    // Going from 1 to 2 passes the test above but gives the same tired colour.
    health_ = health;
    const engine::Rgb colour = health != 0 ? ColorCode::AVATAR_BODY_TIRED : ColorCode::WHITE;
    mainSprite->setColor(colour);
    // The face does not inherit the container's colour and needs its own call.
    face_->setColor(colour);
}

// The health value changes at once and only the tint takes time, so getHealth() already returns
// the new value while the colour is still fading. The torso runs the action, and reset(true) does
// not stop the torso's actions, so a change of pose leaves the tint running.
void Avatar::setHealthWithAction(Health health, float seconds)
{
    if (health == health_) {
        return;
    }
    health_ = health;
    torso_->runAction(getUpdateBodyColor(seconds, health != 0 ? ColorCode::AVATAR_BODY_TIRED : ColorCode::WHITE));
}

engine::Action* Avatar::getUpdateBodyColor(float seconds, const engine::Rgb& colour)
{
    // Each tint is built for its own target, the face or the container, so the node that runs the
    // result need not be either of them.
    return act::parallel({face_->getUpdateFaceColorAction(seconds, colour), Between::tintTo(mainSprite, seconds, colour)});
}

// --- Pose ----------------------------------------------------------------------------------

void Avatar::reset(bool stopActions)
{
    if (stopActions) {
        for (engine::Node* node : {static_cast<engine::Node*>(rightArm_), static_cast<engine::Node*>(rightItem_),
                                   static_cast<engine::Node*>(leftArm_), static_cast<engine::Node*>(leftItem_),
                                   static_cast<engine::Node*>(face_), static_cast<engine::Node*>(mainSprite),
                                   static_cast<engine::Node*>(shadowSprite)}) {
            node->stopAllActions();
        }
    }
    // These numbers are the rest pose that the animations return to; the end values in waveItem(),
    // runGetUp() and getAttackAction() repeat them and must change with them. The face's height is
    // not set here: stand-by moves it to absolute heights, while walk, hop and join set their own
    // start.
    mainSprite->setPosition(0.f, 0.f);
    mainSprite->setRotation(0.f);
    mainSprite->setScale(1.f);
    rightArm_->setPosition(-20.f, 100.f);
    rightArm_->setRotation(40.f);
    leftArm_->setPosition(20.f, 100.f);
    leftArm_->setRotation(-40.f);
    face_->setRotation(0.f);
    rightItem_->setPosition(-55.f, 60.f);
    rightItem_->setRotation(float(rightRest_));
    leftItem_->setPosition(55.f, 60.f);
    leftItem_->setRotation(float(leftRest_));
    shadowSprite->setPositionY(0.f);
    shadowSprite->setScale(0.6f);
}

void Avatar::showShadow(bool show) { shadowSprite->setVisible(show); }

// Starts from nothing, overshoots the target scale slightly and settles on it within 0.2 s. The
// pop-out runs to scale 0 and leaves the node in its parent.
void Avatar::animIn(float scale)
{
    setScale(0.f);
    runAction(act::ease(EaseKind::BackOut, act::scaleTo(0.2f, scale)));
}

void Avatar::animOut() { runAction(act::ease(EaseKind::BackOut, act::scaleTo(0.2f, 0.f))); }

void Avatar::rotateTo(float angle)
{
    reset(true);
    mainSprite->setRotation(angle);
}

// --- States --------------------------------------------------------------------------------

void Avatar::setState(State state, bool randomPhase)
{
    // Stored before the animation starts, since the stand-by sway checks it.
    state_ = state;
    // In the paired states the even number passes side 1 and the odd one -1, which mirrors the
    // same motion.
    switch (state) {
    case 0: animIn(1.f); break;
    case 2: animOut(); break;
    case 3: reset(true); break;
    case 4: runStandBy(randomPhase); break;
    case 5: runWalk(false); break;
    case 6:
    case 7:
        runHello(state == 6 ? 1.f : -1.f);
        // 1.2 s is the full length of the hello: three swings of 0.3 s and 0.3 s back to rest. The
        // timer runs on the avatar node, whose actions reset(true) does not stop.
        runAction(act::sequence({act::delay(1.2f), act::call([this] { backToStandBy(); })}));
        break;
    case 8: runHop(); break;
    case 9: runJoin(); break;
    case 10:
    case 11: runDown(state == 10 ? 1.f : -1.f); break;
    case 12:
    case 13: runGetUp(state == 12 ? 1.f : -1.f); break;
    // Attack and damage do not go through reset() and do not return to stand-by on their own.
    case 14: runAction(getAttackAction()); break;
    case 15: runAction(getDamagedAction()); break;
    case 16:
        runHop();
        // 0.6 s is the length of the jump. The arms and head would need 0.8 s, so the stand-by's
        // reset cuts their last 0.2 s.
        runAction(act::sequence({act::delay(0.6f), act::call([this] { backToStandBy(); })}));
        break;
    case 17: runWalk(true); break;
    default: break;  // 1, 18 and above: only stored
    }
}

// Without a random phase, so the sway starts immediately and no random number is drawn.
void Avatar::backToStandBy()
{
    state_ = 4;
    runStandBy(false);
}

// Every part loops in the same 0.8 s, half down and half up, so head, arms and items breathe
// together. The slower sway of the whole body is started separately, at once or after a random
// delay.
void Avatar::runStandBy(bool randomPhase)
{
    reset(true);
    const float half = STANDBY_ANIM_SEC / 2.f;
    face_->runAction(act::repeatForever(
        act::sequence({quadIn(act::moveTo(half, Vec2(0.f, 93.f))), quadOut(act::moveTo(half, Vec2(0.f, 100.f)))})));
    rightArm_->runAction(
        act::repeatForever(act::sequence({quadIn(act::rotateTo(half, 45.f)), quadOut(act::rotateTo(half, 40.f))})));
    leftArm_->runAction(
        act::repeatForever(act::sequence({quadIn(act::rotateTo(half, -45.f)), quadOut(act::rotateTo(half, -40.f))})));
    // The bob moves by +5 and then -5, so it adds nothing over a cycle and the item does not
    // drift. A weapon also swings 5 degrees from its rest angle and back; any other item is held
    // upright at 0, whatever its rest angle.
    auto sway = [half](engine::Sprite* item, bool weapon, float rest, float swing) {
        engine::Action* bob =
            act::sequence({quadIn(act::moveBy(half, Vec2(0.f, 5.f))), quadOut(act::moveBy(half, Vec2(0.f, -5.f)))});
        if (weapon) {
            item->runAction(act::repeatForever(act::parallel(
                {bob, act::sequence({quadIn(act::rotateTo(half, rest + swing)), quadOut(act::rotateTo(half, rest))})})));
        } else {
            item->setRotation(0.f);
            item->runAction(act::repeatForever(bob));
        }
    };
    sway(rightItem_, rightWeapon_, float(rightRest_), 5.f);
    sway(leftItem_, leftWeapon_, float(leftRest_), -5.f);
    if (!randomPhase) {
        startStandByMainLoop();
        return;
    }
    // Delays the sway by h seconds, so that figures started together do not move in step. The turn
    // grows with h: for h = 0.4 it is 2 * 0.4 / 0.8 = 1 degree.
    const float h = RandomManager::getInstance()->views().getFloat(0.f, STANDBY_ANIM_SEC);
    runAction(act::sequence({quadOut(act::rotateTo(h, STANDBY_MAIN_ANIM_ROTATION_RIGHT * h / STANDBY_ANIM_SEC)),
                             act::call([this] { startStandByMainLoop(); })}));
}

void Avatar::startStandByMainLoop()
{
    // The delayed call can arrive after another state was set; without this check the sway would
    // mix with that state's animation.
    if (state_ != 4) {
        return;
    }
    // One cycle takes 1.6 s. A loop that is already running is not stopped here; runStandBy() does
    // that with reset(true) before it starts a new one.
    mainSprite->runAction(act::repeatForever(act::sequence({quadOut(act::rotateTo(STANDBY_ANIM_SEC, STANDBY_MAIN_ANIM_ROTATION_RIGHT)),
                                                            quadOut(act::rotateTo(STANDBY_ANIM_SEC, STANDBY_MAIN_ANIM_ROTATION_LEFT))})));
}

void Avatar::runWalk(bool forever)
{
    reset(true);
    // A jump by (0, 0) is a hop on the spot, 10 high, during which the body tilts to the given
    // angle. Two steps make one cycle of 0.6 s.
    auto step = [](float degrees) {
        return act::parallel({quadOut(act::rotateTo(0.3f, degrees)), act::jumpBy(0.3f, Vec2(0.f, 0.f), 10.f, 1)});
    };
    face_->setPositionY(95.f);
    if (forever) {
        mainSprite->runAction(act::repeatForever(act::sequence({step(2.f), step(-2.f)})));
        face_->runAction(act::repeatForever(act::jumpBy(0.3f, Vec2(0.f, 0.f), 5.f, 1)));
        return;
    }
    // The closing call sits in the body's sequence, so stand-by follows the second step directly.
    mainSprite->runAction(act::sequence({step(2.f), step(-2.f), act::call([this] { backToStandBy(); })}));
    face_->runAction(act::jumpBy(0.3f, Vec2(0.f, 0.f), 5.f, 1));
}

namespace {

// The waving arm of a hello or a hop: `times` swings between 60 and 80 (mirrored by side),
// then back to its rest of 40 in `back` seconds.
engine::Action* waveArm(float side, unsigned times, float back)
{
    // Lasts times * 0.3 + back seconds: 1.2 s for the hello (3, 0.3) and 0.8 s for the hop (2,
    // 0.2). waveItem() has the same timing, and both need equal arguments or the item leaves the
    // hand.
    return act::sequence({act::repeat(act::sequence({act::rotateTo(0.15f, 60.f * side), act::rotateTo(0.15f, 80.f * side)}), times),
                          quadOut(act::rotateTo(back, 40.f * side))});
}

// The item in the waving hand, swung with it and brought back to its rest in `back` seconds.
engine::Action* waveItem(float side, unsigned times, float back, float rest)
{
    // Side -1 mirrors x and the angles: the left item swings between (60, 80) and (80, 100) and
    // ends at (55, 60), its place in the rest pose.
    return act::sequence({act::repeat(act::sequence({moveTurn(0.15f, Vec2(-60.f * side, 80.f), 0.f),
                                                     moveTurn(0.15f, Vec2(-80.f * side, 100.f), 60.f * side)}),
                                      times),
                          moveTurn(back, Vec2(-55.f * side, 60.f), rest)});
}

}  // namespace

// One arm waves while the other sinks a little, waits and returns. All parts take 1.2 s, the delay
// after which setState() starts the stand-by. For the left hand (side -1) the right arm goes from
// 40 to 30 and back, and its item from (-55, 60) to (-40, 55) and back.
void Avatar::runHello(float side)
{
    reset(true);
    const bool right = side > 0.f;
    engine::Sprite* waving = right ? rightArm_ : leftArm_;
    engine::Sprite* wavingItem = right ? rightItem_ : leftItem_;
    engine::Sprite* other = right ? leftArm_ : rightArm_;
    engine::Sprite* otherItem = right ? leftItem_ : rightItem_;
    // The rest angles are read per hand, not mirrored by side, because the two items can differ.
    const float wavingRest = float(right ? rightRest_ : leftRest_);
    const float otherRest = float(right ? leftRest_ : rightRest_);
    waving->runAction(waveArm(side, 3, 0.3f));
    wavingItem->runAction(waveItem(side, 3, 0.3f, wavingRest));
    other->runAction(act::sequence({quadOut(act::rotateTo(0.6f, -30.f * side)), act::delay(0.3f), quadOut(act::rotateTo(0.3f, -40.f * side))}));
    otherItem->runAction(act::sequence({quadOut(moveTurn(0.6f, Vec2(40.f * side, 55.f), 0.f)), act::delay(0.3f),
                                        moveTurn(0.3f, Vec2(55.f * side, 60.f), otherRest)}));
    face_->runAction(act::sequence({quadOut(act::rotateTo(0.3f, 10.f * side)), act::delay(0.6f), quadIn(act::rotateTo(0.3f, 0.f))}));
    mainSprite->runAction(
        act::sequence({quadOut(act::rotateTo(0.3f, 10.f * side)), act::delay(0.6f), quadOut(act::rotateTo(0.3f, 0.f))}));
}

void Avatar::runHop()
{
    reset(true);
    rightArm_->runAction(waveArm(1.f, 2, 0.2f));
    leftArm_->runAction(waveArm(-1.f, 2, 0.2f));
    rightItem_->runAction(waveItem(1.f, 2, 0.2f, float(rightRest_)));
    leftItem_->runAction(waveItem(-1.f, 2, 0.2f, float(leftRest_)));
    // Head and body start tilted by -20 and spring upright; the head also rises by 10, from 90 to
    // its usual height of 100.
    face_->setPositionY(90.f);
    face_->setRotation(-20.f);
    face_->runAction(act::parallel({elasticOut(act::moveBy(0.8f, Vec2(0.f, 10.f))), elasticOut(act::rotateTo(0.8f, 0.f))}));
    mainSprite->setRotation(-20.f);
    mainSprite->runAction(act::parallel({act::jumpTo(0.6f, Vec2(0.f, 0.f), 150.f, 1), elasticOut(act::rotateTo(0.8f, 0.f))}));
    // Smallest after 0.3 s, when the body is at the top of its 0.6 s jump, and back to its rest
    // size on landing.
    shadowSprite->runAction(act::sequence({quadOut(act::scaleTo(0.3f, 0.4f)), quadIn(act::scaleTo(0.3f, 0.6f))}));
}

void Avatar::runJoin()
{
    reset(true);
    const Vec2 forward(0.f, -300.f);
    // The relative move and the jumps add up: the body travels 300 down while it hops four times,
    // 0.2 s each, in time with the four tilts. It ends black, twice as large and fully
    // transparent.
    mainSprite->runAction(act::parallel(
        {quadOut(act::scaleTo(0.8f, 2.f)), quadOut(act::moveBy(0.8f, forward)), quadIn(act::tintTo(0.8f, ColorCode::BLACK)),
         quadIn(act::fadeTo(0.8f, 0)), act::jumpBy(0.8f, Vec2(0.f, 0.f), 10.f, 4),
         act::repeat(act::sequence({quadOut(act::rotateTo(0.2f, 2.f)), quadOut(act::rotateTo(0.2f, -2.f))}), 2)}));
    // Grows from 0.6 to 1.2, the same doubling as the body, and travels and fades with it.
    shadowSprite->runAction(act::parallel({quadOut(act::scaleTo(0.8f, 1.2f)), quadOut(act::moveBy(0.8f, forward)),
                                           quadIn(act::tintTo(0.8f, ColorCode::BLACK)), quadIn(act::fadeTo(0.8f, 0))}));
    face_->setPositionY(95.f);
    // Repeats until the next reset(true), also after the body has faded out.
    face_->runAction(act::repeatForever(act::jumpBy(0.8f, Vec2(0.f, 0.f), 5.f, 4)));
}

void Avatar::runDown(float side)
{
    reset(true);
    face_->runAction(act::sequence({quadOut(act::rotateTo(0.2f, 20.f * side)), bounceOut(act::rotateTo(0.4f, 0.f))}));
    // With side 1 the body is thrown to (110, 110), turned by -90, and then falls 60, so it lies
    // at (110, 50). It stays there until another animation or reset() moves it.
    mainSprite->runAction(act::sequence({quadOut(moveTurn(0.2f, Vec2(110.f * side, 110.f), -90.f * side)),
                                         bounceOut(act::moveBy(0.4f, Vec2(0.f, -60.f)))}));
    // Ends wider than high, 1.0 by 0.6, to suit a lying body.
    shadowSprite->runAction(act::sequence({quadOut(act::scaleTo(0.2f, 0.4f)), quadOut(act::scaleTo(0.2f, 1.0f, 0.6f))}));
    auto settle = [](engine::Sprite* sprite, float degrees) {
        sprite->runAction(act::sequence({act::delay(0.2f), bounceOut(act::rotateTo(0.4f, degrees))}));
    };
    // Arms and items drop when the body begins to fall, after 0.2 s. Their angles do not depend on
    // the side.
    settle(rightItem_, 45.f);
    settle(leftItem_, -45.f);
    settle(rightArm_, 20.f);
    settle(leftArm_, -20.f);
}

// Does not reset first, because it starts from the lying pose that runDown() left. All targets are
// absolute, so the figure ends in the rest pose wherever it lay.
void Avatar::runGetUp(float side)
{
    face_->runAction(act::sequence({quadOut(act::rotateTo(0.2f, 20.f * side)), quadOut(act::rotateTo(0.2f, 0.f))}));
    // The body tips slightly, swings past upright to 10 * side at its origin and springs back to
    // 0, 1 second in all. No stand-by follows by itself.
    mainSprite->runAction(act::sequence({quadOut(act::rotateTo(0.2f, -85.f * side)),
                                         quadOut(moveTurn(0.2f, Vec2(0.f, 0.f), 10.f * side)),
                                         elasticOut(act::rotateTo(0.6f, 0.f))}));
    // The other parts wait 0.2 s and move while the body rises; their targets are the values
    // reset() sets.
    auto settle = [](engine::Sprite* sprite, engine::Action* action) {
        sprite->runAction(act::sequence({act::delay(0.2f), quadOut(action)}));
    };
    settle(shadowSprite, act::scaleTo(0.2f, 0.6f));
    settle(rightItem_, act::rotateTo(0.2f, float(rightRest_)));
    settle(leftItem_, act::rotateTo(0.2f, float(leftRest_)));
    settle(rightArm_, act::rotateTo(0.2f, 40.f));
    settle(leftArm_, act::rotateTo(0.2f, -40.f));
}

// --- Battle actions ------------------------------------------------------------------------

engine::Action* Avatar::getAttackAction()
{
    // Length of one half of the lunge: up with the weapon raised, then back to the rest pose.
    const float t = 0.2f * Config::AIR_DURATION_RATIO;
    // Read when the action is built, so an item dressed afterwards does not change it. With a rest
    // of 20 the first text is "x:-80, y:100, rotate:80", and the second half returns to 20.
    const float rest = float(rightRest_);
    return act::sequence(
        {act::parallel({Between::to(rightArm_, "rotate:80", t, 12),
                        Between::to(rightItem_, format("x:%g, y:%g, rotate:%g", -80.f, 100.f, rest + 60.f), t, 12),
                        Between::to(mainSprite, "y:150", t, 12), Between::to(shadowSprite, "scale:0.3", t, 12)}),
         act::parallel({Between::to(rightArm_, "rotate:40", t, 11),
                        Between::to(rightItem_, format("x:%g, y:%g, rotate:%g", -55.f, 60.f, rest), t, 11),
                        Between::to(mainSprite, "y:0", t, 11), Between::to(shadowSprite, "scale:0.6", t, 11)})});
}

engine::Action* Avatar::getDamagedAction()
{
    RandomStream& random = RandomManager::getInstance()->views();
    // The jolt lies between -20 and 20 sideways and between 20 and 30 down; draws of 0.75 and 0.5
    // give (10, -25).
    const float x = 40.f * random.getFloat(0.f, 1.f) - 20.f;
    const float y = -10.f * random.getFloat(0.f, 1.f) - 20.f;
    // The parts are displaced while the action is being built, not when it runs, so the caller has
    // to run it at once or the figure stays out of place. Body and shadow share the offset and
    // slide back together.
    mainSprite->setPosition(x, y);
    shadowSprite->setPosition(x, y);
    const float t = 0.4f * Config::AIR_DURATION_RATIO;
    return act::parallel({Between::to(mainSprite, "x:0, y:0", t, 22), Between::to(shadowSprite, "x:0, y:0", t, 22)});
}

// Building the action already attaches the effect to the figure, so the result is meant to be run.
// The figure turns orange while the effect plays, and the end action starts the figure's own
// ending before it calls the callback, which may be empty.
engine::Action* Avatar::getDeadAction(bool boss, std::function<void()> callback)
{
    DeadEffect* effect = DeadEffect::create();
    const float effectWidth = effect->getSprite()->getContentSize().width;
    if (effectWidth > 0.f) {
        // Fits the effect to the figure's height: at scale 1 and an effect width of 200 this is
        // 300 / 200 = 1.5, times the size ratio. With no width the effect keeps its own scale.
        effect->setScale(getScaleY() * float(CONTENT_HEIGHT) / effectWidth * DEAD_EFFECT_SIZE_RATIO);
    }
    // Half of the fixed height of 300 puts the effect at the middle of the figure, whose anchor is
    // at its feet.
    effect->setPositionY(getContentSize().height / 2.f);
    addChild(effect, 100);
    engine::Action* end = act::call([self = engine::RefPtr<Fighter>(this), callback] {
        // The caller may run the death on another node: the figure stays alive for its end.
        self->runAction(self->getDeadEndAction());
        if (callback) {
            callback();
        }
    });
    return act::parallel({Between::tintTo(this, 0.3f, 200, 150, 0), effect->getPlayAction(boss ? 3 : 1, end)});
}

}  // namespace tovra
