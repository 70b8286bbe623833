// A screen of the panels and gauges, for the long-run test and the benchmarks: a status panel,
// two counting money panels, a price block, three ally gauges (one draining), a five-bar enemy
// gauge, a spinner and a 10 x 10 minimap whose player walks. Its pictures are declared images
// (no files needed); asset names must resolve to themselves.
#pragma once

#include <memory>
#include <vector>

#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "ui/AllySlider.h"
#include "ui/EnemySlider.h"
#include "ui/FloorMap.h"
#include "ui/LoadingSpinner.h"
#include "ui/MoneyPanel.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/StatusPanel.h"

namespace panel_screen {

struct PanelScreen {
    tovra::StatusPanel* status = nullptr;
    std::vector<tovra::MoneyPanel*> money;
    tovra::PayingCoinsDialogPanel* price = nullptr;
    std::vector<tovra::AllySlider*> allies;
    EnemySlider* enemy = nullptr;
    tovra::LoadingSpinner* spinner = nullptr;
    tovra::FloorMap* map = nullptr;
    std::vector<std::shared_ptr<tovra::RoomModel>> rooms;
};

inline void declarePictures() {
    using engine::testing::declareImage;
    for (const char* name : {"image/ui/stat_hp.png", "image/ui/stat_atk.png", "image/ui/stat_def.png",
                             "image/ui/stat_spd.png", "image/ui/stat_luck.png", "image/ui/stat_coin.png",
                             "image/ui/icon_coin.png", "image/ui/icon_gem.png", "image/ui/icon_skill.png"})
        declareImage(name, 60, 60);
    for (const char* name : {"image/ui/9_window1.png", "image/ui/9_btn_common.png", "image/ui/9_frame1.png",
                             "image/ui/9_bar_frame.png", "image/ui/btn_yes.png", "image/ui/btn_no.png",
                             "image/ui/btn_blank.png"})
        declareImage(name, 80, 80);
    for (const char* name : {"image/ui/bar_0.png", "image/ui/bar_1.png", "image/ui/bar_2.png", "image/ui/bar_p.png",
                             "image/ui/bar_w.png"})
        declareImage(name, 500, 20, engine::Rgba(60, 200, 90, 255));
    declareImage("image/ui/loading.png", 880, 60);
    for (const char* name : {"image/dungeon/common/map_room.png", "image/dungeon/common/map_gate.png",
                             "image/dungeon/common/map_gate_door.png", "image/dungeon/common/map_player.png",
                             "image/dungeon/common/map_treasure.png"})
        declareImage(name, 30, 30);
}

// Every room of a 10 x 10 floor open to the right and down, the first row reached.
inline std::vector<std::shared_ptr<tovra::RoomModel>> openFloor() {
    std::vector<std::shared_ptr<tovra::RoomModel>> rooms;
    for (int i = 0; i < 100; ++i) {
        auto room = tovra::RoomModel::create();
        room->setGate(tovra::DIRECTION_RIGHT, tovra::RoomModel::GATE_OPEN);
        room->setGate(tovra::DIRECTION_DOWN, i % 7 == 0 ? tovra::RoomModel::GATE_DOOR : tovra::RoomModel::GATE_OPEN);
        room->setReached(i < 10);
        if (i % 13 == 0) room->setType(tovra::ROOM_TYPE_ITEM);
        rooms.push_back(room);
    }
    return rooms;
}

inline PanelScreen build(engine::Node* parent) {
    declarePictures();
    PanelScreen s;
    s.status = tovra::StatusPanel::create();
    s.status->setPosition(100, 800);
    parent->addChild(s.status);
    for (int i = 0; i < 2; ++i) {
        tovra::MoneyPanel* m = tovra::MoneyPanel::create(i, 0, tovra::MoneyPanel::RIGHT, false, "");
        m->setPosition(600, 920 - 40 * float(i));
        parent->addChild(m);
        s.money.push_back(m);
    }
    s.price = tovra::PayingCoinsDialogPanel::create(engine::Size(500, 200), "");
    s.price->setPosition(320, 500);
    s.price->setPrice(2500);
    parent->addChild(s.price);
    for (int i = 0; i < 3; ++i) {
        tovra::AllySlider* a = tovra::AllySlider::create(800, 1000, i == 0);
        a->setPosition(320, 100 + 50 * float(i));
        parent->addChild(a);
        s.allies.push_back(a);
    }
    s.enemy = EnemySlider::create(45000, true);
    s.enemy->setPosition(320, 700);
    parent->addChild(s.enemy);
    s.spinner = tovra::LoadingSpinner::create();
    s.spinner->setPosition(320, 300);
    parent->addChild(s.spinner);
    s.rooms = openFloor();
    s.map = tovra::FloorMap::create(10, 10, true, false);
    s.map->setPosition(468, 788);
    s.map->setModel(s.rooms);
    s.map->initPlayer(0, 0);
    parent->addChild(s.map);
    return s;
}

// What the screen does on one frame: counts, a drain, hits, a walk over the floor.
inline void tick(PanelScreen& s, int frame) {
    if (frame % 60 == 0) {
        s.money[size_t(frame / 60) % 2]->countTo((frame / 60) * 137 % 100000);
        s.allies[0]->setValue(frame % 120 == 0 ? 300 : 900, 0.8f, [] {}, frame % 120 == 0);
    }
    if (frame % 90 == 0) s.enemy->setValue(frame % 180 == 0 ? 3000 : 0, 0.5f, 0.f, [] {});
    if (frame % 20 == 0) {
        const int step = frame / 20 % 100;
        s.map->setPlayer(step % 10, step / 10, 0.3f);
    }
}

}  // namespace panel_screen
