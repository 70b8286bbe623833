/*
 * Wraps one button as the gate and builds, on request, an action that plays a sound and a flash
 * over it. Nothing is played until the caller runs that action.
 */
#include "view/Warpzone.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "view/CommonEffect.h"

namespace tovra {

namespace act = engine::act;

Warpzone* Warpzone::create() { return engine::twoPhaseCreate(new Warpzone()); }

bool Warpzone::init() {
    if (!ViewBase::init()) return false;
    // Lets a tint or fade applied to this node reach the gate as well.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    gate = CommonButton::create(AssetPathLookup::getAssetPath("image/home/common/warp.png"), GATE_EVENT);
    if (!gate) return false;
    gate->setScaleAnim(false);
    gate->setName("home.warp");
    addChild(gate);
    return true;
}

engine::Size Warpzone::getTextureContentSize() const { return gate->getMainTextureSize(); }

// The effect is attached to the gate at once, but its removal is part of the returned action. An
// action that is never run therefore leaves the effect on the gate.
engine::Action* Warpzone::getWarpAction(int effectNumber) {
    const char* sound = effectNumber == END_EFFECT ? "se_warp2" : "se_warp1";
    engine::Action* playSound = act::call([sound] { SE::play(sound, 0.4f); });
    CommonEffect* effect = CommonEffect::create(effectNumber, true);
    if (!effect) return act::sequence({playSound});  // CommonEffect has logged the missing row
    effect->setScale(0.4f);
    effect->setPositionY(62);
    gate->addChild(effect);
    // The caller chooses the node that runs the sequence, so the removal is aimed explicitly at
    // the effect.
    return act::sequence({playSound, effect->getPlayAction(), act::onTarget(effect, act::removeNode())});
}

}  // namespace tovra
