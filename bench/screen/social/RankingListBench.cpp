// The ranking list over a real player-data store (SQLite in a temporary folder).
//
// - A 1,000-row ranking flicked from end to end, 37 px a frame, every row bound with a look-up
//   of its player among the cached game friends: the frame step stays under 2 ms. The baseline
//   is an empty frame step in the same run.
// - Each cell holds at most one pending picture request (a run that finds more fails).
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "app/ScreenManager.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "screen/social/RankingListCell.h"
#include "screen/social/RankingListTable.h"
#include "store/SharedJson.h"
#include "ui/FastScrollView.h"

namespace {

constexpr int kRows = 1000;

class Data {
public:
    static Data& get() {
        static Data data;
        return data;
    }
    bool ok = false;
    std::vector<std::shared_ptr<tovra::RankingPlayerModel>> rows;

private:
    Data() {
        // The avatars' starting equipment is drawn from the sample's items.
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        ok = master->installJsonData("item", tovra::SampleMasterData::table(tovra::MASTER_ITEM, 0));
        auto* m = tovra::UserDataManager::getInstance();
        m->init(524288);
        m->setUid("u1");
        // Every other ranked player is a cached game friend (without a picture address, so no
        // transfer is started).
        json_t* contacts = json_array();
        for (int i = 0; i < kRows; i += 2) {
            json_array_append_new(contacts, json_pack("{s:s,s:s}", "mid", ("m" + std::to_string(i)).c_str(),
                                                      "displayName", ("Friend " + std::to_string(i)).c_str()));
        }
        ok = ok && tovra::SocialManager::getInstance()->storeFriendPage(true, contacts);
        json_decref(contacts);
        for (int i = 0; i < kRows; ++i) {
            auto p = tovra::PlayerModel::createWithInit();
            p->setId(std::to_string(100000001 + i));
            p->setName("Player " + std::to_string(i));
            p->setSocialId("m" + std::to_string(i));
            rows.push_back(tovra::RankingPlayerModel::createWithData(p->getId(), 1000 - i, i + 1, 10 + i % 50, 30, p));
        }
        ok = ok && tovra::SocialManager::getInstance()->getGameFriendsTotalCountCache() == kRows / 2;
    }

    bench_support::BenchSandbox sandbox_{"ranking", '\x51', '\x52'};
};

struct Screen {
    vantor::FastScrollView* view = nullptr;
    tovra::RankingListTable* table = nullptr;
};

Screen openList() {
    engine::Scene* scene = bench_scene::freshScene();
    Screen s;
    s.view = vantor::FastScrollView::create();
    s.view->setContentSize(engine::Size(612, 640));
    scene->addChild(s.view);
    s.table = tovra::RankingListTable::create(engine::Rect(0, 0, 612, 640), false, tovra::RankingListCell::TYPE_COIN);
    s.table->setScroll(s.view);
    s.view->getScrollLayer()->addChild(s.table);
    s.table->setModel(Data::get().rows);
    s.table->prepare();
    s.view->setScrollSize(engine::Size(612, s.table->getContentSize().height));
    s.view->scrollToTop();
    for (int i = 0; i < 10; ++i) engine::Director::instance()->stepFrame(1.f / 60.f);
    return s;
}

void BM_EmptyFrameStep(benchmark::State& state) {
    bench_scene::freshScene();
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    engine::testing::resetDirector();
}
BENCHMARK(BM_EmptyFrameStep)->Unit(benchmark::kMicrosecond);

void BM_FlickThroughTheRanking(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the friends could not be stored");
        return;
    }
    Screen s = openList();
    engine::Layer* layer = s.view->getScrollLayer();
    const float top = layer->getPositionY();
    float y = top;
    size_t worst = 0;
    for (auto _ : state) {
        y += 37.f;
        if (y > 0.f) y = top;
        layer->setPositionY(y);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    for (engine::Node* cell : s.table->getChildren()) {
        size_t loaders = 0;
        for (engine::Node* child : cell->getChildren()) loaders += child->getTag() == tovra::RankingListCell::TAG_LOADER;
        worst = std::max(worst, loaders);
    }
    if (worst > 1) state.SkipWithError("a cell holds more than one picture request");
    state.counters["cells"] = static_cast<double>(s.table->getChildrenCount());
    engine::testing::resetDirector();
}
BENCHMARK(BM_FlickThroughTheRanking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
