// tovra::OtherTowerRankingState: the ranking of another player's tower. This form keeps what it
// was opened with (the ranking rows, the owner's name, the player's own rank) and closes on a
// tap with the screen's plain close; the ranking screen itself is built over it. Main thread
// only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace tovra {

class RankingPlayerModel;

class OtherTowerRankingState : public State {
public:
    using Rows = std::vector<std::shared_ptr<RankingPlayerModel>>;

    static OtherTowerRankingState* create(Rows ranking, std::string ownerName, int rank);
    using State::init;
    virtual bool init(Rows ranking, std::string ownerName, int rank);
    void update(float dt) override;
    std::string getName() const override { return "tovra::OtherTowerRankingState"; }

    const Rows& getRanking() const { return ranking; }
    const std::string& getOwnerName() const { return ownerName; }
    int getRank() const { return rank; }

protected:
    OtherTowerRankingState() = default;

private:
    Rows ranking;
    std::string ownerName;
    int rank = 0;
};

}  // namespace tovra
