// Button: the base of every touch button. Turns the raw touches of one finger into four
// notifications with one fixed set of rules, and leaves to subclasses what a press shows and
// what a tap posts:
//   onPress(true)   the finger went down on the button
//   onPress(false)  a tap was committed
//   onLongPress(dt) the finger stayed down for 0.5 s
//   onPressOut()    the press ended without a tap
// A tap is a press by the first finger, begun inside the collider and the clipping area of an
// operable, visible (itself and every parent, as it is drawn) and enabled button; never moved 70 or more from its start nor out of the
// collider; not turned into a handled long press; released inside the collider on a button
// still operable, visible and enabled; and while the State current at the press is still
// current. The button's own listener swallows claimed touches, so the topmost button wins.
//
// Posting rule of the subclasses: a global button posts to tovra::EventManager, any other to
// StateManager::getCurrent().
#pragma once

#include "app/ViewBase.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

namespace engine {
class Touch;
class TouchListener;
}  // namespace engine

class Button : public ViewBase {
public:
    static constexpr float LONG_PRESS_SECONDS = 0.5f;
    // A move this far from the start abandons the press.
    static constexpr float MOVE_CANCEL_DISTANCE = 70.f;
    static constexpr int COLLIDER_MARKER_TAG = 9999;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void animOut() {}
    virtual void animIn() {}
    virtual bool getShowDebugLayer() const { return showDebugLayer; }
    virtual void setShowDebugLayer(bool show) { showDebugLayer = show; }
    virtual engine::Rect getClippingArea() const { return clippingArea; }
    virtual void setClippingArea(const engine::Rect& area) { clippingArea = area; }
    virtual bool getEnabled() const { return enabled; }
    virtual void setEnabled(bool flag) { enabled = flag; }
    virtual bool getGlobal() const { return global; }
    virtual void setGlobal(bool flag) { global = flag; }

    // Touch handlers bound to the button's listener. Locations are world coordinates.
    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);
    virtual void onTouchCancelled(engine::Touch& touch);

    // True when the collider contains `point` (world coordinates).
    virtual bool isTapped(const engine::Vec2& point) const;
    // The touch rectangle in world coordinates: the collider size times |scale|, placed by the
    // collider anchor around the button's world position (a mirrored button keeps its rect).
    virtual engine::Rect getCollider() const;
    // The node's own area is its touch rectangle.
    engine::Rect worldAreaRect() const override { return getCollider(); }

    virtual void onPress(bool down) = 0;
    virtual void onPressOut() {}
    virtual void animIdle() {}
    virtual void animPressIn() {}
    virtual void animPressOut() {}
    virtual void onLongPress(float dt) { (void)dt; }

    const engine::Vec2& getColliderAnchorPoint() const { return colliderAnchorPoint; }
    void setColliderAnchorPoint(const engine::Vec2& anchor);
    const engine::Size& getColliderSize() const { return colliderSize; }
    void setColliderSize(const engine::Size& size);
    // Whether a claimed touch is kept from the buttons below (on by default).
    void setSwallow(bool swallow);

    // Debugging aid: a translucent rectangle of random colour over the collider (tag 9999),
    // shown only with the debug layer on and a parent.
    void _addColliderMarker();

    bool getIsPressing() const { return isPressing; }
    bool getIsLongPressed() const { return isLongPressed; }

protected:
    Button() = default;

    // Subclasses that act on a long press set this, so the following release is no tap.
    bool isLongPressed = false;

    // The posting rule: (event, globalParam) to the global mailbox when global; otherwise
    // (event, param) to the current state, followed by its update(0) when `thenUpdate`.
    void postPair(int event, int param, int globalParam, bool thenUpdate) const;
    // (event, param) to the current state whatever the global switch says, then its update(0)
    // when `thenUpdate`.
    static void postToState(int event, int param, bool thenUpdate);

private:
    void scheduleLongPress();
    void cancelLongPress();
    bool canTouch() const;
    // The button and every node above it are visible.
    bool isShown() const;

    bool showDebugLayer = false;
    engine::Rect clippingArea;
    bool enabled = true;
    bool global = false;
    engine::Size colliderSize;
    engine::Vec2 colliderAnchorPoint{0.5f, 0.5f};
    engine::TouchListener* touchListener = nullptr;  // retained by the event dispatcher
    bool isPressing = false;
    engine::Vec2 touchStartPoint;
    // The state current when the press began; observed, so a destroyed state never matches.
    engine::Weak<engine::RefCounted> pressedState;
};
