// ClickableNode: the base of room and field objects that react to a tap of their own without
// being toolkit buttons (the treasure box, the magic circle, the coin barrel). A tap counts only
// when the first finger goes down and comes up inside getCollider() while the node is operable,
// visible and touchable, and the screen state that was current at the press is still current at
// the release; then onPress(false) follows. onPress(true) follows every accepted press.
// Colliders are rectangles in the parent's node space. On leaving the scene the node's touch
// listeners are removed for good (a node that re-enters takes no taps). Main thread only.
#pragma once

#include "app/ViewBase.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

class State;

namespace engine {
class Touch;
class TouchListener;
}  // namespace engine

class ClickableNode : public ViewBase {
public:
    // A bare clickable node (not touchable; its collider hits nothing), or null.
    static ClickableNode* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The hit rectangle in the parent's node space (base: empty at the origin).
    virtual engine::Rect getCollider() const;
    // The collider in world coordinates: where the node takes taps (so a press aimed at the
    // node's area lands inside its hit rectangle, not at its origin).
    engine::Rect worldAreaRect() const override;
    // true on an accepted press, false on a release that is a tap (base: nothing).
    virtual void onPress(bool pressed);

    // Whether the listener swallows the touches it claims (it does from init).
    void setSwallow(bool swallow);
    // The touch's location, in the parent's node space, lies inside getCollider().
    bool isTapped(const engine::Touch* touch) const;

    void setTouchable(bool flag) { touchable = flag; }
    bool getTouchable() const { return touchable; }
    bool isPressed() const { return pressed; }

protected:
    ClickableNode() = default;

private:
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    bool touchable = false;
    engine::TouchListener* touchListener = nullptr;  // retained by the event dispatcher
    bool pressed = false;
    // Observed, not owned: a state popped during the press is simply no longer current.
    engine::Weak<State> stateAtPress;
};
