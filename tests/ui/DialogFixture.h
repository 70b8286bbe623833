// Fixture of the window and dialog tests: the widget fixture's running scene with the toolkit's
// frame, button and indicator images, a small item table in the process-wide master store, and
// the scene's per-frame state step, and helpers that push a dialog over the root state and record what its opener receives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/StateManager.h"
#include "tests/master/MasterFixture.h"
#include "tests/ui/WidgetFixture.h"

namespace widget_test {

class DialogFixture : public WidgetFixture {
protected:
    void SetUp() override {
        // Items by kind: weapon, shield, armour, accessory, headdress. Installed before the
        // widget fixture's text table: the first master install of the process puts the master
        // data's text source in place, which would replace the table.
        mastertest::installShared("item", R"({
            "1000001": {"id": 1000001, "type": 1}, "1000002": {"id": 1000002, "type": 2},
            "1000003": {"id": 1000003, "type": 3}, "1000004": {"id": 1000004, "type": 4},
            "1000006": {"id": 1000006, "type": 6}})");
        WidgetFixture::SetUp();
        writeToolkitImages();
        for (const char* name : {"image/ui/btn_triangle.png", "image/ui/btn_close.png", "image/ui/stat_atk.png",
                                 "image/ui/stat_def.png", "image/ui/stat_armor.png", "image/ui/stat_accessory.png",
                                 "image/ui/icon_material_box.png", "image/ui/icon_seed_monochrome.png",
                                 "image/ui/9_tab_off.png", "image/ui/9_tab_on.png", "image/ui/9_frame1.png"})
            png(name, 40, 40);
        texts["txt_sort"] = "Sort";
        answers.clear();
        // As a concrete scene does: the current state's step every frame.
        layer->schedule([](float dt) { StateManager::getInstance()->update(dt); }, 0.f, "drive states");
    }

    // Pushes `dialog` over the root state; its answer is appended to `answers`.
    void open(State* dialog) {
        ASSERT_NE(dialog, nullptr);
        StateManager::getInstance()->pushState(dialog, [this](State::StateEvent e) { answers.push_back(e); });
    }
    static State* current() { return StateManager::getInstance()->getCurrent(); }
    // Steps 0.1 s frames for `seconds`.
    static void run(float seconds) { engine::testing::stepFrames(static_cast<int>(seconds * 10.f + 0.5f), 0.1f); }
    // A tap on the world position of `node`'s origin.
    void tapOn(engine::Node* node) {
        const engine::Vec2 p = node->getParent()->convertToWorldSpace(node->getPosition());
        down(p);
        up(p);
    }

    std::vector<State::StateEvent> answers;
};

}  // namespace widget_test
