/*
 * Plays seed pulses by handing its own pulse to StrengthEffect::runSteps, which owns the timing,
 * the removal and the callback, so a change to that timeline changes this effect too.
 */
#include "view/StrengthTaneEffect.h"

#include "app/SE.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/ShineEffect.h"
#include "view/StrengthEffect.h"
#include "view/TaneEffect.h"

StrengthTaneEffect* StrengthTaneEffect::create(int steps, bool shine, bool sound, const std::function<void()>& callback) {
    return engine::twoPhaseCreate(new StrengthTaneEffect(),
                                  [&](StrengthTaneEffect* e) { return e->init(steps, shine, sound, callback); });
}

bool StrengthTaneEffect::init(int steps, bool shine, bool sound, const std::function<void()>& callback) {
    if (!engine::Node::init()) {
        return false;
    }
    // The flags are captured by value because the pulses run after init has returned. Each pulse
    // adds its effects as children of this node, so those still present leave with it.
    StrengthEffect::runSteps(this, steps,
                             [this, shine, sound] {
                                 if (sound) {
                                     tovra::SE::play("se_levelup", 0.2f);
                                 }
                                 if (shine) {
                                     addChild(ShineEffect::create(1));
                                 }
                                 addChild(TaneEffect::create(true), 100);
                             },
                             callback);
    return true;
}
