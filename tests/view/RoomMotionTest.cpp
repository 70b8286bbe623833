// The room in motion and under the finger: taps on the treasure box and the magic circle, doors
// sliding, rooms leaving and arriving, bumps, the drawing (pixels and draw order), and a long
// walk through a floor that must leave nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/ColorCode.h"
#include "platform/engine/Capture.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Director.h"
#include "tests/platform/engine/DrawingFixture.h"
#include "tests/support/RoomMoveDriver.h"
#include "tests/view/RoomFixture.h"
#include "view/Enemy.h"
#include "view/MagicCircle.h"
#include "view/Spa.h"
#include "view/Treasure.h"

namespace view_test {
namespace {

using tovra::Gate;
using tovra::Room;

// Drives rooms by touches, by direct calls for doors, arrivals, exits and bumps, and by a
// thousand-step walk, and reads the results from node poses, callback counts and the event slot.
// The slot keeps an event until it is cleared, so a test clears it before waiting for the next
// one. Directions 0 to 3 mean up, right, down and left, which in the room are the far, right, near
// and left gates. Timed checks stop just before and just after an expected end. Rendering is
// checked twice, once by the order of the drawn nodes and once by pixels.
class RoomMotionTest : public RoomFixture {
protected:
    // A point of the room art in world units.
    static engine::Vec2 onArt(Room* r, float x, float y) { return r->getArt()->convertToWorldSpace({x, y}); }
    // No frame passes between press and release, so a tap's event is in the slot when this
    // returns.
    void tap(const engine::Vec2& at) {
        down(at);
        up(at);
    }
    // Steps single frames until the event is posted (at most `limit`); the frames it took.
    int framesUntil(int code, int limit = 600) {
        // The slot is checked after each step, so an event left over from before would be reported
        // as frame 1. Clear it first. The result is -1 if nothing came within the limit.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (event().event == code) return i;
        }
        return -1;
    }
    // Counts the frames within `n` in which `code` was posted (clearing it each time).
    int postsWithin(int code, int n) {
        // Clearing after each hit is what makes this a count of postings: an event left in the
        // slot would be counted again in every later frame. Two postings in the same frame count
        // as one.
        int posts = 0;
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (event().event == code) {
                ++posts;
                clearEvent();
            }
        }
        return posts;
    }
};

TEST_F(RoomMotionTest, TreasureOpensOnceOnATapAndClosesAgain) {
    Room* r = room(record(tovra::ROOM_TYPE_ITEM));
    auto* box = dynamic_cast<tovra::Treasure*>(r->getEnemyEvent());
    ASSERT_NE(box, nullptr);
    // The hit area reaches 100 unscaled pixels above the 160 x 120 box (at 0.7).
    EXPECT_EQ(box->getCollider(), engine::Rect(384.f - 56.f, 188.f, 112.f, 220.f * 0.7f));
    // At 0.7 the box is 84 high, so 150 above its foot is well over the picture but inside the hit
    // area, which is 154 high.
    tap(onArt(r, 384.f, 188.f + 150.f));
    EXPECT_EQ(event(), (tovra::EventManager::Slot{static_cast<tovra::GlobalEvent::Event>(27), 0}));
    EXPECT_EQ(lastSound(), "se_treasure@0.50");
    EXPECT_TRUE(box->getOpened());
    clearEvent();
    tap(onArt(r, 384.f, 250.f));
    EXPECT_EQ(event().event, tovra::GlobalEvent::NONE) << "an opened box ignores taps";
    // Opening by call obeys the same rule as a tap: an opened box posts nothing more.
    r->openTreasureBox();
    EXPECT_EQ(event().event, tovra::GlobalEvent::NONE);

    r->closeTreasureBox();
    EXPECT_FALSE(box->getOpened());
    tap(onArt(r, 384.f, 250.f));
    EXPECT_EQ(event().event, 27) << "tappable again after closing";
    clearEvent();
    // Setting the state directly, without the opening, must shut out taps as well.
    box->setState(tovra::Treasure::STATE_OPENED);
    tap(onArt(r, 384.f, 250.f));
    EXPECT_EQ(event().event, tovra::GlobalEvent::NONE);
}

