// Flings over the shop-side lists on the running scene with master rows in the master store
// (SQLite in a temporary folder, read through its in-memory index):
//
// - A frame step while a fling crosses 200 pack contents rows (items, materials, guardians,
//   lottery tickets), 200 gem purchase rows and 200 event-tower ticket rows: under 2 ms, beside
//   the frame step of an empty list in the same run. A list that lost rows is an error.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchPlayerData.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "master/MasterDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "model/EventTowerTicketStruct.h"
#include "model/GemModel.h"
#include "model/PackItemModel.h"
#include "model/UserTicketModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "screen/shop/GemListTable.h"
#include "screen/shop/PackItemListTable.h"
#include "screen/shop/TicketListTable.h"
#include "store/SharedJson.h"
#include "ui/FastScrollView.h"

namespace {

constexpr int kRows = 200;

// Google Benchmark may call a benchmark function several times while it settles on an iteration
// count. The function-local static in get() makes the master rows be installed once per process,
// outside the timed loops. ok stays false unless every install succeeds.
class Data {
public:
    static Data& get() {
        static Data data;
        return data;
    }
    bool ok = false;

private:
    Data() {
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        // The && chain stops at the first failed install, so later tables are then not attempted
        // and fling() refuses to measure.
        ok = master->installJsonData("item", tovra::SampleMasterData::table(tovra::MASTER_ITEM, 0)) &&
             master->installJsonData("item_text", tovra::SampleMasterData::table(tovra::MASTER_ITEM_TEXT, 0)) &&
             master->installJsonData("character", bench_support::masterTable(50, [](int i) {
                                         return json_pack("{s:i,s:s,s:i,s:i,s:i}", "id", i, "name", "Guardian",
                                                          "type", 2, "stamina", 1 + i % 5, "ability_id", i % 3);
                                     })) &&
             master->installJsonData("lottery_ticket", bench_support::masterTable(10, [](int i) {
                                         return json_pack("{s:i,s:i}", "id", i, "item_id", 1000001);
                                     })) &&
             master->installJsonData("ticket", bench_support::masterTable(50, [](int i) {
                                         return json_pack("{s:i,s:i,s:i,s:i}", "id", i, "hold_limit", 10,
                                                          "tower_type", 5, "tower_id", i);
                                     })) &&
             master->installJsonData("event", bench_support::masterTable(50, [](int i) {
                                         return json_pack("{s:i,s:s}", "id", i, "end_time", "2037-01-01 00:00:00");
                                     }));
    }


    // Members are constructed before the constructor body runs, so the sandbox already exists when
    // the master manager is initialised.
    bench_support::BenchSandbox sandbox_{"shoplists", '\x47', '\x48'};
};

// Holds plain pointers and owns neither node. Both hang in the scene made by build(), so they must
// not be used after the director is reset.
template <class Table>
struct Screen {
    vantor::FastScrollView* view = nullptr;
    Table* table = nullptr;
};

// The table is made once the fresh scene runs (a director reset drops nodes made before it).
template <class Table, class Make>
Screen<Table> build(Make make) {
    engine::Scene* scene = bench_scene::freshScene();
    // Taking a factory instead of a finished table is what lets the table be created after
    // freshScene().
    Table* table = make();
    Screen<Table> screen;
    screen.view = vantor::FastScrollView::create();
    screen.view->setContentSize(engine::Size(612.f, 680.f));
    screen.view->setPosition(engine::Vec2(320.f, 455.f));
    scene->addChild(screen.view);
    screen.table = table;
    table->setScroll(screen.view);
    screen.view->getScrollLayer()->addChild(table);
    return screen;
}

// The order matters: the content size is read after setData() and prepare() so that it reflects
// these rows, and the scroll range is set before moving to the top. The closing frame step runs
// the first frame outside the measurement.
template <class Table, class Row>
void show(Screen<Table>& screen, const std::vector<Row>& rows) {
    screen.table->setData(rows);
    screen.table->prepare();
    screen.view->setScrollSize(screen.table->getContentSize());
    screen.view->scrollToTop();
    engine::Director::instance()->stepFrame(1.f / 60.f);
}

std::vector<tovra::PackItemListTable::RowPtr> packRows(int count) {
    std::vector<tovra::PackItemListTable::RowPtr> rows;
    // Rows cycle through these four pairs, so 200 rows hold 50 of each. Row 6 takes {9, 7} with a
    // third argument of 1 + 6 % 3 = 1.
    const int goods[][2] = {{3, 1000001}, {3, 5100001}, {9, 7}, {10, 3}};
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<tovra::PackItemListModelStruct>();
        row->type = tovra::PackItemListModelStruct::TYPE_GOOD;
        row->item = tovra::PackItemModel::create(goods[i % 4][0], goods[i % 4][1], 1 + i % 3);
        rows.push_back(row);
    }
    return rows;
}

