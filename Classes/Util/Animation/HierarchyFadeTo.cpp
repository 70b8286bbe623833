#include "Classes/Util/Animation/HierarchyFadeTo.h"

#include "platform/engine/Node.h"

HierarchyFadeTo* HierarchyFadeTo::create(float duration, uint8_t opacity) {
    auto* action = new HierarchyFadeTo();
    if (!action->initWithDuration(duration, opacity)) {
        delete action;
        return nullptr;
    }
    action->releaseLater();
    return action;
}

HierarchyFadeTo* HierarchyFadeTo::clone() const { return create(m_duration, toOpacity); }

void HierarchyFadeTo::_update(engine::Node* node, float t, uint8_t from) {
    if (!node) return;
    SafetyFadeTo::_update(node, t, from);
    for (engine::Node* child : node->getChildren()) _update(child, t, child->getOpacity());
}
