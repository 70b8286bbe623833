/*
 * Keeps a list of layers beside the node's own child list and rewrites the position of each listed
 * child from the node's position. The list holds plain pointers, so the two removal overrides here
 * drop entries before the base class lets go of the children.
 */
#include "platform/engine/Parallax.h"

#include <algorithm>

#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

Parallax* Parallax::create() {
    return twoPhaseCreate(new Parallax(), [](Parallax* p) {
        if (!p->init()) return false;
        p->setAnchorPoint({0, 0});
        return true;
    });
}

void Parallax::addChild(Node* child, int localZ, const Vec2& ratio, const Vec2& offset) {
    if (!child || child->getParent()) return;
    Node::addChild(child, localZ);
    m_layers.push_back({child, ratio, offset});
    place();
}

void Parallax::removeChild(Node* child, bool cleanup) {
    std::erase_if(m_layers, [child](const Layer& l) { return l.child == child; });
    Node::removeChild(child, cleanup);
}

void Parallax::removeAllChildrenWithCleanup(bool cleanup) {
    m_layers.clear();
    Node::removeAllChildrenWithCleanup(cleanup);
}

void Parallax::setPosition(const Vec2& position) {
    Node::setPosition(position);
    place();
}

void Parallax::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t flags) {
    // Also overwrites a position set directly on a layer child since the last placement.
    place();
    Node::visit(renderer, parentTransform, flags);
}

void Parallax::place() {
    const Vec2 p = getPosition();
    // With P.x = 20, ratio 0.3 and offset 5 the child is set to 5 + 6 - 20 = -9, which is 11 in
    // the parent's space while the node is neither scaled nor rotated.
    for (const Layer& l : m_layers) {
        // In the parent's space the child stands at offset + P x ratio; in ours, less P.
        l.child->setPosition(Vec2(l.offset.x + p.x * l.ratio.x - p.x, l.offset.y + p.y * l.ratio.y - p.y));
    }
}

Vec2 Parallax::ratioOf(const Node* child) const {
    for (const Layer& l : m_layers)
        if (l.child == child) return l.ratio;
    // A child added with a zero ratio gives the same answer as an unlisted one.
    return {0, 0};
}

Vec2 Parallax::offsetOf(const Node* child) const {
    for (const Layer& l : m_layers)
        if (l.child == child) return l.offset;
    return {0, 0};
}

}  // namespace engine
