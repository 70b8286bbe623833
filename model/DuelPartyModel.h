// tovra::DuelPartyModel: one rival party of the duel tower as the server describes it: the
// rival's rank and user id, the player's own rank sent with it, and the fighters in server
// order. Reading a party passes its "my_rank" on to the duel manager. Held by shared pointer;
// main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DuelFighterInfoModel.h"

namespace tovra {

class PlayerModel;

class DuelPartyModel {
public:
    using Fighters = std::vector<std::shared_ptr<DuelFighterInfoModel>>;

    // From the server's party JSON; "fighters" other than an array gives no fighters. Stores
    // "my_rank" in the duel manager when it differs from the rank kept there.
    static std::shared_ptr<DuelPartyModel> create(json_t* party);

    virtual ~DuelPartyModel() = default;
    virtual int getRank() const { return rank_; }
    virtual void setRank(int v) { rank_ = v; }
    virtual int getMyRank() const { return myRank_; }
    virtual void setMyRank(int v) { myRank_ = v; }
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(const std::string& v) { userId_ = v; }
    virtual Fighters getFighters() const { return fighters_; }
    virtual void setFighters(const Fighters& v) { fighters_ = v; }

    // The avatar record of the first fighter with fighter id 0; empty when there is none.
    std::shared_ptr<PlayerModel> getLeader() const;

private:
    DuelPartyModel() = default;

    int rank_ = 0;
    int myRank_ = 0;
    std::string userId_;
    Fighters fighters_;
};

}  // namespace tovra
