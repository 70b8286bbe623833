// TitleScene: the host of the first scene of the app. Its layer roots the title state
// (tovra::TitleState, the sign-in flow) on its stack at z-order 1 and steps StateManager every
// frame. Creating it re-targets StateManager at once, before the scene is shown.
// Like every host it has no screen-lock blocker (it runs the engine layer's own init).
#pragma once

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

namespace tovra {

class TitleScene : public SceneBase {
public:
    // A new engine scene holding the host layer, wrapped at the design-screen origin.
    static engine::Scene* createScene();
    static TitleScene* create();

    bool init() override;
    // StateManager::update(dt).
    void update(float dt) override;

protected:
    TitleScene() = default;
};

}  // namespace tovra
