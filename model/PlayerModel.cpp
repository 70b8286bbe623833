#include "model/PlayerModel.h"

namespace tovra {

std::shared_ptr<PlayerModel> PlayerModel::createWithParams(const std::string& name, const std::string& id,
                                                           int accessoryCount) {
    std::shared_ptr<PlayerModel> player(new PlayerModel());
    player->name_ = name;
    player->id_ = id;
    player->accessoryCount_ = accessoryCount;
    return player;
}

void PlayerModel::setAccessoryAt(int slot, ItemPtr item) {
    if (slot < 1 || slot > accessoryCount_) return;
    accessories_[slot] = std::move(item);
}

}  // namespace tovra
