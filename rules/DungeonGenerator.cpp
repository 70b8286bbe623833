/*
 * Generates a dungeon floor: a random maze with a start, a goal and event rooms copied from
 * templates. generate runs the steps in a fixed order, because each relies on the room types and
 * gates left by the one before: maze, start and goal, boss, key and mural rooms, then the floating
 * events in what is left. A step that finds no place makes generate start again with a new maze,
 * within limits. Rooms lie in one vector, row by row, at index x + y * width. The draws come from
 * RandomManager, so reordering the steps changes the floors produced.
 */
#include "rules/DungeonGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "app/RandomManager.h"
#include "manager/DungeonManager.h"
#include "model/FloorGenerator.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "model/WallModel.h"
#include "platform/base/Log.h"

namespace tovra {

namespace {

constexpr const char* kTag = "DungeonGenerator";

[[maybe_unused]] constexpr int GATE_WALL = 0;  // a side without a way through (the default)
constexpr int GATE_PASSAGE = 1;
constexpr int GATE_DOOR = 2;

// These are compared with RoomModel::getType, so they must match the numbers in the templates and
// the ROOM_TYPE_ constants that are stored in the rooms below.
constexpr int ROOM_EMPTY = 0;
constexpr int ROOM_START = 1;
constexpr int ROOM_GOAL = 2;
constexpr int ROOM_BOSS = 8;
constexpr int ROOM_KEY_ITEM = 10;
constexpr int ROOM_KEY_MONSTER = 11;
constexpr int ROOM_KEY_BOSS = 12;
constexpr int ROOM_DUNGEON_SHOP = 15;
constexpr int ROOM_MURAL = 17;
constexpr int ROOM_DECORATION = 19;
constexpr int ROOM_ROOF_BOSS = 22;
constexpr int ROOM_SEQ_BOSS = 24;
constexpr int ROOM_KEY_SEQ_BOSS = 25;
constexpr int ROOM_ROOF_SEQ_BOSS = 26;

// Works only while facing sides are numbered two apart: 1 gives 3 and 3 gives 1.
int opposite(int direction) { return (direction + 2) % 4; }

// The index of the neighbour of `index` in `direction` (the caller knows it lies inside).
int neighbourOf(int index, int direction, int width)
{
    switch (direction) {
    case DIRECTION_UP:
        return index - width;
    case DIRECTION_RIGHT:
        return index + 1;
    case DIRECTION_DOWN:
        return index + width;
    default:
        return index - 1;
    }
}

// Whether the neighbour of `index` in `direction` lies inside the grid.
bool hasNeighbour(int index, int direction, int width, int height)
{
    // Index arithmetic alone cannot see the end of a row: at width 5, index 9 is the last of its
    // row, yet 9 + 1 = 10 is a valid index in the next one.
    const int x = index % width;
    const int y = index / width;
    switch (direction) {
    case DIRECTION_UP:
        return y > 0;
    case DIRECTION_RIGHT:
        return x < width - 1;
    case DIRECTION_DOWN:
        return y < height - 1;
    default:
        return x > 0;
    }
}

// k = 1 .. size - 1: j = generate() mod (k + 1), swap k and j.
template <typename T>
void shuffle(std::vector<T>& list)
{
    // Draws size - 1 numbers, and none for a list of 0 or 1 entries. The modulus is k + 1, so an
    // entry may also stay where it is.
    RandomManager* random = RandomManager::getInstance();
    for (std::size_t k = 1; k < list.size(); ++k) {
        const std::size_t j = static_cast<std::size_t>(random->generate()) % (k + 1);
        std::swap(list[k], list[j]);
    }
}

// Wider than the list in assignStaticEvents: the two roof types make the floor a boss floor, and
// so move the goal, but that step stamps no room for them.
bool isBossTemplate(int type)
{
    return type == ROOM_BOSS || type == ROOM_KEY_BOSS || type == ROOM_ROOF_BOSS || type == ROOM_SEQ_BOSS ||
           type == ROOM_KEY_SEQ_BOSS || type == ROOM_ROOF_SEQ_BOSS;
}

int firstRoomOfType(const DungeonGenerator::Rooms& rooms, int type)
{
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i]->getType() == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The one way out of a dead end: its passage, or its door when the passage became one.
int onlyOpening(const RoomModel& room)
{
    const auto passages = room.getOpenDirection();
    if (!passages.empty()) {
        return passages.front();
    }
    const auto doors = room.getDoorDirection();
    return doors.empty() ? -1 : doors.front();
}

// Copies type and data only; the gates stay, as they belong to the maze and not to the template.
void copyTemplate(RoomModel& room, const RoomModel& from)
{
    room.setType(from.getType());
    room.setData(from.getData());
}

// Union-find over the room labels: finds the same "differ" answers as relabelling every room
// of the larger label by the smaller after each merge, in near-constant time.
class Labels {
public:
    explicit Labels(int n) : parent_(static_cast<std::size_t>(n)) { std::iota(parent_.begin(), parent_.end(), 0); }
    int find(int i)
    {
        while (parent_[i] != i) {
            // Each step links a node to its grandparent, which shortens the path for later
            // searches.
            parent_[i] = parent_[parent_[i]];
            i = parent_[i];
        }
        return i;
    }
    // Both arguments must be roots returned by find; joining an inner node would cut it off from
    // its own set. The smaller label becomes the root.
    void join(int a, int b) { parent_[std::max(a, b)] = std::min(a, b); }

private:
    std::vector<int> parent_;
};

}  // namespace

void DungeonGenerator::install() { FloorGenerator::install(&DungeonGenerator::generate); }

std::shared_ptr<FloorModel> DungeonGenerator::generate(const Rooms& statics, const Rooms& floatings, int width,
                                                       int height)
{
    // The product is formed in 64 bits so that large sizes cannot overflow before the limit is
    // checked. At least two rooms are needed, since start and goal must differ.
    const std::int64_t area = static_cast<std::int64_t>(width) * height;
    if (width < 1 || height < 1 || area < 2 || area > MAX_ROOMS) {
        platform::log(platform::Priority::Warn, kTag, "no floor of %d x %d rooms", width, height);
        return nullptr;
    }
    int attempts = 0;
    int bossRejections = 0;
    while (true) {
        // Each pass starts with a new floor and maze, because the failed steps leave changed gates
        // and types behind.
        auto floor = FloorModel::createEmpty();
        floor->setWidth(width);
        floor->setHeight(height);
        floor->setShopX(0);
        floor->setShopY(0);
        floor->setIsBossFloor(false);
        int bossType = 0;
        // Has to be known before the goal is chosen, as a boss floor places it by another rule.
        // The first boss template found is enough.
        for (const auto& room : statics) {
            if (isBossTemplate(room->getType())) {
                floor->setIsBossFloor(true);
                bossType = room->getType();
                break;
            }
        }
        Rooms rooms = createMaze(width, height);
        assignStartAndGoal(*floor, rooms, width, height, floor->getIsBossFloor());
        if (!assignStaticEvents(*floor, rooms, statics, width, height)) {
            // Boss failures have their own count, which is never reset and does not use up
            // placement attempts. Reaching its limit ends with an empty pointer, so the caller
            // must expect one.
            if (++bossRejections >= MAX_BOSS_REJECTIONS) {
                platform::log(platform::Priority::Warn, kTag,
                              "no floor of %d x %d rooms: the boss room of type %d fits in no attempt", width, height,
                              bossType);
                return nullptr;
            }
            continue;
        }
        const bool placed = assignStaticFlowtingEvents(*floor, rooms, statics, width, height);
        ++attempts;
        // Once the attempts are used up, the floor is kept even if a key, mural or decoration room
        // found no place.
        if (!placed && attempts < MAX_PLACEMENT_ATTEMPTS) {
            continue;
        }
        assignFlowtingEvents(*floor, rooms, floatings, width, height);
        floor->setRooms(rooms);
        return floor;
    }
}

// Opens walls in random order, but only between rooms that are not yet connected. The result is a
// spanning tree with exactly one way between two rooms: a 5 x 4 floor has 31 inner walls, of which
// 19 are opened.
DungeonGenerator::Rooms DungeonGenerator::createMaze(int width, int height)
{
    const int n = width * height;
    Rooms rooms;
    rooms.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        rooms.push_back(RoomModel::create());
    }
    std::vector<std::shared_ptr<WallModel>> walls;
    walls.reserve(static_cast<std::size_t>((width - 1) * height + width * (height - 1)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A wall is listed once, by the room to its left or above it, so only right and down
            // are used.
            if (x < width - 1) {
                walls.push_back(WallModel::create(x, y, DIRECTION_RIGHT));
            }
            if (y < height - 1) {
                walls.push_back(WallModel::create(x, y, DIRECTION_DOWN));
            }
        }
    }
    shuffle(walls);
    Labels labels(n);
    for (const auto& wall : walls) {
        const int direction = wall->getDir();
        const int a = wall->getX() + wall->getY() * width;
        const int b = neighbourOf(a, direction, width);
        const int labelA = labels.find(a);
        const int labelB = labels.find(b);
        if (labelA != labelB) {
            // The gate is stored in both rooms, and later walks read it from the room they leave,
            // so both sides must be set.
            rooms[a]->setGate(direction, GATE_PASSAGE);
            rooms[b]->setGate(opposite(direction), GATE_PASSAGE);
            labels.join(labelA, labelB);
        }
    }
    return rooms;
}

