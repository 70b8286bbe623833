// A screen of panels and gauges (status panel, two counting money panels, a price block, three
// ally gauges with one draining, a five-bar enemy gauge, a spinner and a walking 10 x 10
// minimap) stepped at 1/60, to set beside BM_StepEmptyScene of the same program (target: under
// 2 ms a frame). The price block reads the wallet every frame through plain getters.
#include <benchmark/benchmark.h>

#include "bench/ui/BenchScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "tests/ui/PanelScreen.h"

namespace {

using bench_scene::freshScene;

void BM_StepPanelScreen(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    panel_screen::PanelScreen screen = panel_screen::build(scene);
    int frame = 0;
    for (auto _ : state) {
        panel_screen::tick(screen, frame++);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    if (screen.map->getChildrenCount() == 0) state.SkipWithError("the minimap lost its layer");
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepPanelScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
