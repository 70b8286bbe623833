// Asset updates end to end: packaged definition, the server's newer definition, the diff,
// downloads, relocation, removal of dropped files and the switch of definitions.
#include "asset/AssetManager.h"

#include "asset/AssetDefinition.h"
#include "asset/DownloadFileModel.h"
#include "platform/engine/BitmapFontCache.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/asset/AssetTestSupport.h"

namespace tovra::testing {
namespace {

std::string entry(const std::string& body, int version)
{
    return "{\"md5\":\"" + md5(body) + "\",\"size\":" + std::to_string(body.size()) +
           ",\"version\":" + std::to_string(version) + "}";
}

class AssetManagerTest : public AssetTest {
protected:
    void SetUp() override
    {
        AssetTest::SetUp();
        manager = AssetManager::getInstance();
    }
    void package(const std::string& definition, const std::map<std::string, std::string>& files)
    {
        writeFile(root + "/package/preload/assets_current.json", definition);
        for (const auto& [path, body] : files) writeFile(root + "/package/preload/files/" + path, body);
    }
    void init(int version)
    {
        const std::string json = "{\"server\":\"" + server.baseUrl() + "assets\",\"version\":" + std::to_string(version) + "}";
        manager->init(adoptJson(json_loads(json.c_str(), 0, nullptr)));
    }
    // Runs the three preparation steps; false when one of them reports false.
    bool prepare()
    {
        std::optional<bool> step;
        manager->installLocalDefinition(false, [&](bool ok) { step = ok; });
        if (!runUntil([&] { return step.has_value(); }) || !*step) return false;
        step.reset();
        manager->installRemoteDefinition([&](bool ok) { step = ok; });
        if (!runUntil([&] { return step.has_value(); }) || !*step) return false;
        step.reset();
        manager->prepareDownload([&](bool ok) { step = ok; });
        return runUntil([&] { return step.has_value(); }) && *step;
    }
    // Downloads the prepared list; the finished flag.
    bool download()
    {
        std::optional<bool> finished;
        manager->executeDownload(nullptr, nullptr, nullptr, [&](bool ok, const std::string&) { finished = ok; }, nullptr,
                                 nullptr);
        EXPECT_TRUE(runUntil([&] { return finished.has_value(); }));
        return finished.value_or(false);
    }
    std::vector<std::string> fileTargets() const
    {
        std::vector<std::string> targets;
        for (const auto& r : server.requests()) targets.push_back(r.target);
        std::sort(targets.begin(), targets.end());
        return targets;
    }

    AssetManager* manager = nullptr;
};

const std::string kOldPng = "old picture";
const std::string kNewPng = "new picture";
const std::string kFont = "common lineHeight=32";
const std::string kDropped = "dropped sound";

TEST_F(AssetManagerTest, UpdateFromTwelveToThirteen)
{
    // Version 12 ships a.png and gone.ogg; gone.ogg was downloaded in an earlier update.
    package("{\"version\":\"12\",\"assets\":{\"image/a.png\":" + entry(kOldPng, 1) + ",\"sound/gone.ogg\":" +
                entry(kDropped, 1) + "}}",
            {{"image/a.png", kOldPng}});
    const std::string v13 = "{\"version\":\"13\",\"assets\":{\"image/a.png\":" + entry(kNewPng, 2) +
                            ",\"font/main.fnt\":" + entry(kFont, 1) + "}}";
    server.putFile("/assets/13/assets_current.json", v13);
    server.putFile("/assets/13/image/a.png", kNewPng);
    server.putFile("/assets/13/font/main.fnt", kFont);

    init(13);
    std::optional<bool> local;
    manager->installLocalDefinition(false, [&](bool ok) { local = ok; });
    ASSERT_TRUE(runUntil([&] { return local.has_value(); }));
    writeFile(base() + "files/sound/gone.ogg", kDropped);
    writeFile(base() + "files/font/main.fnt", "common lineHeight=20");  // an earlier download
    ASSERT_EQ(engine::BitmapFontCache::get(base() + "files/font/main.fnt").lineHeight, 20.f);
    AssetFileUtils::addUpdatedAsset("sound/gone.ogg");
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, false);
    ASSERT_EQ(manager->getLocalVersion(), 12);

    ASSERT_TRUE(prepare());
    ASSERT_TRUE(manager->isAssetUpdateRequired());
    EXPECT_EQ(manager->getRemovedFiles(), (std::vector<std::string>{"sound/gone.ogg"}));
    ASSERT_TRUE(download());

