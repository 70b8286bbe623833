// vantor::FastScrollView: the scroll view under every recycling list and grid. It clips its
// children to its own rectangle, lets the first finger drag the content along one axis,
// continues a fast release with a short glide and springs back when the content was dragged
// past an end.
//
// Scroll positions: the content's bottom-left corner sits at the scroll layer's position.
// Vertically its y runs from H - S (top of the content at the top of the view) to 0 (bottom
// of the content at the bottom of the view), H the view's height and S the content height;
// horizontally x runs from 0 (the start) to W - S.
//
// Easily missed:
//   - The view's touch listener does not swallow, so buttons in the content still get taps.
//   - The drag itself is not limited at the ends; only the release glide clamps.
//   - Nested views clip to the intersection of their rectangles: each view saves the clip in
//     force when it starts drawing and restores it when it ends.
//   - Like every host-level layer it has no screen-lock blocker (engine layer init only).
#pragma once

#include <cstdint>

#include "app/LayerBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Action;
class Layer;
class Renderer;
class Touch;
}  // namespace engine

namespace vantor {

class FastScrollView : public LayerBase {
public:
    enum Direction : int32_t { VERTICAL = 0, HORIZONTAL = 1 };
    // Tag of the glide / spring-back / scroll-to action on the scroll layer.
    static constexpr int SCROLL_ACTION_TAG = 1;
    // A last finger step shorter than this makes no glide.
    static constexpr float GLIDE_MIN_STEP = 15.f;
    static constexpr float GLIDE_FACTOR = 10.f;
    static constexpr float GLIDE_SECONDS = 0.8f;
    static constexpr float SCROLL_TO_SECONDS = 1.0f;

    static FastScrollView* create();
    ~FastScrollView() override;

    bool init() override;

    virtual engine::Layer* getBackgroundLayer() const { return backgroundLayer; }
    virtual void setBackgroundLayer(engine::Layer* layer);
    virtual engine::Layer* getScrollLayer() const { return scrollLayer; }
    virtual void setScrollLayer(engine::Layer* layer);
    virtual bool getEnableScroll() const { return enableScroll; }
    virtual void setEnableScroll(bool enabled) { enableScroll = enabled; }
    virtual Direction getScrollDirection() const { return scrollDirection; }
    virtual void setScrollDirection(Direction direction) { scrollDirection = direction; }
    void setScrollDirection(int direction) { setScrollDirection(static_cast<Direction>(direction)); }
    virtual engine::Size getScrollSize() const { return scrollSize; }
    // Stores the new content size and keeps the content's top in place when it shrinks.
    virtual void setScrollSize(const engine::Size& size);

    bool isVertical() const { return scrollDirection == VERTICAL; }
    bool isTouching() const { return touching; }
    void resetTouch() { touching = false; }
    void stopScrollAction();
    // The start of the content: its top at the top of the view, or its left edge at the left.
    void scrollToTop();
    // Moves the scroll layer to `point`, in 1 s with an ease-in-out of rate 2 when animated.
    void scrollToPoint(const engine::Vec2& point, bool animated);

    // The view's rectangle in world coordinates.
    engine::Rect getViewRect() const;
    // The view's position converted to world coordinates through `node` (the view's parent),
    // with the view's content size.
    engine::Rect getSceneViewRect(engine::Node* node) const;
    // Its children show only inside the view's rectangle.
    bool clipsChildrenTo(engine::Rect& worldClip) const override {
        worldClip = getViewRect();
        return true;
    }

    // The release glide: ten times the last step, or back to the end the content was dragged
    // past; 0.8 s, exponential out.
    engine::Action* getScrollAction(float distance);
    engine::Action* getVerticalScrollAction(float distance);
    engine::Action* getHorizontalScrollAction(float distance);

    // Clipping: the before-draw command switches the clip on (or narrows it), the after-draw
    // command restores what was in force.
    void beforeDraw(engine::Renderer& renderer);
    void afterDraw(engine::Renderer& renderer);
    void onBeforeDraw(engine::Renderer& renderer);
    void onAfterDraw(engine::Renderer& renderer);
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               uint32_t flags) override;

    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);

protected:
    FastScrollView() = default;

private:
    bool contentLongerThanView() const;

    engine::Layer* backgroundLayer = nullptr;  // retained
    engine::Layer* scrollLayer = nullptr;      // retained
    bool enableScroll = true;
    Direction scrollDirection = VERTICAL;
    engine::Vec2 touchStart;     // view coordinates, y down
    engine::Vec2 previousTouch;  // view coordinates, y down
    engine::Vec2 layerStart;
    bool touching = false;
    engine::Size scrollSize{640.f, 480.f};
    engine::Rect savedScissor;
    bool savedScissorEnabled = false;
};

}  // namespace vantor
