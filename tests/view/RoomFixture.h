// Fixture of the room tests: the view fixture's running scene and sample master data (with the
// mural, event and character tables), the room pictures written as real PNG files at sizes of
// their own (the sizes decide the colliders), the alpha-mask shader sources, and a 3 x 3 floor
// of real room records in the dungeon manager with the player in the middle.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "manager/DungeonManager.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "tests/view/ViewFixture.h"
#include "view/Gate.h"
#include "view/Room.h"

namespace view_test {

class RoomFixture : public ViewFixture {
protected:
    static void SetUpTestSuite() {
        ViewFixture::SetUpTestSuite();
        auto* master = mastertest::sharedMaster();
        for (int type : {tovra::MASTER_MURAL, tovra::MASTER_EVENT, tovra::MASTER_CHARACTER, tovra::MASTER_BOARD_TEXT}) {
            ASSERT_TRUE(master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type),
                                                tovra::SampleMasterData::table(type, 0)));
        }
    }

    void SetUp() override {
        ViewFixture::SetUp();
        writeRoomPictures();
        auto* dungeon = tovra::DungeonManager::getInstance();
        saved = {dungeon->getFloorData(), dungeon->getTowerType(), dungeon->getIsInRoof(), dungeon->getRequireBossBackground()};
        floor = tovra::FloorModel::createEmpty();
        floor->setWidth(3);
        floor->setHeight(3);
        tovra::FloorModel::Rooms rooms;
        for (int i = 0; i < 9; ++i) rooms.push_back(tovra::RoomModel::create());
        floor->setRooms(rooms);
        dungeon->setFloorData(floor);
        dungeon->setPosition(1, 1);
        dungeon->setTowerType(tovra::TOWER_TYPE_CENTRAL);
        dungeon->setRequireBossBackground(false);
    }
    void TearDown() override {
        auto* dungeon = tovra::DungeonManager::getInstance();
        dungeon->setFloorData(saved.floor);
        dungeon->setTowerType(saved.towerType);
        dungeon->setIsInRoof(saved.roof);
        dungeon->setRequireBossBackground(saved.bossBackground);
        ViewFixture::TearDown();
    }

    void writeRoomPictures() {
        for (int n : {0, 1, 2, 3, 4, 5, 10, 11}) {
            const std::string s = std::to_string(n);
            // Full size for the type the tests draw; the others smaller, to keep the set-up quick.
            const int scale = n == 3 ? 2 : 4;
            png("image/dungeon/room/room_" + s + ".png", 768 / scale, 744 / scale, engine::Rgba(180, 160, 140, 255));
            png("image/dungeon/room/gate_c_" + s + ".png", 300, 360, engine::Rgba(90, 90, 90, 255));
            png("image/dungeon/room/gate_c_floor_" + s + ".png", 200, 100, engine::Rgba(60, 60, 60, 255));
            png("image/dungeon/room/gate_s_" + s + ".png", 120, 500, engine::Rgba(90, 90, 90, 255));
            png("image/dungeon/room/gate_s_mask_" + s + ".png", 100, 440, engine::Rgba(0, 0, 0, 255));
        }
        png("image/dungeon/balcony/balcony_1.png", 192, 186, engine::Rgba(120, 160, 200, 255));
        png("image/dungeon/balcony/balcony_1_wall.png", 120, 600);
        png("image/dungeon/common/raid_roof.png", 192, 186, engine::Rgba(100, 100, 120, 255));
        png("image/dungeon/last/floor/room.png", 192, 186, engine::Rgba(200, 200, 255, 255));
        png("image/dungeon/last/floor/gate.png", 300, 360);
        png("image/dungeon/common/room_fade.png", 4, 200, engine::Rgba(0, 0, 0, 128));
        // The opening: opaque in the middle, transparent round it, so a door is cut to it.
        package->writePng("image/dungeon/common/gate_c_door_mask.png", 240, 300, [](int x, int) {
            return x >= 40 && x < 200 ? engine::Rgba(0, 0, 0, 255) : engine::Rgba(0, 0, 0, 0);
        });
        png("image/dungeon/common/gate_c_mask.png", 240, 300);
        for (int d : {1, 2, 3}) {
            png("image/dungeon/common/gate_c_door" + std::to_string(d) + ".png", 240, 300, engine::Rgba(140, 80, 30, 255));
            png("image/dungeon/common/gate_s_door" + std::to_string(d) + ".png", 100, 440, engine::Rgba(140, 80, 30, 255));
        }
        png("image/dungeon/common/gate_c_keyhole.png", 20, 30);
        png("image/dungeon/common/gate_s_keyhole.png", 16, 30);
        for (int m = 1; m <= 4; ++m) {
            png("image/dungeon/mark/gate_c_mark" + std::to_string(m) + ".png", 40, 40);
            png("image/dungeon/mark/gate_s_mark" + std::to_string(m) + ".png", 30, 40);
        }
        package->writeFile("shader/alpha_mask.vsh", "attribute vec4 a_position;\nvoid main() { gl_Position = a_position; }\n");
        package->writeFile("shader/alpha_mask.fsh", "uniform sampler2D u_texture;\nuniform sampler2D u_mask;\n");
        png("image/ui/shadow.png", 100, 30);
        png("image/ui/treasure_box.png", 160, 120);
        png("image/ui/treasure_lid_open.png", 160, 60);
        png("image/ui/treasure_lid_close.png", 160, 60);
        png("image/ui/treasure_flash.png", 64, 64);
        png("image/ui/treasure_beam.png", 32, 128);
        png("image/dungeon/common/circle0.png", 300, 120);
        sheet("image/effect/fx1.png", 2, 1);
        png("image/dungeon/common/spa.png", 300, 160);
        for (int c = 1; c <= 3; ++c) png("image/home/common/home_cloud0" + std::to_string(c) + ".png", 600, 200);
        png("image/ui/navi_finger.png", 60, 80);
        png("image/ui/navi_gesture.png", 100, 20);
        png("image/decoration/frame.png", 140, 144);
        png("image/dungeon/common/grave.png", 200, 240);
        png("image/dungeon/mural/mural1.png", 300, 200);
    }

    // A room placed at the design origin, built and filled.
    tovra::Room* room(std::shared_ptr<tovra::RoomModel> model, tovra::Room::RoomImageType image = 3, bool big = false,
                      bool balcony = false, bool raidRoof = false, bool lastFloor = false) {
        tovra::Room* r = tovra::Room::create(image, big, balcony, raidRoof, lastFloor);
        EXPECT_NE(r, nullptr);
        place(r, {0.f, 0.f});
        if (model) r->setModel(model);
        return r;
    }
    // A room record of that type with gates (up, right, down, left) and data.
    static std::shared_ptr<tovra::RoomModel> record(tovra::RoomType type, std::vector<int> gates = {1, 1, 1, 1},
                                                    const std::string& data = "{}") {
        auto model = tovra::RoomModel::create();
        model->setType(type);
        for (int d = 0; d < 4; ++d) model->setGate(d, gates[static_cast<size_t>(d)]);
        model->setData(data);
        return model;
    }
    // The neighbour in that direction of the middle room.
    std::shared_ptr<tovra::RoomModel> neighbour(int direction) {
        return tovra::DungeonManager::getInstance()->getNextRoom(static_cast<tovra::Direction>(direction));
    }
    // The package-relative name of the picture a sprite shows ("" for none).
    static std::string textureOf(const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (sprite == nullptr || sprite->getTexture() == nullptr) return "";
        const std::string& path = sprite->getTexture()->path();
        const size_t at = path.find("/package/");
        return at == std::string::npos ? path : path.substr(at + 9);
    }
    static tovra::EventManager::Slot event() { return tovra::EventManager::getInstance()->getEvent(); }
    static void clearEvent() { tovra::EventManager::getInstance()->clear(); }

    struct Saved {
        std::shared_ptr<tovra::FloorModel> floor;
        tovra::TowerType towerType;
        bool roof;
        bool bossBackground;
    } saved;
    std::shared_ptr<tovra::FloorModel> floor;
};

}  // namespace view_test
