/*
 * Builds every cell, gate and door of the grid as hidden sprites up front, then reveals them as
 * rooms become known. A sprite is found by a base tag plus the room index x + y * width, so
 * configure has to run before the other calls, and setModel supplies the rooms that decide which
 * gates appear. topRow and rightColumn hold the extent in view and determine where mapLayer is
 * scrolled. setPlayer updates that extent, moves the marker and reveals the room entered, either
 * at once or over a duration.
 */
#include "ui/FloorMap.h"

#include <algorithm>

#include "Classes/Util/AssetPathLookup.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {

engine::Sprite* part(const char* picture, float x, float y, float rotation) {
    engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(picture));
    sprite->setAnchorPoint(engine::Vec2::Zero);
    sprite->setPosition(x, y);
    sprite->setRotation(rotation);
    sprite->setVisible(false);
    return sprite;
}

// A duration of 0 or less shows the node fully opaque at once, which is how setModel draws known
// gates. Otherwise the node starts transparent and fades up.
void fadeShow(engine::Node* node, float duration, engine::EaseKind kind) {
    node->setVisible(true);
    if (duration <= 0.f) {
        node->setOpacity(255);
        return;
    }
    node->setOpacity(0);
    node->runAction(engine::act::ease(kind, engine::act::fadeTo(duration, 255)));
}

}  // namespace

FloorMap* FloorMap::create(int w, int h, bool withStencil, bool all) {
    return engine::twoPhaseCreate(new FloorMap(), [&](FloorMap* m) { return m->init(w, h, withStencil, all); });
}

bool FloorMap::init(int w, int h, bool withStencil, bool all) {
    if (!ViewBase::init()) {
        return false;
    }
    stencil = withStencil;
    showAll = all;
    mapLayer = engine::Node::create();
    if (stencil) {
        engine::SlicedSprite* window =
            engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_btn_common.png"),
                                         engine::Rect(0.f, 0.f, 80.f, 80.f), engine::Rect(20.f, 20.f, 30.f, 30.f));
        if (window == nullptr) {
            return false;
        }
        window->setPreferredSize(engine::Size(240.f, 240.f));
        window->setPosition(58.f, 52.f);
        // The window sprite is the clip's stencil and mapLayer its child, so scrolling mapLayer
        // moves the map while the window stays in place.
        engine::ClipNode* clip = engine::ClipNode::create(window);
        clip->setAlphaThreshold(0.f);
        clip->setInverted(false);
        clip->addChild(mapLayer);
        addChild(clip, 10);
    } else {
        addChild(mapLayer);
    }
    // Needs mapLayer, which it fills with the sprites, so it comes last.
    configure(w, h);
    return true;
}

engine::Node* FloorMap::getPart(int tag) const { return mapLayer->getChildByTag(tag); }

// Rebuilds all sprites, so nodes obtained earlier from getPart are no longer in the map. Negative
// sizes become 0 and leave just the marker.
void FloorMap::configure(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    playerX = playerY = 0;
    mapLayer->removeAllChildren();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // In a grid 5 wide, cell (2, 1) has index 7 and the tags 30007 for the room and 10007
            // for its right gate. The tag bases are 10000 apart, so a grid must stay at 10000
            // cells or fewer to keep tags unique.
            const int i = x + y * width;
            const float cx = float(CELL * x);
            // Row 0 lies at y = 120 and row 1 at 78, so a larger y is lower on the screen.
            const float cy = float(120 - CELL * y);
            mapLayer->addChild(part("image/dungeon/common/map_room.png", cx, cy, 0.f), 0, ROOM_TAG + i);
            mapLayer->addChild(part("image/dungeon/common/map_gate.png", 32.f + cx, 130.f - float(CELL * y), 0.f), 0,
                               RIGHT_GATE_TAG + i);
            mapLayer->addChild(part("image/dungeon/common/map_gate_door.png", 32.f + cx, 130.f - float(CELL * y), 0.f),
                               1, RIGHT_DOOR_TAG + i);
            // The lower passage uses the same picture as the right one, turned by 90 degrees.
            mapLayer->addChild(part("image/dungeon/common/map_gate.png", 10.f + cx, cy, 90.f), 0, LOWER_GATE_TAG + i);
            mapLayer->addChild(part("image/dungeon/common/map_gate_door.png", 10.f + cx, cy, 90.f), 1,
                               LOWER_DOOR_TAG + i);
        }
    }
    // This is the centre of cell (0, 0), the same point setPlayer computes for it. Order 2 puts
    // the marker above the gates at 0 and the doors at 1.
    engine::Sprite* marker = part("image/dungeon/common/map_player.png", 16.f, 136.f, 0.f);
    marker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mapLayer->addChild(marker, 2, PLAYER_TAG);
}

