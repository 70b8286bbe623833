// Layer: a node the size of the visible screen, anchored at its centre with the anchor
// ignored for position (so position (0,0) puts its bottom-left at the origin). It holds no
// listener of its own; the game adds them.
#pragma once

#include "platform/engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

}  // namespace engine
