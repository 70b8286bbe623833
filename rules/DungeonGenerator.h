// tovra::DungeonGenerator: lays out one maze floor of a tower run from the server's room
// templates. The grid of width x height rooms becomes a perfect maze (one path between any two
// rooms, randomised Kruskal), gets a start and a goal, boss rooms in front of the goal, key and
// picture rooms, and the floating events in the remaining rooms.
//
// Every draw goes through RandomManager's rules stream in one fixed order and kind (the maze's
// wall shuffle, the start, the goal, the picture rooms, the floating rooms), so the same draws
// always give the same floor; attempts that are thrown away consume their draws too.
//
// generate() gives no floor (and logs why) for sizes it cannot lay out (fewer than two rooms, a
// side below 1, more than MAX_ROOMS rooms: a size from the server beyond any real floor must not
// exhaust memory) and when 10,000 attempts in one call were rejected for their boss room (a
// two-room floor with a locked boss can never succeed). Key and picture rooms that find no room
// are retried up to the 10,000th attempt, which is then used without them.
//
// Stateless; main thread only (the random source is not locked).
#pragma once

#include <memory>
#include <set>
#include <vector>

namespace tovra {

class FloorModel;
class RoomModel;

class DungeonGenerator {
public:
    DungeonGenerator() = delete;

    using Rooms = std::vector<std::shared_ptr<RoomModel>>;

    // Attempts whose key or picture rooms found no room are retried until this many.
    static constexpr int MAX_PLACEMENT_ATTEMPTS = 10000;
    // The largest floor laid out, in rooms.
    static constexpr int MAX_ROOMS = 10000;
    // Attempts whose boss room did not fit before the call gives up.
    static constexpr int MAX_BOSS_REJECTIONS = 10000;

    // Makes generate() the generator of the floor records (FloorGenerator); the application
    // calls it at start-up, tests before they build floors.
    static void install();

    // A new floor, or none (see above).
    static std::shared_ptr<FloorModel> generate(const Rooms& statics, const Rooms& floatings, int width, int height);

    // width x height fresh rooms in index order, their gates opened as a perfect maze.
    static Rooms createMaze(int width, int height);
    // Draws the start, walks the maze breadth first and picks the goal.
    static void assignStartAndGoal(FloorModel& floor, Rooms& rooms, int width, int height, bool isBoss);
    // Boss rooms in front of the goal; false when this attempt must be thrown away.
    static bool assignStaticEvents(FloorModel& floor, Rooms& rooms, const Rooms& statics, int width, int height);
    // Key rooms at dead ends, murals and decorations under a wall; false when one found no room.
    static bool assignStaticFlowtingEvents(FloorModel& floor, Rooms& rooms, const Rooms& statics, int width, int height);
    // The floating templates into the shuffled free rooms; the rest stay empty.
    static void assignFlowtingEvents(FloorModel& floor, Rooms& rooms, const Rooms& floatings, int width, int height);

    // The lowest index of an empty dead end, or -1.
    static int getDeadEndRoom(const Rooms& rooms, int width, int height);
    // A random empty room whose upper side is a wall, or -1.
    static int getWallRoom(const Rooms& rooms, int width, int height);

    // The shortest way through passages from `from` to `to`, both included; empty when `to`
    // cannot be reached. Not used by floor generation.
    static void getShortestPath(std::vector<int>& path, const Rooms& rooms, int from, int to, int width, int height);
    // Removes and returns the index of `nodes` with the smallest distance (lowest index on ties).
    static int extractMinNode(std::set<int>& nodes, const std::vector<int>& distances);
    // Sets the gate of room `index`'s neighbour in `direction` that faces room `index` to door.
    static void addDoorAt(Rooms& rooms, int index, int direction, int width);
};

}  // namespace tovra
