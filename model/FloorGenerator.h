// tovra::FloorGenerator: the one seam through which the floor records reach the maze
// generator of the game rules (which sit above the records). The application installs
// tovra::DungeonGenerator::generate at start-up; tests install it, or a generator of their own.
// Without an installed generator no floor is made. Install before the first floor is built;
// main thread, like the floors.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tovra {

class FloorModel;
class RoomModel;

class FloorGenerator {
public:
    using Rooms = std::vector<std::shared_ptr<RoomModel>>;
    // A new floor of width x height holding width x height rooms, with the given static and
    // floating rooms placed in it (see DungeonGenerator::generate).
    using Function = std::function<std::shared_ptr<FloorModel>(const Rooms& staticRooms, const Rooms& floatingRooms,
                                                               int width, int height)>;

    FloorGenerator() = delete;

    // Replaces the installed generator (an empty function removes it).
    static void install(Function generator);
    static bool isInstalled();
    // What the installed generator returns; no floor without one.
    static std::shared_ptr<FloorModel> generate(const Rooms& staticRooms, const Rooms& floatingRooms, int width,
                                                int height);
};

}  // namespace tovra
