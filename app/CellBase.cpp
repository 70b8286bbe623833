/*
 * Spreads the operable flag from a cell to its child nodes through walkChildren; setVisible passes
 * its own flag on, so showing a cell also makes it operable.
 */
#include "app/CellBase.h"

#include "app/OperableWalk.h"

void CellBase::setOperable(bool flag) {
    setOperable(this, flag, 0);
}

void CellBase::setOperable(engine::Node* node, bool flag, int depth) {
    operable = flag;
    operable::walkChildren(node, flag, depth,
                           [this](engine::Node* child, bool f, int d) { setOperable(child, f, d); });
}

void CellBase::setVisible(bool visible) {
    setOperable(this, visible, 0);
    engine::Node::setVisible(visible);
}
