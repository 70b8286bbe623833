// tovra::GameOverState: the game-over screen of a run. Least form: a full-screen backdrop that
// a tap closes; closing posts global event 13 (end of the run), which the dungeon scene
// handles. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class GameOverState : public State {
public:
    enum GameOverType : int {
        // The turns ran out and the player gave up.
        GAME_OVER_TYPE_TURN = 1,
        // The party was defeated.
        GAME_OVER_TYPE_DEFEAT = 2,
    };
    static constexpr int EVENT_END_OF_RUN = 13;

    static GameOverState* create(GameOverType type);
    static GameOverState* create(int type) { return create(static_cast<GameOverType>(type)); }

    using State::init;
    virtual bool init(GameOverType type);
    void update(float dt) override;

    GameOverType getType() const { return type; }

protected:
    GameOverState() = default;

private:
    GameOverType type = GAME_OVER_TYPE_TURN;
};

}  // namespace tovra
