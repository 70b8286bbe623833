// tovra::DecorationScene: the scene in which the player dresses one floor block of the own
// tower (blocks from 1, block n holding floors 3n - 2 to 3n). The tower entry window opens it
// by replacing the running scene. This form keeps the block and the decoration stored for it,
// and its root state goes back to the own home scene on a tap, as the editor's leaving does;
// the room, the pictures and the editing are built over it. Main thread only.
#pragma once

#include <memory>

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

namespace tovra {

class DecorationModel;

class DecorationScene : public SceneBase {
public:
    // A scene holding a new decoration layer for the block; null when it cannot be made.
    static engine::Scene* createScene(int floorIndex);
    static DecorationScene* create(int floorIndex);

    using SceneBase::init;
    virtual bool init(int floorIndex);
    void update(float dt) override;
    void onForeground() override { verifyKivoAuthAsync(); }

    int getFloorIndex() const { return floorIndex; }
    std::shared_ptr<DecorationModel> getCurrentDeco() const { return currentDeco; }

protected:
    DecorationScene() = default;

private:
    int floorIndex = 1;
    std::shared_ptr<DecorationModel> currentDeco;
};

}  // namespace tovra
