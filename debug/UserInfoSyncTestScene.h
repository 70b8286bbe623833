// UserInfoSyncTestScene: the developer test scene of the user-data and master-data sync: the
// global close button and tovra::UserInfoSyncTestState as the root of its state stack.
// Each frame it reads the global mailbox without clearing it: event 57 pops the scene and clears
// the mailbox; any other event stays for its state. Main thread only.
#pragma once

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

class UserInfoSyncTestScene : public SceneBase {
public:
    static engine::Scene* createScene();
    static UserInfoSyncTestScene* create();
    using SceneBase::init;
    bool init() override;
    void update(float dt) override;

protected:
    UserInfoSyncTestScene() = default;
};
