// Readers of single stored records of the player-data store.
#include "manager/UserDataManager.h"
#include "model/GameEnvironmentModel.h"

namespace tovra {

std::shared_ptr<GameEnvironmentModel> UserDataManager::getGameEnvironmentModel() {
    return GameEnvironmentModel::create(findByIdentifier("game_environment", getUid()));
}

}  // namespace tovra
