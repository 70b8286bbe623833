// The room view: layouts and gates, doors and key marks, the near wall's shader, the event
// object placed per room type, enemies, decoration and furniture.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "app/Config.h"
#include "manager/DuelManager.h"
#include "model/DuelPartyModel.h"
#include "tests/support/JsonHelpers.h"
#include "model/PlayerModel.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Texture.h"
#include "tests/view/RoomFixture.h"
#include "view/Avatar.h"
#include "view/Enemy.h"
#include "view/MagicCircle.h"
#include "view/Picture.h"
#include "view/Spa.h"
#include "view/Treasure.h"
#include "view/TutorialNavi.h"

namespace view_test {
namespace {

using tovra::Gate;
using tovra::Room;

// A null node counts as not shown, so one false in a test table covers both a gate that was never
// built and a gate that is there but hidden.
bool shown(const engine::Node* node) { return node != nullptr && node->isVisible(); }

// GoogleTest builds a fresh fixture object for each test, but managers reached through
// getInstance() live outside it. A test that changes one must set it before building its room, and
// may have to put the old value back.
class RoomTest : public RoomFixture {};

TEST_F(RoomTest, LayoutsBuildTheirGates) {
    // what names the row in failure messages, image to last go to room(), art is the expected
    // background, and the five flags say which gates and the fade are shown.
    struct Case {
        const char* what;
        int image;
        bool balcony, roof, last;
        const char* art;
        bool far, nearGate, left, right, fade;
    };
    // The two balcony rows differ only in their image number. Number 1 has a balcony picture and
    // gets the near gate alone; number 2 has none, so it falls back to room_2.png and also gets
    // the four gates of a normal room.
    const Case cases[] = {
        {"normal", 3, false, false, false, "image/dungeon/room/room_3.png", true, true, true, true, true},
        {"lucky box", 10, false, false, false, "image/dungeon/room/room_10.png", false, true, true, true, false},
        {"summon", 11, false, false, false, "image/dungeon/room/room_11.png", false, true, false, false, false},
        {"last floor", 3, false, false, true, "image/dungeon/last/floor/room.png", false, false, false, false, false},
        {"balcony", 1, true, false, false, "image/dungeon/balcony/balcony_1.png", false, true, false, false, true},
        {"balcony without its picture", 2, true, false, false, "image/dungeon/room/room_2.png", true, true, true, true, true},
        {"raid roof", 3, false, true, false, "image/dungeon/common/raid_roof.png", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a null record no walls or doors are known, so what is shown follows from the layout
        // alone.
        Room* r = room(nullptr, c.image, false, c.balcony, c.roof, c.last);
        EXPECT_EQ(textureOf(r->getArt()), c.art);
        EXPECT_EQ(r->getArt()->getPosition(), engine::Vec2(384.f, 372.f));
        EXPECT_EQ(shown(r->getGate(Gate::DIRECTION_FAR)), c.far);
        EXPECT_EQ(shown(r->getGate(Gate::DIRECTION_NEAR)), c.nearGate);
        EXPECT_EQ(shown(r->getGate(Gate::DIRECTION_LEFT)), c.left);
        EXPECT_EQ(shown(r->getGate(Gate::DIRECTION_RIGHT)), c.right);
        EXPECT_EQ(shown(r->getFade()), c.fade);
        // The art must not be what VIEW_TAG finds directly under the view. A null result passes
        // too.
        EXPECT_NE(r->getView()->getChildByTag(Room::VIEW_TAG), r->getArt());
    }
}

// Room data counts directions clockwise from the far wall: 0 far, 1 right, 2 near, 3 left. The
// Gate constants use another order, so an index from the data has to go through gateFor before it
// reaches getGate. A direction outside 0 to 3 gives -1.
TEST_F(RoomTest, DirectionsMapToGates) {
    EXPECT_EQ(Room::gateFor(0), Gate::DIRECTION_FAR);
    EXPECT_EQ(Room::gateFor(1), Gate::DIRECTION_RIGHT);
    EXPECT_EQ(Room::gateFor(2), Gate::DIRECTION_NEAR);
    EXPECT_EQ(Room::gateFor(3), Gate::DIRECTION_LEFT);
    EXPECT_EQ(Room::gateFor(4), -1);
}

TEST_F(RoomTest, WallsHideTheirGatesAndTheNearWallShowsTheFade) {
    // The four numbers of a record are its sides in the order far, right, near, left. 0 is a wall,
    // 1 shows the gate, and 2 shows a gate with a door.
    Room* walls = room(record(tovra::ROOM_TYPE_NONE, {0, 0, 0, 0}));
    for (int g = 0; g < 4; ++g) EXPECT_FALSE(shown(walls->getGate(g))) << g;
    EXPECT_TRUE(shown(walls->getFade()));

    Room* open = room(record(tovra::ROOM_TYPE_NONE, {1, 1, 1, 1}));
    for (int g = 0; g < 4; ++g) EXPECT_TRUE(shown(open->getGate(g))) << g;
    EXPECT_FALSE(shown(open->getFade()));

    // Here {1, 0, 1, 0} leaves far and near open and walls off right and left, so both balcony
    // side walls appear. The open near side also hides the fade, which a balcony built without a
    // record keeps.
    Room* balcony = room(record(tovra::ROOM_TYPE_NONE, {1, 0, 1, 0}), 1, false, true);
    EXPECT_TRUE(shown(balcony->getBalconyLeftWall()));
    EXPECT_TRUE(shown(balcony->getBalconyRightWall()));
    EXPECT_FALSE(shown(balcony->getFade()));
    EXPECT_EQ(balcony->getGate(Gate::DIRECTION_NEAR)->getDoor(), nullptr) << "no doors on a balcony";
}

TEST_F(RoomTest, DoorsTakeTheirNeighboursKeys) {
    // Up 5000006 heart, right none (plain door), down 5000003, left 5000004 diamond.
    neighbour(0)->setData(R"({"key_id": 5000006})");
    neighbour(3)->setData(R"({"key_id": 5000004})");
    neighbour(2)->setData(R"({"key_id": 5000003})");
    // The neighbours' data is set before this call because the doors are made while the room is
    // built, and a door's look comes from the key of the room behind it, not from this room's own
    // record.
    Room* r = room(record(tovra::ROOM_TYPE_NONE, {2, 2, 2, 2}));

    Gate* far = r->getGate(Gate::DIRECTION_FAR);
    ASSERT_NE(far->getDoor(), nullptr);
    EXPECT_EQ(textureOf(far->getDoor()), "image/dungeon/common/gate_c_door3.png");
    // This has to be an ASSERT: with no child, the next line would read past the end of the
    // children.
    ASSERT_EQ(far->getDoor()->getChildrenCount(), 1u);
    EXPECT_EQ(textureOf(far->getDoor()->getChildren()[0]), "image/dungeon/common/gate_c_keyhole.png");
    EXPECT_FLOAT_EQ(far->getDoor()->getChildren()[0]->getScale(), 0.7f) << "image type 3 is a big room";
    EXPECT_EQ(textureOf(far->getMark()), "image/dungeon/mark/gate_c_mark2.png");
    EXPECT_EQ(far->getMark()->getBlendFunc(), engine::BlendFunc::Multiply);
    EXPECT_EQ(far->getDoorHolder()->getPosition(), engine::Vec2(0.f, -35.f));
    EXPECT_FLOAT_EQ(far->getDoorHolder()->getAlphaThreshold(), 0.f);

    Gate* left = r->getGate(Gate::DIRECTION_LEFT);
    EXPECT_EQ(textureOf(left->getDoor()), "image/dungeon/common/gate_s_door3.png");
    // Both side walls share the gate_s pictures, and the left one is mirrored.
    EXPECT_TRUE(left->getDoor()->isFlippedX());
    EXPECT_EQ(textureOf(left->getMark()), "image/dungeon/mark/gate_s_mark3.png");
    EXPECT_EQ(left->getMark()->getPosition(), engine::Vec2(17.f, 220.f));

    // Neighbour 1 was given no key, so this side shows the keyless case: door picture 1, no
    // keyhole and no mark.
    Gate* right = r->getGate(Gate::DIRECTION_RIGHT);
    EXPECT_EQ(textureOf(right->getDoor()), "image/dungeon/common/gate_s_door1.png");
    EXPECT_FALSE(right->getDoor()->isFlippedX());
    EXPECT_EQ(right->getDoor()->getChildrenCount(), 0u);
    EXPECT_EQ(right->getMark(), nullptr);

    Gate* nearWall = r->getGate(Gate::DIRECTION_NEAR);
    EXPECT_EQ(textureOf(nearWall->getDoor()), "image/dungeon/common/gate_c_door3.png");
    EXPECT_EQ(nearWall->getDoor()->getChildrenCount(), 0u) << "no keyhole on the near wall";
    EXPECT_EQ(nearWall->getMark(), nullptr);
    // The near door is see-through, 200 out of 255.
    EXPECT_EQ(nearWall->getDoor()->getOpacity(), 200);
    EXPECT_FLOAT_EQ(nearWall->getDoorHolder()->getStencil()->getScale(), 2.38f);
    EXPECT_EQ(nearWall->getDoorHolder()->getLocalZOrder(), 8);
}

// Builds gates directly, without a room, for 2 images, 4 sides and 7 keys, 56 gates in all.
TEST_F(RoomTest, KeysGiveDoorPicturesKeyholesAndMarksOnEverySide) {
    struct Case {
        int key;
        int door;
        bool keyhole;
        const char* mark;
    };
    // Key 5000002 has a keyhole but no mark, while 5000003 to 5000006 have both. An unknown key
    // such as 7 is treated like key 0 and gets the plain door. Mark numbers do not follow key
    // order: 5000004 gives mark 3 and 5000006 gives mark 2.
    const Case cases[] = {{0, 1, false, nullptr},       {5000002, 2, true, nullptr}, {5000003, 3, true, "mark1.png"},
                          {5000004, 3, true, "mark3.png"}, {5000005, 3, true, "mark4.png"}, {5000006, 3, true, "mark2.png"},
                          {7, 1, false, nullptr}};
    for (int image : {1, 2}) {
        for (int side = 0; side < 4; ++side) {
            for (const Case& c : cases) {
                SCOPED_TRACE("image " + std::to_string(image) + " side " + std::to_string(side) + " key " + std::to_string(c.key));
                Gate* gate = Gate::create(side, image);
                // No parent node takes this gate, so it goes into held instead.
                held.emplace_back(gate);
                gate->addDoor(c.key);
                // Sides 0 and 1 are the far and near walls, which use the gate_c pictures. Sides 2
                // and 3 are left and right and use gate_s.
                const bool front = side <= 1;
                EXPECT_EQ(textureOf(gate->getDoor()), std::string("image/dungeon/common/") + (front ? "gate_c_door" : "gate_s_door") +
                                                          std::to_string(c.door) + ".png");
                // The near wall still changes its door picture with the key, but gets neither
                // keyhole nor mark.
                const bool keyhole = c.keyhole && side != Gate::DIRECTION_NEAR;
                ASSERT_EQ(gate->getDoor()->getChildrenCount(), keyhole ? 1u : 0u);
                if (keyhole) {
                    EXPECT_FLOAT_EQ(gate->getDoor()->getChildren()[0]->getScale(), image == 2 ? 0.7f : 1.f);
                }
                if (c.mark != nullptr && side != Gate::DIRECTION_NEAR) {
                    EXPECT_EQ(textureOf(gate->getMark()),
                              std::string("image/dungeon/mark/") + (front ? "gate_c_" : "gate_s_") + c.mark);
                } else {
                    EXPECT_EQ(gate->getMark(), nullptr);
                }
                EXPECT_EQ(gate->getDoor()->isFlippedX(), side == Gate::DIRECTION_LEFT);
            }
        }
    }
    // These helpers only build a file name. An unknown key such as 123 still yields mark1,
    // although a gate with an unknown key shows no mark, so a returned name does not mean that the
    // key has one.
    EXPECT_EQ(Gate::getMarkSymbolForFront(5000004), "gate_c_mark3.png");
    EXPECT_EQ(Gate::getMarkSymbolForSide(123), "gate_s_mark1.png");
}

TEST_F(RoomTest, NearWallIsDrawnWithTheAlphaMaskShader) {
    // The third number is the near side. It is 2 so that the near gate has a door as well as a
    // frame, since the loop below checks both sprites.
    Room* r = room(record(tovra::ROOM_TYPE_NONE, {1, 1, 2, 1}));
    Gate* nearWall = r->getGate(Gate::DIRECTION_NEAR);
    for (engine::Sprite* sprite : {nearWall->getFrame(), nearWall->getDoor()}) {
        engine::ShaderState* state = sprite->getShaderState();
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->program()->fragmentSource(), "uniform sampler2D u_texture;\nuniform sampler2D u_mask;\n");
        EXPECT_EQ(state->textureUniform("u_texture"), sprite->getTexture());
        ASSERT_NE(state->textureUniform("u_mask"), nullptr);
        // textureOf takes a sprite, so the mask texture is wrapped in a temporary one to learn its
        // path.
        EXPECT_EQ(textureOf(engine::Sprite::createWithTexture(state->textureUniform("u_mask"))), "image/dungeon/common/gate_c_mask.png");
        EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::Normal);
    }
    EXPECT_FLOAT_EQ(nearWall->getFrame()->getScale(), 2.8f);
    EXPECT_EQ(nearWall->getFrame()->getColor(), engine::Rgb(153, 153, 153));
    EXPECT_EQ(r->getGate(Gate::DIRECTION_FAR)->getFrame()->getShaderState(), nullptr);