void DungeonGenerator::assignStartAndGoal(FloorModel& floor, Rooms& rooms, int width, int height, bool isBoss)
{
    RandomManager* random = RandomManager::getInstance();
    // Two separate statements fix the order of the draws: column first, then row.
    const int g1 = random->generate();
    const int g2 = random->generate();
    const int startX = g1 % width;
    const int startY = g2 % height;
    rooms[startX + startY * width]->setType(ROOM_TYPE_START);
    floor.setStartX(startX);
    floor.setStartY(startY);

    // Finds the room marked just above; this depends on ROOM_START and ROOM_TYPE_START being the
    // same number.
    const int start = firstRoomOfType(rooms, ROOM_START);
    if (start < 0) {
        throw std::runtime_error("Invalid Start");
    }
    // Breadth first, level by level, through passages; a room counts as visited once processed.
    static constexpr int kWalkOrder[] = {DIRECTION_UP, DIRECTION_DOWN, DIRECTION_LEFT, DIRECTION_RIGHT};
    // The maze is a tree, so no room is queued twice and the walk lists each room once, with the
    // start at position 0.
    std::vector<char> visited(rooms.size(), 0);
    std::vector<int> order;
    order.reserve(rooms.size());
    std::vector<int> level{start};
    std::vector<int> deepest;
    while (!level.empty()) {
        std::vector<int> next;
        for (const int index : level) {
            visited[index] = 1;
            order.push_back(index);
            for (const int direction : kWalkOrder) {
                if (rooms[index]->getGate(direction) != GATE_PASSAGE || !hasNeighbour(index, direction, width, height)) {
                    continue;
                }
                const int neighbour = neighbourOf(index, direction, width);
                if (!visited[neighbour]) {
                    next.push_back(neighbour);
                }
            }
        }
        // When the loop ends, this holds the last level that had rooms, the ones farthest from the
        // start.
        deepest = std::move(level);
        level = std::move(next);
    }

    int goal;
    const int m = static_cast<int>(order.size());
    if (isBoss) {
        // A room on the last level of a tree has a single passage, the dead end that
        // assignStaticEvents asks for.
        goal = deepest.front();
    } else if (DungeonManager::getInstance()->getTowerType() == TOWER_TYPE_UNDERGROUND) {
        const int k = random->getInt(0, m);
        // The lower limit of 1 keeps the goal off the start at order[0]; the limit in the other
        // branch does the same.
        goal = order[static_cast<std::size_t>(std::max(1, m - 1 - k))];
    } else {
        // Places the goal in about the last fifth of the walk: on a 5 x 4 floor u = 0.6 gives 2.4,
        // cut to 2, so the goal is order[17] of 20. The float steps are kept apart, as another
        // grouping could round differently.
        const float u = random->getFloat(0.0f, 1.0f);
        float scaled = u * 0.2f;
        scaled = scaled * static_cast<float>(floor.getWidth());
        scaled = scaled * static_cast<float>(floor.getHeight());
        const int v = static_cast<int>(std::floor(scaled));
        goal = order[static_cast<std::size_t>(std::max(1, m - 1 - v))];
    }
    rooms[goal]->setType(ROOM_TYPE_GOAL);
    floor.setGoalY(goal / width);
    floor.setGoalX(goal % width);
}

