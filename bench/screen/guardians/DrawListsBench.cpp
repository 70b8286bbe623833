// Flings over the shop's offer list on the running scene with master rows in the master store
// (SQLite in a temporary folder, read through its in-memory index):
//
// - A frame step while a fling crosses 200 offer rows (item offers for gems and points, lucky
//   boxes, guardian boxes, guardian offers), every row built anew as it scrolls in: under 2 ms,
//   beside the frame step of an empty list in the same run. A list that lost rows is an error.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchPlayerData.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "model/ShopGuardianBoxModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListTable.h"
#include "store/SharedJson.h"
#include "ui/FastScrollView.h"

namespace {

// Long enough that every kind of row recurs: the kinds repeat every 6 rows, so 200 rows make 33
// full rounds plus one more item offer for gems and one for points.
constexpr int kRows = 200;
using Row = std::shared_ptr<tovra::ShopItemListModelStruct>;

// Installs the master rows once per process. The static in get() is built on the first call, so
// the repeated calls Google Benchmark makes to size its iteration count, and the runs for both
// arguments, share one installation.
class Data {
public:
    static Data& get() {
        static Data data;
        return data;
    }
    // Stays false unless every table was installed; a benchmark must check it before it builds
    // rows.
    bool ok = false;

private:
    Data() {
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        // The && chain stops at the first table that fails, leaving the later ones uninstalled.
        ok = master->installJsonData("item", tovra::SampleMasterData::table(tovra::MASTER_ITEM, 0)) &&
             master->installJsonData("item_text", tovra::SampleMasterData::table(tovra::MASTER_ITEM_TEXT, 0)) &&
             master->installJsonData("character", bench_support::masterTable(50, [](int i) {
                                         // The format string has to match the arguments in number
                                         // and type, as the compiler does not check it. Row 7 gets
                                         // rarity 3, stamina 3 and ability_id 1.
                                         return json_pack("{s:i,s:s,s:i,s:i,s:i,s:i}", "id", i, "name", "Guardian",
                                                          "type", 2, "rarity", 1 + i % 5, "stamina", 1 + i % 5,
                                                          "ability_id", i % 3);
                                     })) &&
             master->installJsonData("box_button", bench_support::masterTable(4, [](int i) {
                                         // Row 3 gets payment_method 2 and amount 300.
                                         return json_pack("{s:i,s:i,s:i,s:i}", "id", i, "payment_method", 1 + i % 2,
                                                          "lottery_ticket_id", 3, "amount", 100 * i);
                                     })) &&
             master->installJsonData("guardian_box", bench_support::masterTable(4, [](int i) {
                                         return json_pack("{s:i,s:s}", "id", i, "name", "Box");
                                     }));
    }


