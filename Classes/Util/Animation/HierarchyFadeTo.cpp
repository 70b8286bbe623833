/*
 * Extends the fade step of SafetyFadeTo to a subtree: the inherited update() calls the virtual
 * _update, which lands here and recurses.
 */
#include "Classes/Util/Animation/HierarchyFadeTo.h"

#include "platform/engine/Node.h"
#include "platform/engine/TwoPhaseCreate.h"

HierarchyFadeTo* HierarchyFadeTo::create(float duration, uint8_t opacity) {
    return engine::twoPhaseCreate(new HierarchyFadeTo(),
                                  [&](HierarchyFadeTo* a) { return a->initWithDuration(duration, opacity); });
}

HierarchyFadeTo* HierarchyFadeTo::clone() const { return create(m_duration, toOpacity); }

void HierarchyFadeTo::_update(engine::Node* node, float t, uint8_t from) {
    if (!node) return;
    SafetyFadeTo::_update(node, t, from);
    // Children restart from their present opacity at each step, so they close in faster than the
    // top node: fading 200 to 0 with steps at t = 0.5 and 0.75, the top shows 100 then 50, a child
    // 100 then 25.
    for (engine::Node* child : node->getChildren()) _update(child, t, child->getOpacity());
}
