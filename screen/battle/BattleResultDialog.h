// tovra::BattleResultDialog: the result window of a battle against the owner of a visited
// tower. Least form: a full-screen backdrop that a tap closes; the window's rows (the two
// players, the floor, the turns and the owner's message) come with its own screen. Main thread
// only.
#pragma once

#include <memory>

#include "app/State.h"

namespace tovra {

class PlayerModel;

class BattleResultDialog : public State {
public:
    // The win over the owner; messageId -1 picks a random win message.
    static BattleResultDialog* createWin(std::shared_ptr<PlayerModel> player, std::shared_ptr<PlayerModel> owner,
                                         int floor, int turns, int messageId);

    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> player, std::shared_ptr<PlayerModel> owner, int floor, int turns,
                      int messageId);
    void update(float dt) override;

    int getFloor() const { return floor; }
    int getTurns() const { return turns; }

protected:
    BattleResultDialog() = default;

private:
    std::shared_ptr<PlayerModel> player;
    std::shared_ptr<PlayerModel> owner;
    int floor = 0;
    int turns = 0;
    int messageId = 0;
};

}  // namespace tovra
