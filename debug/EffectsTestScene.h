// EffectsTestScene: the developer test scene of the effect master. Its game layer roots
// tovra::EffectsTestState on its state stack at z order 1 and steps the stack every frame; the
// state closes the scene itself. Main thread only.
#pragma once

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

class EffectsTestScene : public SceneBase {
public:
    static engine::Scene* createScene();
    static EffectsTestScene* create();
    using SceneBase::init;
    bool init() override;
    void update(float dt) override;

protected:
    EffectsTestScene() = default;
};