    // As a member it is constructed before the constructor's body runs, so the sandbox is in place
    // before the master store is initialised.
    bench_support::BenchSandbox sandbox_{"drawlists", '\x49', '\x4a'};
};

// Each row fills exactly one offer pointer and sets the type that goes with it; the two must be
// changed together. The kind follows from i % 6, so the same count gives the same list on every
// run.
std::vector<Row> offerRows(int count) {
    using tovra::ShopItemListModelStruct;
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<ShopItemListModelStruct>();
        switch (i % 6) {
        case 0: {
            auto offer = tovra::ShopItemNormalModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, nullptr, i);
            offer->setItemId(1000001);
            offer->setItemAmount(1 + i % 3);
            offer->setLevel(1);
            offer->setPriceGems(100 + i);
            offer->setWeekday(i % 2 ? 127 : 5);
            row->shopItemNormal = offer;
            row->type = ShopItemListModelStruct::KIND_ITEM_GEM;
            break;
        }
        case 1: {
            auto offer = tovra::ShopItemPointModel::create(tovra::SHOP_ITEM_TYPE_RANKING_POINT, nullptr, i);
            offer->setItemId(1000001);
            offer->setItemAmount(1);
            offer->setPricePoints(50 + i);
            row->shopItemPoint = offer;
            row->type = ShopItemListModelStruct::KIND_ITEM_RANKING_POINT;
            break;
        }
        case 2: {
            auto box = tovra::ShopLuckyBoxModel::create(tovra::SHOP_ITEM_TYPE_LUCKY_BOX, nullptr);
            box->setId(i);
            box->setName("Lucky");
            box->setBoxButtonId1(1 + i % 2);
            row->shopLuckyBox = box;
            // i is 2, 8, 14, 20 and so on here, so gem and lottery boxes take turns: 2 % 4 is 2
            // (gem), 8 % 4 is 0 (lottery).
            row->type = i % 4 ? ShopItemListModelStruct::KIND_LUCKY_BOX_GEM : ShopItemListModelStruct::KIND_LUCKY_BOX_LOTTERY;
            break;
        }
        case 3: {
            auto box = tovra::ShopGuardianBoxModel::create(tovra::SHOP_ITEM_TYPE_GUARDIAN_BOX, nullptr);
            // Row 3 gets id 4, row 9 id 2, then the same two again.
            box->setId(1 + i % 4);
            box->setBoxButtonId1(1);
            row->shopGuardianBox = box;
            row->type = ShopItemListModelStruct::KIND_GUARDIAN_BOX_GEM;
            break;
        }
        // Remainders 4 and 5 share this branch: both prices are set either way, and only the type
        // tells a gem offer from a gacha point offer. Character ids stay within 1 to 50, so row 53
        // uses id 4.
        default: {
            auto offer = tovra::ShopItemGuardianModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, nullptr, i);
            offer->setCharacterId(1 + i % 50);
            offer->setPriceGems(300);
            offer->setPricePoints(80);
            row->shopItemGuardian = offer;
            row->type = i % 6 == 4 ? ShopItemListModelStruct::KIND_GUARDIAN_GEM
                                   : ShopItemListModelStruct::KIND_GUARDIAN_GACHA_POINT;
            break;
        }
        }
        rows.push_back(row);
    }
    return rows;
}

// Runs the same path for 0 and for 200 rows, so the difference between the two times is the cost
// of the rows.
void BM_FrameStepFlingShopOfferRows(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the master rows could not be installed");
        return;
    }
    const std::vector<Row> rows = offerRows(int(state.range(0)));
    engine::Scene* scene = bench_scene::freshScene();
    auto* view = vantor::FastScrollView::create();
    view->setContentSize(engine::Size(612.f, 680.f));
    // The centre of the table's rect below: 14 + 612 / 2 = 320 and 115 + 680 / 2 = 455.
    view->setPosition(engine::Vec2(320.f, 455.f));
    scene->addChild(view);
    auto* table = tovra::ShopItemListTable::create(engine::Rect(14.f, 115.f, 612.f, 680.f), false);
    table->setScroll(view);
    view->getScrollLayer()->addChild(table);
    table->setModel(rows);
    table->reload();
    table->prepare();
    // The table's size is read only after the model is set and the table reloaded; the scroll to
    // the top then works with the final size.
    view->setScrollSize(table->getContentSize());
    view->scrollToTop();
    // One frame outside the timing, so that the first frame of the new scene is not measured.
    engine::Director::instance()->stepFrame(1.f / 60.f);

    engine::Layer* layer = view->getScrollLayer();
    const float top = layer->getPositionY();
    float y = top;
    for (auto _ : state) {
        y += 90.f;  // a fast fling: more than half a row a frame
        // Starts again from the top once the layer has passed 0, so the fling lasts for any number
        // of iterations. With a top of -1000 the eleventh step reaches -10, and the twelfth would
        // give 80 and goes back to -1000.
        if (y > 0.f) y = top;
        layer->setPositionY(y);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    state.counters["rows"] = double(table->getData().size());
    if (table->getData().size() != rows.size()) state.SkipWithError("the list lost rows");
    // Comes last, after the final use of the table and the layer, which belong to the running
    // scene.
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameStepFlingShopOfferRows)->Arg(0)->Arg(kRows)->Unit(benchmark::kMicrosecond);

}  // namespace

// The BENCHMARK macros register during static initialisation, so this main also runs the
// benchmarks of other files linked into the program; a second main there would break the link.
BENCHMARK_MAIN();
