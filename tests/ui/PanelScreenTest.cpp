// The panel screen run for 10,000 frames while equipment slots swap items and locks and the
// minimap moves to new floors: every object made on the way is gone again at the end.
#include <gtest/gtest.h>

#include "model/UserItemModel.h"
#include "platform/engine/RefCounted.h"
#include "tests/ui/PanelFixture.h"
#include "tests/ui/PanelScreen.h"
#include "ui/EquipmentButton.h"

namespace panel_test {
namespace {

class PanelScreenTest : public PanelFixture {};

TEST_F(PanelScreenTest, TenThousandFramesLeaveNothingBehind) {
    png("image/ui/btn_weapon_l.png", 190, 140);
    png("image/ui/icon_skill.png", 40, 40);
    png("image/ui/icon_lock.png", 40, 40);
    panel_screen::PanelScreen screen = panel_screen::build(root);
    auto* slot = tovra::EquipmentButton::create(1, nullptr, 70, 0, 0, 0);
    slot->setPosition(320, 600);
    root->addChild(slot);
    const auto sword = tovra::UserItemModel::create("11", 1000002, 3, true, "0", false);
    const auto plain = tovra::UserItemModel::create("12", 1000001, 1, true, "0", false);
    auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            panel_screen::tick(screen, frame);
            switch (frame % 150) {
                case 0: slot->setItem(sword, true); break;
                case 50: slot->setLock(frame % 3, 500); break;
                case 100: slot->setItem(plain, false); break;
                default: break;
            }
            if (frame % 1000 == 999) {
                screen.map->configure(10, 10);
                screen.map->setModel(panel_screen::openFloor());
                screen.map->initPlayer(0, 0);
            }
            engine::testing::stepFrames(1);
        }
        // The last counts, drains, hits and moves finish; the slot, the drained gauge and the
        // map return to their first look.
        engine::testing::stepFrames(120);
        slot->setItem(nullptr, false);
        screen.allies[0]->setValue(800, 0.1f, [] {}, false);  // ends the trail's blinking
        screen.map->setModel(screen.rooms);
        engine::testing::stepFrames(60);
    };
    // A first round loads every picture into the texture cache, which keeps them.
    run(1000);
    const size_t baseline = engine::testing::liveObjectCount();
    run(10000);
    EXPECT_EQ(engine::testing::liveObjectCount(), baseline);
}

}  // namespace
}  // namespace panel_test
