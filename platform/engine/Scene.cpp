#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"

namespace engine {

Scene* Scene::create() {
    Scene* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->releaseLater();
    return scene;
}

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