    // Without the shader sources the near wall is a plain sprite: the test's source and the
    // picture set's copy are both taken away (the set's file itself stays; only its link goes).
    for (const char* name : {"shader/alpha_mask.fsh", "preload/files/shader/alpha_mask.fsh"})
        std::filesystem::remove(package->root / "package" / name);
    // A second room is needed because the first already has its shader states. This one is built
    // after the files are gone, and its frame and door must still exist, just without a shader.
    Room* plain = room(record(tovra::ROOM_TYPE_NONE, {1, 1, 2, 1}));
    EXPECT_EQ(plain->getGate(Gate::DIRECTION_NEAR)->getFrame()->getShaderState(), nullptr);
    EXPECT_EQ(plain->getGate(Gate::DIRECTION_NEAR)->getDoor()->getShaderState(), nullptr);
}

TEST_F(RoomTest, EventObjectsPerRoomType) {
    struct Case {
        tovra::RoomType type;
        const char* data;
        int tag;  // the art's child that holds the event
        int z;
        engine::Vec2 at;
        const char* sound;
    };
    // The goal is the one type whose event sits under tag 3; the other rows use tag 2, which is
    // Room::EVENT_TAG. Rooms with d in their data stand at z 53, chests and the mimic at 51, the
    // rest at 2. Both boss types play se_boss, but their roof counterparts are silent.
    const Case cases[] = {
        {tovra::ROOM_TYPE_START, R"({"tutorial": 1, "d": 2})", 2, 53, {384.f, 328.f}, nullptr},
        {tovra::ROOM_TYPE_GOAL, "{}", 3, 2, {384.f, 148.f}, nullptr},
        {tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})", 2, 2, {384.f, 228.f}, "se_encounter"},
        {tovra::ROOM_TYPE_KEY_MONSTER, R"({"monster_ids": [1], "is_mimic": true})", 2, 51, {384.f, 188.f}, nullptr},
        {tovra::ROOM_TYPE_ITEM, "{}", 2, 51, {384.f, 188.f}, nullptr},
        {tovra::ROOM_TYPE_ITEM_UNNAMED, "{}", 2, 51, {384.f, 188.f}, nullptr},
        {tovra::ROOM_TYPE_BOSS, R"({"boss_id": [1]})", 2, 2, {384.f, 228.f}, "se_boss"},
        {tovra::ROOM_TYPE_SEQ_BOSS, R"({"seq_monster_ids": [[1, 1], [1]]})", 2, 2, {384.f, 228.f}, "se_boss"},
        {tovra::ROOM_TYPE_UNNAMED_13, R"({"d": 1})", 2, 53, {384.f, 328.f}, nullptr},
        {tovra::ROOM_TYPE_DUNGEON_SHOP, "{}", 2, 2, {384.f, 228.f}, nullptr},
        {tovra::ROOM_TYPE_SPA, "{}", 2, 2, {384.f, 196.f}, nullptr},
        {tovra::ROOM_TYPE_MURAL, R"({"mural_id": 1})", 2, 2, {384.f, 560.f}, nullptr},
        {tovra::ROOM_TYPE_PORTER, "{}", 2, 2, {384.f, 228.f}, nullptr},
        {tovra::ROOM_TYPE_ROOF_BOSS, R"({"monster_ids": [1, 1]})", 2, 2, {384.f, 228.f}, nullptr},
        {tovra::ROOM_TYPE_BUYER, "{}", 2, 2, {384.f, 228.f}, nullptr},
        {tovra::ROOM_TYPE_ROOF_SEQ_BOSS, R"({"seq_monster_ids": [[1]]})", 2, 2, {384.f, 228.f}, nullptr},
        {tovra::ROOM_TYPE_GRAVE, "{}", 2, 2, {384.f, 340.f}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type));
        // Sounds are recorded while the room is built, so the list is emptied first. Otherwise the
        // se_encounter of the monster row would still be there when the silent key monster row is
        // checked.
        tovra::SE::clearPlayedForTesting();
        Room* r = room(record(c.type, {1, 1, 1, 1}, c.data));
        engine::Node* event = r->getArt()->getChildByTag(c.tag);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->getLocalZOrder(), c.z);
        EXPECT_EQ(event->getPosition(), c.at);
        const auto sounds = soundNames();
        if (c.sound != nullptr) {
            // Comparing whole lists also catches a sound played twice or a second sound beside the
            // expected one.
            EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
        } else {
            EXPECT_TRUE(sounds.empty());
        }
    }
    // Nothing for an empty room, a start room without the tutorial, or an unknown type.
    for (int type : {0, 1, 29}) {
        Room* r = room(record(static_cast<tovra::RoomType>(type)));
        EXPECT_EQ(r->getArt()->getChildByTag(Room::EVENT_TAG), nullptr) << type;
    }
}

