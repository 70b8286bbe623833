#include "app/EndingScene.h"

#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

engine::Scene* EndingScene::createScene(std::vector<std::shared_ptr<PlayerModel>> party,
                                        int bossId, bool seenBefore,
                                        EndingState::PHASE_MAIN startPhase, bool endRequest) {
    engine::Scene* scene = engine::Scene::create();
    EndingScene* layer = create(std::move(party), bossId, seenBefore, startPhase, endRequest);
    if (scene && layer) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

EndingScene* EndingScene::create(std::vector<std::shared_ptr<PlayerModel>> party, int bossId,
                                 bool seenBefore, EndingState::PHASE_MAIN startPhase,
                                 bool endRequest) {
    return engine::twoPhaseCreate(new EndingScene(), [&](EndingScene* s) {
        return s->init(std::move(party), bossId, seenBefore, startPhase, endRequest);
    });
}

bool EndingScene::init(std::vector<std::shared_ptr<PlayerModel>> party, int bossId,
                       bool seenBefore, EndingState::PHASE_MAIN startPhase, bool endRequest) {
    // The engine layer's own initialisation: hosts have no blocker and are never locked.
    if (!engine::Layer::init()) return false;
    StateManager::getInstance()->init(
        this, EndingState::create(std::move(party), bossId, seenBefore, startPhase, endRequest), 1);
    scheduleUpdate();
    return true;
}

void EndingScene::update(float dt) { StateManager::getInstance()->update(dt); }

}  // namespace tovra
