#include "model/PartyBattleModel.h"

namespace tovra {

std::shared_ptr<PartyBattleModel> PartyBattleModel::create() {
    return std::shared_ptr<PartyBattleModel>(new PartyBattleModel());
}

}  // namespace tovra
