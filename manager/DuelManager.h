// tovra::DuelManager: the duel tower's manager. Least form: the player's duel rank as the duel
// parties read from the server report it. One instance, made on first use. Main thread.
#pragma once

namespace tovra {

class DuelManager {
public:
    static DuelManager* getInstance();

    int getMyRank() const { return myRank_; }
    void setMyRank(int rank) { myRank_ = rank; }

private:
    DuelManager() = default;

    int myRank_ = 0;
};

}  // namespace tovra
