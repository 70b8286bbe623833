// Parallax: a node whose children move by a fraction of its own movement. A child added with
// ratio r and offset o stands, in the parallax node's parent space, at o + P x r (per
// component), where P is the parallax node's position: moving the node by 20 moves children
// of ratio 0.3, 0.6 and 1.0 by 6, 12 and 20. Positions are recomputed on every position change
// of the node and at visit (so a move action carries the children along). Anchor (0, 0).
// Children added with the plain addChild keep their own positions.
// Main thread only.
#pragma once

#include <vector>

#include "platform/engine/Node.h"

namespace engine {

class Parallax : public Node {
public:
    static Parallax* create();

    void addChild(Node* child, int localZ, const Vec2& ratio, const Vec2& offset);
    using Node::addChild;
    using Node::setPosition;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setPosition(const Vec2& position) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t flags) override;

    // The ratio and offset of a child added with them; (0, 0) for other nodes.
    Vec2 ratioOf(const Node* child) const;
    Vec2 offsetOf(const Node* child) const;

protected:
    Parallax() = default;

private:
    struct Layer {
        Node* child;  // a child of this node while listed
        Vec2 ratio;
        Vec2 offset;
    };
    void place();

    std::vector<Layer> m_layers;
};

}  // namespace engine