    EXPECT_EQ(fileTargets(), (std::vector<std::string>{"/assets/13/assets_current.json", "/assets/13/font/main.fnt",
                                                       "/assets/13/image/a.png"}));
    EXPECT_EQ(readFile(base() + "files/image/a.png"), kNewPng);
    EXPECT_EQ(readFile(base() + "files/font/main.fnt"), kFont);
    EXPECT_FALSE(fs::exists(base() + "files/sound/gone.ogg"));
    EXPECT_EQ(AssetFileUtils::getAssetPath("image/a.png"), base() + "files/image/a.png");
    EXPECT_EQ(AssetFileUtils::getAssetPath("sound/gone.ogg"), "preload/files/sound/gone.ogg");
    EXPECT_EQ(engine::BitmapFontCache::get(base() + "files/font/main.fnt").lineHeight, 32.f);  // read anew
    EXPECT_EQ(readFile(base() + "assets_current.json"), v13);
    EXPECT_FALSE(fs::exists(base() + "assets_new.json"));
    EXPECT_EQ(AssetFileUtils::loadUpdatedAssetList(), 2);
}

TEST_F(AssetManagerTest, SameVersionNeedsNoTransfer)
{
    package("{\"version\":\"12\",\"assets\":{}}", {});
    init(12);
    ASSERT_TRUE(prepare());
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, false);
    EXPECT_FALSE(manager->isAssetUpdateRequired());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(AssetManagerTest, AMoveThatKeepsFailingKeepsTheOldDefinition)
{
    const std::string v12 = "{\"version\":\"12\",\"assets\":{\"image/a.png\":" + entry(kOldPng, 1) + "}}";
    package(v12, {{"image/a.png", kOldPng}});
    server.putFile("/assets/13/assets_current.json",
                   "{\"version\":\"13\",\"assets\":{\"image/a.png\":" + entry(kNewPng, 2) + "}}");
    server.putFile("/assets/13/image/a.png", kNewPng);
    writeFile(base() + "files/image/a.png/blocker", "a folder where the file must go");
    init(13);
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(manager->isAssetUpdateRequired());
    EXPECT_FALSE(download());
    EXPECT_EQ(readFile(base() + "assets_current.json"), v12);
    EXPECT_TRUE(fs::exists(base() + "assets_new.json"));
}

TEST_F(AssetManagerTest, AHostileDefinitionTouchesNothingOutsideTheAssetFolder)
{
    writeFile(root + "/json/victim", "keep");
    writeFile(root + "/victim.png", "keep");
    const std::string hostile = "{\"version\":\"13\",\"assets\":{\"../../victim.png\":" + entry("evil", 1) +
                                ",\"/tmp/abs.png\":" + entry("evil", 1) + ",\"a\\\\b.png\":" + entry("evil", 1) +
                                ",\"image/../../../json/victim\":" + entry("evil", 1) + "}}";
    // The current definition lists a "dropped" file outside the folder.
    package("{\"version\":\"12\",\"assets\":{\"../../json/victim\":" + entry("keep", 1) + "}}", {});
    server.putFile("/assets/13/assets_current.json", hostile);
    for (const char* target : {"/assets/13/../../victim.png", "/assets/13//tmp/abs.png", "/assets/13/a\\b.png"})
        server.putFile(target, "evil");
    init(13);
    ASSERT_TRUE(prepare());
    const auto before = snapshot(root);
    ASSERT_TRUE(manager->isAssetUpdateRequired());
    EXPECT_FALSE(download());
    auto after = snapshot(root);
    for (auto it = after.begin(); it != after.end();) {
        it = it->first.rfind("assets/", 0) == 0 && before.count(it->first) == 0 ? after.erase(it) : std::next(it);
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(readFile(root + "/json/victim"), "keep");
    EXPECT_EQ(readFile(root + "/victim.png"), "keep");
    EXPECT_EQ(server.requestCount(), 1u);  // only the definition
}

TEST_F(AssetManagerTest, ADefinitionWithANulInAPathIsRefusedWhole)
{
    package("{\"version\":\"12\",\"assets\":{}}", {});
    server.putFile("/assets/13/assets_current.json",
                   "{\"version\":\"13\",\"assets\":{\"a\\u0000/../../x\":" + entry("evil", 1) + "}}");
    init(13);
    std::optional<bool> step;
    manager->installLocalDefinition(false, [&](bool ok) { step = ok; });
    ASSERT_TRUE(runUntil([&] { return step.has_value(); }));
    const auto before = snapshot(root);
    step.reset();
    manager->installRemoteDefinition([&](bool ok) { step = ok; });
    ASSERT_TRUE(runUntil([&] { return step.has_value(); }));
    EXPECT_FALSE(*step);
    auto after = snapshot(root);
    after.erase("assets/assets_new.json");  // kept as it came, never read as a definition
    EXPECT_EQ(after, before);
}

TEST_F(AssetManagerTest, AReplyWithoutAssetVersionUsesTheDefaultServer)
{
    manager->init(nullptr);
    EXPECT_EQ(manager->getServer(), AssetSettings::getDefaultAssetServer());
    EXPECT_EQ(manager->getRemoteVersion(), 0);
}

}  // namespace
}  // namespace tovra::testing
