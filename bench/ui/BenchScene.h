// The running scene of the toolkit's benchmarks: a fresh director on a 640 x 960 view with the
// design screen set up and asset names resolving to themselves.
#pragma once

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"

namespace bench_scene {

// A plain root for the state stack of benchmarks that push screens onto it.
class RootState : public State {
public:
    static RootState* create() {
        auto* state = new RootState();
        if (!state->initView(false)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
};

inline engine::Scene* freshScene() {
    engine::testing::resetDirector();
    engine::View* view = engine::View::create("bench");
    view->setFrameSize(640.f, 960.f);
    engine::Director::instance()->setView(view);
    tovra::ScreenManager::getInstance()->init();
    tovra::AssetPathLookup::setResolver([](const std::string& name) { return name; });
    engine::Scene* scene = engine::Scene::create();
    engine::testing::setRunningScene(scene);
    return scene;
}

// A fresh running scene whose state stack holds one empty root state.
inline engine::Scene* freshStack() {
    engine::Scene* scene = freshScene();
    SceneBase* layer = SceneBase::create(false);
    StateManager::getInstance()->init(layer, RootState::create(), 1);
    scene->addChild(tovra::ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

// Pushes `state` (made after freshStack) and steps `frames` frames of 1/60 s: its entrance.
template <class S>
S* pushAndEnter(S* state, int frames = 60) {
    StateManager::getInstance()->pushState(state, nullptr);
    for (int i = 0; i < frames; ++i) engine::Director::instance()->stepFrame(1.f / 60.f);
    return state;
}

}  // namespace bench_scene
