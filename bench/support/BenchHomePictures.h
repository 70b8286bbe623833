// The home field's pictures declared to the engine stand-in for the home benchmarks, in the
// sizes those benchmarks have always used. Main thread only.
#pragma once

#include <string>

#include "platform/engine/EngineTesting.h"
#include "platform/engine/TextureCache.h"

namespace bench_support {

// The towers of both designs.
inline void declareTowerPictures() {
    for (int design : {0, 1}) {
        engine::testing::declareImage("image/home/tower/tower_" + std::to_string(design) + "_1.png", 200, 90);
        engine::testing::declareImage("image/home/tower/tower_" + std::to_string(design) + "_2.png", 200, 75);
    }
}

// The towers, the mountain, the grassland and the big tower behind them.
inline void declareFieldPictures() {
    declareTowerPictures();
    engine::testing::declareImage("image/home/common/home_mountain.png", 1000, 200);
    engine::testing::declareImage("image/home/common/home_grassland.png", 900, 100);
    engine::testing::declareImage("image/home/common/bigtower02.png", 80, 50);
    engine::testing::declareImage("image/home/common/bigtower01.png", 80, 120);
}

// The four clouds and the shop's propeller.
inline void declareSkyPictures() {
    for (int i = 1; i <= 4; ++i)
        engine::testing::declareImage("image/home/common/home_cloud0" + std::to_string(i) + ".png", 200, 80);
    engine::testing::declareImage("image/home/common/shop_propeller.png", 512, 315);
}

}  // namespace bench_support
