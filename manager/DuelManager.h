// tovra::DuelManager: the duel tower's manager. Least form: the player's duel rank as the duel
// parties read from the server report it, and the current ranking of the last "ranking/get"
// reply. One instance, made on first use. Main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <vector>

namespace tovra {

class RankingPlayerModel;

class DuelManager {
public:
    using Ranking = std::vector<std::shared_ptr<RankingPlayerModel>>;

    static DuelManager* getInstance();

    int getMyRank() const { return myRank_; }
    void setMyRank(int rank) { myRank_ = rank; }

    // Replaces the current ranking with the rows of the reply's "ranking_list": an array's
    // elements in order, or the values of an object's members; none for anything else.
    void setCurrentRankingList(const json_t* reply);
    const Ranking& getCurrentRankingList() const { return ranking_; }

private:
    DuelManager() = default;

    int myRank_ = 0;
    Ranking ranking_;
};

}  // namespace tovra
