// The battle fixture with the host's run road: the road is reset after each test, and a gesture
// the road left half delivered ends before the next test's scene.
#pragma once

#include "road/HostFinger.h"
#include "road/RunRoad.h"
#include "tests/screen/battle/BattleFixture.h"

namespace battle_screen_test {

class RoadFixture : public BattleFixture {
protected:
    // A road that declines continues and lets a screen wait `wait` frames.
    void startRoad(int wait) {
        road()->configure({false, wait});
        road()->reset();
    }
    void TearDown() override {
        while (tovra::host_road::HostFinger::getInstance()->busy()) {
            frames(1);
            tovra::host_road::HostFinger::getInstance()->step();
        }
        road()->reset();
        BattleFixture::TearDown();
    }
    static tovra::host_road::RunRoad* road() { return tovra::host_road::RunRoad::getInstance(); }
};

}  // namespace battle_screen_test
