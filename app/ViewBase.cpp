#include "app/ViewBase.h"

#include "app/OperableWalk.h"
#include "platform/engine/TwoPhaseCreate.h"

ViewBase* ViewBase::create() {
    return engine::twoPhaseCreate(new ViewBase());
}

void ViewBase::setOperable(bool flag) {
    setOperable(this, flag, 0);
}

void ViewBase::setOperable(engine::Node* node, bool flag, int depth) {
    operable = flag;
    operable::walkChildren(node, flag, depth,
                           [this](engine::Node* child, bool f, int d) { setOperable(child, f, d); });
}

void ViewBase::setVisible(bool visible) {
    setOperable(this, visible, 0);
    engine::Node::setVisible(visible);
}
