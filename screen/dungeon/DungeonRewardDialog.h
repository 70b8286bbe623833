// tovra::DungeonRewardDialog: a reward notice of the end of a run (clearing a tower, entering a
// ranking, a score): the player's avatar hopping with a shine, a text whose "#1#" takes the
// value (the floor, the rank, the score), and the currency line. A tap anywhere closes it.
// Main thread only.
#pragma once

#include "app/State.h"
#include "ui/MoneyPanel.h"

namespace tovra {

class Avatar;

class DungeonRewardDialog : public State {
public:
    enum Type : int { TYPE_CLEAR = 1, TYPE_RANK_IN = 2, TYPE_SCORE = 3 };
    static constexpr int EVENT_TAP = 1;

    static DungeonRewardDialog* create(Type type, int value, int amount, MoneyPanel::Type moneyType);

    using State::init;
    virtual bool init(Type type, int value, int amount, MoneyPanel::Type moneyType);
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonRewardDialog"; }

    const std::string& getText() const { return text; }
    Avatar* getAvatar() const { return avatar; }

protected:
    DungeonRewardDialog() = default;

private:
    Avatar* avatar = nullptr;  // child
    std::string text;
    bool closing = false;
};

}  // namespace tovra
