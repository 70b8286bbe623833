// tovra::GuardianListState: the list of the player's guardians. Least form of the battle deck
// (choosing an ally in a run): it keeps the ids of the current allies and the selection
// callback, which a caller (the list itself, later) runs with the chosen guardian's id; a tap
// closes it without a choice. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/State.h"

namespace tovra {

class GuardianListState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    using SelectCallback = std::function<void(std::string)>;

    static GuardianListState* createBattleDeck(const std::vector<std::string>& allyIds);

    using State::init;
    virtual bool init(const std::vector<std::string>& allyIds);
    void update(float dt) override;

    void setOnSelectCallback(SelectCallback callback) { onSelect = std::move(callback); }
    const SelectCallback& getOnSelectCallback() const { return onSelect; }
    const std::vector<std::string>& getAllyIds() const { return allyIds; }

protected:
    GuardianListState() = default;

private:
    std::vector<std::string> allyIds;
    SelectCallback onSelect;
};

}  // namespace tovra
