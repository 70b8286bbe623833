// A battle-sized scene stepped at 1/60 beside an empty scene: three avatars in stand-by, three
// breathing enemies and, started again every 40 frames, a combo hit, a common effect, two
// sparks, a death burst and a skill flash (target: under 2 ms a frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ScreenManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "model/PlayerModel.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "view/AttackEffect.h"
#include "view/Avatar.h"
#include "view/CommonEffect.h"
#include "view/DamageEffect.h"
#include "view/DeadEffect.h"
#include "view/Enemy.h"
#include "view/SkillFlashEffect.h"

namespace {

// The sample monster and effect rows in the process-wide master store, in a temporary folder.
class MasterRows {
public:
    // The function-local static builds the rows on the first call and keeps them until the program
    // exits. The benchmark library may call a benchmark function several times while it settles on
    // an iteration count, so later calls find the store already filled and cost nothing.
    static void ensure() { static MasterRows rows; }
    ~MasterRows() { std::filesystem::remove_all(root_); }

private:
    MasterRows()
    {
        char pattern[] = "/tmp/tovra-view-bench-XXXXXX";
        // mkdtemp replaces the six X's in place with a unique suffix, so two runs at the same time
        // never share a folder. The pattern therefore has to be a writable array, not a pointer to
        // a literal.
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ + "/json");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        // A benchmark-only key; deployment keys never appear in code.
        tovra::CipherSettings::configure(std::string(16, '\x35'), std::string(16, '\x46'));
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        // Each table is installed under the name the manager itself gives for its type. The
        // enemies below ask for monster id 1, so a new id in the scene needs a row in these sample
        // tables too.
        for (int type : {tovra::MASTER_MONSTER, tovra::MASTER_EFFECT, tovra::MASTER_ITEM})
            master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type), tovra::SampleMasterData::table(type, 0));
    }
    std::string root_;
};

// Starts from a reset director, so nothing left in the scene by an earlier run is stepped in this
// one. The view gets its size and is handed to the director before the screen manager is
// initialised.
engine::Scene* freshScene()
{
    engine::testing::resetDirector();
    engine::View* view = engine::View::create("bench");
    view->setFrameSize(640.f, 960.f);
    engine::Director::instance()->setView(view);
    tovra::ScreenManager::getInstance()->init();
    // Names resolve to themselves, so each picture must be declared below under exactly the name
    // the views ask for. The resolver is process-wide and stays set until someone resets it.
    tovra::AssetPathLookup::setResolver([](const std::string& name) { return name; });
    // The effect sheets and the body parts get sizes of their own, while the pictures in the last
    // loop share 40 x 40.
    for (const char* sheet : {"image/effect/fx5.png", "image/effect/fx14.png"}) engine::testing::declareImage(sheet, 850, 1020);
    engine::testing::declareImage("image/effect/fx3.png", 680, 1020);
    engine::testing::declareImage("image/effect/fx2.png", 850, 170);
    engine::testing::declareImage("image/monsters/m0000001.png", 200, 150);
    engine::testing::declareImage("image/ui/shadow.png", 100, 40);
    engine::testing::declareImage("image/avatar/common/avatar_body.png", 60, 100);
    engine::testing::declareImage("image/avatar/common/avatar_arm.png", 20, 60);
    for (const char* picture : {"image/ui/skill_flash.png", "image/monsters/empty_m.png", "image/avatar/face/f1.png",
                                "image/avatar/common/avatar_face_base.png", "image/avatar/common/avatar_face_mask.png",
                                "image/avatar/common/empty_w.png", "image/avatar/common/empty_s.png",
                                "image/avatar/common/empty_b.png", "image/avatar/common/empty_h.png"})
        engine::testing::declareImage(picture, 40, 40);
    engine::Scene* scene = engine::Scene::create();
    engine::testing::setRunningScene(scene);
    return scene;
}

// The baseline: the cost of a frame step with nothing in the scene. Subtracting it from the battle
// figure leaves the share of the avatars, enemies and effects.
void BM_StepEmptyScene(benchmark::State& state)
{
    freshScene();
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepEmptyScene)->Unit(benchmark::kMicrosecond);

void BM_StepBattleScene(benchmark::State& state)
{
    // The rows have to be in the store before any enemy or effect is created from an id, so this
    // comes ahead of all scene building.
    MasterRows::ensure();
    engine::Scene* scene = freshScene();
    // Three columns 200 apart: i = 0, 1, 2 gives x = 120, 320, 520, with an avatar at y = 200 and
    // an enemy above it at y = 600. Setup happens once, outside the timed loop.
    for (int i = 0; i < 3; ++i) {
        tovra::Avatar* avatar = tovra::Avatar::create();
        auto player = tovra::PlayerModel::createWithParams("P", "u" + std::to_string(i), 2);
        player->setFaceImageUrl("preset://face_image/1");
        avatar->setModel(player, true);
        avatar->setPosition(120.f + 200.f * float(i), 200.f);
        scene->addChild(avatar);
        tovra::Enemy* enemy = tovra::Enemy::create();
        enemy->setMonsterId(1);
        enemy->setPosition(120.f + 200.f * float(i), 600.f);
        scene->addChild(enemy);
    }
    std::vector<engine::RefPtr<engine::Node>> leftovers;  // the sparks' and the burst's empty nodes
    int frame = 0;
    int effects = 0;
    for (auto _ : state) {
        // The post-increment makes the test true on the very first iteration, then on frames 40,
        // 80 and so on; 100 iterations start the effects three times. Creating them is timed too,
        // so its cost is spread over the 40 frames of a round.
        if (frame++ % 40 == 0) {
            // The previous round's nodes go before new ones arrive. Without this the scene would
            // gain three nodes a round, and the time per frame would depend on how many iterations
            // the library chose.
            for (auto& node : leftovers) node->removeFromParent(true);
            leftovers.clear();
            auto* hit = tovra::AttackEffect::create(tovra::EQUIP_TYPE_SLASH, 3, 1.f, false);
            hit->setPosition(320.f, 640.f);
            scene->addChild(hit);
            hit->play();
            // create can return null here, in which case the round runs without the common effect.
            if (auto* common = tovra::CommonEffect::create(14, false)) {
                scene->addChild(common);
                common->play();
            }
            for (int kind : {1, 2}) {
                auto* spark = tovra::DamageEffect::create(kind);
                scene->addChild(spark);
                // The reference held here keeps the node valid until the next round, whether or
                // not it is still in the scene by then.
                leftovers.emplace_back(spark);
            }
            auto* burst = tovra::DeadEffect::create();
            scene->addChild(burst);
            // The burst takes an action to run at its end; an empty call will do, because the loop
            // above removes the node.
            burst->play(engine::act::call([] {}));
            leftovers.emplace_back(burst);
            auto* flash = tovra::SkillFlashEffect::create();
            scene->addChild(flash);
            flash->play();
            effects += 7;
        }
        // The step is a fixed simulated time, not the time that really passed, so a round covers
        // 40/60 s of animation on a fast or a slow machine alike.
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    state.counters["effects"] = effects;
    // Drops the last references before the director is reset. Left to the end of the function, the
    // vector would release its nodes only after the reset.
    leftovers.clear();
    engine::testing::resetDirector();
    // Undoes the resolver set by freshScene, so that it does not outlive this benchmark.
    tovra::AssetPathLookup::resetResolver();
}
BENCHMARK(BM_StepBattleScene)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    dispatch::bindMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
