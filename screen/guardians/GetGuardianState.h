// tovra::GetGuardianState: the plain presentation of a guardian joining the player (after a run):
// the figure waving behind the guardian label, with one or two pages of text tapped through (the
// master text of a key, when not empty, then "txt_guardian_added"). Closes with a tap on the last
// page. Changes no data. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

class Dialog;

namespace tovra {

class PlayerModel;

class GetGuardianState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int TAG_FIGURE = 1;

    static GetGuardianState* create(std::shared_ptr<PlayerModel> guardian);
    static GetGuardianState* create(int characterId, const std::string& textId);

    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> guardian, int characterId, const std::string& textId);
    void update(float dt) override;
    std::string getName() const override { return "tovra::GetGuardianState"; }

    const std::shared_ptr<PlayerModel>& getGuardian() const { return guardian; }
    int getCharacterId() const { return characterId; }
    const std::string& getTextId() const { return textId; }
    // The page on show, and the one a tap shows next ("" when the next tap closes).
    const std::string& getShownText() const { return shown; }
    const std::string& getPendingText() const { return pending; }

protected:
    GetGuardianState() = default;

private:
    std::shared_ptr<PlayerModel> guardian;
    int characterId = 0;
    std::string textId;
    std::string shown;
    std::string pending;
    Dialog* panel = nullptr;  // child
    bool closing = false;
};

}  // namespace tovra