TEST_F(RoomMotionTest, TapsThatDoNotCountOpenNothing) {
    Room* r = room(record(tovra::ROOM_TYPE_ITEM));
    const engine::Vec2 onBox = onArt(r, 384.f, 250.f);
    // Released outside.
    down(onBox);
    // The box begins at y = 188, so a release at 100 is below it and the press is dropped.
    up(onArt(r, 384.f, 100.f));
    // A dialog pushed during the press.
    down(onBox);
    // The press began on the room, but the release comes while another state is on top, so it must
    // not count. The state is popped afterwards so that the next touches reach the room again.
    StateManager::getInstance()->pushState(button_test::RecordingState::create(), nullptr);
    up(onBox);
    StateManager::getInstance()->popState();
    // A second finger.
    down(onBox, 1);
    up(onBox, 1);
    // The room switched off.
    r->disableTouch();
    tap(onBox);
    // One check serves all four cases, because an event posted by any of them would still be in
    // the slot.
    EXPECT_EQ(event().event, tovra::GlobalEvent::NONE);
    EXPECT_FALSE(static_cast<tovra::Treasure*>(r->getEnemyEvent())->getOpened());
    r->enableTouch();
    // The same tap works once touch is back on, which shows that the cases above failed for their
    // own reasons and not because the point misses the box.
    tap(onBox);
    EXPECT_EQ(event().event, 27);
}

TEST_F(RoomMotionTest, MagicCirclePostsTwelveUnlessHiddenOrSwitchedOff) {
    Room* r = room(record(tovra::ROOM_TYPE_GOAL));
    auto* circle = dynamic_cast<tovra::MagicCircle*>(r->getArt()->getChildByTag(Room::MAGIC_CIRCLE_TAG));
    ASSERT_NE(circle, nullptr);
    const engine::Vec2 on = onArt(r, 384.f, 200.f);
    // Each condition is tested alone: first hidden but operable, then visible but not operable.
    // The check after both covers the two taps.
    circle->setVisible(false);
    tap(on);
    circle->setVisible(true);
    circle->setOperable(false);
    tap(on);
    EXPECT_EQ(event().event, tovra::GlobalEvent::NONE);
    circle->setOperable(true);
    tap(on);
    EXPECT_EQ(event().event, 12);
    clearEvent();

    r->circleOn(true);
    EXPECT_EQ(circle->getCircle()->getColor(), tovra::ColorCode::RED);
    tap(on);
    EXPECT_EQ(event().event, tovra::GlobalEvent::NONE) << "used: no more taps";
    r->circleOff();
    // The circle goes out gradually, so it is looked at only after 1.2 s.
    seconds(1.2f);
    EXPECT_FALSE(circle->getCircle()->isVisible());
}

TEST_F(RoomMotionTest, MissingEventsAndDoorsAreSafe) {
    Room* r = room(record(tovra::ROOM_TYPE_NONE, {0, 0, 0, 0}), 1, false, true);  // balcony: no far gate
    r->openTreasureBox();
    r->closeTreasureBox();
    r->circleOn(false);
    r->circleOff();
    r->marshalEnemyNode(0);
    r->hideNaviFinger();
    int done = 0;
    // A caller may wait for the callback before going on, so it must come even when there is no
    // gate or door to move. It comes in the next frame, so code after the call has always run
    // first.
    r->closeDoor(0, [&]() { ++done; });   // no far gate
    r->openSesame(2, [&]() { ++done; });  // near gate without a door
    r->openSesame(1, nullptr);            // empty callback
    EXPECT_EQ(done, 0) << "never inline";
    frames(1);
    EXPECT_EQ(done, 2);
    // Ten more frames make sure that neither callback is repeated.
    frames(10);
    EXPECT_EQ(done, 2);
}

