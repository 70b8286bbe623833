/*
 * Converts a node's box to scene coordinates by walking up its parents.
 */
#include "ui/UIUtil.h"

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace vantor {

engine::Rect UIUtil::getGlobalBoundingRect(engine::Node* node) {
    if (!node) return engine::Rect();
    engine::Rect rect = node->getBoundingBox();
    for (engine::Node* p = node->getParent(); p && !dynamic_cast<engine::Scene*>(p);
         p = p->getParent()) {
        rect.origin += p->getPosition();
        if (!p->isIgnoreAnchorPointForPosition()) {
            const engine::Vec2 anchor = p->getAnchorPoint();
            const engine::Size size = p->getContentSize();
            // For example, a box at (10, 10) in a 40 x 20 parent positioned at (100, 50) with
            // anchor (0.5, 0.5) ends at (90, 50).
            rect.origin -= engine::Vec2(anchor.x * size.width, anchor.y * size.height);
        }
    }
    return rect;
}

}  // namespace vantor
