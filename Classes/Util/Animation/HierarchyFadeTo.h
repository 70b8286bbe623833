// HierarchyFadeTo: fades a node and its whole subtree to one opacity. Each step the node
// moves from its start opacity, and every descendant from its own present opacity, toward the
// target; values are clamped to 0..255. It is SafetyFadeTo's step applied down the tree (same
// start value, clamping, missing-target and reverse() behaviour). Nothing in the game creates
// it yet.
#pragma once

#include <cstdint>

#include "Classes/Util/Animation/SafetyFadeTo.h"

class HierarchyFadeTo : public SafetyFadeTo {
public:
    static HierarchyFadeTo* create(float duration, uint8_t opacity);

    HierarchyFadeTo* clone() const override;

    using SafetyFadeTo::_update;
    void _update(engine::Node* node, float t, uint8_t from) override;

protected:
    HierarchyFadeTo() = default;
};
