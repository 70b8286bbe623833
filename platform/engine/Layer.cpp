/*
 * Builds a screen-sized node: the constructor sets the anchor rules, then init takes the size from
 * the Director, failing if Node::init fails.
 */
#include "platform/engine/Layer.h"

#include "platform/engine/Director.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

Layer* Layer::create() { return twoPhaseCreate(new Layer()); }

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
