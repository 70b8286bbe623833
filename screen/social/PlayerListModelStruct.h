// tovra::PlayerListModelStruct: one row of the warp map's map-player and bookmark lists: the
// tower's owner, the number of floors of that tower and the highest floor of it the player has
// cleared (-1 while unset: no visit record). A plain record held by shared pointer.
#pragma once

#include <memory>

namespace tovra {

class PlayerModel;

struct PlayerListModelStruct {
    std::shared_ptr<PlayerModel> player;
    int maxHeight = -1;
    int maxClearedFloor = -1;
};

}  // namespace tovra
