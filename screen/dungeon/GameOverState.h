// tovra::GameOverState: the game-over screen of a lost run. It switches to the game-over music,
// records how the run ended (the run's result type), brings in the heading and gives the player
// a tip: a tip text in a message dialog, or after a lost boss battle a window of recommended
// items (ItemAdviceState). Once the tip is closed (or when there is none) the heading fades
// away and global event 13 (end of the run) is posted; the state stays on screen beneath the
// results. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/State.h"

namespace engine {
class Sprite;
}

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
    static constexpr int TAG_HEADING = 1;

    // What the screen offers once its heading is in.
    enum class Tip { NONE, TEXT, ITEMS };

    static GameOverState* create(GameOverType type);
    static GameOverState* create(int type) { return create(static_cast<GameOverType>(type)); }

    using State::init;
    virtual bool init(GameOverType type);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    GameOverType getType() const { return type; }
    Tip getTip() const { return tip; }
    const std::string& getTipText() const { return tipText; }
    const std::vector<int>& getSuggestedItems() const { return suggestedItems; }

protected:
    GameOverState() = default;

private:
    // Sets the run's result type and picks the tip from the tip tables.
    void chooseTip();
    // The heading fades out over `seconds`, then event 13.
    void finish(float seconds);

    GameOverType type = GAME_OVER_TYPE_TURN;
    Tip tip = Tip::NONE;
    std::string tipText;
    std::vector<int> suggestedItems;
    engine::Sprite* heading = nullptr;  // held by the engine's child reference
    bool entered = false;
};

}  // namespace tovra
