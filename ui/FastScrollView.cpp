/*
 * Moves a content layer inside a clipped window by finger. A touch inside the view records where
 * the finger and the layer started, moves place the layer relative to those two points, and the
 * release runs one tagged move action that glides on or returns to an end. scrollSize is the
 * content size the position arithmetic uses; the layers' own content sizes are brought in line
 * before drawing. Drawing queues one hook before and one after the children, which set the scissor
 * rectangle and put the earlier state back.
 */
#include "ui/FastScrollView.h"

#include <cmath>

#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace vantor {

FastScrollView* FastScrollView::create() {
    return engine::twoPhaseCreate(new FastScrollView());
}

// The releases pair with the retains in init and in the two setters. Both pointers are still null
// when the engine's init failed.
FastScrollView::~FastScrollView() {
    if (backgroundLayer) backgroundLayer->release();
    if (scrollLayer) scrollLayer->release();
}

bool FastScrollView::init() {
    if (!engine::Layer::init()) return false;

    backgroundLayer = engine::Layer::create();
    backgroundLayer->retain();
    backgroundLayer->setContentSize(getContentSize());
    scrollLayer = engine::Layer::create();
    scrollLayer->retain();
    scrollLayer->setContentSize(scrollSize);
    // With the anchor honoured and set to the lower-left corner, a layer's position is exactly
    // that corner. The scroll limits, such as view height minus content height, depend on this.
    for (engine::Layer* layer : {backgroundLayer, scrollLayer}) {
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setAnchorPoint(engine::Vec2(0.f, 0.f));
        layer->setPosition(engine::Vec2(0.f, 0.f));
    }
    addChild(backgroundLayer, 0);
    addChild(scrollLayer, 1);

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    listener->onMoved = [this](engine::Touch& t) { onTouchMoved(t); };
    listener->onEnded = [this](engine::Touch& t) { onTouchEnded(t); };
    listener->setSwallow(false);
    eventDispatcher()->addListener(listener, this);
    return true;
}

void FastScrollView::setBackgroundLayer(engine::Layer* layer) {
    if (layer == backgroundLayer) return;
    // The new layer is retained before the old one is released, and the early return above leaves
    // the count alone when the same layer is set again.
    if (layer) layer->retain();
    if (backgroundLayer) backgroundLayer->release();
    backgroundLayer = layer;
}

void FastScrollView::setScrollLayer(engine::Layer* layer) {
    if (layer == scrollLayer) return;
    if (layer) layer->retain();
    if (scrollLayer) scrollLayer->release();
    scrollLayer = layer;
}

void FastScrollView::setScrollSize(const engine::Size& size) {
    const engine::Size old = scrollSize;
    scrollSize = size;
    if (!scrollLayer) return;
    scrollLayer->setContentSize(scrollSize);
    const engine::Size view = getContentSize();
    const engine::Vec2 pos = scrollLayer->getPosition();
    if (isVertical()) {
        // Growing content keeps its position, except when it now fits the view exactly: the one
        // resting place is then y = 0, which scrollToTop computes.
        if (size.height >= old.height) {
            if (view.height == size.height) scrollToTop();
            return;
        }
        // The content shrank: keep its top where it was, but never leave a gap at the top.
        const float y = std::fmax(pos.y + (old.height - size.height), view.height - size.height);
        // With a view of 400 and content shrinking from 1000 to 800 at y = -300, y becomes
        // max(-300 + 200, 400 - 800) = -100, so the top edge stays at 700. A y at or beyond the
        // view's height would leave the whole content above the window, so that case slides back
        // to 0 instead.
        if (view.height == size.height) {
            scrollToTop();
        } else if (y >= view.height) {
            scrollToPoint(engine::Vec2(pos.x, 0.f), true);
        } else {
            stopScrollAction();
            scrollLayer->setPosition(engine::Vec2(pos.x, y));
        }
    } else {
        if (size.width >= old.width) return;
        if (pos.x >= view.width) scrollToTop();
    }
}

void FastScrollView::stopScrollAction() {
    if (scrollLayer && scrollLayer->getActionByTag(SCROLL_ACTION_TAG)) {
        scrollLayer->stopActionByTag(SCROLL_ACTION_TAG);
    }
}

