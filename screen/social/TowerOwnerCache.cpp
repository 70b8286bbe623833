/*
 * Opens a player's sheet from memory when possible and otherwise fetches the record first.
 * showPlayer locks the screen for the time of the request, and its callback stores the answer,
 * opens the sheet and unlocks.
 */
#include "screen/social/TowerOwnerCache.h"

#include <string>

#include "app/State.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/RefCounted.h"
#include "screen/items/EquipmentState.h"

namespace tovra {

void TowerOwnerCache::openSheet(const std::shared_ptr<TowerOwnerModel>& owner) {
    if (!owner) return;
    if (State* sheet = EquipmentState::createOther(owner->getPlayer())) {
        StateManager::getInstance()->pushState(sheet, nullptr);
    }
}

void TowerOwnerCache::showPlayer(State* screen, int userId) {
    if (auto it = owners_.find(userId); it != owners_.end()) {
        openSheet(it->second);
        return;
    }
    // Reached only on a miss, so opening a cached player never empties the map. With 110 entries
    // stored, the next unknown id clears them before its request is sent, whatever the answer
    // turns out to be.
    if (owners_.size() >= LIMIT) owners_.clear();
    if (screen) screen->lockScreen(true);
    engine::Weak<State> weakScreen(screen);
    std::weak_ptr<bool> alive = alive_;
    UserDataManager::getInstance()->getNormalTowerInfoAsync(
        std::to_string(userId), [this, alive, weakScreen, userId](int status, std::shared_ptr<TowerOwnerModel> owner, auto) {
            State* s = weakScreen.get();
            // Cache and screen are tracked separately: when the cache is gone its map must not be
            // touched, but a screen that still exists has to be unlocked.
            if (alive.expired()) {
                if (s) s->lockScreen(false);
                return;
            }
            // An answer without an owner is not cached: the next tap asks again.
            if (status == 0 && owner) {
                owners_.emplace(userId, owner);
                openSheet(owner);
            }
            if (s) s->lockScreen(false);
        });
}

}  // namespace tovra
