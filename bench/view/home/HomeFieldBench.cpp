// A home field stepped at 1/60 beside an empty scene: a 30-block tower with its cloud band, the
// field scroll, the warp gate, the spinning shop, two swaying balloons and the own-tower notice
// board with its barrel and twinkle (target: under 2 ms a frame); and the notice board's
// refresh per board kind (target: under 1 ms). The player data is an empty store in a
// temporary folder, as on a first launch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "bench/ui/BenchScene.h"
#include "manager/UserDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "platform/files/Settings.h"
#include "bench/support/BenchHomePictures.h"
#include "bench/support/BenchSandbox.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "view/Balloon.h"
#include "view/CoinBarrel.h"
#include "view/FieldScrollNode.h"
#include "view/NoticeBoard.h"
#include "view/Shop.h"
#include "view/Tower.h"
#include "view/Warpzone.h"

namespace {

class Store {
public:
    static void ensure() { static Store store; }

private:
    Store() {
        tovra::UserDataManager::getInstance()->init(524288);
        tovra::UserDataManager::getInstance()->setUid("bench");
    }
    bench_support::BenchSandbox sandbox_{"home", '\x35', '\x46'};
};

engine::Scene* freshScene() {
    engine::Scene* scene = bench_scene::freshScene();
    bench_support::declareTowerPictures();
    bench_support::declareSkyPictures();
    for (const char* picture : {"image/home/common/warp.png", "image/home/common/shop.png",
                                "image/home/common/shop_board.png", "image/home/common/balloon.png",
                                "image/home/common/balloon_rope.png", "image/home/common/balloon_burst.png",
                                "image/home/common/board_base.png", "image/ui/icon_coin.png", "image/ui/icon_power.png",
                                "image/ui/icon_update.png", "image/home/common/board_list.png", "image/ui/twinkle.png",
                                "image/home/common/coin_barrel_middle.png", "image/home/common/coin_barrel_full.png",
                                "image/home/common/coin_barrel_open.png", "image/home/common/coin_barrel_face.png",
                                "image/ui/shadow.png", "image/ui/treasure_flash.png", "image/ui/treasure_beam.png"})
        engine::testing::declareImage(picture, 100, 100);
    return scene;
}

void BM_StepEmptyScene(benchmark::State& state) {
    freshScene();
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepEmptyScene)->Unit(benchmark::kMicrosecond);

void BM_StepHomeField(benchmark::State& state) {
    Store::ensure();
    engine::Scene* scene = freshScene();
    auto* field = ViewBase::create();
    scene->addChild(field);
    auto* scroll = tovra::FieldScrollNode::create();
    scroll->setHeight(3000);
    scroll->setTarget(field);
    scene->addChild(scroll);
    auto* tower = tovra::Tower::create(tovra::TOWER_TYPE_CENTRAL, 1);
    tower->setTowerCount(30);
    tower->createCloud();
    tower->setPosition(320, 200);
    field->addChild(tower);
    auto* warp = tovra::Warpzone::create();
    warp->setPosition(100, 300);
    field->addChild(warp);
    auto* shop = tovra::Shop::create();
    shop->setPosition(500, 700);
    shop->spinPropeller();
    field->addChild(shop);
    for (int i = 0; i < 2; ++i) {
        auto* balloon = tovra::Balloon::create();
        balloon->setBalloonColor(i);
        balloon->setPosition(150.f + 300.f * float(i), 800.f);
        balloon->runIdleAction(1 + i);
        field->addChild(balloon);
    }
    auto* board = tovra::NoticeBoard::create(tovra::NoticeBoard::BOARD_TYPE_OWN, nullptr);
    field->addChild(board);
    board->getCoinBarrel()->setVisible(true);
    board->getCoinBarrel()->setState(1);
    board->awakeCoinBarrel();
    board->getPowerStoneButton()->setVisible(true);
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    state.counters["blocks"] = tower->getBlockCount();
    engine::testing::resetDirector();
    tovra::AssetPathLookup::resetResolver();
}
BENCHMARK(BM_StepHomeField)->Unit(benchmark::kMicrosecond);

void BM_RefreshNoticeBoard(benchmark::State& state) {
    Store::ensure();
    engine::Scene* scene = freshScene();
    auto* board = tovra::NoticeBoard::create(int(state.range(0)), nullptr);
    scene->addChild(board);
    for (auto _ : state) board->refreshNoticeBoard();
    engine::testing::resetDirector();
    tovra::AssetPathLookup::resetResolver();
}
BENCHMARK(BM_RefreshNoticeBoard)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    dispatch::bindMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
