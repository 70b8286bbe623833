/*
 * Reads a rival party, building its fighters in server order and keeping the duel manager's copy
 * of the player's rank current. getLeader then searches those fighters.
 */
#include "model/DuelPartyModel.h"

#include "Classes/Util/LazyJSON.h"
#include "manager/DuelManager.h"
#include "model/PlayerModel.h"

namespace tovra {

std::shared_ptr<DuelPartyModel> DuelPartyModel::create(json_t* party) {
    std::shared_ptr<DuelPartyModel> model(new DuelPartyModel());
    model->userId_ = LazyJSON::getStringByPath(party, "rival_user_id");
    model->rank_ = LazyJSON::getIntegerByPath(party, "rival_rank");
    model->myRank_ = LazyJSON::getIntegerByPath(party, "my_rank");
    auto* duel = DuelManager::getInstance();
    if (duel->getMyRank() != model->myRank_) duel->setMyRank(model->myRank_);
    json_t* fighters = LazyJSON::getArrayByPath(party, "fighters");
    for (std::size_t i = 0; i < json_array_size(fighters); ++i) {
        json_t* fighter = json_array_get(fighters, i);
        // A JSON null ends the list: from A, null, B only A is kept.
        if (json_is_null(fighter)) break;
        model->fighters_.push_back(DuelFighterInfoModel::create(fighter));
    }
    return model;
}

std::shared_ptr<PlayerModel> DuelPartyModel::getLeader() const {
    for (const auto& fighter : fighters_) {
        // A missing "fighter_id" also reads as 0, so such a fighter can be taken as leader.
        if (fighter->getFighterId() == 0) return fighter->getPlayerModel();
    }
    return nullptr;
}

}  // namespace tovra
