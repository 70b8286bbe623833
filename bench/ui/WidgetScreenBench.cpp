// A full screen of widgets (40 common buttons, 30 edged labels, 30 numbers, a counting
// fraction, a held counter button, two moving bars) stepped at 1/60 beside an empty scene
// (target: under 2 ms a frame), and drawn by the software renderer at 640 x 960 (target:
// under 50 ms a picture).
#include <benchmark/benchmark.h>

#include "bench/ui/BenchScene.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "tests/ui/WidgetScreen.h"

namespace {

using bench_scene::freshScene;

void BM_StepEmptyScene(benchmark::State& state) {
    freshScene();
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepEmptyScene)->Unit(benchmark::kMicrosecond);

void BM_StepWidgetScreen(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    widget_screen::WidgetScreen screen = widget_screen::build(scene);
    const engine::Vec2 held = screen.counter->getPosition();
    engine::testing::touchDown(0, held);
    engine::testing::dispatchNow();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 5 == 0) screen.fraction->setCurrent(frame % 999);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    engine::testing::touchUp(0, held);
    engine::testing::dispatchNow();
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepWidgetScreen)->Unit(benchmark::kMicrosecond);

void BM_RenderWidgetScreen640x960(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    widget_screen::build(scene);
    engine::Director::instance()->stepFrame(1.f / 60.f);
    for (auto _ : state) {
        engine::Image image = engine::testing::captureToImage();
        benchmark::DoNotOptimize(image.pixels().data());
    }
    engine::testing::resetDirector();
}
BENCHMARK(BM_RenderWidgetScreen640x960)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    dispatch::bindMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
