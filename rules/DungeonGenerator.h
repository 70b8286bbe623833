// tovra::DungeonGenerator: lays out one floor of a tower run from the static and floating rooms
// that the floor record sorted out of the server's floor JSON. The application installs
// generate as the floor records' generator (FloorGenerator).
//
// Least form until the maze is built: the rooms are joined as a comb (row 0 open from left to
// right, every column open downwards), which has exactly one path between any two rooms; the
// start is the first cell and the goal the last; the static rooms, then the floating rooms
// are copied into the other cells in index order (rooms without a type, start and goal
// included, are not placed; what does not fit is dropped); a floor of more than 10,000 rooms
// gets none. Main thread (draws nothing yet).
#pragma once

#include <memory>
#include <vector>

namespace tovra {

class FloorModel;
class RoomModel;

class DungeonGenerator {
public:
    using Rooms = std::vector<std::shared_ptr<RoomModel>>;

    DungeonGenerator() = delete;

    // A new floor of width x height holding width x height rooms in row order, with the gates,
    // start and goal set, the given rooms placed, the shop cell at the dungeon-shop room (type
    // 15) and the boss flag set when a static room is of type 8, 12, 22, 24, 25 or 26.
    static std::shared_ptr<FloorModel> generate(const Rooms& staticRooms, const Rooms& floatingRooms, int width,
                                                int height);
};

}  // namespace tovra