std::vector<tovra::GemListTable::RowPtr> gemRows(int count) {
    std::vector<tovra::GemListTable::RowPtr> rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<tovra::GemListModelStruct>();
        row->type = tovra::GemListModelStruct::TYPE_GEM;
        // Row 13, for example, gets the id a_kvarro_002, the numbers 113, 100 and 6, and a bonus
        // of 3. The differing cycle lengths keep neighbouring rows from being identical.
        row->gem = tovra::GemModel::create("a_kvarro_00" + std::to_string(1 + i % 6), "gems", "1200", 100 + i, 100, i % 7);
        row->gem->setBonus(i % 5);
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::shared_ptr<tovra::EventTowerTicketStruct>> ticketRows(int count) {
    std::vector<std::shared_ptr<tovra::EventTowerTicketStruct>> rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<tovra::EventTowerTicketStruct>();
        // One row in ten gets tower type 100 and no event assigned: 20 of 200 rows. The others use
        // 5, the tower_type of the installed tickets.
        row->towerType = i % 10 == 0 ? 100 : 5;
        if (row->towerType == 5) row->masterEvent = tovra::MasterEventModel::create(1 + i % 50);
        // The ticket id follows the same 1 to 50 cycle as the event id, while quantities run from
        // 0 to 11. Row 23 has ticket 24 with quantity 11, above the installed hold_limit of 10;
        // row 24 has quantity 0.
        row->userTicket = tovra::UserTicketModel::createFromJsonString(
            "{\"ticket_id\":" + std::to_string(1 + i % 50) + ",\"quantity\":" + std::to_string(i % 12) + "}");
        row->isNew = i % 3 == 0;
        rows.push_back(row);
    }
    return rows;
}

// Shared body of the three benchmarks. Only the loop over state is timed; building the screen,
// filling it and the final checks stay outside.
template <class Table, class Make, class Rows>
void fling(benchmark::State& state, Make make, const Rows& rows) {
    if (!Data::get().ok) {
        state.SkipWithError("the master rows could not be installed");
        return;
    }
    Screen<Table> screen = build<Table>(make);
    Table* table = screen.table;
    show(screen, rows);
    engine::Layer* layer = screen.view->getScrollLayer();
    const float top = layer->getPositionY();
    float y = top;
    for (auto _ : state) {
        y += 90.f;  // a fast fling: more than half a row a frame
        // Wraps back to the top once the layer passes 0, so any iteration count works. With top at
        // -500 the positions are -410, -320, -230, -140, -50, then -500 again. If top is above
        // -90, the layer stays at top.
        if (y > 0.f) y = top;
        layer->setPositionY(y);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    state.counters["rows"] = double(table->getData().size());
    // Must come before the director reset, which drops the table.
    if (table->getData().size() != rows.size()) state.SkipWithError("the list lost rows");
    engine::testing::resetDirector();
}

void BM_FrameStepFlingPackRows(benchmark::State& state) {
    fling<tovra::PackItemListTable>(state, [] { return tovra::PackItemListTable::create(); },
                                    packRows(int(state.range(0))));
}
// Registers an empty list and a full one; the empty run is the baseline to compare with.
BENCHMARK(BM_FrameStepFlingPackRows)->Arg(0)->Arg(kRows)->Unit(benchmark::kMicrosecond);

void BM_FrameStepFlingGemRows(benchmark::State& state) {
    fling<tovra::GemListTable>(state, [] { return tovra::GemListTable::create(); }, gemRows(int(state.range(0))));
}
BENCHMARK(BM_FrameStepFlingGemRows)->Arg(0)->Arg(kRows)->Unit(benchmark::kMicrosecond);

void BM_FrameStepFlingTicketRows(benchmark::State& state) {
    // This table's create() needs a rectangle, which the lambda hides from fling().
    fling<tovra::TicketListTable>(state, [] { return tovra::TicketListTable::create(engine::Rect(0, 0, 640, 960)); },
                                  ticketRows(int(state.range(0))));
}
BENCHMARK(BM_FrameStepFlingTicketRows)->Arg(0)->Arg(kRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