TEST_F(RoomTest, BadRoomDataPlacesNothing) {
    // Each row breaks its data differently: a wrong type, an empty wave list, an id with no entry,
    // a direction out of range, or text that is not JSON. In the first row boss_id is a number
    // instead of a list, and the valid monster_ids beside it must not be used in its place.
    const std::pair<tovra::RoomType, const char*> cases[] = {
        {tovra::ROOM_TYPE_BOSS, R"({"boss_id": 1, "monster_ids": [1]})"},
        {tovra::ROOM_TYPE_SEQ_BOSS, R"({"seq_monster_ids": [[1]]})"},  // wave 0 is there: placed
        {tovra::ROOM_TYPE_ROOF_SEQ_BOSS, R"({"seq_monster_ids": []})"},
        {tovra::ROOM_TYPE_MEET, R"({"player": "not an object"})"},
        {tovra::ROOM_TYPE_MURAL, R"({"mural_id": 999})"},
        {tovra::ROOM_TYPE_START, R"({"tutorial": 1, "d": 7})"},
        {tovra::ROOM_TYPE_BATTLE, R"({"party": 3})"},
        {tovra::ROOM_TYPE_MONSTER, "not json"},
    };
    for (const auto& [type, data] : cases) {
        SCOPED_TRACE(data);
        // For a battle the same data is also put on the dungeon manager's current room, before the
        // room is built.
        if (type == tovra::ROOM_TYPE_BATTLE) tovra::DungeonManager::getInstance()->getCurrentRoom()->setData(data);
        Room* r = room(record(type, {1, 1, 1, 1}, data));
        // The single-wave row is the control: it shows that the check can find an event when the
        // data is good.
        const bool placed = type == tovra::ROOM_TYPE_SEQ_BOSS;
        EXPECT_EQ(r->getArt()->getChildByTag(Room::EVENT_TAG) != nullptr, placed);
    }
}

