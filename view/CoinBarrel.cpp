/*
 * Shows a coin barrel as a stack of sprites built once in init and then switched by visibility.
 * setState chooses the picture: the closed states go through animIn, which also starts the
 * breathing when awake, and opening goes through animOpen and showBeam. These run actions on the
 * sprites themselves, and each clears the old actions of a sprite before starting new ones.
 * itemGet instead runs one long sequence on the barrel node and uses temporary sprites of its own.
 * Taps arrive from ClickableNode through onPress and are passed to the current state.
 */
#include "view/CoinBarrel.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/SE.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace act = engine::act;
using engine::EaseKind;

namespace {

engine::Sprite* picture(const char* name) {
    return engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(name));
}

engine::Action* on(engine::Node* node, engine::Action* action) { return act::onTarget(node, action); }
engine::Action* eased(EaseKind kind, engine::Action* action) { return act::ease(kind, action); }

}  // namespace

CoinBarrel* CoinBarrel::create() { return engine::twoPhaseCreate(new CoinBarrel()); }

bool CoinBarrel::init() {
    if (!ClickableNode::init()) return false;
    // The base class starts out untouchable, so without this no press would be accepted.
    setTouchable(true);

    shadow = picture("image/ui/shadow.png");
    shadow->setPosition(0, 16);
    shadow->setScale(0.8f);
    addChild(shadow, 0);

    // The only barrel picture left visible, which matches the initial STATE_OPEN.
    openBarrel = picture("image/home/common/coin_barrel_open.png");
    openBarrel->setAnchorPoint({0.5f, 0.f});
    addChild(openBarrel, 1);

    flash = picture("image/ui/treasure_flash.png");
    flash->setPositionY(240);
    flash->setScale(0);
    flash->setBlendFunc(engine::BlendFunc::Additive);
    flash->setVisible(false);
    addChild(flash, 4);

    const float beamRotation[2] = {-180.f, 180.f};
    // Pointers to the two members, so that one loop can build both beams and store each in its own
    // field.
    engine::Sprite** beams[2] = {&beam1, &beam2};
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* beam = picture("image/ui/treasure_beam.png");
        beam->setAnchorPoint({0.52f, 0.08f});
        beam->setPositionY(240);
        beam->setRotation(beamRotation[i]);
        beam->setScale(0);
        beam->setBlendFunc(engine::BlendFunc::Additive);
        beam->setVisible(false);
        addChild(beam, 5 + i);
        *beams[i] = beam;
    }

    fullBarrel = picture("image/home/common/coin_barrel_full.png");
    fullBarrel->setAnchorPoint({0.5f, 0.f});
    fullBarrel->setVisible(false);
    addChild(fullBarrel, 9);

    normalBarrel = picture("image/home/common/coin_barrel_middle.png");
    normalBarrel->setAnchorPoint({0.5f, 0.f});
    normalBarrel->setVisible(false);
    addChild(normalBarrel, 10);

    face = picture("image/home/common/coin_barrel_face.png");
    face->setAnchorPoint({0.5f, 0.f});
    face->setPosition(0, 370);
    face->setVisible(false);
    addChild(face, 20);
    return true;
}

// Opening depends on the state being left, so the new value is stored only after the switch. From
// STATE_FULL, setState(2) plays animOpenFull; a second setState(2) finds state already 2 and plays
// nothing. Setting a closed state again restarts its picture and breathing.
void CoinBarrel::setState(int next) {
    switch (next) {
    case STATE_FULL: animInFull(); break;
    case STATE_NORMAL: animInNormal(); break;
    case STATE_OPEN:
        if (state == STATE_FULL) animOpenFull();
        else if (state == STATE_NORMAL) animOpenNormal();
        break;
    default: break;
    }
    state = next;
}

void CoinBarrel::awakeState() {
    // Set before setState, because animIn reads it to decide whether to breathe. An open barrel
    // only has its flag changed.
    awake = true;
    setState(state);
}

void CoinBarrel::sleepState() {
    awake = false;
    // Breathing stops at whatever scale it had reached; the next animIn sets the scale back to 1.
    normalBarrel->stopAllActions();
    fullBarrel->stopAllActions();
}

void CoinBarrel::animIn(engine::Sprite* shown, float firstStep) {
    engine::Sprite* other = shown == fullBarrel ? normalBarrel : fullBarrel;
    other->stopAllActions();
    other->setVisible(false);
    openBarrel->setVisible(false);
    face->setVisible(false);
    // Removes an earlier breathing loop, which would otherwise run together with the new one, and
    // starts the next from full size.
    shown->stopAllActions();
    shown->setScale(1);
    shown->setVisible(true);
    if (!awake) return;
    shown->runAction(act::repeatForever(act::sequence({
        eased(EaseKind::SineIn, act::scaleTo(firstStep, 0.99f, 0.975f)),
        eased(EaseKind::SineOut, act::scaleTo(0.6f, 1.f)),
    })));
}

