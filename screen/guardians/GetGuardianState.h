// tovra::GetGuardianState: the presentation of a guardian joining the player, for a guardian
// model (a player met in a run) or for a master character with the key of its text. Least
// form: it keeps what it was made from and a tap closes it (event 1). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class PlayerModel;

class GetGuardianState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;

    static GetGuardianState* create(std::shared_ptr<PlayerModel> guardian);
    static GetGuardianState* create(int characterId, const std::string& textId);

    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> guardian, int characterId, const std::string& textId);
    void update(float dt) override;
    std::string getName() const override { return "tovra::GetGuardianState"; }

    const std::shared_ptr<PlayerModel>& getGuardian() const { return guardian; }
    int getCharacterId() const { return characterId; }
    const std::string& getTextId() const { return textId; }

protected:
    GetGuardianState() = default;

private:
    std::shared_ptr<PlayerModel> guardian;
    int characterId = 0;
    std::string textId;
};

}  // namespace tovra
