// Touches delivered at once (without waiting for the next frame's input phase), for fixtures
// that drive widgets finger by finger. Mix it into a fixture: `class F : public ::testing::Test,
// protected test_support::ImmediateTouches`.
#pragma once

#include "platform/engine/EngineTesting.h"
#include "platform/engine/Types.h"

namespace test_support {

struct ImmediateTouches {
    static void down(const engine::Vec2& p, int id = 0) {
        engine::testing::touchDown(id, p);
        engine::testing::dispatchNow();
    }
    static void move(const engine::Vec2& p, int id = 0) {
        engine::testing::touchMove(id, p);
        engine::testing::dispatchNow();
    }
    static void up(const engine::Vec2& p, int id = 0) {
        engine::testing::touchUp(id, p);
        engine::testing::dispatchNow();
    }
};

}  // namespace test_support
