// The two ally figures of the dungeon scene: the four placements, a tired guardian, the
// figures added on entry and a second addAlly.
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "view/Avatar.h"

namespace dungeon_scene_test {
namespace {

using tovra::DungeonScene;

// Each test starts with both ally slots empty and has to call addGuardian before enter(), because
// the figures are built from the run's allies on entry.
class DungeonSceneAlly : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        // The central tower takes guardians as allies.
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);
        openFloor(5, 5, 2, 2);
        d()->setTurn(50);
        // Clearing both slots makes the order of the addGuardian calls decide the side: the first
        // guardian becomes avatar 0 on the left, the second avatar 1 on the right.
        d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
    }
    // A guardian ally in the next slot with that stamina.
    static void addGuardian(const std::string& id, int stamina) {
        d()->addAlly(tovra::PlayerModel::createWithParams("guardian " + id, id, 0));
        // The stamina lives in a record apart from the ally itself, joined to it by the guardian
        // id. The map is read, extended and set back, so records from earlier calls stay; a
        // repeated id would replace its record.
        auto map = d()->getGuardiansRegularMap();
        auto record = tovra::GuardianRegularModel::create();
        record->setGuardianId(id);
        record->setStamina(stamina);
        map[id] = record;
        d()->setGuardiansRegularMap(map);
    }
};

TEST_F(DungeonSceneAlly, TheFourPlacementsAsOneTable) {
    addGuardian("g1", 3);
    addGuardian("g2", 3);
    ASSERT_NE(enter(), nullptr);
    seconds(0.5f);
    tovra::Avatar* left = scene->getAvatar(0);
    tovra::Avatar* right = scene->getAvatar(1);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getTag(), DungeonScene::TAG_ALLY_LEFT);
    EXPECT_EQ(right->getTag(), DungeonScene::TAG_ALLY_RIGHT);
    // Only indexes 0 and 1 have a figure; the next one gives null.
    EXPECT_EQ(scene->getAvatar(2), nullptr);
    struct Case {
        const char* mode;
        std::function<void()> place;
        engine::Vec2 left, right;
        float scale;
        int z;
    };
    // The cases run in order on one scene, so each starts where the one before ended: "dialog at
    // once" leaves from the floor placement and "floor at once" from the dialog one. Each pair of
    // x values mirrors around 320, for example 90 + 550 = 640.
    const Case cases[] = {
        {"battle", [&] { scene->setAllyBattleMode(); }, {90.f, 130.f}, {550.f, 130.f}, 0.5f, 30},
        {"dialog", [&] { scene->setAllyDialogMode(true); }, {170.f, 350.f}, {470.f, 350.f}, 1.0f, 150},
        {"hidden", [&] { scene->setAllyHideMode(); }, {170.f, -400.f}, {470.f, -400.f}, 1.0f, 300},
        {"floor", [&] { scene->setAllyDungeonMode(true); }, {288.f, 96.f}, {352.f, 96.f}, 0.3f, 50},
        {"dialog at once", [&] { scene->setAllyDialogMode(false); }, {170.f, 350.f}, {470.f, 350.f}, 1.0f, 150},
        {"floor at once", [&] { scene->setAllyDungeonMode(false); }, {288.f, 96.f}, {352.f, 96.f}, 0.3f, 50},
    };
    for (const Case& c : cases) {
        c.place();
        // The wait lets an animated move finish, so the checks compare resting places.
        seconds(0.6f);
        EXPECT_NEAR(left->getPositionX(), c.left.x, 0.01f) << c.mode;
        EXPECT_NEAR(left->getPositionY(), c.left.y, 0.01f) << c.mode;
        EXPECT_NEAR(right->getPositionX(), c.right.x, 0.01f) << c.mode;
        EXPECT_NEAR(right->getPositionY(), c.right.y, 0.01f) << c.mode;
        EXPECT_NEAR(left->getScale(), c.scale, 0.001f) << c.mode;
        EXPECT_NEAR(right->getScale(), c.scale, 0.001f) << c.mode;
        EXPECT_EQ(left->getLocalZOrder(), c.z) << c.mode;
    }
    EXPECT_EQ(left->getState(), 4);  // stand-by back on the floor
}

TEST_F(DungeonSceneAlly, ATiredGuardianDoesNotWalkAndRestsOnTheFloor) {
    // Stamina 0 gives the figure health 1 and state 3, while stamina 2 gives neither.
    addGuardian("g1", 0);
    addGuardian("g2", 2);
    ASSERT_NE(enter(), nullptr);
    seconds(0.5f);
    tovra::Avatar* tired = scene->getAvatar(0);
    tovra::Avatar* fresh = scene->getAvatar(1);
    ASSERT_TRUE(tired && fresh);
    EXPECT_EQ(tired->getHealth(), 1);
    EXPECT_EQ(tired->getState(), 3);
    EXPECT_NE(fresh->getHealth(), 1);
    // The states are read straight after the swipe, while the step is still under way; half a
    // second later the walking state could be over.
    swipe(engine::Vec2(320.f, 600.f), fingerFor(tovra::DIRECTION_UP));
    EXPECT_EQ(tired->getState(), 3);
    EXPECT_EQ(fresh->getState(), 5);  // walking with the step
    seconds(0.5f);
    // Hiding and returning places both figures anew, and the return must pick the state by
    // stamina: 3 for the tired one, 4 for the other.
    scene->setAllyHideMode();
    seconds(0.3f);
    scene->setAllyDungeonMode(true);
    seconds(0.6f);
    EXPECT_EQ(tired->getState(), 3);
    EXPECT_EQ(fresh->getState(), 4);
    expectLocksReturned();
}

TEST_F(DungeonSceneAlly, ASecondAddAllyChangesNothing) {
    addGuardian("g1", 1);
    ASSERT_NE(enter(), nullptr);
    seconds(0.5f);
    tovra::Avatar* left = scene->getAvatar(0);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(scene->getAvatar(1), nullptr);  // an empty slot has no figure
    const size_t children = scene->getChildrenCount();
    const engine::Vec2 place = left->getPosition();
    // The slot already has its figure, so the same pointer, child count and position must remain,
    // even though a battle placement is asked for.
    scene->addAlly(tovra::ALLY_INDEX_LEFT, DungeonScene::GUARDIAN_ADD_MODE_BATTLE);
    frames(2);
    EXPECT_EQ(scene->getAvatar(0), left);
    EXPECT_EQ(scene->getChildrenCount(), children);
    EXPECT_EQ(left->getPosition(), place);
    // Removing drops the run's slot and the figure.
    scene->allyRemoveLeft();
    // Both sides are checked, the scene's figure and the run's ally; the old pointer is not used
    // after the removal.
    EXPECT_EQ(scene->getAvatar(0), nullptr);
    EXPECT_EQ(d()->getAlly(tovra::ALLY_INDEX_LEFT), nullptr);
}

}  // namespace
}  // namespace dungeon_scene_test