void FastScrollView::scrollToTop() {
    stopScrollAction();
    if (!scrollLayer) return;
    if (isVertical()) {
        // A view of 400 gives y = -600 for content of 1000 and y = 300 for content of 100; in both
        // cases the content's top edge lands at 400.
        scrollLayer->setPosition(engine::Vec2(0.f, getContentSize().height - scrollSize.height));
    } else {
        scrollLayer->setPosition(engine::Vec2(0.f, 0.f));
    }
}

void FastScrollView::scrollToPoint(const engine::Vec2& point, bool animated) {
    // A scroll still running would go on overwriting the position set below, so it is stopped
    // first. The point itself is not clamped to the scroll range.
    stopScrollAction();
    if (!scrollLayer) return;
    if (!animated) {
        scrollLayer->setPosition(point);
        return;
    }
    engine::Action* move = engine::act::ease(
        engine::EaseKind::RateInOut, engine::act::moveTo(SCROLL_TO_SECONDS, point), 2.f);
    move->setTag(SCROLL_ACTION_TAG);
    scrollLayer->runAction(move);
}

engine::Rect FastScrollView::getViewRect() const {
    return engine::Rect(convertToWorldSpace(engine::Vec2(0.f, 0.f)), getContentSize());
}

engine::Rect FastScrollView::getSceneViewRect(engine::Node* node) const {
    const engine::Vec2 origin = node ? node->convertToWorldSpace(getPosition()) : getPosition();
    return engine::Rect(origin, getContentSize());
}

// The comparison is strict: content that fits exactly neither drags nor glides.
bool FastScrollView::contentLongerThanView() const {
    const engine::Size view = getContentSize();
    return isVertical() ? scrollSize.height > view.height : scrollSize.width > view.width;
}

// The returned action has no tag. onTouchEnded tags it before running it, which is what lets
// stopScrollAction find it later.
engine::Action* FastScrollView::getScrollAction(float distance) {
    return isVertical() ? getVerticalScrollAction(distance) : getHorizontalScrollAction(distance);
}

// For content longer than the view the target is kept between h - s and 0. With h = 400 and s =
// 1000, a layer at -50 and a distance of 200 would reach 150 and is sent to 0 instead. Shorter
// content gets no clamping.
engine::Action* FastScrollView::getVerticalScrollAction(float distance) {
    const float h = getContentSize().height;
    const float s = scrollSize.height;
    engine::Vec2 target = scrollLayer->getPosition() + engine::Vec2(0.f, distance);
    const bool longer = s > h;
    if (longer && target.y < h - s) target = engine::Vec2(0.f, h - s);
    else if (longer && target.y > 0.f) target = engine::Vec2(0.f, 0.f);
    return engine::act::ease(engine::EaseKind::ExpoOut,
                             engine::act::moveTo(GLIDE_SECONDS, target));
}

engine::Action* FastScrollView::getHorizontalScrollAction(float distance) {
    const float w = getContentSize().width;
    const float s = scrollSize.width;
    // The distance is previous x minus current x, so it is subtracted: a last step of 20 to the
    // right gives -200 and sends the layer 200 to the right before clamping.
    engine::Vec2 target = scrollLayer->getPosition() - engine::Vec2(distance, 0.f);
    const bool longer = s > w;
    if (longer && target.x < w - s) target = engine::Vec2(w - s, 0.f);
    else if (longer && target.x > 0.f) target = engine::Vec2(0.f, 0.f);
    return engine::act::ease(engine::EaseKind::ExpoOut,
                             engine::act::moveTo(GLIDE_SECONDS, target));
}

bool FastScrollView::onTouchBegan(engine::Touch& touch) {
    if (!isVisible() || touch.id() != 0) return false;
    touching = true;
    const engine::Vec2 location = touch.locationInView();
    engine::Rect rect = getViewRect();
    const float windowHeight = engine::Director::instance()->winSize().height;
    // The view rectangle has y up while the touch has y down, so the rectangle is flipped. In a
    // window 480 high, a view at y = 100 with height 200 gets the origin 480 - 100 - 200 = 180.
    rect.origin.y = windowHeight - rect.origin.y - rect.size.height;
    if (!rect.containsPoint(location)) return false;
    // A new touch catches a glide in progress; the layer's position is read after that, as the
    // base for the drag.
    stopScrollAction();
    touchStart = location;
    previousTouch = location;
    layerStart = scrollLayer->getPosition();
    return true;
}