// The x of each enemy by tag, and which one stands in front.
std::vector<float> enemyXs(Room* r) {
    engine::Node* holder = r->getEnemyEvent();
    // Each child's tag is used as an index, so the tags must run from 0 to the number of children
    // minus one. The result is in tag order, whatever order the children are drawn in.
    std::vector<float> xs(holder->getChildrenCount());
    for (engine::Node* child : holder->getChildren()) xs[static_cast<size_t>(child->getTag())] = child->getPositionX();
    return xs;
}

TEST_F(RoomTest, EnemiesStandInSlotsWithTheFirstInTheMiddle) {
    // Slots are 200 apart and centred on 0, so four enemies use -300, -100, 100 and 300. Enemy 0
    // takes the middle slot, or the left one of the middle two when the count is even, and the
    // others fill the remaining slots from left to right. With four, enemy 0 stands at -100 and
    // enemy 1 at -300.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"[1]", {0.f}},
        {"[1, 1]", {-100.f, 100.f}},
        {"[1, 1, 1]", {0.f, -200.f, 200.f}},
        {"[1, 1, 1, 1]", {-100.f, -300.f, 100.f, 300.f}},
    };
    for (const auto& [ids, xs] : cases) {
        SCOPED_TRACE(ids);
        Room* r = room(record(tovra::ROOM_TYPE_MONSTER, {1, 1, 1, 1}, std::string(R"({"monster_ids": )") + ids + "}"));
        EXPECT_EQ(enemyXs(r), xs);
        // Enemy 0 starts in front, until marshalEnemyNode picks another.
        EXPECT_EQ(r->getEnemyEvent()->getChildByTag(0)->getLocalZOrder(), 1);
    }
    Room* r = room(record(tovra::ROOM_TYPE_MONSTER, {1, 1, 1, 1}, R"({"monster_ids": [1, 1, 1]})"));
    // Bringing enemy 2 forward must also drop enemy 0 back to z 0, so that one enemy at a time is
    // in front. The child list itself has to be reordered too, not just the z values.
    r->marshalEnemyNode(2);
    for (engine::Node* child : r->getEnemyEvent()->getChildren()) EXPECT_EQ(child->getLocalZOrder(), child->getTag() == 2 ? 1 : 0);
    EXPECT_EQ(r->getEnemyEvent()->getChildren().back()->getTag(), 2) << "drawn last, in front";
}