// Puts the boss in the room before the goal, so that the way to the goal leads through it. On
// false the rooms may already be changed, and the caller must discard them.
bool DungeonGenerator::assignStaticEvents(FloorModel&, Rooms& rooms, const Rooms& statics, int width, int)
{
    for (const auto& boss : statics) {
        const int type = boss->getType();
        if (type != ROOM_BOSS && type != ROOM_KEY_BOSS && type != ROOM_SEQ_BOSS && type != ROOM_KEY_SEQ_BOSS) {
            continue;
        }
        const int goal = firstRoomOfType(rooms, ROOM_GOAL);
        if (goal < 0) {
            continue;
        }
        if (rooms[goal]->getOpenCount() != 1) {
            return false;
        }
        const int towardGoalSide = onlyOpening(*rooms[goal]);
        if (towardGoalSide < 0) {
            return false;
        }
        const int front = neighbourOf(goal, towardGoalSide, width);
        const int towardGoal = opposite(towardGoalSide);
        // Only the front room's side becomes a door; the goal's own gate stays as it was.
        rooms[front]->setGate(towardGoal, GATE_DOOR);
        if (type == ROOM_KEY_BOSS) {
            // A key boss also gets a door on its way in, so the front room must have an open count
            // of exactly 2, read after the goal side became a door.
            if (rooms[front]->getOpenCount() != 2) {
                return false;
            }
            int way = -1;
            for (const int direction : rooms[front]->getOpenDirection()) {
                if (direction != towardGoal) {
                    way = direction;
                    break;
                }
            }
            if (way < 0) {
                return false;
            }
            addDoorAt(rooms, front, way, width);
        }
        copyTemplate(*rooms[front], *boss);
    }
    return true;
}

