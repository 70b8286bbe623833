// The operable walk shared by LayerBase, ViewBase and CellBase.
//
// The walking object has already set its own mark. For each child of `node`, in child order:
// a typed child (LayerBase, ViewBase or CellBase) runs its own walk over itself from depth 0;
// a plain engine node is walked through by the same object with depth + 1, unless `depth` is
// already above 5. So every typed node restarts the count, and a chain of plain nodes is
// followed through at most six levels below the last typed node.
#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace operable {

// `walkPlain(child, flag, depth)` continues the walk of the calling object through a plain node.
void walkChildren(engine::Node* node, bool flag, int depth,
                  const std::function<void(engine::Node*, bool, int)>& walkPlain);

}  // namespace operable