// The first step sets the pace of the breathing: a full barrel takes 0.3 + 0.6 = 0.9 s a breath, a
// normal one 0.6 + 0.6 = 1.2 s.
void CoinBarrel::animInFull() { animIn(fullBarrel, 0.3f); }
void CoinBarrel::animInNormal() { animIn(normalBarrel, 0.6f); }

// Swaps the closed picture for the open one, which springs from fromScale to its normal size in
// the given seconds, while the beams play and the face flies off.
void CoinBarrel::animOpen(float fromScale, float seconds) {
    showBeam(0.15f);
    normalBarrel->stopAllActions();
    fullBarrel->stopAllActions();
    normalBarrel->setVisible(false);
    fullBarrel->setVisible(false);
    openBarrel->stopAllActions();
    openBarrel->setVisible(true);
    openBarrel->setScale(fromScale);
    openBarrel->runAction(eased(EaseKind::ElasticOut, act::scaleTo(seconds, 1.f)));

    face->stopAllActions();
    // An earlier opening left the face at (100, 1000) and 1.3 times its size, so place and scale
    // are put back before it is shown.
    face->setPosition(0, 370);
    face->setScale(1);
    face->setVisible(true);
    face->runAction(act::sequence({
        act::parallel({eased(EaseKind::BounceIn, act::scaleTo(0.1f, 1.3f)), act::moveTo(0.1f, {100, 1000})}),
        act::hide(),
    }));
}

// Opening a full barrel starts from a larger scale and settles more slowly than opening a normal
// one.
void CoinBarrel::animOpenNormal() { animOpen(2.0f, 0.7f); }
void CoinBarrel::animOpenFull() { animOpen(2.5f, 0.9f); }

// Plays the flash and both beams in two phases of d seconds each, so the 0.15 used by animOpen
// gives 0.3 s in all. The flash widens, jumps to double size and shrinks away, then hides.
void CoinBarrel::showBeam(float d) {
    flash->stopAllActions();
    flash->setScale(0);
    flash->setVisible(true);
    flash->runAction(act::sequence({
        eased(EaseKind::QuadIn, act::scaleTo(d, 1.f, 0.5f)),
        act::call([f = flash] { f->setScale(2); }),
        act::scaleTo(d, 0.f),
        act::hide(),
    }));

    const float sides[2] = {-1.f, 1.f};
    engine::Sprite* beams[2] = {beam1, beam2};
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* beam = beams[i];
        beam->stopAllActions();
        beam->setScale(0);
        // Rotation and opacity must be reset as well as scale: a finished run leaves the beam
        // upright and fully faded, and a second opening would show nothing. The sides mirror each
        // other, turning from -180 and 180 degrees through -120 and 120 to 0.
        beam->setRotation(180.f * sides[i]);
        beam->setOpacity(255);
        beam->setVisible(true);
        beam->runAction(act::sequence({
            act::parallel({eased(EaseKind::QuadIn, act::rotateTo(d, 120.f * sides[i])),
                           eased(EaseKind::QuadIn, act::scaleTo(d, 1.f, 2.f))}),
            act::parallel({eased(EaseKind::QuadOut, act::rotateTo(d, 0.f)),
                           eased(EaseKind::QuadOut, act::scaleTo(d, 0.7f, 2.f)),
                           eased(EaseKind::QuadOut, act::fadeOut(d))}),
            act::hide(),
        }));
    }
}

