// StateTestScene: the developer test scene of the test menu. Its game layer roots
// tovra::StateTestState on its state stack at z order 1 and steps the stack every frame; the
// menu closes the scene itself (a scene pop), so the scene is pushed over a running one.
// Main thread only.
#pragma once

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

class StateTestScene : public SceneBase {
public:
    // A new engine scene holding the wrapped test layer.
    static engine::Scene* createScene();
    static StateTestScene* create();
    using SceneBase::init;
    bool init() override;
    void update(float dt) override;

protected:
    StateTestScene() = default;
};
