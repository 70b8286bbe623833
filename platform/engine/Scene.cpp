/*
 * Sets a scene up in two steps: the constructor fixes the anchor, then init() takes the visible
 * size from the director.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

Scene* Scene::create() { return twoPhaseCreate(new Scene()); }

Scene::Scene() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance()->visibleSize());
    return true;
}

}  // namespace engine
