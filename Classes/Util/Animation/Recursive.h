// Recursive: applies colour, opacity or a cascade switch to a node and then to every
// descendant, depth first in child order.
#pragma once

#include <cstdint>

#include "platform/engine/Types.h"

namespace engine {
class Node;
}

class Recursive {
public:
    static void setOpacity(engine::Node* node, uint8_t opacity);
    static void setColor(engine::Node* node, const engine::Rgb& colour);
    static void setCascadeColorEnabled(engine::Node* node, bool enabled);
    static void setCascadeOpacityEnabled(engine::Node* node, bool enabled);
};
