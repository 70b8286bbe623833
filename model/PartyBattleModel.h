// tovra::PartyBattleModel: the opposing party of a party battle. Least form: the opposing
// player (may be empty) and its guardians. Held by shared pointer; not shared across threads.
#pragma once

#include <memory>
#include <vector>

#include "model/PlayerModel.h"

namespace tovra {

class PartyBattleModel {
public:
    static std::shared_ptr<PartyBattleModel> create();

    std::shared_ptr<PlayerModel> getPlayer() const { return player_; }
    void setPlayer(std::shared_ptr<PlayerModel> v) { player_ = std::move(v); }
    std::vector<std::shared_ptr<PlayerModel>> getGuardians() const { return guardians_; }
    void setGuardians(std::vector<std::shared_ptr<PlayerModel>> v) { guardians_ = std::move(v); }

private:
    PartyBattleModel() = default;

    std::shared_ptr<PlayerModel> player_;
    std::vector<std::shared_ptr<PlayerModel>> guardians_;
};

}  // namespace tovra