std::shared_ptr<RoomModel> FloorMap::roomAt(int index) const {
    return index >= 0 && size_t(index) < rooms.size() ? rooms[size_t(index)] : nullptr;
}

// A missing room answers with a wall, so revealSide shows nothing for it.
int FloorMap::gateOf(int index, int direction) const {
    auto room = roomAt(index);
    return room ? room->getGate(direction) : RoomModel::GATE_WALL;
}

// Adds to the icons already there; setModel empties the cell first. As children of the cell, icons
// stay unseen while the cell is hidden.
void FloorMap::addIcons(int index) {
    engine::Node* cell = getPart(ROOM_TAG + index);
    auto room = roomAt(index);
    if (cell == nullptr || !room) {
        return;
    }
    auto icon = [cell](const char* picture) {
        engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(picture));
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPosition(cell->getContentSize().width / 2.f, cell->getContentSize().height / 2.f);
        cell->addChild(sprite);
    };
    const int type = room->getType();
    if (type == ROOM_TYPE_GOAL && !room->getFinished()) {
        icon("image/dungeon/common/map_circle.png");
    }
    if (type == ROOM_TYPE_ITEM || room->getBoolData("is_mimic")) {
        icon("image/dungeon/common/map_treasure.png");
    }
    if (type == ROOM_TYPE_SPA) {
        icon("image/dungeon/common/map_spa.png");
    }
}

void FloorMap::revealSide(int gateTag, int doorTag, int gate, bool onlyWhenHidden, float duration) {
    engine::Node* gateSprite = getPart(gateTag);
    engine::Node* door = getPart(doorTag);
    if (gateSprite == nullptr || gate == RoomModel::GATE_WALL) {
        return;
    }
    // The test looks at the gate alone and returns before the door is touched. A door taken away
    // with removeDoor therefore stays away when the player comes back to a room whose gate is
    // already showing.
    if (onlyWhenHidden && gateSprite->isVisible()) {
        return;
    }
    fadeShow(gateSprite, duration, engine::EaseKind::QuartIn);
    if (gate == RoomModel::GATE_DOOR && door != nullptr) {
        fadeShow(door, duration, engine::EaseKind::QuartIn);
    }
}

// Each passage has one sprite, owned by the cell on its left or above it. In a grid 5 wide, room 7
// reaches its left passage as the right gate of room 6 and its upper one as the lower gate of room
// 2. The gate kind is read from this room, so a passage can appear while the neighbour is still
// unknown.
void FloorMap::revealGates(int x, int y, float duration, bool animated) {
    const int i = x + y * width;
    // Own sides: in an animated move only gates still hidden are revealed.
    revealSide(RIGHT_GATE_TAG + i, RIGHT_DOOR_TAG + i, gateOf(i, DIRECTION_RIGHT), animated, duration);
    revealSide(LOWER_GATE_TAG + i, LOWER_DOOR_TAG + i, gateOf(i, DIRECTION_DOWN), animated, duration);
    // The neighbours' sides: always only when still hidden.
    if (x > 0) {
        revealSide(RIGHT_GATE_TAG + i - 1, RIGHT_DOOR_TAG + i - 1, gateOf(i, DIRECTION_LEFT), true, duration);
    }
    if (y > 0) {
        revealSide(LOWER_GATE_TAG + i - width, LOWER_DOOR_TAG + i - width, gateOf(i, DIRECTION_UP), true, duration);
    }
}

void FloorMap::moveLayer(float duration) {
    // Column 3 needs no shift: a right-most column of 5 moves the layer to x = -84. A top row of 1
    // moves it up by 42, which puts that row where row 0 would be.
    const engine::Vec2 to(float((3 - rightColumn) * CELL), float(topRow * CELL));
    mapLayer->stopAllActions();
    if (duration <= 0.f) {
        mapLayer->setPosition(to);
        return;
    }
    mapLayer->runAction(engine::act::ease(engine::EaseKind::QuartOut, engine::act::moveTo(duration, to)));
}

void FloorMap::setModel(const std::vector<std::shared_ptr<RoomModel>>& list) {
    rooms = list;
    // Starts above any real row so that the minimum below works. With no known room it keeps this
    // value until setPlayer lowers it.
    topRow = NO_ROW;
    rightColumn = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = x + y * width;
            auto room = roomAt(i);
            engine::Node* cell = getPart(ROOM_TAG + i);
            const bool known = showAll || (room && room->getReached());
            cell->setVisible(known);
            cell->setOpacity(255);
            if (known) {
                rightColumn = std::max(rightColumn, x);
                topRow = std::min(topRow, y);
            }
            cell->removeAllChildren();
            addIcons(i);
            if (known) {
                revealGates(x, y, 0.f, false);
            }
        }
    }
    // A scroll begun by an earlier setPlayer would otherwise pull the layer away from the position
    // set next.
    mapLayer->stopAllActions();
    mapLayer->setPosition(float((3 - rightColumn) * CELL), float(topRow * CELL));
}

