// tovra::GetGuardianState: the presentation of a guardian joining the party, from a master
// character id and a text key, or from a guardian's player model. This form keeps what it was
// opened with and pops on a tap anywhere (the full-screen button's event 1); the presentation
// itself is built over it. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class PlayerModel;

class GetGuardianState : public State {
public:
    static constexpr int EVENT_TAP = 1;

    static GetGuardianState* create(std::shared_ptr<PlayerModel> guardian);
    static GetGuardianState* create(int characterId, std::string textKey);
    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> guardian, int characterId, std::string textKey);
    void update(float dt) override;
    std::string getName() const override { return "tovra::GetGuardianState"; }

    std::shared_ptr<PlayerModel> getGuardian() const { return guardian; }
    int getCharacterId() const { return characterId; }
    const std::string& getTextKey() const { return textKey; }

protected:
    GetGuardianState() = default;

private:
    std::shared_ptr<PlayerModel> guardian;
    int characterId = 0;
    std::string textKey;
};

}  // namespace tovra
