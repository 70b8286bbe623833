/*
 * Fills a layer with one colour by storing it as the node's ordinary colour and opacity, then
 * queueing the layer for drawing. The shorter initialisers supply a transparent black colour or
 * the visible size and end in the three-argument initWithColor.
 */
#include "platform/engine/LayerColor.h"

#include "platform/engine/Director.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

LayerColor* LayerColor::create() {
    return twoPhaseCreate(new LayerColor);
}

LayerColor* LayerColor::create(const Rgba& colour) {
    return twoPhaseCreate(new LayerColor, [&](LayerColor* l) { return l->initWithColor(colour); });
}

LayerColor* LayerColor::create(const Rgba& colour, float width, float height) {
    return twoPhaseCreate(new LayerColor, [&](LayerColor* l) { return l->initWithColor(colour, width, height); });
}

LayerColor::LayerColor() = default;

bool LayerColor::init() { return initWithColor(Rgba(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Rgba& colour) {
    const Size visible = Director::instance()->visibleSize();
    return initWithColor(colour, visible.width, visible.height);
}

bool LayerColor::initWithColor(const Rgba& colour, float width, float height) {
    // The call is qualified because a plain init() would dispatch to LayerColor::init and recurse.
    // It also sets the visible size, so the requested size must follow.
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(colour.rgb());
    setOpacity(colour.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint32_t) {
    renderer.queueDraw(this, transform, getGlobalZOrder());
}

}  // namespace engine
