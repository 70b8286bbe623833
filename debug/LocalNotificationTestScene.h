// LocalNotificationTestScene: the developer test scene of the local notifications: a room view,
// the global close button and tovra::LocalNotificationTestState as the root of its state stack.
// Each frame it reads the global mailbox without clearing it: event 57 pops the scene and clears
// the mailbox; any other event stays for its state. Main thread only.
#pragma once

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

class LocalNotificationTestScene : public SceneBase {
public:
    static engine::Scene* createScene();
    static LocalNotificationTestScene* create();
    using SceneBase::init;
    bool init() override;
    void update(float dt) override;

protected:
    LocalNotificationTestScene() = default;
};