TEST_F(RoomTest, BigTowerScalesBossesAndWavesByTheirRules) {
    // Reads the scale of the first enemy itself, not of the node that holds it.
    auto enemyScale = [](Room* r) { return r->getEnemyEvent()->getChildByTag(0)->getScale(); };
    // A boss keeps its full size in a big tower, while a boss that comes in waves shrinks to 0.7
    // like ordinary monsters.
    EXPECT_FLOAT_EQ(enemyScale(room(record(tovra::ROOM_TYPE_BOSS, {1, 1, 1, 1}, R"({"boss_id": [1]})"), 3, true)), 1.f);
    EXPECT_FLOAT_EQ(enemyScale(room(record(tovra::ROOM_TYPE_SEQ_BOSS, {1, 1, 1, 1}, R"({"seq_monster_ids": [[1]]})"), 3, true)),
                    0.7f);
    EXPECT_FLOAT_EQ(enemyScale(room(record(tovra::ROOM_TYPE_MONSTER, {1, 1, 1, 1}, R"({"monster_ids": [1]})"), 3, true)), 0.7f);
    EXPECT_FLOAT_EQ(enemyScale(room(record(tovra::ROOM_TYPE_MONSTER, {1, 1, 1, 1}, R"({"monster_ids": [1]})"), 3, false)), 1.f);
    Room* treasure = room(record(tovra::ROOM_TYPE_ITEM), 3, true);
    // For an item room the event is the chest itself. Its own resting scale of 0.7 is multiplied
    // by the tower's 0.7, giving 0.49.
    EXPECT_FLOAT_EQ(treasure->getEnemyEvent()->getScale(), 0.7f * 0.7f);
}