TEST_F(RoomMotionTest, FarDoorClosesInOnePointFourSeconds) {
    Room* r = room(record(tovra::ROOM_TYPE_NONE, {1, 1, 1, 1}));
    Gate* far = r->getGate(Gate::DIRECTION_FAR);
    int done = 0;
    r->closeDoor(0, [&]() { ++done; });
    // The door is fetched only after closeDoor(), since the record has an open passage here and
    // not a door.
    ASSERT_NE(far->getDoor(), nullptr);
    EXPECT_EQ(textureOf(far->getDoor()), "image/dungeon/common/gate_c_door1.png") << "a plain door";
    EXPECT_FLOAT_EQ(far->getDoor()->getPositionY(), 320.f);
    // Half the time gives half the way, 160 of 320. The next two waits reach 1.35 s and 1.45 s,
    // either side of the end.
    seconds(0.7f);
    EXPECT_NEAR(far->getDoor()->getPositionY(), 160.f, 1.f);
    seconds(0.65f);
    EXPECT_EQ(done, 0);
    seconds(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(far->getDoor()->getPositionY(), 0.f, 0.01f);
    seconds(1.f);
    EXPECT_EQ(done, 1);
}

TEST_F(RoomMotionTest, NearDoorOpensByFadingAndRising) {
    Room* r = room(record(tovra::ROOM_TYPE_NONE, {1, 1, 2, 1}));
    engine::Sprite* door = r->getGate(Gate::DIRECTION_NEAR)->getDoor();
    ASSERT_NE(door, nullptr);
    int done = 0;
    r->openSesame(2, [&]() { ++done; });
    EXPECT_EQ(lastSound(), "se_door_open@0.60");
    // The fade is over by 1.2 s, but the door is still rising and the callback waits for the end
    // of the rise at 1.4 s.
    seconds(1.2f);
    EXPECT_LE(door->getOpacity(), 1);
    EXPECT_EQ(done, 0);
    seconds(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(door->getPositionY(), 320.f, 0.01f);

    // Side doors rise by 420.
    int sideDone = 0;
    // This one closes, so the side door starts at its raised height of 420 and comes down to 0.
    r->closeDoor(3, [&]() { ++sideDone; });
    engine::Sprite* side = r->getGate(Gate::DIRECTION_LEFT)->getDoor();
    EXPECT_FLOAT_EQ(side->getPositionY(), 420.f);
    seconds(1.4f);
    EXPECT_EQ(sideDone, 1);
    EXPECT_NEAR(side->getPositionY(), 0.f, 0.01f);
}

TEST_F(RoomMotionTest, SideStepSlidesBothRoomsAndPostsArrivalOnce) {
    Room* old = room(record(tovra::ROOM_TYPE_NONE));
    Room* next = room(record(tovra::ROOM_TYPE_NONE));
    int done = 0;
    old->animOut(3, [&]() { ++done; });
    next->animIn(3);
    EXPECT_FLOAT_EQ(next->getView()->getPositionX(), -800.f);
    // The old view removes itself from the tree at the end of the slide. This reference keeps it
    // alive so that its last position can be read.
    engine::RefPtr<engine::Node> oldView(old->getView());
    // The slide takes 0.3 s, which is 18 frames: nothing is posted at 17, and event and callback
    // both come at 18.
    frames(17);
    EXPECT_EQ(event().event, tovra::GlobalEvent::NONE);
    frames(1);
    EXPECT_EQ(event().event, 23);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(oldView->getPositionX(), 800.f);
    EXPECT_EQ(oldView->getParent(), nullptr) << "the old view removed itself";
    EXPECT_NEAR(next->getView()->getPositionX(), 0.f, 0.001f);
    clearEvent();
    // A whole further second shows that the arrival is not posted again.
    EXPECT_EQ(postsWithin(23, 60), 0);

    // A second arrival replaces the first: one event.
    next->animIn(1);
    frames(5);
    // The new arrival starts 5 frames into the first and in another direction. If the first were
    // left running, its own ending would post a second event.
    next->animIn(0);
    EXPECT_EQ(postsWithin(23, 60), 1);
}

TEST_F(RoomMotionTest, ZoomArrivalDarkensExceptOnTheLastFloor) {
    Room* normal = room(record(tovra::ROOM_TYPE_NONE));
    // Going forward, the new room starts small at 0.5 and grows, while going back it starts at 3
    // and shrinks. Both end at 1.
    normal->animIn(0);
    EXPECT_EQ(normal->getArt()->getColor(), engine::Rgb(0, 0, 0));
    EXPECT_FLOAT_EQ(normal->getArt()->getScale(), 0.5f);
    Room* last = room(record(tovra::ROOM_TYPE_NONE), 3, false, false, false, true);
    last->animIn(2);
    EXPECT_EQ(last->getArt()->getColor(), engine::Rgb(255, 255, 255));
    EXPECT_FLOAT_EQ(last->getArt()->getScale(), 3.f);
    // The slot can show only one event per frame, so two arrivals started together count once
    // here.
    EXPECT_EQ(postsWithin(23, 30), 1) << "both arrivals end in the same frame";
    EXPECT_EQ(normal->getArt()->getColor(), engine::Rgb(255, 255, 255));
    EXPECT_FLOAT_EQ(last->getArt()->getScale(), 1.f);

    int done = 0;
    last->animOut(0, [&]() { ++done; });
    bool copy = false;
    // On a far exit from the last floor the view gains a copy of the gate picture. It is found by
    // its path, since it has no tag to ask for.
    for (engine::Node* child : last->getView()->getChildren()) copy = copy || textureOf(child) == "image/dungeon/last/floor/gate.png";
    EXPECT_TRUE(copy);
    seconds(0.3f);
    frames(1);
    EXPECT_EQ(done, 1);
    // The room itself is still held, so its art can be asked for its parent after the exit has
    // taken it out.
    EXPECT_EQ(last->getArt()->getParent(), nullptr);
    Room* back = room(record(tovra::ROOM_TYPE_NONE));
    back->animOut(2, nullptr);  // an empty done calls nothing
    seconds(0.5f);
    EXPECT_EQ(back->getArt()->getParent(), nullptr);
}

TEST_F(RoomMotionTest, BumpsSoundAndSpringBack) {
    Room* r = room(record(tovra::ROOM_TYPE_NONE));
    r->animCollide(0, true);
    EXPECT_EQ(lastSound(), "se_door_close@0.60");
    // The bump jumps to its furthest point at once and then springs back, so the size can be read
    // before any frame has passed.
    EXPECT_FLOAT_EQ(r->getArt()->getScale(), 1.2f);
    seconds(0.6f);
    EXPECT_NEAR(r->getArt()->getScale(), 1.f, 0.001f);
    r->animCollide(3, false);
    EXPECT_EQ(lastSound(), "se_wall@0.20");
    // A bump to the left pushes the view 60 to the right, and one to the right pushes it 60 to the
    // left.
    EXPECT_EQ(r->getView()->getPosition(), engine::Vec2(60.f, 0.f));
    seconds(0.6f);
    EXPECT_NEAR(r->getView()->getPositionX(), 0.f, 0.001f);
    r->animCollide(2, false);
    EXPECT_FLOAT_EQ(r->getArt()->getScale(), 0.8f);
    // Started while the bump before it is still springing back. One moves the art's scale and the
    // other the view's position, so both must settle.
    r->animCollide(1, false);
    EXPECT_EQ(r->getView()->getPosition(), engine::Vec2(-60.f, 0.f));
    seconds(0.6f);
    EXPECT_NEAR(r->getArt()->getScale(), 1.f, 0.001f);
    EXPECT_NEAR(r->getView()->getPositionX(), 0.f, 0.001f);
}

TEST_F(RoomMotionTest, DrawOrderFollowsGlobalZ) {
    Room* r = room(record(tovra::ROOM_TYPE_ITEM));
    // A smaller index means drawn earlier, and so further behind.
    auto position = [](const std::vector<const engine::Node*>& order, const engine::Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    engine::Node* box = r->getEnemyEvent()->getChildByTag(tovra::Treasure::BOX_TAG);
    engine::Node* nearFrame = r->getGate(Gate::DIRECTION_NEAR)->getFrame();
    auto before = engine::Director::instance()->renderNow();
    EXPECT_LT(position(before, box), position(before, nearFrame));
    // The order must change with the call itself, since no frame is stepped before the second
    // render.
    r->animOut(0, nullptr);
    auto after = engine::Director::instance()->renderNow();
    EXPECT_GT(position(after, box), position(after, nearFrame)) << "the event passes in front on a front exit";

    auto* dungeon = tovra::DungeonManager::getInstance();
    // Set before the room is built, because the room takes its layering from it. The fixture's
    // TearDown restores the old value.
    dungeon->setRequireBossBackground(true);
    Room* roof = room(record(tovra::ROOM_TYPE_ROOF_BOSS, {1, 1, 1, 1}, R"({"monster_ids": [1, 1]})"), 3, false, false, true);
    auto* boss = dynamic_cast<tovra::Enemy*>(roof->getEnemyEvent()->getChildByTag(0));
    ASSERT_NE(boss, nullptr);
    auto order = engine::Director::instance()->renderNow();
    EXPECT_LT(position(order, boss->getShadowSprite()), position(order, roof->getArt())) << "the boss behind the roof";
    roof->marshalEnemyNode(1);
    EXPECT_EQ(roof->getEnemyEvent()->getChildByTag(0)->getLocalZOrder(), 1) << "no rearranging under a boss background";
}

TEST_F(RoomMotionTest, RendersWallpaperDoorsCutToTheirOpeningsAndTheHalfClearNearDoor) {
    // Full-size room pictures, and gate frames open in the middle.
    png("image/dungeon/room/room_0.png", 768, 744, engine::Rgba(180, 160, 140, 255));
    package->writePng("image/dungeon/room/gate_c_3.png", 300, 360, [](int x, int) {
        // The fixture's frame picture is opaque all over and would cover what lies behind it. Here
        // only 30 pixels at each side stay solid.
        return x < 30 || x >= 270 ? engine::Rgba(90, 90, 90, 255) : engine::Rgba(0, 0, 0, 0);
    });
    // The room is 180, 160, 140, and multiplied by this colour over 255 it gives the 141, 63, 55
    // expected below.
    png("image/decoration/w1.png", 400, 300, engine::Rgba(200, 100, 100, 255));
    // Value 2 puts a door in the far and near gates. At opacity 200 of 255 the near door counts
    // for 0.784 and the room for 0.216, so red is 140 x 0.784 + 180 x 0.216 = 149.
    Room* r = room(record(tovra::ROOM_TYPE_NONE, {2, 0, 2, 0}));
    r->setDecoration(1);
    frames(1);
    const engine::Image shot = engine::testing::captureToImage();
    // The picture goes through a file and back, so the pixels compared are those of the written
    // PNG.
    const std::string file = (package->root / "room.png").string();
    ASSERT_TRUE(shot.writePng(file));
    const auto read = engine::Image::readPng(file);
    ASSERT_TRUE(read.has_value());
    const engine::Image& image = *read;
    ASSERT_EQ(image.width(), shot.width());
    auto at = [&](float x, float y) {
        const engine::Vec2 w = onArt(r, x, y);
        // World y counts up from the bottom and image rows count down from the top, so y = 0 falls
        // on the last row, height - 1.
        return image.pixel(static_cast<int>(w.x), image.height() - 1 - static_cast<int>(w.y));
    };
    // The wallpaper multiplies the room.
    EXPECT_TRUE(engine_test::near(at(200.f, 536.f), engine::Rgba(141, 63, 55, 255), 6));
    // The far door shows only through its opening.
    EXPECT_TRUE(engine_test::near(at(384.f, 560.f), engine::Rgba(140, 80, 30, 255), 3));
    // The point is 94 left of the middle. The mask is opaque for 160 of its 240 pixels, 80 to each
    // side, so no door colour may show here.
    EXPECT_FALSE(engine_test::near(at(290.f, 560.f), engine::Rgba(140, 80, 30, 255), 20));
    // The near door at opacity 200 over the room.
    EXPECT_TRUE(engine_test::near(at(384.f, 300.f), engine::Rgba(149, 97, 54, 255), 4));
}

// Live nodes and running actions of the scene, counted.
struct Census {
    size_t nodes = 0;
    size_t actions = 0;
};
// Counts the node itself and everything below it. Nodes outside the tree are not seen, so a
// removed view drops out of the count at once.
void count(const engine::Node* node, Census& c) {
    ++c.nodes;
    c.actions += node->numberOfRunningActions();
    for (const engine::Node* child : node->getChildren()) count(child, c);
}

TEST_F(RoomMotionTest, AThousandMovesLeaveNothingBehind) {
    // A 3 x 3 floor, open everywhere inside, doors on the middle row, a spa in one corner.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Rooms are stored row by row, so (0, 0) is index 0 and (2, 2) is index 8. Both rooms
            // at a shared wall get the same value from these rules, and the outer walls get 0.
            auto roomModel = floor->getRoom(y * 3 + x);
            roomModel->setGate(0, y > 0 ? 1 : 0);
            roomModel->setGate(2, y < 2 ? 1 : 0);
            roomModel->setGate(3, x > 0 ? (y == 1 ? 2 : 1) : 0);
            roomModel->setGate(1, x < 2 ? (y == 1 ? 2 : 1) : 0);
        }
    }
    floor->getRoom(0)->setType(tovra::ROOM_TYPE_SPA);
    floor->getRoom(8)->setType(tovra::ROOM_TYPE_MONSTER);
    floor->getRoom(8)->setData(R"({"monster_ids": [1, 1, 1, 1]})");
    tovra::DungeonManager::getInstance()->setPosition(1, 1);
    test_support::RoomMoveDriver driver(root, 3);
    driver.setPlayer(1, 1);
    driver.enter();
    // The first arrival must be over before the starting census, or its actions would be counted
    // into the baseline.
    frames(30);
    engine::testing::drainReleasePool();
    Census start;
    count(scene, start);

    tovra::RandomStream walk;
    // A fixed seed repeats the same walk in every run, so a failing move number can be found
    // again.
    walk.seed(27);
    Census most;
    int moves = 0;
    for (int i = 0; i < 1000; ++i) {
        const int direction = walk.getInt(0, 4);
        auto here = tovra::DungeonManager::getInstance()->getCurrentRoom();
        if (here->getGate(direction) == tovra::RoomModel::GATE_DOOR) {
            int opened = 0;
            driver.current()->openSesame(direction, [&]() { ++opened; });
            // A door takes 1.4 s to open, and the extra frame lets the callback run before the
            // player moves on.
            seconds(1.4f);
            frames(1);
            ASSERT_EQ(opened, 1) << "move " << i;
        }
        if (driver.move(direction)) {
            ++moves;
            ASSERT_GT(framesUntil(23, 30), 0) << "move " << i;
            // Without this the next framesUntil() would see the old arrival at once and not wait
            // for the new one.
            clearEvent();
        } else {
            // A refused move bumps into the wall, and 0.6 s lets the room spring back before the
            // count.
            seconds(0.6f);
        }
        frames(2);
        Census now;
        count(scene, now);
        // The peaks are kept over the whole walk, so a pile-up in the middle shows even if it
        // clears by the end.
        most.nodes = std::max(most.nodes, now.nodes);
        most.actions = std::max(most.actions, now.actions);
        for (engine::Node* child : driver.current()->getArt()->getChildren()) {
            if (child->getTag() != Room::EVENT_TAG || child->getChildrenCount() != 1) continue;
            if (auto* spa = dynamic_cast<tovra::Spa*>(child->getChildren()[0])) {
                // Re-entering the spa must not add clouds to those already there, so the number is
                // the same on every visit.
                ASSERT_EQ(spa->getCloudCount(), 5);
            }
        }
    }
    EXPECT_LT(most.nodes, start.nodes * 3);
    EXPECT_LT(most.actions, start.actions + 80);
    // Back to the start room, settled: as it began.
    while (driver.x() != 1 || driver.y() != 1) {
        // Goes to the middle row first and then along it. From (2, 0) that is direction 2 to (2,
        // 1), then 3 to (1, 1). Here move() is called without opening the doors of the middle row
        // first.
        const int direction = driver.y() != 1 ? (driver.y() > 1 ? 0 : 2) : (driver.x() > 1 ? 3 : 1);
        ASSERT_TRUE(driver.move(direction));
        ASSERT_GT(framesUntil(23, 30), 0);
        clearEvent();
    }
    frames(30);
    engine::testing::drainReleasePool();
    Census end;
    count(scene, end);
    // Equality is possible only because the walk ends in the room it began in; another room would
    // hold other objects.
    EXPECT_EQ(end.nodes, start.nodes);
    EXPECT_EQ(end.actions, start.actions);
    size_t rooms = 0;
    for (engine::Node* child : root->getChildren()) rooms += dynamic_cast<Room*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(rooms, 1u) << "only the present room is left";
    // Guards against an empty success: a walk that mostly bumped into walls would leave nothing
    // behind either.
    EXPECT_GT(moves, 500);
}

}  // namespace
}  // namespace view_test