// Places events in template order. A stamped room is no longer empty, so the next search passes
// over it. On false, the events placed so far remain.
bool DungeonGenerator::assignStaticFlowtingEvents(FloorModel&, Rooms& rooms, const Rooms& statics, int width,
                                                  int height)
{
    for (const auto& event : statics) {
        const int type = event->getType();
        if (type == ROOM_KEY_ITEM || type == ROOM_KEY_MONSTER) {
            const int room = getDeadEndRoom(rooms, width, height);
            if (room < 0) {
                return false;
            }
            copyTemplate(*rooms[room], *event);
            const int way = onlyOpening(*rooms[room]);
            if (way >= 0) {
                // The door goes on the neighbour's side, so it is met on the way into the dead
                // end.
                addDoorAt(rooms, room, way, width);
            }
        } else if (type == ROOM_MURAL || type == ROOM_DECORATION) {
            const int room = getWallRoom(rooms, width, height);
            if (room < 0) {
                return false;
            }
            copyTemplate(*rooms[room], *event);
        }
    }
    return true;
}

// Gives shuffled free rooms to the templates in list order. With 17 free rooms and 10 templates, 7
// rooms are cleared; with more templates than rooms, the rest are dropped.
void DungeonGenerator::assignFlowtingEvents(FloorModel& floor, Rooms& rooms, const Rooms& floatings, int width, int)
{
    std::vector<int> free;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (!FloorModel::isStaticEvent(rooms[i]->getType())) {
            free.push_back(static_cast<int>(i));
        }
    }
    shuffle(free);
    std::size_t next = 0;
    for (const int index : free) {
        if (next < floatings.size()) {
            copyTemplate(*rooms[index], *floatings[next]);
            ++next;
            if (rooms[index]->getType() == ROOM_DUNGEON_SHOP) {
                // At width 5, index 13 is stored as x 3, y 2. Without a shop the 0, 0 set by
                // generate stays, and with several the last one counts.
                floor.setShopX(index % width);
                floor.setShopY(index / width);
            }
        } else {
            rooms[index]->setType(ROOM_TYPE_NONE);
        }
    }
}

