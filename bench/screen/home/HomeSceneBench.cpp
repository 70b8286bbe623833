// Building the home scene of a visited tower of 22 blocks (66 floors), its field, wallet, buttons
// and root state, and running its first frame: undecorated, and with an exterior on every block
// whose picture is already in the image cache (target: the decorated build at most 3x the
// undecorated one of the same run). And the scene's frame step at 1/60 with the field full: the
// visited tower of 22 blocks with 8 clouds and their shadows, 5 fog banks, the balloon and the
// invitation figure; the central tower with its 16 clouds and the hovering shop; beside an
// empty scene of the same run (target: under 2 ms a frame). The player data is an empty store in
// a temporary folder.
// The same visited tower drawn by the software renderer at 640 x 1138 (a 1080 x 1920 device)
// with the package's placeholder pictures (target: under 50 ms a frame), beside the same frame
// with no picture in the package; and the picture set
// at start-up: installed into an empty package, every picture loaded and decoded through the
// texture cache, beside a plain read of the same files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "app/StateManager.h"
#include "asset/AssetFileUtils.h"
#include "asset/ImageCacheModel.h"
#include "bench/support/BenchHomePictures.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "model/DecorationModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Image.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/View.h"
#include "platform/files/Files.h"
#include "platform/files/PictureSet.h"
#include "app/ScreenManager.h"
#include "Classes/Util/AssetPathLookup.h"
#include "screen/home/HomeScene.h"
#include "store/SharedJson.h"
#include "ui/CommonButton.h"
#include "view/Balloon.h"
#include "view/Tower.h"

namespace {

constexpr int kBlocks = 22;

class Store {
public:
    static Store& ensure() {
        static Store store;
        return store;
    }
    // One exterior per block, each picture saved in the image cache with its record.
    const std::vector<std::shared_ptr<tovra::DecorationModel>>& decorations() const { return decorations_; }

private:
    Store() {
        tovra::UserDataManager* user = tovra::UserDataManager::getInstance();
        user->init(524288);
        user->setUid("bench");
        const engine::Image picture(200, 75, engine::Rgba(90, 140, 200, 255));
        for (int floor = 1; floor <= kBlocks; ++floor) {
            const std::string name = "bench_exterior_" + std::to_string(floor) + ".png";
            picture.writePng(tovra::AssetFileUtils::getCachePath(name));
            user->addImageCacheModel(tovra::ImageCacheModel::create(name, user->getCurrentTimestamp(), 1));
            json_t* row = json_pack("{s:i, s:s}", "floor_block_index", floor, "exterior", name.c_str());
            decorations_.push_back(tovra::DecorationModel::create(row));
            json_decref(row);
        }
    }
public:
    const std::string& root() const { return sandbox_.root(); }

private:
    bench_support::BenchSandbox sandbox_{"home-scene", '\x57', '\x68'};
    std::vector<std::shared_ptr<tovra::DecorationModel>> decorations_;
};

void buildHome(benchmark::State& state, bool decorated) {
    Store& store = Store::ensure();
    bench_scene::freshScene();
    bench_support::declareFieldPictures();
    const auto owner = tovra::TowerOwnerModel::create(
        kBlocks * 3, tovra::PlayerModel::createWithParams("Bo", "77", 0), 0, 0, 0, 0);
    const std::vector<std::shared_ptr<tovra::DecorationModel>> none;
    int shownBlocks = 0;
    int decoratedBlocks = 0;
    for (auto _ : state) {
        engine::Scene* scene = tovra::HomeScene::createOtherTowerScene(
            "77", tovra::HomeScene::MOVE_TYPE_DUNGEON, owner, decorated ? store.decorations() : none,
            tovra::HomeScene::MOVE_EVENT_NONE);
        if (!scene) {
            state.SkipWithError("no home scene");
            break;
        }
        engine::testing::setRunningScene(scene);
        engine::testing::stepFrames(1, 1.f / 60.f);
        state.PauseTiming();
        auto* home = dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene());
        tovra::Tower* tower = home ? home->getTower() : nullptr;
        shownBlocks = tower ? tower->getBlockCount() : 0;
        decoratedBlocks = 0;
        for (int block = 0; block < shownBlocks; ++block) {
            if (tower->getBlock(block)->getChildByTag(tovra::Tower::DECORATION_TAG)) ++decoratedBlocks;
        }
        state.ResumeTiming();
    }
    state.counters["blocks"] = shownBlocks;
    state.counters["decorated"] = decoratedBlocks;
    if (decorated && decoratedBlocks != kBlocks) state.SkipWithError("not every block was decorated");
    bench_scene::freshScene();
    engine::testing::resetDirector();
}

void BM_HomeSceneUndecorated(benchmark::State& state) { buildHome(state, false); }
BENCHMARK(BM_HomeSceneUndecorated)->Unit(benchmark::kMicrosecond);

