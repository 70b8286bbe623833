// The floor minimap: what it reveals, where it scrolls, the stencil window, doors and icons.
#include <gtest/gtest.h>

#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "tests/ui/PanelFixture.h"
#include "ui/FloorMap.h"

namespace panel_test {
namespace {

using engine::Vec2;
using tovra::FloorMap;
using tovra::RoomModel;

// Each test builds a FloorMap, hands it a row-major list of room models and reads back which parts
// are visible. A part is addressed by a tag base plus the cell index, x + y * columns, so cell (1,
// 1) of a 3-column map is base + 4.
class FloorMapTest : public PanelFixture {
protected:
    // New models count as not reached, so a test marks just the rooms it wants revealed, before it
    // passes the list to setModel.
    static std::vector<std::shared_ptr<RoomModel>> rooms(int count) {
        std::vector<std::shared_ptr<RoomModel>> list;
        for (int i = 0; i < count; ++i) list.push_back(RoomModel::create());
        return list;
    }
    // The tag must belong to an existing part, as the result is dereferenced at once. Hidden parts
    // still exist; they are merely invisible.
    static bool shown(FloorMap* map, int tag) { return map->getPart(tag)->isVisible(); }
};

TEST_F(FloorMapTest, OnlyReachedRoomsAndTheirGatesShow) {
    FloorMap* map = FloorMap::create(3, 3, false, false);
    place(map, Vec2(468, 788));
    auto list = rooms(9);
    list[4]->setReached(true);
    list[4]->setGate(tovra::DIRECTION_RIGHT, RoomModel::GATE_OPEN);
    list[4]->setGate(tovra::DIRECTION_DOWN, RoomModel::GATE_DOOR);
    list[4]->setGate(tovra::DIRECTION_LEFT, RoomModel::GATE_OPEN);
    map->setModel(list);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(shown(map, FloorMap::ROOM_TAG + i), i == 4) << i;
    EXPECT_TRUE(shown(map, FloorMap::RIGHT_GATE_TAG + 4));
    EXPECT_FALSE(shown(map, FloorMap::RIGHT_DOOR_TAG + 4));
    EXPECT_TRUE(shown(map, FloorMap::LOWER_GATE_TAG + 4));
    EXPECT_TRUE(shown(map, FloorMap::LOWER_DOOR_TAG + 4));
    EXPECT_TRUE(shown(map, FloorMap::RIGHT_GATE_TAG + 3)) << "the left gate is the left neighbour's right gate";
    EXPECT_FALSE(shown(map, FloorMap::LOWER_GATE_TAG + 1));
    // The layer offset is ((3 - right column) * 42, top row * 42). The one reached room sits in
    // column 1 and row 1, which gives (84, 42).
    EXPECT_EQ(map->getMapLayer()->getPosition(), Vec2(84, 42));

    // With the last flag set, rooms show whether reached or not, from the same list.
    FloorMap* all = FloorMap::create(3, 3, false, true);
    all->setModel(list);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(shown(all, FloorMap::ROOM_TAG + i));
}

TEST_F(FloorMapTest, ADoorShowsOneGateAndOneDoorWhicheverSideIsReached) {
    for (int reached : {0, 1}) {
        FloorMap* map = FloorMap::create(2, 1, false, false);
        auto list = rooms(2);
        // Both rooms describe the same door from their own side. The map draws it once, as the
        // right door of cell 0, whichever room was reached.
        list[0]->setGate(tovra::DIRECTION_RIGHT, RoomModel::GATE_DOOR);
        list[1]->setGate(tovra::DIRECTION_LEFT, RoomModel::GATE_DOOR);
        list[size_t(reached)]->setReached(true);
        map->setModel(list);
        EXPECT_TRUE(shown(map, FloorMap::RIGHT_GATE_TAG));
        EXPECT_TRUE(shown(map, FloorMap::RIGHT_DOOR_TAG));
        // The left side of (1, 0) must resolve to cell 0's right door. The gate stays, because the
        // passage is still there.
        map->removeDoor(tovra::DIRECTION_LEFT, 1, 0);  // the door was opened
        EXPECT_FALSE(shown(map, FloorMap::RIGHT_DOOR_TAG));
        EXPECT_TRUE(shown(map, FloorMap::RIGHT_GATE_TAG));
    }
    FloorMap* map = FloorMap::create(2, 2, false, false);
    map->setModel(rooms(4));
    map->addDoor(tovra::DIRECTION_UP, 1, 0);    // top row: nothing above
    map->addDoor(tovra::DIRECTION_LEFT, 0, 1);  // left column: nothing left
    map->addDoor(tovra::DIRECTION_RIGHT, 5, 5);  // outside the grid
    // Checking all the cells catches a neighbour index that wraps: left of (0, 1) computed blindly
    // is 2 - 1 = 1, the right door of (1, 0).
    for (int tag : {FloorMap::RIGHT_DOOR_TAG, FloorMap::LOWER_DOOR_TAG})
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(shown(map, tag + i));
}

TEST_F(FloorMapTest, TheStencilKeepsThePlayerWithinFourRooms) {
    FloorMap* map = FloorMap::create(14, 10, true, false);
    place(map, Vec2(200, 400));
    auto list = rooms(140);
    list[12 + 2 * 14]->setReached(true);
    map->setModel(list);
    // The window starts at the reached room, index 40, which is column 12 and row 2.
    EXPECT_EQ(map->getRightColumn(), 12);
    EXPECT_EQ(map->getTopRow(), 2);
    map->initPlayer(12, 2);
    // The window moves when the player is more than 4 cells from its right column or top row. 12 -
    // 9 = 3 keeps it; 12 - 7 = 5 pulls the column to 11, and later 7 - 2 = 5 pulls the row to 3.
    map->setPlayer(9, 2, 0.3f);
    EXPECT_EQ(map->getRightColumn(), 12);
    map->setPlayer(7, 2, 0.3f);
    EXPECT_EQ(map->getRightColumn(), 11);
    map->setPlayer(7, 7, 0.3f);
    EXPECT_EQ(map->getTopRow(), 3);
    // Outlasts the 0.3 s moves, so the positions below are final: the layer at (-336, 126), the
    // player at (310, -158).
    step(0.4f);
    EXPECT_NEAR(map->getMapLayer()->getPositionX(), (3 - 11) * 42, 0.01);
    EXPECT_NEAR(map->getMapLayer()->getPositionY(), 3 * 42, 0.01);
    EXPECT_NEAR(map->getPart(FloorMap::PLAYER_TAG)->getPositionX(), 42 * 7 + 16, 0.01);
    EXPECT_NEAR(map->getPart(FloorMap::PLAYER_TAG)->getPositionY(), 136 - 42 * 7, 0.01);
    EXPECT_EQ(map->getPart(FloorMap::ROOM_TAG + 7 + 7 * 14)->getOpacity(), 255);
    map->setPlayer(20, 20, 0.3f);  // outside the grid: ignored
    EXPECT_EQ(map->getPlayerX(), 7);
}

TEST_F(FloorMapTest, TheWindowClipsCellsOutsideIt) {
    for (bool stencil : {true, false}) {
        FloorMap* map = FloorMap::create(6, 1, stencil, true);
        place(map, Vec2(200, 400));
        map->setModel(rooms(6));
        map->initPlayer(5, 0);  // the map layer goes to (-84, 0): cell 0 spans x -84..-54
        const engine::Image shot = engine::testing::captureToImage();
        // Image rows count down from the top of a 960 high scene, while world y counts up, so y
        // 535 is row 425.
        const int row = 960 - (400 + 135);
        EXPECT_EQ(shot.pixel(200 - 75, row).r, stencil ? 0 : 200) << "cell 0, left of the window";
        EXPECT_EQ(shot.pixel(200 - 27, row).r, 200) << "cell 1, inside it";
        // Both maps use the same place, so the first has to go before the second is captured.
        map->removeFromParent();
    }
}

TEST_F(FloorMapTest, EventIconsHideUnderThePlayerAndShortListsAreWalls) {
    FloorMap* map = FloorMap::create(3, 1, false, false);
    place(map, Vec2(100, 100));
    auto list = rooms(2);  // one room short
    list[0]->setType(tovra::ROOM_TYPE_GOAL);
    list[1]->setType(tovra::ROOM_TYPE_ITEM);
    list[1]->setReached(true);
    map->setModel(list);
    // The goal icon is attached although its room is not reached.
    EXPECT_EQ(map->getPart(FloorMap::ROOM_TAG)->getChildrenCount(), 1u);
    EXPECT_FALSE(shown(map, FloorMap::ROOM_TAG + 2));
    map->initPlayer(1, 0);
    map->attachEvent(1, 0, tovra::ROOM_TYPE_KEY_ITEM);
    engine::Node* icon = map->getPart(FloorMap::ROOM_TAG + 1)->getChildren().at(0);
    EXPECT_FALSE(icon->isVisible());
    map->setPlayer(2, 0, 0.2f);
    // The icon returns as soon as the player leaves, without a frame being stepped.
    EXPECT_TRUE(icon->isVisible());
    map->detachEvent(1, 0);
    // Nothing is left behind, neither the attached icon nor one from the model's own item type.
    EXPECT_EQ(map->getPart(FloorMap::ROOM_TAG + 1)->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace panel_test
