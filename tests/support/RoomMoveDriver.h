// What the dungeon scene's move step does with its rooms, for the room tests: a step through
// a gate builds the next room from the floor, fills it, lets the old room leave (removing it
// when it is done) and the new one arrive; a step against a wall bumps. Main thread only.
#pragma once

#include <functional>

#include "manager/DungeonManager.h"
#include "model/RoomModel.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefCounted.h"
#include "view/Room.h"

namespace test_support {

class RoomMoveDriver {
public:
    RoomMoveDriver(engine::Node* parent, tovra::Room::RoomImageType image) : parent_(parent), image_(image) {}

    // The room of the player's present place.
    tovra::Room* enter() {
        current_ = build();
        return current_.get();
    }
    // One step: through a passage or door a new room, else a bump. Returns whether it moved.
    bool move(int direction) {
        auto* dungeon = tovra::DungeonManager::getInstance();
        auto here = dungeon->getCurrentRoom();
        auto next = dungeon->getNextRoom(static_cast<tovra::Direction>(direction));
        if (!here || !next || here->getGate(direction) == tovra::RoomModel::GATE_WALL) {
            if (current_) current_->animCollide(direction, here && here->getGate(direction) == tovra::RoomModel::GATE_DOOR);
            return false;
        }
        int x = 0, y = 0;
        positionOf(direction, x, y);
        dungeon->setPosition(x, y);
        engine::RefPtr<tovra::Room> old = current_;
        current_ = build();
        if (old) {
            tovra::Room* leaving = old.get();
            old->animOut(direction, [leaving]() { leaving->remove(); });
        }
        current_->animIn(direction);
        return true;
    }
    tovra::Room* current() const { return current_.get(); }
    int x() const { return x_; }
    int y() const { return y_; }
    void setPlayer(int x, int y) {
        x_ = x;
        y_ = y;
    }

private:
    tovra::Room* build() {
        tovra::Room* room = tovra::Room::create(image_, false, false, false, false);
        parent_->addChild(room);
        room->setModel(tovra::DungeonManager::getInstance()->getCurrentRoom());
        return room;
    }
    void positionOf(int direction, int& x, int& y) {
        const int dx[] = {0, 1, 0, -1};
        const int dy[] = {-1, 0, 1, 0};
        x_ += dx[direction];
        y_ += dy[direction];
        x = x_;
        y = y_;
    }

    engine::Node* parent_;
    tovra::Room::RoomImageType image_;
    engine::RefPtr<tovra::Room> current_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace test_support