void BM_HomeSceneDecoratedFromCache(benchmark::State& state) { buildHome(state, true); }
BENCHMARK(BM_HomeSceneDecoratedFromCache)->Unit(benchmark::kMicrosecond);

int childCount(tovra::HomeScene* home, int tag) {
    engine::Node* layer = home->getFieldNode()->getChildByTag(tag);
    return layer ? int(layer->getChildren().size()) : 0;
}

void BM_StepEmptyScene(benchmark::State& state) {
    bench_scene::freshScene();
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepEmptyScene)->Unit(benchmark::kMicrosecond);

void stepHome(benchmark::State& state, bool central) {
    Store::ensure();
    bench_scene::freshScene();
    bench_support::declareFieldPictures();
    for (int i = 1; i <= 3; ++i) engine::testing::declareImage("image/home/common/home_cloud0" + std::to_string(i) + ".png", 200, 80);
    const auto owner = tovra::TowerOwnerModel::create(
        kBlocks * 3, tovra::PlayerModel::createWithParams("Bo", "77", 0), 0, 0, 0, 0);
    engine::Scene* scene = central ? tovra::HomeScene::createCentralTowerScene(tovra::HomeScene::MOVE_TYPE_DUNGEON)
                                   : tovra::HomeScene::createOtherTowerScene("77", tovra::HomeScene::MOVE_TYPE_DUNGEON, owner, {},
                                                                             tovra::HomeScene::MOVE_EVENT_NONE);
    if (!scene) {
        state.SkipWithError("no home scene");
        return;
    }
    engine::testing::setRunningScene(scene);
    engine::testing::stepFrames(1, 1.f / 60.f);
    auto* home = dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene());
    if (!home) {
        state.SkipWithError("no home layer");
        return;
    }
    if (central) {
        home->shopStandby(tovra::HomeScene::SHOP_STATE_HOVERING);
    } else {
        home->resetFog();
        home->showBalloon(true);
        if (engine::Node* figure = home->getFieldNode()->getChildByTag(tovra::HomeScene::TAG_INVITATION_AVATAR)) figure->setVisible(true);
    }
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    const int clouds = childCount(home, tovra::HomeScene::TAG_FRONT_CLOUDS) + childCount(home, tovra::HomeScene::TAG_BACK_CLOUDS);
    const int fog = childCount(home, tovra::HomeScene::TAG_FOG);
    state.counters["clouds"] = clouds;
    state.counters["shadows"] = childCount(home, tovra::HomeScene::TAG_CLOUD_SHADOWS);
    state.counters["fog"] = fog;
    if (clouds != (central ? 16 : 8) || fog != (central ? 0 : 5)) state.SkipWithError("the field lost clouds or fog");
    bench_scene::freshScene();
    engine::testing::resetDirector();
}

void BM_StepHomeVisitFull(benchmark::State& state) { stepHome(state, false); }
BENCHMARK(BM_StepHomeVisitFull)->Unit(benchmark::kMicrosecond);

void BM_StepHomeCentral(benchmark::State& state) { stepHome(state, true); }
BENCHMARK(BM_StepHomeCentral)->Unit(benchmark::kMicrosecond);

// The package of the picture benchmarks: the set copied in once, as the host installs it.
std::string picturePackage() {
    static const std::string package = [] {
        const std::string root = Store::ensure().root() + "/package";
        const auto installed = platform::PictureSet::install(TOVRA_PICTURE_SET_DIR, root, platform::PictureSet::Mode::Copy);
        return installed.ok ? root : std::string();
    }();
    return package;
}

// The relative names of every picture of the set (pictures.list: "name width height").
std::vector<std::string> pictureNames() {
    std::vector<std::string> names;
    std::ifstream list(std::string(TOVRA_PICTURE_SET_DIR) + "/pictures.list");
    std::string name;
    int w = 0, h = 0;
    while (list >> name >> w >> h) names.push_back(name);
    return names;
}

