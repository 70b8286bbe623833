/*
 * Interpolates a node's opacity between a value captured in start() and a fixed target. update()
 * passes the captured value to the virtual three-argument _update, the one place that writes
 * opacity, so a subclass changes the step by overriding that alone.
 */
#include "Classes/Util/Animation/SafetyFadeTo.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/TwoPhaseCreate.h"

SafetyFadeTo* SafetyFadeTo::create(float duration, uint8_t opacity) {
    return engine::twoPhaseCreate(new SafetyFadeTo(),
                                  [&](SafetyFadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool SafetyFadeTo::initWithDuration(float duration, uint8_t opacity) {
    // A negative duration becomes 0.
    m_duration = std::max(duration, 0.f);
    toOpacity = opacity;
    return true;
}

SafetyFadeTo* SafetyFadeTo::clone() const { return create(m_duration, toOpacity); }

engine::Action* SafetyFadeTo::reverse() const {
    engine::assertLog("reverse() not supported in FadeTo");
    return nullptr;
}

void SafetyFadeTo::start(engine::Node* target) {
    engine::TimedAction::start(target);
    // Read here and not at creation, so a fade placed late in a sequence begins from the opacity
    // the earlier steps left.
    if (target) fromOpacity = target->getOpacity();
}

void SafetyFadeTo::update(float t) {
    if (!target()) return;
    _update(target(), t, fromOpacity);
}

void SafetyFadeTo::_update(engine::Node* node, float t) { _update(node, t, fromOpacity); }

void SafetyFadeTo::_update(engine::Node* node, float t, uint8_t from) {
    if (!node) return;
    const float v = static_cast<float>(from) + (static_cast<float>(toOpacity) - from) * t;
    // Clamping must precede the cast: from 0 to 200 at t = 1.5 gives 300, which does not fit a
    // byte and is set as 255.
    node->setOpacity(static_cast<uint8_t>(std::clamp(v, 0.f, 255.f)));
}
