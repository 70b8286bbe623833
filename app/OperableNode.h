// OperableNode<Base>: the operable switch that ViewBase, LayerBase and CellBase share on top of
// their engine bases. setOperable marks the node and walks its subtree (see app/OperableWalk.h);
// hiding the node also switches it and its subtree off, showing it switches them on again.
// Main thread only.
#pragma once

#include "app/OperableWalk.h"
#include "platform/engine/Node.h"

template <class Base>
class OperableNode : public Base {
public:
    void setOperable(bool flag) { setOperable(this, flag, 0); }
    // Sets this node's mark, then walks `node`'s subtree.
    void setOperable(engine::Node* node, bool flag, int depth) {
        operable = flag;
        operable::walkChildren(node, flag, depth,
                               [this](engine::Node* child, bool f, int d) { setOperable(child, f, d); });
    }
    bool getOperable() const { return operable; }

    void setVisible(bool visible) override {
        setOperable(this, visible, 0);
        Base::setVisible(visible);
    }

protected:
    OperableNode() = default;

private:
    bool operable = true;
};