// Plays the award as one sequence: 0.2 s of squashing the barrel, then a parallel block of 1 s,
// the length of the smoke, and last the removal of the sprites. The item's own part takes 0.6 s,
// so done runs about 0.8 s after the start, before the clean-up at 1.2 s. Each call makes its own
// sprites.
void CoinBarrel::itemGet(int itemId, std::function<void()> done) {
    auto smoke = [this](const char* name, float x, float y, bool flipped) {
        engine::Sprite* s = picture(name);
        s->setPosition(x, y);
        s->setFlippedX(flipped);
        s->setBlendFunc(engine::BlendFunc::Screen);
        s->setVisible(false);
        addChild(s, 3);
        return s;
    };
    engine::Sprite* left = smoke("image/home/common/smoke1.png", 0, 250, false);
    engine::Sprite* right = smoke("image/home/common/smoke1.png", 0, 250, true);
    engine::Sprite* centre = smoke("image/home/common/smoke2.png", 0, 220, false);
    engine::Sprite* itemFlash = picture("image/ui/treasure_flash.png");
    itemFlash->setPositionY(220);
    itemFlash->setBlendFunc(engine::BlendFunc::Additive);
    itemFlash->setVisible(false);
    addChild(itemFlash, 4);
    engine::Sprite* item = engine::Sprite::create(tovra::Converter::createItemImageFilePath(itemId));
    // The picture is drawn at four times its size; alias sampling keeps its pixels hard-edged
    // instead of blurred.
    if (item->getTexture()) item->getTexture()->setAliasTexParameters();
    item->setPosition(0, 250);
    item->setScale(4);
    item->setVisible(false);
    addChild(item);

    // Builds one smoke cloud's action: it grows, drifts to its end point and fades within a
    // second, then hides.
    auto puff = [](engine::Sprite* s, const engine::Vec2& to, float scale, EaseKind kind) {
        return on(s, act::sequence({
                         act::parallel({eased(kind, act::scaleTo(1.f, scale)), eased(kind, act::moveTo(1.f, to)),
                                        eased(EaseKind::QuadIn, act::fadeOut(1.f))}),
                         act::hide(),
                     }));
    };
    // Plain pointers are enough here, since the sprites are children of the barrel until the last
    // step removes them. They stay hidden during the squash and appear together with the sounds.
    engine::Sprite* shown[5] = {itemFlash, left, right, centre, item};
    runAction(act::sequence({
        act::parallel({on(openBarrel, act::scaleTo(0.2f, 1.1f, 0.8f)), on(shadow, act::scaleTo(0.2f, 0.9f, 0.7f))}),
        act::parallel({
            act::call([shown] {
                for (engine::Sprite* s : shown) s->setVisible(true);
                tovra::SE::play("se_fireworks", 0.5f);
                tovra::SE::play("se_wall", 0.2f);
            }),
            on(itemFlash, act::sequence({act::parallel({eased(EaseKind::QuadIn, act::scaleTo(0.2f, 0.6f)),
                                                        eased(EaseKind::QuadIn, act::fadeOut(0.2f))}),
                                         act::hide()})),
            puff(left, {-60, 200}, 1.f, EaseKind::ExpoOut),
            puff(right, {60, 200}, 1.f, EaseKind::ExpoOut),
            puff(centre, {0, 180}, 2.f, EaseKind::QuadOut),
            on(item, act::sequence({
                         act::parallel({act::rotateBy(0.6f, -360.f), act::moveBy(0.6f, {-180, 0}),
                                        act::sequence({eased(EaseKind::QuadOut, act::moveBy(0.3f, {0, 500})),
                                                       eased(EaseKind::QuadIn, act::moveBy(0.3f, {0, -420}))})}),
                         act::hide(),
                         act::call([done] {
                             // The item has gone up 500 and down 420 while moving 180 to the left,
                             // so it ends at (-180, 330), and it is already hidden when done runs.
                             if (done) done();
                         }),
                     })),
            act::sequence({
                act::parallel({on(openBarrel, act::scaleTo(0.1f, 0.9f, 1.2f)), on(shadow, act::scaleTo(0.1f, 0.7f, 0.8f))}),
                act::parallel({on(openBarrel, eased(EaseKind::ElasticOut, act::scaleTo(0.6f, 1.f))),
                               on(shadow, eased(EaseKind::ElasticOut, act::scaleTo(0.6f, 0.8f)))}),
            }),
        }),
        act::call([shown] {
            for (engine::Sprite* s : shown) s->removeFromParent();
        }),
    }));
}

// Measured from the normal barrel's picture even when that is hidden, so the tap area does not
// change with the state. The position is the bottom centre, and 100 is added to the height before
// scaling. A 200 x 300 picture at (384, 100) with scale 0.5 gives x = 334, y = 100, width 100,
// height 200.
engine::Rect CoinBarrel::getCollider() const {
    const engine::Size size = normalBarrel->getContentSize();
    const float w = size.width * getScaleX();
    return engine::Rect(getPositionX() - w / 2, getPositionY(), w, getScaleY() * (size.height + 100));
}

void CoinBarrel::onPress(bool pressed) {
    // Acts on the release only, and not while the barrel is open.
    if (pressed || (state != STATE_FULL && state != STATE_NORMAL)) return;
    ::State* current = StateManager::getInstance()->getCurrent();
    if (!current) return;
    // update may make the state manager let go of this state, so it is held until the call
    // returns. The leading :: is needed because the class's own State enum hides the global State.
    engine::RefPtr<::State> keep(current);
    current->setEvent(TAP_EVENT, 0);
    current->update(0.f);
}
