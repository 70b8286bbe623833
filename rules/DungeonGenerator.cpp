#include "rules/DungeonGenerator.h"

#include "model/FloorModel.h"
#include "model/RoomModel.h"

namespace tovra {

namespace {

constexpr long long kMaxRooms = 10000;

bool isBossRoom(RoomType type) {
    switch (type) {
    case ROOM_TYPE_BOSS: case ROOM_TYPE_KEY_BOSS: case ROOM_TYPE_ROOF_BOSS: case ROOM_TYPE_SEQ_BOSS:
    case ROOM_TYPE_KEY_SEQ_BOSS: case ROOM_TYPE_ROOF_SEQ_BOSS:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::shared_ptr<FloorModel> DungeonGenerator::generate(const Rooms& staticRooms, const Rooms& floatingRooms, int width,
                                                       int height) {
    auto floor = FloorModel::createEmpty();
    floor->setWidth(width);
    floor->setHeight(height);
    for (const auto& room : staticRooms) {
        if (isBossRoom(room->getType())) {
            floor->setIsBossFloor(true);
            break;
        }
    }
    // A size beyond any floor the server sends gets no rooms rather than exhausting memory.
    const long long area = width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
    const int count = area <= kMaxRooms ? static_cast<int>(area) : 0;
    FloorModel::Rooms rooms;
    for (int i = 0; i < count; ++i) {
        auto room = RoomModel::create();
        const int x = i % width;
        const int y = i / width;
        if (y == 0 && x < width - 1) room->setGate(DIRECTION_RIGHT, RoomModel::GATE_OPEN);
        if (y == 0 && x > 0) room->setGate(DIRECTION_LEFT, RoomModel::GATE_OPEN);
        if (y < height - 1) room->setGate(DIRECTION_DOWN, RoomModel::GATE_OPEN);
        if (y > 0) room->setGate(DIRECTION_UP, RoomModel::GATE_OPEN);
        rooms.push_back(std::move(room));
    }
    if (count > 0) {
        rooms.front()->setType(ROOM_TYPE_START);
        if (count > 1) rooms.back()->setType(ROOM_TYPE_GOAL);
        floor->setGoalX(width - 1);
        floor->setGoalY(height - 1);
    }

    int next = 1;
    const auto place = [&](const Rooms& templates) {
        for (const auto& source : templates) {
            if (source->getType() == ROOM_TYPE_NONE) continue;
            if (next >= count - 1) return;
            RoomModel& room = *rooms[static_cast<std::size_t>(next)];
            room.setType(source->getType());
            room.setData(source->getData());
            if (source->getType() == ROOM_TYPE_DUNGEON_SHOP) {
                floor->setShopX(next % width);
                floor->setShopY(next / width);
            }
            ++next;
        }
    };
    place(staticRooms);
    place(floatingRooms);
    floor->setRooms(rooms);
    return floor;
}

}  // namespace tovra
