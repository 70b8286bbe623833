/*
 * Applies one setter to a whole subtree by passing it to a shared recursive walk, so the four
 * operations differ only in the setter called. The change is immediate, with no action or
 * animation involved.
 */
#include "Classes/Util/Animation/Recursive.h"

#include "platform/engine/Node.h"

namespace {

template <class Fn>
void forEachDepthFirst(engine::Node* node, const Fn& fn) {
    // A null root makes every public function here do nothing.
    if (!node) return;
    fn(node);
    for (engine::Node* child : node->getChildren()) forEachDepthFirst(child, fn);
}

}  // namespace

void Recursive::setOpacity(engine::Node* node, uint8_t opacity) {
    forEachDepthFirst(node, [opacity](engine::Node* n) { n->setOpacity(opacity); });
}

void Recursive::setColor(engine::Node* node, const engine::Rgb& colour) {
    // Capturing by reference is enough because the walk finishes before this function returns.
    forEachDepthFirst(node, [&colour](engine::Node* n) { n->setColor(colour); });
}

void Recursive::setCascadeColorEnabled(engine::Node* node, bool enabled) {
    forEachDepthFirst(node, [enabled](engine::Node* n) { n->setCascadeColorEnabled(enabled); });
}

void Recursive::setCascadeOpacityEnabled(engine::Node* node, bool enabled) {
    forEachDepthFirst(node, [enabled](engine::Node* n) { n->setCascadeOpacityEnabled(enabled); });
}