TEST_F(RoomTest, EnemyDropsATreasureUnlessTheRoomForbidsIt) {
    // An item_id of 0 means there is nothing to drop. The two roof types drop nothing even with a
    // real item_id.
    for (auto [type, data, drops] : {std::tuple{tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1], "item_id": 5})", true},
                                     std::tuple{tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1], "item_id": 0})", false},
                                     std::tuple{tovra::ROOM_TYPE_ROOF_BOSS, R"({"monster_ids": [1], "item_id": 5})", false},
                                     std::tuple{tovra::ROOM_TYPE_ROOF_SEQ_BOSS, R"({"seq_monster_ids": [[1]], "item_id": 5})", false}}) {
        SCOPED_TRACE(data);
        // The model is kept in a variable because the call below changes it: after a drop its type
        // becomes ROOM_TYPE_ITEM, so the room then counts as an item room. Without a drop the type
        // must stay as it was.
        auto model = record(type, {1, 1, 1, 1}, data);
        Room* r = room(model);
        r->changeEnemyToDropTreasureEvent(model);
        // The cast gives null while the event is still the enemy holder, so it tells whether the
        // swap took place.
        auto* box = dynamic_cast<tovra::Treasure*>(r->getEnemyEvent());
        EXPECT_EQ(box != nullptr, drops);
        EXPECT_EQ(model->getType(), drops ? tovra::ROOM_TYPE_ITEM : type);
        if (box != nullptr) {
            EXPECT_EQ(box->getLocalZOrder(), 51);
            EXPECT_FLOAT_EQ(box->getScale(), 1.4f) << "springs in from twice its size";
            // Lets the spring run out; the box then rests at half its starting size, 0.7.
            seconds(0.7f);
            EXPECT_NEAR(box->getScale(), 0.7f, 0.01f);
        }
    }
}

TEST_F(RoomTest, MeetingRoomLevelsTheOtherPlayer) {
    const std::string player = R"({"user_id": "77", "name": "Rin"})";
    // A level below 0 leaves the key out of the data altogether, so -1 tests a missing level and 0
    // a level that is present but zero.
    auto levelOf = [&](int level) {
        std::string data = R"({"player": )" + player + (level >= 0 ? R"(, "level": )" + std::to_string(level) : "") + "}";
        Room* r = room(record(tovra::ROOM_TYPE_MEET, {1, 1, 1, 1}, data));
        tovra::Avatar* avatar = r->getAvatarEvent();
        // ASSERT_NE cannot be used here, because it returns without a value and this lambda
        // returns one. A missing avatar is passed on as a null model, which the callers check with
        // ASSERT_TRUE.
        EXPECT_NE(avatar, nullptr);
        return avatar != nullptr ? avatar->getModel() : nullptr;
    };
    auto stored = tovra::PlayerModel::createOtherFromJsonString(player, true);
    // A missing level, 0 and 1 all leave the stored player as it is, since level 1 needs no added
    // experience.
    for (int level : {-1, 0, 1}) {
        auto model = levelOf(level);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->getExp(), stored->getExp()) << level;
        EXPECT_EQ(model->getLevel(), stored->getLevel()) << level;
    }
    auto levelled = levelOf(3);
    ASSERT_TRUE(levelled);
    auto expected = tovra::PlayerModel::createOtherFromJsonString(player, true);
    // Reaching level 3 takes the total experience for passing level 2, hence the argument 2. It is
    // added on top of what the stored player already has.
    expected->addExp(tovra::PlayerModel::getNextTotalExp(2));
    expected->addBaseStatusAutomatic();
    EXPECT_EQ(levelled->getExp(), expected->getExp());
    EXPECT_EQ(levelled->getLevel(), expected->getLevel());
    // Guards against an empty pass: if neither side gained anything, the two comparisons above
    // would still hold.
    EXPECT_GT(levelled->getLevel(), stored->getLevel());
}

TEST_F(RoomTest, BossRoomsOfEventTowersShowTheEventsCharacter) {
    auto* dungeon = tovra::DungeonManager::getInstance();
    // Tower type, id and floor are read from the manager rather than from the room's record, so
    // they are set before the room is built.
    dungeon->setTowerType(tovra::TOWER_TYPE_EVENT);
    dungeon->setTowerId("1");
    dungeon->setFloorNum(30);
    Room* top = room(record(tovra::ROOM_TYPE_BOSS, {1, 1, 1, 1}, R"({"boss_id": [1]})"));
    tovra::Avatar* boss = top->getAvatarEvent();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->getScale(), tovra::Config::BOSS_AVATAR_SCALE);
    // One floor lower, the same tower and the same boss data give an ordinary Enemy and no avatar.
    dungeon->setFloorNum(29);
    Room* lower = room(record(tovra::ROOM_TYPE_BOSS, {1, 1, 1, 1}, R"({"boss_id": [1]})"));
    EXPECT_EQ(lower->getAvatarEvent(), nullptr);
    EXPECT_NE(dynamic_cast<tovra::Enemy*>(lower->getEnemyEvent()->getChildByTag(0)), nullptr);
}

