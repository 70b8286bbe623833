// tovra::TowerOwnerCache: the players whose character sheets a ranking or visitor list opened,
// by user id, each with the tower owner record "tower/info" answered for it. A player looked up
// again opens from the cache; the 111th distinct player empties the cache first. It belongs to
// one screen and dies with it (a crash loses only fetches to repeat). Main thread only.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

class State;

namespace tovra {

class TowerOwnerModel;

class TowerOwnerCache {
public:
    static constexpr size_t LIMIT = 110;

    // Pushes the sheet of that player (EquipmentState::createOther) over `screen`: from the
    // cache, or after "tower/info" with the screen locked meanwhile (unlocked in every case; a
    // failure, or an answer without an owner, changes nothing and is asked again next time).
    void showPlayer(State* screen, int userId);
    size_t size() const { return owners_.size(); }
    bool contains(int userId) const { return owners_.count(userId) != 0; }
    void clear() { owners_.clear(); }

private:
    static void openSheet(const std::shared_ptr<TowerOwnerModel>& owner);

    std::map<int, std::shared_ptr<TowerOwnerModel>> owners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovra
