#include "screen/home/DecorationScene.h"

#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"
#include "screen/home/HomeScene.h"

namespace tovra {

namespace {

// The root of the scene's stack: a tap leaves the editor for the own home.
class DecorationRootState : public State {
public:
    static DecorationRootState* create() { return engine::twoPhaseCreate(new DecorationRootState()); }
    bool init() override { return initView(false) && tap_to_close::addCatcher(this); }
    void update(float dt) override {
        State::update(dt);
        if (popEvent().event != tap_to_close::EVENT_CLOSE || left) return;
        left = true;
        if (engine::Scene* home = HomeScene::createScene(HomeScene::MOVE_TYPE_LOGIN)) {
            engine::Director::instance()->replaceScene(home);
        }
    }

private:
    bool left = false;
};

}  // namespace

engine::Scene* DecorationScene::createScene(int floorIndex) {
    DecorationScene* layer = create(floorIndex);
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

DecorationScene* DecorationScene::create(int floorIndex) {
    return engine::twoPhaseCreate(new DecorationScene(), [&](DecorationScene* s) { return s->init(floorIndex); });
}

bool DecorationScene::init(int index) {
    if (!SceneBase::init(true)) return false;
    floorIndex = index;
    currentDeco = UserDataManager::getInstance()->getDecorationModel(index);
    State* root = DecorationRootState::create();
    if (!root) return false;
    StateManager::getInstance()->init(this, root, 80);
    scheduleUpdate();
    return true;
}

void DecorationScene::update(float dt) {
    SceneBase::update(dt);
    StateManager::getInstance()->update(dt);
}

}  // namespace tovra