TEST_F(RoomTest, DuelRoomPlacesTheRivalPartyBySlot) {
    auto* duel = tovra::DuelManager::getInstance();
    // The duel manager is shared beyond this test, so its party list is saved here and put back at
    // the end.
    const auto savedParty = duel->getParty();
    auto party = tovra::DuelPartyModel::create(testsupport::parseJson(R"({"rival_user_id": "r1", "fighters": [
        {"type": 1, "fighter_id": 0}, {"type": 2, "fighter_id": 1}, {"type": 2, "fighter_id": 2}]})").get());
    duel->setParty({party});
    // The id picks the party with the matching rival_user_id out of the list set just above.
    duel->selectDuelParty("r1");
    Room* r = room(record(tovra::ROOM_TYPE_DUEL), 4);
    engine::Node* holder = r->getEnemyEvent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(384.f, 228.f));
    // Fighter 0 in the middle (slot 1), fighter 2 on the right (slot 2), any other on the left.
    for (auto [slot, x] : {std::pair{0, -200.f}, std::pair{1, 0.f}, std::pair{2, 200.f}}) {
        engine::Node* avatar = holder->getChildByTag(slot);
        ASSERT_NE(dynamic_cast<tovra::Avatar*>(avatar), nullptr) << slot;
        EXPECT_FLOAT_EQ(avatar->getPositionX(), x);
        EXPECT_FLOAT_EQ(avatar->getScale(), 0.7f);
    }
    duel->setParty(savedParty);
}

TEST_F(RoomTest, DecorationWallpaperPresets) {
    Room* r = room(record(tovra::ROOM_TYPE_NONE));
    // A preset number leads to the file w<number>.png, so this picture must exist before
    // setDecoration(8) is called.
    png("image/decoration/w8.png", 400, 300, engine::Rgba(200, 100, 100, 255));
    // Preset 0 means no decoration, and 9 has no picture here. Both leave the room's own
    // background in place.
    for (int preset : {0, 9}) {
        r->setDecoration(preset);
        EXPECT_EQ(r->getWallpaper(), nullptr) << preset;
        EXPECT_EQ(textureOf(r->getArt()), "image/dungeon/room/room_3.png");
    }
    r->setDecoration(8);
    // Wallpaper is multiplied over room_0.png, so the art changes along with it and the three wall
    // sprites become its children.
    EXPECT_EQ(textureOf(r->getArt()), "image/dungeon/room/room_0.png");
    for (engine::Sprite* wall : {r->getWallpaper(), r->getWallpaperLeft(), r->getWallpaperRight()}) {
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(textureOf(wall), "image/decoration/w8.png");
        EXPECT_EQ(wall->getBlendFunc(), engine::BlendFunc::Multiply);
        EXPECT_EQ(wall->getParent(), r->getArt());
    }
    EXPECT_EQ(r->getWallpaper()->getOpacity(), 216);
    EXPECT_FLOAT_EQ(r->getWallpaperLeft()->getRotationY(), -89.6f);
    EXPECT_FLOAT_EQ(r->getWallpaperRight()->getRotationSkewY(), -55.f);
    // The same picture set by path with false is fully opaque, where the preset gave 216.
    r->setDecorationByPath("image/decoration/w8.png", false);
    EXPECT_EQ(r->getWallpaper()->getOpacity(), 255);
    // Removing the decoration has to bring back room_3.png as well as take the wallpaper away.
    r->removeDecoration();
    EXPECT_EQ(r->getWallpaper(), nullptr);
    EXPECT_EQ(textureOf(r->getArt()), "image/dungeon/room/room_3.png");

    // A raid roof ignores a preset that does have a picture.
    Room* roof = room(record(tovra::ROOM_TYPE_NONE), 3, false, false, true);
    roof->setDecoration(8);
    EXPECT_EQ(roof->getWallpaper(), nullptr);
}

TEST_F(RoomTest, SpaCloudsStartStaggeredAndStayFive) {
    Room* r = room(record(tovra::ROOM_TYPE_SPA));
    auto* spa = dynamic_cast<tovra::Spa*>(r->getEnemyEvent()->getChildren()[0]);
    ASSERT_NE(spa, nullptr);
    EXPECT_EQ(spa->getCloudCount(), 5);
    // The count is checked after each of the 600 frames, so a cloud that ends must be replaced
    // within the same frame. Checking at the end alone would miss a short gap.
    for (int i = 0; i < 600; ++i) {
        frames(1);
        ASSERT_EQ(spa->getCloudCount(), 5) << "frame " << i;
        for (engine::Node* child : spa->getChildren()) {
            if (child->getTag() == tovra::Spa::PICTURE_TAG) continue;
            // No cloud may be drawn wider than 350. The extra 0.01 allows for float rounding.
            EXPECT_LE(child->getContentSize().width * child->getScaleX(), 350.01f);
        }
    }
}

