// tovra::BattleTestScene: the developer test scene of the battles. Its game layer roots
// tovra::BattleTestState on its state stack at z order 1 and steps the stack every frame; the
// state closes the scene itself. It expects a dungeon run with a current room. Main thread only.
#pragma once

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

namespace tovra {

class BattleTestScene : public SceneBase {
public:
    static engine::Scene* createScene();
    static BattleTestScene* create();
    using SceneBase::init;
    bool init() override;
    void update(float dt) override;

protected:
    BattleTestScene() = default;
};

}  // namespace tovra
