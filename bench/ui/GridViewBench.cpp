// The recycling grid: the per-frame band update of a one-column list of 100, 1,000 and 10,000
// rows (target: the 10,000-row update within 1.5 x the 100-row time and under 0.1 ms), and a
// frame step of a full-screen 10,000-row, 3-column grid scrolling at 37 px a frame (target:
// under 2 ms a frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/ScreenManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "tests/ui/CountingGrid.h"
#include "ui/FastScrollView.h"

namespace {

struct Screen {
    vantor::FastScrollView* view;
    grid_test::CountingGrid* grid;
};

Screen build(int rows, int columns, float viewHeight) {
    engine::testing::resetDirector();
    engine::View* device = engine::View::create("bench");
    device->setFrameSize(640.f, 960.f);
    engine::Director::instance()->setView(device);
    tovra::ScreenManager::getInstance()->init();
    engine::Scene* scene = engine::Scene::create();
    engine::testing::setRunningScene(scene);
    auto* view = vantor::FastScrollView::create();
    view->setContentSize(engine::Size(640.f, viewHeight));
    view->setPosition(engine::Vec2(320.f, viewHeight / 2.f));
    scene->addChild(view);
    auto* grid = grid_test::CountingGrid::create(columns, columns > 1 ? 200.f : 0.f);
    grid->setScroll(view);
    view->getScrollLayer()->addChild(grid);
    grid->setData(std::vector<int>(static_cast<size_t>(rows * columns), 0));
    grid->prepare();
    view->setScrollSize(grid->getContentSize());
    view->scrollToTop();
    engine::Director::instance()->stepFrame(1.f / 60.f);
    return {view, grid};
}

void BM_BandUpdate(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Screen screen = build(rows, 1, 400.f);
    engine::Layer* layer = screen.view->getScrollLayer();
    const float middle = -(rows * 100.f - 400.f) / 2.f;
    bool odd = false;
    for (auto _ : state) {
        layer->setPositionY(odd ? middle - 100.f : middle);  // one row in, one row out
        odd = !odd;
        screen.grid->updateVisibleRect(0.f);
    }
    state.counters["items"] = screen.grid->items;
    engine::testing::resetDirector();
}
BENCHMARK(BM_BandUpdate)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

void BM_StepScrollingGrid(benchmark::State& state) {
    Screen screen = build(10000, 3, 960.f);
    engine::Layer* layer = screen.view->getScrollLayer();
    const float top = layer->getPositionY();
    float y = top;
    for (auto _ : state) {
        y += 37.f;
        if (y > 0.f) y = top;
        layer->setPositionY(y);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    state.counters["cells"] = screen.grid->created();
    state.counters["items"] = screen.grid->items;
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepScrollingGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