void renderHome(benchmark::State& state, bool pictures) {
    Store::ensure();
    const std::string package = pictures ? picturePackage() : Store::ensure().root() + "/empty-package";
    if (package.empty()) {
        state.SkipWithError("the picture set could not be installed");
        return;
    }
    engine::testing::resetDirector();
    engine::View* view = engine::View::create("bench");
    view->setFrameSize(1080.f, 1920.f);
    engine::Director::instance()->setView(view);
    tovra::ScreenManager::getInstance()->init();
    const std::string previous = engine::Files::instance().packageRoot();
    engine::Files::instance().setPackageRoot(package);
    tovra::AssetPathLookup::resetResolver();  // packaged copies under preload/files/
    // Without the files, each picture is declared at its size, as the benchmarks did before the
    // set existed: the same layout, drawn flat, nothing decoded.
    if (!pictures) {
        // The fonts are no pictures: they lie in the package as in the other one.
        std::error_code ec;
        const std::string fonts = package + "/" + platform::PictureSet::kPackagedFolder + "fonts";
        std::filesystem::create_directories(fonts, ec);
        std::filesystem::copy(std::string(TOVRA_PICTURE_SET_DIR) + "/files/fonts", fonts,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing, ec);
        std::ifstream list(std::string(TOVRA_PICTURE_SET_DIR) + "/pictures.list");
        std::string name;
        int w = 0, h = 0;
        while (list >> name >> w >> h) engine::testing::declareImage("preload/files/" + name, w, h);
    }
    const auto owner = tovra::TowerOwnerModel::create(
        kBlocks * 3, tovra::PlayerModel::createWithParams("Bo", "77", 0), 0, 0, 0, 0);
    engine::Scene* scene = tovra::HomeScene::createOtherTowerScene("77", tovra::HomeScene::MOVE_TYPE_DUNGEON, owner, {},
                                                                   tovra::HomeScene::MOVE_EVENT_NONE);
    if (!scene) {
        state.SkipWithError("no home scene");
        return;
    }
    engine::testing::setRunningScene(scene);
    engine::testing::stepFrames(2, 1.f / 60.f);
    engine::Image image;
    for (auto _ : state) {
        image = engine::testing::captureToImage();
        benchmark::DoNotOptimize(image.pixels().data());
    }
    int decoded = 0;
    for (const std::string& name : pictureNames()) {
        engine::Texture* t = engine::Director::instance()->textureCache()->find("preload/files/" + name);
        if (t && t->image()) ++decoded;
    }
    state.counters["pictures"] = decoded;
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
    if (image.width() != 640 || image.height() != 1138) state.SkipWithError("not the 640 x 1138 design screen");
    if (pictures && decoded < 5) state.SkipWithError("the home drew almost no packaged picture");
    engine::testing::resetDirector();
    engine::Files::instance().setPackageRoot(previous);
    tovra::AssetPathLookup::resetResolver();
}

void BM_RenderHomeWithPictures640x1138(benchmark::State& state) { renderHome(state, true); }
BENCHMARK(BM_RenderHomeWithPictures640x1138)->Unit(benchmark::kMillisecond);

// The same frame with a package that holds no picture file, each picture declared at its size
// instead, as every package was before.
void BM_RenderHomeWithoutPictures640x1138(benchmark::State& state) { renderHome(state, false); }
BENCHMARK(BM_RenderHomeWithoutPictures640x1138)->Unit(benchmark::kMillisecond);

void BM_InstallPictureSet(benchmark::State& state) {
    const std::string root = Store::ensure().root() + "/install";
    int files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(root);
        state.ResumeTiming();
        const auto installed = platform::PictureSet::install(TOVRA_PICTURE_SET_DIR, root, platform::PictureSet::Mode::Copy);
        if (!installed.ok) {
            state.SkipWithError(installed.error.c_str());
            break;
        }
        files = installed.installed;
    }
    state.counters["files"] = files;
}
BENCHMARK(BM_InstallPictureSet)->Unit(benchmark::kMillisecond);

// Every picture through the texture cache as a screen loads it: the size read at load (arg 0),
// and with the pixels decoded as the first draw does (arg 1).
void BM_LoadPictureSet(benchmark::State& state) {
    const bool decode = state.range(0) != 0;
    const std::string package = picturePackage();
    const std::vector<std::string> names = pictureNames();
    const std::string previous = engine::Files::instance().packageRoot();
    engine::Files::instance().setPackageRoot(package);
    int loaded = 0;
    for (auto _ : state) {
        engine::TextureCache cache;
        loaded = 0;
        for (const std::string& name : names) {
            engine::Texture* t = cache.load("preload/files/" + name);
            if (t && (!decode || t->image())) ++loaded;
        }
    }
    engine::Files::instance().setPackageRoot(previous);
    state.counters["pictures"] = loaded;
    if (loaded != int(names.size()) || names.empty()) state.SkipWithError("a picture of the set did not load");
}
BENCHMARK(BM_LoadPictureSet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same files read whole, nothing decoded.
void BM_ReadPictureFiles(benchmark::State& state) {
    const std::string package = picturePackage();
    const std::vector<std::string> names = pictureNames();
    std::vector<char> buffer(1 << 16);
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& name : names) {
            FILE* f = std::fopen((package + "/preload/files/" + name).c_str(), "rb");
            if (!f) continue;
            size_t n = 0;
            while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) bytes += n;
            std::fclose(f);
        }
    }
    state.counters["bytes"] = double(bytes);
    if (bytes == 0) state.SkipWithError("no picture file was read");
}
BENCHMARK(BM_ReadPictureFiles)->Unit(benchmark::kMillisecond);

}  // namespace
