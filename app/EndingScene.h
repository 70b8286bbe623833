// EndingScene: the host of the ending sequence. Its layer roots the ending state, made from
// the five values given to createScene, on its stack at z-order 1 and steps StateManager every
// frame. Creating it re-targets StateManager at once, before the scene is shown (callers run
// it with a fade transition).
//
// The ending state itself belongs to the dungeon screens; the frame reaches it only through
// the root factory, which the dungeon screens install when they are linked into the program.
// Without a factory no host is made (createScene gives an empty scene, create gives null).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

class State;

namespace tovra {

class PlayerModel;

class EndingScene : public SceneBase {
public:
    using Party = std::vector<std::shared_ptr<PlayerModel>>;
    // Makes the root state from (party, boss id, seen before, start phase, end request).
    using RootFactory = std::function<State*(Party party, int bossId, bool seenBefore, int startPhase, bool endRequest)>;

    // Sets the factory of the roots made from now on and returns the one it replaces. Main
    // thread (the dungeon screens set theirs while the program starts).
    static RootFactory setRootFactory(RootFactory factory);

    static engine::Scene* createScene(Party party, int bossId, bool seenBefore, int startPhase, bool endRequest);
    static EndingScene* create(Party party, int bossId, bool seenBefore, int startPhase, bool endRequest);

    using SceneBase::init;
    bool init(Party party, int bossId, bool seenBefore, int startPhase, bool endRequest);
    // StateManager::update(dt).
    void update(float dt) override;

protected:
    EndingScene() = default;
};

}  // namespace tovra