void FloorMap::initPlayer(int x, int y) {
    if (!inGrid(x, y)) {
        return;
    }
    setPlayer(x, y, 0.f);
    // configure creates the marker hidden, and this is where it becomes visible.
    getPart(PLAYER_TAG)->setVisible(true);
}

void FloorMap::setPlayer(int x, int y, float duration) {
    if (!inGrid(x, y)) {
        return;
    }
    rightColumn = std::max(rightColumn, x);
    topRow = std::min(topRow, y);
    // The window spans five columns and five rows. With rightColumn = 6 and the player at x = 0,
    // rightColumn drops to 4; with topRow = 1 and y = 6, topRow becomes 2.
    if (stencil) {
        if (x < rightColumn - 4) {
            rightColumn = x + 4;
        }
        if (y > topRow + 4) {
            topRow = y - 4;
        }
    }
    // Must run before playerX and playerY change: it brings back the icons of the room being left.
    setEventVisible(playerX, playerY, true);
    playerX = x;
    playerY = y;
    moveLayer(duration);

    engine::Node* marker = getPart(PLAYER_TAG);
    const engine::Vec2 target(float(CELL * x + 16), float(136 - CELL * y));
    // Also cancels the callback of an unfinished move, so a room passed through quickly does not
    // lose its icons afterwards.
    marker->stopAllActions();
    if (duration <= 0.f) {
        marker->setPosition(target);
    } else {
        using namespace engine::act;
        // The destination's icons are hidden once the marker has arrived, not when it sets off.
        marker->runAction(sequence({ease(engine::EaseKind::QuartInOut, moveTo(duration, target)),
                                    call([this, x, y] { setEventVisible(x, y, false); })}));
    }
    const int i = x + y * width;
    engine::Node* cell = getPart(ROOM_TAG + i);
    if (!cell->isVisible()) {
        fadeShow(cell, duration, engine::EaseKind::QuartOut);
    }
    revealGates(x, y, duration, true);
}

void FloorMap::attachEvent(int x, int y, int roomType) {
    if (!inGrid(x, y)) {
        return;
    }
    engine::Node* cell = getPart(ROOM_TAG + x + y * width);
    // Any earlier icon goes first, so a room type without a picture here simply leaves the cell
    // empty.
    cell->removeAllChildren();
    if (roomType == ROOM_TYPE_ITEM || roomType == ROOM_TYPE_KEY_ITEM) {
        engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/dungeon/common/map_treasure.png"));
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPosition(cell->getContentSize().width / 2.f, cell->getContentSize().height / 2.f);
        // The icon starts hidden under the player; setPlayer shows it when the player leaves.
        sprite->setVisible(!(x == playerX && y == playerY));
        cell->addChild(sprite);
    }
}

void FloorMap::detachEvent(int x, int y) {
    if (inGrid(x, y)) {
        getPart(ROOM_TAG + x + y * width)->removeAllChildren();
    }
}

void FloorMap::setEventVisible(int x, int y, bool visible) {
    if (!inGrid(x, y)) {
        return;
    }
    for (engine::Node* icon : getPart(ROOM_TAG + x + y * width)->getChildren()) {
        icon->setVisible(visible);
    }
}

// Changes the door alone and leaves the gate as it is. Up and left doors belong to the
// neighbouring cell: in a grid 5 wide, the left door of room 7 has tag 40006. In the top row or
// first column there is no such neighbour, so the tag stays -1 and nothing happens, as with an
// unknown direction.
void FloorMap::updateDoor(bool shown, int direction, int x, int y) {
    if (!inGrid(x, y)) {
        return;
    }
    const int i = x + y * width;
    int tag = -1;
    switch (direction) {
        case DIRECTION_UP:
            if (!isMostUp(i)) tag = LOWER_DOOR_TAG + i - width;
            break;
        case DIRECTION_RIGHT: tag = RIGHT_DOOR_TAG + i; break;
        case DIRECTION_DOWN: tag = LOWER_DOOR_TAG + i; break;
        case DIRECTION_LEFT:
            if (!isMostLeft(i)) tag = RIGHT_DOOR_TAG + i - 1;
            break;
        default: break;
    }
    if (engine::Node* door = tag >= 0 ? getPart(tag) : nullptr) {
        door->setVisible(shown);
    }
}

}  // namespace tovra
