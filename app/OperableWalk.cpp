#include "app/OperableWalk.h"

#include "app/CellBase.h"
#include "app/LayerBase.h"
#include "app/ViewBase.h"
#include "platform/engine/Node.h"

namespace operable {

namespace {
constexpr int kMaxPlainDepth = 5;
}

void walkChildren(engine::Node* node, bool flag, int depth,
                  const std::function<void(engine::Node*, bool, int)>& walkPlain) {
    if (node == nullptr) {
        return;
    }
    // A copy: a typed child's walk never changes the tree, but the vector must not be
    // invalidated should a subclass ever react to its mark.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (auto* layer = dynamic_cast<LayerBase*>(child)) {
            layer->setOperable(child, flag, 0);
        } else if (auto* view = dynamic_cast<ViewBase*>(child)) {
            view->setOperable(child, flag, 0);
        } else if (auto* cell = dynamic_cast<CellBase*>(child)) {
            cell->setOperable(child, flag, 0);
        } else if (depth <= kMaxPlainDepth) {
            walkPlain(child, flag, depth + 1);
        }
    }
}

}  // namespace operable
