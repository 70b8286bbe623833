#pragma once
// tovra::TowerType: the kind of tower a floor, run or master row belongs to.

namespace tovra {

enum TowerType : int {
    TOWER_TYPE_NONE = 0,
    TOWER_TYPE_PLAYER = 1,       // a player's own tower or one visited
    TOWER_TYPE_UNDERGROUND = 2,
    TOWER_TYPE_CENTRAL = 3,
    TOWER_TYPE_EVENT = 5,
    TOWER_TYPE_DUEL = 10,
    TOWER_TYPE_GOLDEN = 100,
};

}  // namespace tovra
