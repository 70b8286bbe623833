// vantor::UIUtil: geometry helpers of the UI library.
#pragma once

#include "platform/engine/Types.h"

namespace engine {
class Node;
}

namespace vantor {

class UIUtil {
public:
    // The node's bounding box in scene coordinates, found by adding the positions of its
    // ancestors up to (not including) the scene, each less its anchor offset unless the
    // ancestor ignores its anchor for positioning. Ancestors' scale and rotation are NOT
    // applied. A null node gives a zero rectangle.
    static engine::Rect getGlobalBoundingRect(engine::Node* node);
};

}  // namespace vantor
