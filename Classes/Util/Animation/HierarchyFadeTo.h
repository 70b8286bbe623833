// HierarchyFadeTo: fades a node and its whole subtree to one opacity. Each step the node
// moves from its start opacity, and every descendant from its own present opacity, toward the
// target; values are clamped to 0..255. Nothing in the game creates it yet.
#pragma once

#include <cstdint>

#include "platform/engine/Action.h"

class HierarchyFadeTo : public engine::TimedAction {
public:
    static HierarchyFadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    HierarchyFadeTo* clone() const override;
    // Not supported: reports it through the engine's assertion log and returns null.
    engine::Action* reverse() const override;
    void start(engine::Node* target) override;
    void startWithTarget(engine::Node* target) { start(target); }
    void update(float t) override;

    void _update(engine::Node* node, float t);
    void _update(engine::Node* node, float t, uint8_t from);

protected:
    HierarchyFadeTo() : engine::TimedAction(0.f) {}

    uint8_t toOpacity = 0;
    uint8_t fromOpacity = 0;
};