void FastScrollView::onTouchMoved(engine::Touch& touch) {
    if (enableScroll && contentLongerThanView() && touching) {
        const engine::Vec2 location = touch.locationInView();
        if (isVertical()) {
            // Touch y grows downwards and layer y upwards: a finger going up from 300 to 260
            // raises the layer by 40 from where the drag began.
            scrollLayer->setPosition(
                engine::Vec2(scrollLayer->getPositionX(), layerStart.y + (touchStart.y - location.y)));
        } else {
            scrollLayer->setPosition(
                engine::Vec2(layerStart.x + (location.x - touchStart.x), scrollLayer->getPositionY()));
        }
    }
    // Keeps the point before this move, so the release can measure the last step rather than the
    // whole drag.
    previousTouch = touch.previousLocationInView();
}

void FastScrollView::onTouchEnded(engine::Touch& touch) {
    if (enableScroll && contentLongerThanView() && touching) {
        const engine::Vec2 location = touch.locationInView();
        const float d = isVertical() ? previousTouch.y - location.y : previousTouch.x - location.x;
        // A last step of 12 gives 0 and one of 20 gives 200. The action is run even for 0, because
        // its clamping is what brings content back that was dragged past an end.
        const float distance = std::fabs(d) < GLIDE_MIN_STEP ? 0.f : GLIDE_FACTOR * d;
        engine::Action* glide = getScrollAction(distance);
        glide->setTag(SCROLL_ACTION_TAG);
        scrollLayer->runAction(glide);
    }
    touching = false;
}

void FastScrollView::beforeDraw(engine::Renderer& renderer) {
    renderer.queueHook({[this](engine::Renderer& r) { onBeforeDraw(r); }, "FastScrollView.beforeDraw"},
                       getGlobalZOrder());
}

void FastScrollView::afterDraw(engine::Renderer& renderer) {
    renderer.queueHook({[this](engine::Renderer& r) { onAfterDraw(r); }, "FastScrollView.afterDraw"},
                       getGlobalZOrder());
}

void FastScrollView::onBeforeDraw(engine::Renderer& renderer) {
    // Sizes may have changed since init or since the last frame, so both layers are matched here,
    // before the children draw.
    if (backgroundLayer && backgroundLayer->getContentSize() != getContentSize()) {
        backgroundLayer->setContentSize(getContentSize());
    }
    if (scrollLayer && scrollLayer->getContentSize() != scrollSize) {
        scrollLayer->setContentSize(scrollSize);
    }
    const engine::Rect view = getViewRect();
    // The clip state is read when the hook runs, not during visit, so it includes what an
    // enclosing view has set by then.
    savedScissorEnabled = renderer.scissorEnabled();
    if (savedScissorEnabled) {
        // Inside an outer clipping view: narrow its clip to the overlap.
        savedScissor = renderer.scissorRect();
        if (savedScissor.intersectsRect(view)) renderer.setScissorRect(savedScissor.intersection(view));
    } else {
        renderer.setScissorEnabled(true);
        renderer.setScissorRect(view);
    }
}

void FastScrollView::onAfterDraw(engine::Renderer& renderer) {
    // savedScissor was filled in only if a clip was already on; otherwise the clip is simply
    // switched off again.
    if (savedScissorEnabled) {
        renderer.setScissorRect(savedScissor);
    } else {
        renderer.setScissorEnabled(false);
    }
}

void FastScrollView::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                           uint32_t flags) {
    if (!isVisible()) return;
    const engine::AffineTransform transform = parentTransform * nodeToParentTransform();
    // The hooks must enclose the children in the queue: the first sets the clip they draw under,
    // the second ends it for whatever follows.
    beforeDraw(renderer);
    visitChildren(renderer, transform, flags);
    afterDraw(renderer);
}

}  // namespace vantor
