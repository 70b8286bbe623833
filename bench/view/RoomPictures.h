// The room pictures of one room art number at the sizes the room view lays out, declared to
// the engine stand-in, for the benchmarks that build rooms.
#pragma once

#include <string>

#include "platform/engine/TextureCache.h"

namespace bench_room {

inline void declareRoomArt(int art) {
    const std::string s = std::to_string(art);
    engine::testing::declareImage("image/dungeon/room/room_" + s + ".png", 768, 744);
    engine::testing::declareImage("image/dungeon/room/gate_c_" + s + ".png", 300, 360);
    engine::testing::declareImage("image/dungeon/room/gate_c_floor_" + s + ".png", 200, 100);
    engine::testing::declareImage("image/dungeon/room/gate_s_" + s + ".png", 120, 500);
    engine::testing::declareImage("image/dungeon/room/gate_s_mask_" + s + ".png", 100, 440);
}

}  // namespace bench_room
