// DungeonTestScene: the developer test scene of the dungeon run. A room view, the global close
// button and tovra::DungeonTestState as the root of its state stack. Each frame it reads the
// global mailbox without clearing it: event 57 pops the scene and clears the mailbox; any other
// event stays for its state. It expects a dungeon run loaded in the dungeon manager.
// Main thread only.
#pragma once

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

class DungeonTestScene : public SceneBase {
public:
    static engine::Scene* createScene();
    static DungeonTestScene* create();
    using SceneBase::init;
    bool init() override;
    void update(float dt) override;

protected:
    DungeonTestScene() = default;
};
