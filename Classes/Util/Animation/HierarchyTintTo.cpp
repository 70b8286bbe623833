/*
 * Tints a subtree by interpolating from one stored colour to another. start() captures the
 * target's colour once, then each update() walks the tree and gives the same mixed colour to every
 * node that does not cascade its colour. Because the start colour is shared, descendants lose
 * their own colours at the first step.
 */
#include "Classes/Util/Animation/HierarchyTintTo.h"

#include <algorithm>

#include "platform/engine/Node.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace {

uint8_t mix(uint8_t from, uint8_t to, float t) {
    // From 200 to 100 at t = 1.5 this gives 50; from 100 to 0 it gives -50, which the clamp turns
    // into 0.
    const float v = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
    // Truncated; clamped so overshooting easings stay within a byte.
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}

}  // namespace

HierarchyTintTo* HierarchyTintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return engine::twoPhaseCreate(new HierarchyTintTo(),
                                  [&](HierarchyTintTo* a) { return a->initWithDuration(duration, r, g, b); });
}

bool HierarchyTintTo::initWithDuration(float duration, uint8_t r, uint8_t g, uint8_t b) {
    m_duration = std::max(duration, 0.f);
    to = engine::Rgb(r, g, b);
    return true;
}

// The start colour is not copied; the clone reads its own in start().
HierarchyTintTo* HierarchyTintTo::clone() const { return create(m_duration, to.r, to.g, to.b); }

engine::Action* HierarchyTintTo::reverse() const {
    engine::assertLog("reverse() not supported in HierarchyTintTo");
    return nullptr;
}

void HierarchyTintTo::start(engine::Node* target) {
    engine::TimedAction::start(target);
    if (target) from = target->getColor();
}

void HierarchyTintTo::update(float t) {
    if (!target()) return;
    _update(target(), t);
}

void HierarchyTintTo::_update(engine::Node* node, float t) {
    if (!node) return;
    if (!node->isCascadeColorEnabled()) {
        node->setColor(engine::Rgb(mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)));
    }
    // The recursion continues below a cascading node as well; only that node's setColor is
    // skipped.
    for (engine::Node* child : node->getChildren()) _update(child, t);
}
