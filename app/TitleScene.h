// TitleScene: the host of the first scene of the app. Its layer roots the title state
// (tovra::TitleState of the home screens, the sign-in flow) on its stack at z-order 1 and steps
// StateManager every frame. Creating it re-targets StateManager at once, before the scene is
// shown. Making the title state is the one place where the application frame reaches up into
// the screens.
// Like every host it has no screen-lock blocker (it runs the engine layer's own init).
#pragma once

#include <functional>

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

class State;

namespace tovra {

class TitleScene : public SceneBase {
public:
    using RootFactory = std::function<State*()>;

    // A new engine scene holding the host layer, wrapped at the design-screen origin.
    static engine::Scene* createScene();
    static TitleScene* create();

    // Tests that need a scene stepping its stack, but not the sign-in, give title scenes made
    // from now on another root (an empty function restores the title state). Main thread.
    static void setRootFactoryForTesting(RootFactory factory);
    // Replaces the running scene with a new title scene, so sign-in starts again from scratch:
    // through a fade of that many seconds, or at once for 0.
    static void restart(float fadeSeconds);

    bool init() override;
    // StateManager::update(dt).
    void update(float dt) override;

protected:
    TitleScene() = default;
};

}  // namespace tovra
