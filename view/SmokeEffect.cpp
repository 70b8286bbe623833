/*
 * Creates six sprites from a fixed table and later animates each by the same table row. The index
 * in the table is also the child tag, which is how getPlayAction finds the sprite again. The fade
 * is applied once, to the effect node, and the movement to each puff separately.
 */
#include "view/SmokeEffect.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {

// Start state of one puff, followed by the Between spec and easing number of its movement.
struct Puff {
    const char* picture;
    float x, y, rotation;
    bool flipped;
    const char* spec;
    int easing;
};

// The first three puffs drift left and the last three, flipped, drift right: the first goes from x
// -110 to -160, the fourth from 110 to 160. Both loops below run over exactly six rows.
const Puff kPuffs[6] = {
    {"image/home/common/smoke1.png", -110.0f, 10.0f, 0.0f, false, "+x:-50, +y:0, scale:1.5", 12},
    {"image/home/common/smoke2.png", -70.0f, 0.0f, -30.0f, false, "+x:-25, +y:0, scale:1.8", 13},
    {"image/home/common/smoke2.png", -20.0f, 0.0f, 30.0f, false, "+x:-15, +y:0, scale:2", 13},
    {"image/home/common/smoke1.png", 110.0f, 10.0f, 0.0f, true, "+x:+50, +y:0, scale:1.5", 12},
    {"image/home/common/smoke2.png", 70.0f, 0.0f, 60.0f, true, "+x:+25, +y:0, scale:1.8", 13},
    {"image/home/common/smoke2.png", 20.0f, 0.0f, -60.0f, true, "+x:+15, +y:0, scale:2", 13},
};

}  // namespace

SmokeEffect* SmokeEffect::create() { return engine::twoPhaseCreate(new SmokeEffect()); }

bool SmokeEffect::init()
{
    if (!Effect::init()) {
        return false;
    }
    // The fade of the effect node reaches the puffs.
    setCascadeOpacityEnabled(true);
    for (int tag = 0; tag < 6; ++tag) {
        const Puff& puff = kPuffs[tag];
        engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(puff.picture));
        sprite->setBlendFunc(engine::BlendFunc::Screen);
        sprite->setPosition(puff.x, puff.y);
        sprite->setRotation(puff.rotation);
        sprite->setFlippedX(puff.flipped);
        addChild(sprite, 0, tag);
    }
    return true;
}

// The drift is relative to where the puffs are, so the action suits one run from the start
// positions. All seven parts last `seconds` and end together.
engine::Action* SmokeEffect::getPlayAction(float seconds)
{
    std::vector<engine::Action*> all{Between::to(this, "alpha:0", seconds, 11)};
    for (int tag = 0; tag < 6; ++tag) {
        all.push_back(Between::to(getChildByTag(tag), kPuffs[tag].spec, seconds, kPuffs[tag].easing));
    }
    return engine::act::parallel(all);
}

void SmokeEffect::play(engine::Action* callback, float seconds)
{
    runAction(engine::act::sequence({getPlayAction(seconds), callback, removeAction()}));
}

}  // namespace tovra
