#include "app/ScreenManager.h"

#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/View.h"

namespace tovra {

ScreenManager* ScreenManager::getInstance() {
    static ScreenManager* instance = new ScreenManager();
    return instance;
}

void ScreenManager::init() {
    engine::View* view = engine::Director::instance()->view();
    if (view == nullptr) {
        // Launch creates the view first; without one there is nothing to fit.
        return;
    }
    // The window size, read before the design resolution is set.
    const engine::Size frame = view->frameSize();
    const double designAspect = double(TARGET_HEIGHT) / double(TARGET_WIDTH);
    const double deviceAspect = frame.width > 0.f ? double(frame.height) / double(frame.width) : designAspect;
    if (designAspect <= deviceAspect) {
        // As tall as 2:3 or taller: the full width shows 640, the visible height grows.
        view->setDesignResolution(TARGET_WIDTH, TARGET_HEIGHT, engine::FitPolicy::FixedWidth);
        const engine::Size adjusted = view->designResolution();
        origin = engine::Vec2(0.f, (adjusted.height - TARGET_HEIGHT) * 0.5f);
    } else {
        // Wider than 2:3: the full height shows 960, the visible width grows.
        view->setDesignResolution(TARGET_WIDTH, TARGET_HEIGHT, engine::FitPolicy::FixedHeight);
        const engine::Size adjusted = view->designResolution();
        origin = engine::Vec2((adjusted.width - TARGET_WIDTH) * 0.5f, 0.f);
    }
}

engine::Vec2 ScreenManager::getOrigin() const {
    return origin;
}

engine::Vec2 ScreenManager::getDeviceOrigin() const {
    return -origin;
}

engine::Rect ScreenManager::getFullScreenRect() const {
    const engine::Size visible = engine::Director::instance()->visibleSize();
    return engine::Rect(-origin.x, -origin.y, visible.width, visible.height);
}

engine::Layer* ScreenManager::createLayer(engine::Node* layer) const {
    engine::Layer* wrapper = engine::Layer::create();
    if (wrapper == nullptr) {
        return nullptr;
    }
    wrapper->setPosition(getOrigin());
    if (layer != nullptr) {
        wrapper->addChild(layer);
    }
    return wrapper;
}

engine::LayerColor* ScreenManager::createLayerColor(const engine::Rgba& colour) const {
    engine::LayerColor* layer = engine::LayerColor::create(colour);
    if (layer == nullptr) {
        return nullptr;
    }
    layer->setPosition(getDeviceOrigin());
    return layer;
}

}  // namespace tovra
