// EndingScene: the host of the ending sequence. Its layer roots tovra::EndingState, made from
// the five values given to createScene, on its stack at z-order 1 and steps StateManager every
// frame. Creating it re-targets StateManager at once, before the scene is shown (callers run
// it with a fade transition).
#pragma once

#include <memory>
#include <vector>

#include "app/EndingState.h"
#include "app/SceneBase.h"

namespace engine {
class Scene;
}

namespace tovra {

class PlayerModel;

class EndingScene : public SceneBase {
public:
    static engine::Scene* createScene(std::vector<std::shared_ptr<PlayerModel>> party, int bossId,
                                      bool seenBefore, EndingState::PHASE_MAIN startPhase,
                                      bool endRequest);
    static EndingScene* create(std::vector<std::shared_ptr<PlayerModel>> party, int bossId,
                               bool seenBefore, EndingState::PHASE_MAIN startPhase,
                               bool endRequest);

    using SceneBase::init;
    bool init(std::vector<std::shared_ptr<PlayerModel>> party, int bossId, bool seenBefore,
              EndingState::PHASE_MAIN startPhase, bool endRequest);
    // StateManager::update(dt).
    void update(float dt) override;

protected:
    EndingScene() = default;
};

}  // namespace tovra
