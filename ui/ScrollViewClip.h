// ScrollViewClip: the one rule for where a scrolled list can be touched. A list's table, its
// cells and its row buttons take touches only inside the part of the scroll view that shows,
// in scene coordinates; this helper gives that rectangle and hands it to a subtree's buttons.
//
// The rectangle is the view's own rectangle through every parent it has (the window's frame,
// the window, the state), narrowed by every scroll view it lies in. Positions and anchors are
// followed, scales are not: a window comes in scaled by its in-animation, and the rectangle is
// the one the list has once the window rests. A screen builds its list
// before the state is pushed, so the chain usually ends at the state, not yet in its scene:
// every state goes into the scene's game layer, which sits at the screen origin, so a chain
// that does not reach a scene is placed at ScreenManager's origin. Take it once the view sits
// in its window (the window in the state); what is added above the view later is not seen.
// Main thread only.
#pragma once

#include "platform/engine/Types.h"

namespace engine {
class Node;
}
namespace vantor {
class FastScrollView;
}

namespace tovra {

class ScrollViewClip {
public:
    // The visible rectangle of `view` in scene coordinates; a zero rect for no view.
    static engine::Rect sceneRect(const vantor::FastScrollView* view);
    // A node's content rectangle in scene coordinates by the same rule.
    static engine::Rect sceneRectOf(const engine::Node* node);
    // Sets `clip` as the clipping area of every button in `node`'s subtree, `node` included.
    static void clipButtons(engine::Node* node, const engine::Rect& clip);

private:
    ScrollViewClip() = delete;
};

}  // namespace tovra