TEST_F(RoomTest, SpaFirstCloudsStartPartWayUp) {
    // Replays the draws of each first cloud from the same seed.
    tovra::RandomManager::getInstance()->views().seed(5);
    // This is a copy by value, taken after seeding and before Spa::create draws from the stream.
    // It therefore yields the same numbers without moving the real stream on.
    tovra::RandomStream copy = tovra::RandomManager::getInstance()->views();
    tovra::Spa* spa = tovra::Spa::create();
    held.emplace_back(spa);
    for (int i = 0; i < 5; ++i) {
        // The result is not used, but the draw must be made, or the following numbers would be out
        // of step with the spa's.
        copy.getInt(1, 4);
        std::vector<float> r;
        // Only r[1] and r[5] matter for the height. The others are drawn so that the next cloud
        // starts at the right place in the stream.
        for (int k = 0; k < 7; ++k) r.push_back(copy.getFloat(0.f, 1.f));
        const float y = 50.f * r[1] + 50.f;
        const float top = 100.f * r[5] + 200.f;
        // The five clouds start at 1/5, 2/5 and so on up to the whole of their climb. With r[1]
        // and r[5] both 0.5, y is 75 and top is 250, so cloud 0 would start at 110 and cloud 4 at
        // 250.
        const float fraction = float(i + 1) / 5.f;
        engine::Node* cloud = spa->getChildByTag(100 + i);
        ASSERT_NE(cloud, nullptr);
        EXPECT_NEAR(cloud->getPositionY(), y + (top - y) * fraction, 0.01f) << i;
    }
}

TEST_F(RoomTest, PictureFrameFitsThePicture) {
    tovra::Picture* picture = tovra::Picture::create();
    held.emplace_back(picture);
    EXPECT_FALSE(picture->getIsSet());
    // An unset picture counts as 150 by 150, and the frame is 25 larger in both directions, hence
    // 175.
    EXPECT_EQ(picture->getPictureSize(), engine::Size(150.f, 150.f));
    EXPECT_EQ(picture->getFrame()->getContentSize(), engine::Size(175.f, 175.f));
    png("narrow.png", 40, 300);
    picture->setPicture("narrow.png");
    EXPECT_TRUE(picture->getIsSet());
    // The width of 40 is raised to 70 while the height of 300 is kept, and the frame follows the
    // raised size: 95 by 325.
    EXPECT_EQ(picture->getPictureSize(), engine::Size(70.f, 300.f));
    EXPECT_EQ(picture->getFrame()->getContentSize(), engine::Size(95.f, 325.f));
    picture->removePicture();
    EXPECT_FALSE(picture->getIsSet());
    EXPECT_EQ(picture->getPictureSize(), engine::Size(150.f, 150.f));
    EXPECT_EQ(picture->getFrame()->getContentSize(), engine::Size(175.f, 175.f));
}

TEST_F(RoomTest, SwipeHintLoopsTheFingerWithItsText) {
    // The text is registered first because the label takes it when the hint is created.
    texts["txt_navi_swipe"] = "Swipe to walk";
    tovra::TutorialNavi* navi = tovra::TutorialNavi::create(2, true);
    ASSERT_NE(navi, nullptr);
    place(navi, {0.f, 0.f});
    ASSERT_NE(navi->getLabel(), nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(navi->getLabel())->getString(), "Swipe to walk");
    EXPECT_EQ(navi->getLabel()->getPosition(), engine::Vec2(0.f, -60.f));
    EXPECT_FLOAT_EQ(navi->getTrail()->getRotation(), 90.f);
    frames(1);
    // The finger has already moved a little after one frame, so the tolerance is wider than at the
    // end of the stroke.
    EXPECT_NEAR(navi->getFinger()->getPositionY(), -200.f, 5.f);
    seconds(0.7f);
    EXPECT_NEAR(navi->getFinger()->getPositionY(), 200.f, 1.f);
    // The stroke takes 0.7 s and the rest of the loop 0.3 s; the extra frame steps into the next
    // round.
    seconds(0.3f);
    frames(1);
    EXPECT_NEAR(navi->getFinger()->getPositionY(), -200.f, 5.f) << "starts again after 1 s";
    // Direction 4 is out of range, so create returns null and callers have to check for it.
    EXPECT_EQ(tovra::TutorialNavi::create(4, false), nullptr);
}

}  // namespace
}  // namespace view_test