// Takes the first match in index order and draws nothing, so dead ends are used from the top row
// down.
int DungeonGenerator::getDeadEndRoom(const Rooms& rooms, int, int)
{
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i]->getType() == ROOM_EMPTY && rooms[i]->getOpenCount() == 1) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int DungeonGenerator::getWallRoom(const Rooms& rooms, int, int)
{
    std::vector<int> candidates;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i]->getType() == ROOM_EMPTY && rooms[i]->canPlaceMural()) {
            candidates.push_back(static_cast<int>(i));
        }
    }
    // The whole list is shuffled for one pick, so the number of draws depends on how many rooms
    // qualify.
    shuffle(candidates);
    return candidates.empty() ? -1 : candidates.front();
}

// Dijkstra's search with every step costing 1; the path includes both ends. It stays empty for bad
// arguments or an unreachable target, and holds one room when from equals to. Gates are read on
// the side being left, so a door blocks the way only from the room that holds it.
void DungeonGenerator::getShortestPath(std::vector<int>& path, const Rooms& rooms, int from, int to, int width,
                                       int height)
{
    path.clear();
    const int n = static_cast<int>(rooms.size());
    if (from < 0 || from >= n || to < 0 || to >= n || width < 1) {
        return;
    }
    static constexpr int kRelaxOrder[] = {DIRECTION_LEFT, DIRECTION_RIGHT, DIRECTION_UP, DIRECTION_DOWN};
    std::vector<int> distances(static_cast<std::size_t>(n), INT_MAX);
    std::vector<int> previous(static_cast<std::size_t>(n), -1);
    std::set<int> open;
    for (int i = 0; i < n; ++i) {
        open.insert(i);
    }
    distances[from] = 0;
    while (!open.empty()) {
        const int node = extractMinNode(open, distances);
        // The check must come before the addition below, which would overflow on INT_MAX.
        if (distances[node] == INT_MAX) {
            break;  // the rest cannot be reached
        }
        for (const int direction : kRelaxOrder) {
            if (rooms[node]->getGate(direction) != GATE_PASSAGE || !hasNeighbour(node, direction, width, height)) {
                continue;
            }
            const int neighbour = neighbourOf(node, direction, width);
            // The room count comes from the vector, not from height, so a height that is too large
            // cannot lead past its end.
            if (neighbour >= n) {
                continue;
            }
            if (distances[node] + 1 < distances[neighbour]) {
                distances[neighbour] = distances[node] + 1;
                previous[neighbour] = node;
            }
        }
    }
    if (distances[to] == INT_MAX) {
        return;
    }
    // The start keeps previous = -1, as nothing is shorter than 0, and that ends the walk back.
    for (int at = to; at >= 0; at = previous[at]) {
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
}

// The set must not be empty, since its first element is read unchecked. On equal distances the
// lowest index wins, because the set is sorted and the comparison is strict.
int DungeonGenerator::extractMinNode(std::set<int>& nodes, const std::vector<int>& distances)
{
    auto best = nodes.begin();
    for (auto it = nodes.begin(); it != nodes.end(); ++it) {
        if (distances[*it] < distances[*best]) {
            best = it;
        }
    }
    const int node = *best;
    nodes.erase(best);
    return node;
}

void DungeonGenerator::addDoorAt(Rooms& rooms, int index, int direction, int width)
{
    const int neighbour = neighbourOf(index, direction, width);
    // Catches only steps past the top or bottom. A step left from index 5 at width 5 gives 4, a
    // room in another row, so the direction must be one that is open in the maze.
    if (neighbour < 0 || neighbour >= static_cast<int>(rooms.size())) {
        return;
    }
    rooms[neighbour]->setGate(opposite(direction), GATE_DOOR);
}

}  // namespace tovra
