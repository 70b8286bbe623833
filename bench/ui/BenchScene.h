// The running scene of the toolkit's benchmarks: a fresh director on a 640 x 960 view with the
// design screen set up. Asset names resolve to the package's copies when the program has the
// picture set (tovra_bench's PICTURES), and to themselves otherwise, where a benchmark declares
// the pictures it draws by their names.
#pragma once

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "platform/files/Files.h"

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

// A picture every picture set holds, to tell a package with the set from one without.
inline constexpr const char* kPackagedProbe = "preload/files/image/ui/btn_close.png";

inline engine::Scene* freshScene() {
    engine::testing::resetDirector();
    engine::View* view = engine::View::create("bench");
    view->setFrameSize(640.f, 960.f);
    engine::Director::instance()->setView(view);
    tovra::ScreenManager::getInstance()->init();
    if (engine::Files::instance().packagedPath(kPackagedProbe).empty())
        tovra::AssetPathLookup::setResolver([](const std::string& name) { return name; });
    else
        tovra::AssetPathLookup::resetResolver();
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
