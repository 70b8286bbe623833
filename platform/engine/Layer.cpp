#include "platform/engine/Layer.h"

#include "platform/engine/Director.h"

namespace engine {

Layer* Layer::create() {
    Layer* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->releaseLater();
    return layer;
}

Layer::Layer() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance()->visibleSize());
    return true;
}

}  // namespace engine
