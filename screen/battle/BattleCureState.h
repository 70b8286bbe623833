// tovra::BattleCureState: the potion overlay of the battle screen, pushed over it when the
// potion button is tapped between two battle steps or during a critical blow's drain. The
// player picks whom to heal (a target button for each position the battle manager can heal
// now); a potion picture flies from the button to the member, the battle manager heals it and
// counts the potion, the member's bar plays the heal and a knocked-out ally stands up. With
// potions left and members to heal the overlay stays open for another choice; after the last
// potion it closes by itself; the close button closes it at any time. A single battle (the
// avatar alone) heals the avatar at once without any choice or flight, and spends nothing when
// the avatar is at full health. On leaving, the allies it stood up return to stand-by.
//
// Nodes (z 40): 500 the prompt, 501 close (event 1), 502/503/504 the targets (events 2/3/4),
// 51 the flying potion. Main thread only.
#pragma once

#include <vector>

#include "app/State.h"

namespace tovra {

class BattleState;

class BattleCureState : public State {
public:
    enum Tag : int { TAG_PROMPT = 500, TAG_CLOSE = 501, TAG_AVATAR = 502, TAG_LEFT = 503, TAG_RIGHT = 504, TAG_POTION = 51 };

    static BattleCureState* create(BattleState* battleState);

    using State::init;
    virtual bool init(BattleState* battleState);
    void update(float dt) override;
    void onExit() override;
    std::string getName() const override { return "tovra::BattleCureState"; }

    int getStep() const { return step; }
    bool getIsCuring() const { return isCuring; }

protected:
    BattleCureState() = default;

private:
    void cureStep();
    void close();

    int step = 0;
    BattleState* battleState = nullptr;  // not owned: the screen below this overlay
    bool isCuring = false;
    bool isSingleBattle = false;
    bool isClosing = false;
    int target = 0;
    std::vector<int> revivedAllies;
};

}  // namespace tovra
