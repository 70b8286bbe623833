// Fixture of the dungeon scene tests: the server-action fixture (SQLite store, loopback HTTPS
// game server, running title scene), the sample master data with its game texts read as their
// keys, the maze generator, a run started as the tower entry does (the start action against the
// server), then the scene made by createScene or resumeScene and stepped at 1/60 s; swipes are
// injected as touch began, moved and ended at design points.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/RandomManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/FloorManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterTowerConfigModel.h"
#include "master/MasterType.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/EngineTesting.h"
#include "rules/DungeonGenerator.h"
#include "screen/dungeon/DungeonScene.h"
#include "tests/manager/ActionTestFixture.h"
#include "tests/manager/dungeon/DungeonFixture.h"
#include "tests/master/MasterFixture.h"

namespace dungeon_scene_test {

constexpr float kFrame = 1.f / 60.f;

// Three floors of the block, the balcony above them.
inline const char* kStartAnswer = R"({"signature":"s1","explore_id":"e1","cool_time":"0","floors":[
    {"width": 3, "height": 3, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 3, "rooms": [{"type": "dungeon_shop"}]},
    {"width": 3, "height": 4, "rooms": [{"type": "boss"}, {"type": "monster"}]}],
    "balcony": [{"type": "item"}, {"type": "spa"}]})";

// A copy of a tower configuration that a test may change.
class EditableConfig : public tovra::MasterTowerConfigModel {
public:
    explicit EditableConfig(const tovra::MasterTowerConfigModel& from) : tovra::MasterTowerConfigModel(from) {}
};

class DungeonSceneFixture : public tovra::testing::ActionFixture {
protected:
    void SetUp() override {
        dungeontest::installSampleMaster();
        installTextsAsKeys();
        tovra::DungeonGenerator::install();
        tovra::RandomManager::getInstance()->rules().seed(29);
        tovra::RandomManager::getInstance()->views().seed(29);
        ActionFixture::SetUp();
        d()->setIsInExpedition(false);
        // The duel state changes only in the duel tower: a duel run's late "dungeon/end" answer
        // from an earlier test may have left it set, so it is cleared as in that tower.
        d()->setTowerType(tovra::TOWER_TYPE_DUEL);
        tovra::DuelManager::getInstance()->reset(false);
        d()->setTowerType(tovra::TOWER_TYPE_NONE);
        tovra::SE::clearPlayedForTesting();
        tovra::EventManager::getInstance()->clear();
    }
    void TearDown() override {
        tovra::EventManager::getInstance()->clear();
        engine::testing::resetDirector();
        d()->setIsInExpedition(false);
        d()->setTowerType(tovra::TOWER_TYPE_NONE);
        d()->setIsInBalcony(false);
        d()->setIsInRoof(false);
        ActionFixture::TearDown();
    }
    static tovra::DungeonManager* d() { return tovra::DungeonManager::getInstance(); }
    // The run's configuration replaced by an editable copy.
    static std::shared_ptr<EditableConfig> editableConfig() {
        auto config = std::make_shared<EditableConfig>(*d()->getTowerConfig());
        d()->setTowerConfig(config);
        return config;
    }

