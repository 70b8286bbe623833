// tovra::PlayerListModelStruct: one row of the warp map's map-player and bookmark lists: the
// tower's owner, the number of floors of that tower and the highest floor of it the player has
// cleared (0 when never visited). A plain record held by shared pointer.
#pragma once

#include <memory>

namespace tovra {

class PlayerModel;

struct PlayerListModelStruct {
    std::shared_ptr<PlayerModel> player;
    int maxHeight = 0;
    int maxClearedFloor = 0;
};

}  // namespace tovra
