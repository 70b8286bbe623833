// HierarchyTintTo: tints a node and its whole subtree toward one colour, every node from the
// top node's start colour. A node that passes its colour on to its children (cascade colour
// on) keeps its own colour; its children are still tinted. Nothing in the game creates it yet.
#pragma once

#include <cstdint>

#include "platform/engine/Action.h"
#include "platform/engine/Types.h"

class HierarchyTintTo : public engine::TimedAction {
public:
    static HierarchyTintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool initWithDuration(float duration, uint8_t r, uint8_t g, uint8_t b);

    HierarchyTintTo* clone() const override;
    // Not supported: reports it through the engine's assertion log and returns null.
    engine::Action* reverse() const override;
    void start(engine::Node* target) override;
    void startWithTarget(engine::Node* target) { start(target); }
    void update(float t) override;

    void _update(engine::Node* node, float t);

protected:
    HierarchyTintTo() : engine::TimedAction(0.f) {}

    engine::Rgb to;
    engine::Rgb from;
};
