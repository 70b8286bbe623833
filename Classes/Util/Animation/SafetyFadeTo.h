// SafetyFadeTo: the fade used for every "alpha" key of a tween. Unlike the engine's fade it
// tolerates a missing target (then it does nothing) and clamps every value it sets to 0..255,
// so overshooting easings (back, elastic) never wrap the opacity around.
// The start opacity is read from the target when the action starts.
#pragma once

#include <cstdint>

#include "platform/engine/Action.h"

class SafetyFadeTo : public engine::TimedAction {
public:
    // Two-phase creation; null when initialisation fails.
    static SafetyFadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    SafetyFadeTo* clone() const override;
    // Not supported: reports it through the engine's assertion log and returns null.
    engine::Action* reverse() const override;
    void start(engine::Node* target) override;
    void startWithTarget(engine::Node* target) { start(target); }
    void update(float t) override;

    void _update(engine::Node* node, float t);
    // Sets the node's opacity to from + (to - from) x t, clamped to 0..255. Virtual so that
    // HierarchyFadeTo can carry the same step down a subtree.
    virtual void _update(engine::Node* node, float t, uint8_t from);

    uint8_t getToOpacity() const { return toOpacity; }
    uint8_t getFromOpacity() const { return fromOpacity; }

protected:
    SafetyFadeTo() : engine::TimedAction(0.f) {}

    uint8_t toOpacity = 0;
    uint8_t fromOpacity = 0;
};
