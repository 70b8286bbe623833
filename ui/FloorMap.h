// tovra::FloorMap: the minimap of the current floor: room cells 42 px apart, the passages and
// doors between them, icons of some room events and the player's marker. Only rooms the player
// has reached are drawn unless the tower shows the whole map; the map scrolls to keep the
// right-most column and top-most row seen in view, and with the stencil (a 240 x 240 window)
// keeps the player within four rooms of them. Rows grow downwards on the screen.
// Rooms missing from a short list count as unreached walls; calls for rooms outside the grid
// change nothing. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/ViewBase.h"
#include "rules/TowerType.h"

namespace engine {
class Sprite;
}

namespace tovra {

class RoomModel;

class FloorMap : public ViewBase {
public:
    static constexpr int CELL = 42;
    static constexpr int RIGHT_GATE_TAG = 10000;
    static constexpr int LOWER_GATE_TAG = 20000;
    static constexpr int ROOM_TAG = 30000;
    static constexpr int RIGHT_DOOR_TAG = 40000;
    static constexpr int LOWER_DOOR_TAG = 50000;
    static constexpr int PLAYER_TAG = 90000;
    static constexpr int NO_ROW = 10000;

    static FloorMap* create(int width, int height, bool stencil, bool showAll);

    using ViewBase::init;
    virtual bool init(int width, int height, bool stencil, bool showAll);

    void configure(int width, int height);
    void setModel(const std::vector<std::shared_ptr<RoomModel>>& rooms);
    void initPlayer(int x, int y);
    void setPlayer(int x, int y, float duration);
    void attachEvent(int x, int y, int roomType);
    void detachEvent(int x, int y);
    void setEventVisible(int x, int y, bool visible);
    void addDoor(int direction, int x, int y) { updateDoor(true, direction, x, y); }
    void removeDoor(int direction, int x, int y) { updateDoor(false, direction, x, y); }
    void updateDoor(bool shown, int direction, int x, int y);
    bool isMostLeft(int index) const { return width > 0 && index % width == 0; }
    bool isMostUp(int index) const { return index < width; }

    engine::Node* getMapLayer() const { return mapLayer; }
    engine::Node* getPart(int tag) const;
    int getTopRow() const { return topRow; }
    int getRightColumn() const { return rightColumn; }
    int getPlayerX() const { return playerX; }
    int getPlayerY() const { return playerY; }

protected:
    FloorMap() = default;

private:
    bool inGrid(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::shared_ptr<RoomModel> roomAt(int index) const;
    int gateOf(int index, int direction) const;
    void addIcons(int index);
    // Shows the gate (and door) of one side when the gate is still hidden; fades them in over
    // `duration` when it is above 0.
    void revealSide(int gateTag, int doorTag, int gate, bool onlyWhenHidden, float duration);
    void revealGates(int x, int y, float duration, bool animated);
    void moveLayer(float duration);

    bool stencil = false;
    bool showAll = false;
    int topRow = NO_ROW;
    int rightColumn = 0;
    int width = 0;
    int height = 0;
    int playerX = 0;
    int playerY = 0;
    std::vector<std::shared_ptr<RoomModel>> rooms;
    engine::Node* mapLayer = nullptr;  // child, or inside the stencil window
};

}  // namespace tovra
