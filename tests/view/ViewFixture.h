// Fixture of the figure and effect tests: the widget fixture's running scene, package folder and
// sound record, the sample master data (items, monsters, effects) in the process-wide manager,
// the views' random stream seeded, and helpers to step the engine at 1/60 s and to write the
// effect sheets at the sizes the effects cut.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RandomManager.h"
#include "app/SE.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "tests/master/MasterFixture.h"
#include "tests/ui/WidgetFixture.h"

namespace view_test {

constexpr float kFrame = 1.f / 60.f;

class ViewFixture : public widget_test::WidgetFixture {
protected:
    static void SetUpTestSuite() {
        auto* master = mastertest::sharedMaster();
        for (int type : {tovra::MASTER_ITEM, tovra::MASTER_MONSTER, tovra::MASTER_EFFECT}) {
            ASSERT_TRUE(master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type),
                                                tovra::SampleMasterData::table(type, 0)));
        }
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        tovra::RandomManager::getInstance()->views().seed(26);
    }
    void TearDown() override {
        held.clear();
        WidgetFixture::TearDown();
    }

    // Adds the node to the root state and keeps it alive to the end of the test, so that the
    // test may look at an effect after it has removed itself.
    void place(engine::Node* node, const engine::Vec2& at) {
        held.emplace_back(node);
        WidgetFixture::place(node, at);
    }

    static void frames(int n) { engine::testing::stepFrames(n, kFrame); }
    // Steps whole frames until `seconds` have passed (rounded to the nearest frame).
    static void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }

    // A sheet of columns x rows cells of 170 px under the package root.
    std::string sheet(const std::string& name, int columns, int rows) {
        return png(name, columns * 170, rows * 170, engine::Rgba(200, 120, 40, 255));
    }
    // The cell a sprite shows, as (column, row).
    static std::pair<int, int> cellOf(const engine::Sprite* sprite) {
        const engine::Rect& r = sprite->getTextureRect();
        return {int(r.origin.x) / 170, int(r.origin.y) / 170};
    }
    static std::vector<std::string> soundNames() {
        std::vector<std::string> names;
        for (const auto& played : tovra::SE::playedForTesting()) names.push_back(played.name);
        return names;
    }

    std::vector<engine::RefPtr<engine::Node>> held;
};

}  // namespace view_test