    // Every game text the scene reads, with the key as its text.
    static void installTextsAsKeys() {
        std::string rows = "{";
        for (const char* key : {"txt_turns_upper", "txt_turn_bonus_arrival", "txt_tower_underground", "txt_tower_duel",
                                "txt_tower_central", "txt_tower_golden", "txt_tower_other", "txt_dungeon_init_lv",
                                "txt_tanupon_smell", "txt_door_need", "txt_meet_dungeon_shop", "txt_leave_dungeon_shop",
                                "txt_meet_dungeon_buyer", "txt_leave_dungeon_buyer"}) {
            if (rows.size() > 1) rows += ",";
            rows += std::string("\"") + key + "\": {\"id\": \"" + key + "\", \"text_ja\": \"" + key +
                    "\", \"text_en\": \"" + key + "\", \"text_fr\": \"" + key + "\"}";
        }
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_GAME_TEXT), rows + "}");
    }

    // A run started through the server's start action; the status the callback got.
    int startRun(tovra::TowerType tower, const std::string& towerId, int startFloor, int maxFloor,
                 const std::string& answer = kStartAnswer) {
        server.queueAnswer("dungeon/start", Answer::json(answer));
        int calls = 0, status = 99;
        d()->startAsync(tower, towerId, 1, startFloor, maxFloor, 2, 0, 0, 1, "Owner", {}, nullptr, 1,
                        [&](int s, int) {
                            ++calls;
                            status = s;
                        });
        pump([&] { return calls > 0; });
        return status;
    }

    // Makes the scene the running one and lets it enter; returns its layer.
    tovra::DungeonScene* enter(bool resume = false) {
        engine::testing::setRunningScene(resume ? tovra::DungeonScene::resumeScene()
                                                : tovra::DungeonScene::createScene());
        scene = dynamic_cast<tovra::DungeonScene*>(StateManager::getInstance()->getScene());
        return scene;
    }

    static void frames(int n) { engine::testing::stepFrames(n, kFrame); }
    static void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }

    // A finger down at `from`, one move by `delta`, and up again, a frame apart.
    static void swipe(const engine::Vec2& from, const engine::Vec2& delta) {
        engine::testing::touchDown(0, from);
        frames(1);
        engine::testing::touchMove(0, from + delta);
        frames(1);
        engine::testing::touchUp(0, from + delta);
        frames(1);
    }
    // The finger way that steps in a direction (finger down steps through the far wall).
    static engine::Vec2 fingerFor(int direction) {
        const engine::Vec2 ways[] = {{0.f, -60.f}, {-60.f, 0.f}, {0.f, 60.f}, {60.f, 0.f}};
        return ways[direction];
    }
    // A step by swipe, then frames until the new room has arrived.
    void step(int direction) {
        swipe(engine::Vec2(320.f, 600.f), fingerFor(direction));
        seconds(0.5f);
    }
    // A direction whose gate from the current room is a passage to a room on the grid, or -1.
    static int openDirection() {
        auto room = d()->getCurrentRoom();
        for (int dir = 0; dir < 4; ++dir)
            if (room && room->isMovable(dir) && d()->getNextRoom(static_cast<tovra::Direction>(dir))) return dir;
        return -1;
    }
    // An open width x height floor (passages between all rooms, walls round it) of empty rooms
    // in place of the run's floor, with the player at (x, y).
    static std::shared_ptr<tovra::FloorModel> openFloor(int width, int height, int x, int y) {
        auto floor = tovra::FloorModel::createEmpty();
        floor->setWidth(width);
        floor->setHeight(height);
        tovra::FloorModel::Rooms rooms;
        for (int ry = 0; ry < height; ++ry) {
            for (int rx = 0; rx < width; ++rx) {
                auto room = tovra::RoomModel::create();
                room->setData("{}");
                room->setGate(tovra::DIRECTION_UP, ry > 0 ? 1 : 0);
                room->setGate(tovra::DIRECTION_RIGHT, rx < width - 1 ? 1 : 0);
                room->setGate(tovra::DIRECTION_DOWN, ry < height - 1 ? 1 : 0);
                room->setGate(tovra::DIRECTION_LEFT, rx > 0 ? 1 : 0);
                rooms.push_back(room);
            }
        }
        floor->setRooms(rooms);
        d()->setFloorData(floor);
        d()->setPosition(x, y);
        return floor;
    }
    static std::shared_ptr<tovra::RoomModel> roomAt(int x, int y) {
        auto floor = d()->getFloorData();
        return floor->getRooms().at(static_cast<size_t>(y * floor->getWidth() + x));
    }
    // Lock count 0 and no unlock without a lock, after a flow.
    void expectLocksReturned() const {
        EXPECT_EQ(scene->getLockCount(), 0);
        EXPECT_EQ(scene->getSurplusUnlockCount(), 0);
    }

    // A carried item of that master id.
    static std::shared_ptr<tovra::UserItemModel> item(const std::string& userItemId, int masterItemId) {
        return tovra::UserItemModel::create(userItemId, masterItemId, 1, false, "", false);
    }
    static tovra::EventManager::Slot mailbox() { return tovra::EventManager::getInstance()->getEvent(); }

    tovra::DungeonScene* scene = nullptr;
};

}  // namespace dungeon_scene_test
