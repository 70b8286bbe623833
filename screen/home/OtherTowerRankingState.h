// tovra::OtherTowerRankingState: the ranking of another player's tower, shown after a run in
// that tower, titled with the owner's name. Least form: it keeps the rows, the name and the
// player's rank, and a tap closes it (event 1). Main thread only.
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
    static constexpr int EVENT_CLOSE = 1;

    static OtherTowerRankingState* create(const Rows& rows, const std::string& ownerName, int rank);

    using State::init;
    virtual bool init(const Rows& rows, const std::string& ownerName, int rank);
    void update(float dt) override;
    std::string getName() const override { return "tovra::OtherTowerRankingState"; }

    const Rows& getRows() const { return rows; }
    const std::string& getOwnerName() const { return ownerName; }
    int getRank() const { return rank; }

protected:
    OtherTowerRankingState() = default;

private:
    Rows rows;
    std::string ownerName;
    int rank = 0;
};

}  // namespace tovra
