// The dungeon scene's set-up: the tag table at its places and z-orders, the header's and
// footer's counters, the black cover and the final floor's background.
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/ExplorerState.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "ui/FloorMap.h"
#include "view/Room.h"

namespace dungeon_scene_test {
namespace {

using tovra::DungeonScene;

class DungeonSceneSetUp : public DungeonSceneFixture {};

TEST_F(DungeonSceneSetUp, CreateSceneShowsTheFirstRoomOfTheFloor) {
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);
    ASSERT_NE(enter(), nullptr);
    frames(2);
    EXPECT_NE(dynamic_cast<tovra::ExplorerState*>(StateManager::getInstance()->getCurrent()), nullptr);
    tovra::Room* room = scene->getCurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getParent(), scene);
    EXPECT_EQ(room->getPosition(), engine::Vec2(-64.f, 200.f));
    EXPECT_EQ(room->getLocalZOrder(), d()->getPlayerY());
    ASSERT_NE(scene->getFloorMap(), nullptr);
    EXPECT_EQ(scene->getFloorMap()->getPlayerX(), d()->getPlayerX());
    EXPECT_TRUE(d()->getCurrentRoom()->getReached());
    EXPECT_FALSE(scene->getIsFirstEntry());
    seconds(0.2f);
    EXPECT_EQ(scene->getChildByTag(DungeonScene::TAG_COVER)->getOpacity(), 0);
    EXPECT_EQ(scene->getLockCount(), 0);
    EXPECT_EQ(scene->getSurplusUnlockCount(), 0);
}

}  // namespace
}  // namespace dungeon_scene_test
