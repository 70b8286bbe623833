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

// Runs whole asset updates against a test server and checks what ends up on disk, in the updated
// set and in the server's request log. package() lays out the shipped definition, init() names the
// server and its version, prepare() installs the local definition, fetches the remote one and
// prepares the download, and download() transfers the files and switches definitions. Tests ask
// isAssetUpdateRequired between prepare() and download(). The failure tests compare snapshots of
// the disk and check that the old definition is still the current one.
std::string entry(const std::string& body, int version)
{
    // Digest and size both come from the body, so an entry agrees with a served file of that body:
    // entry("evil", 1) has size 4.
    return "{\"md5\":\"" + md5(body) + "\",\"size\":" + std::to_string(body.size()) +
           ",\"version\":" + std::to_string(version) + "}";
}

class AssetManagerTest : public AssetTest {
protected:
    void SetUp() override
    {
        AssetTest::SetUp();
        // One instance serves all tests, so each test calls init with its own version before
        // relying on it.
        manager = AssetManager::getInstance();
    }
    // The definition and the files are given separately, so a test can list an asset that the
    // package does not contain.
    void package(const std::string& definition, const std::map<std::string, std::string>& files)
    {
        writeFile(root + "/package/preload/assets_current.json", definition);
        for (const auto& [path, body] : files) writeFile(root + "/package/preload/files/" + path, body);
    }
    void init(int version)
    {
        // The version becomes a folder on the server: with 13, files are requested below
        // /assets/13/.
        const std::string json = "{\"server\":\"" + server.baseUrl() + "assets\",\"version\":" + std::to_string(version) + "}";
        manager->init(adoptJson(json_loads(json.c_str(), 0, nullptr)));
    }
    // Runs the three preparation steps; false when one of them reports false.
    bool prepare()
    {
        std::optional<bool> step;
        manager->installLocalDefinition(false, [&](bool ok) { step = ok; });
        if (!runUntil([&] { return step.has_value(); }) || !*step) return false;
        // Emptied before each step; with the old answer still in place runUntil would return at
        // once and the next step would not be waited for.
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
        // No answer in time fails the test here, so a stalled update cannot pass for the refusal
        // that some tests expect.
        EXPECT_TRUE(runUntil([&] { return finished.has_value(); }));
        return finished.value_or(false);
    }
    std::vector<std::string> fileTargets() const
    {
        std::vector<std::string> targets;
        for (const auto& r : server.requests()) targets.push_back(r.target);
        // Sorted, so the comparison does not depend on the order in which files were requested.
        std::sort(targets.begin(), targets.end());
        return targets;
    }

    AssetManager* manager = nullptr;
};

const std::string kOldPng = "old picture";
const std::string kNewPng = "new picture";
// A font description whose lineHeight can be read back through BitmapFontCache, which shows
// whether the cache holds the new file.
const std::string kFont = "common lineHeight=32";
const std::string kDropped = "dropped sound";

TEST_F(AssetManagerTest, UpdateFromTwelveToThirteen)
{
    // Version 12 ships a.png and gone.ogg; gone.ogg was downloaded in an earlier update.
    package("{\"version\":\"12\",\"assets\":{\"image/a.png\":" + entry(kOldPng, 1) + ",\"sound/gone.ogg\":" +
                entry(kDropped, 1) + "}}",
            {{"image/a.png", kOldPng}});
    // Against version 12 this raises a.png from 1 to 2, adds main.fnt and leaves out gone.ogg: one
    // changed, one new and one dropped file.
    const std::string v13 = "{\"version\":\"13\",\"assets\":{\"image/a.png\":" + entry(kNewPng, 2) +
                            ",\"font/main.fnt\":" + entry(kFont, 1) + "}}";
    server.putFile("/assets/13/assets_current.json", v13);
    server.putFile("/assets/13/image/a.png", kNewPng);
    server.putFile("/assets/13/font/main.fnt", kFont);

    init(13);
    std::optional<bool> local;
    // Done ahead of prepare() because copying the packaged definition empties the updated set;
    // gone.ogg can only be marked afterwards.
    manager->installLocalDefinition(false, [&](bool ok) { local = ok; });
    ASSERT_TRUE(runUntil([&] { return local.has_value(); }));
    writeFile(base() + "files/sound/gone.ogg", kDropped);
    writeFile(base() + "files/font/main.fnt", "common lineHeight=20");  // an earlier download
    // Also loads the old font into the cache, so the check after the update can tell a fresh read
    // from a kept entry.
    ASSERT_EQ(engine::BitmapFontCache::get(base() + "files/font/main.fnt").lineHeight, 20.f);
    AssetFileUtils::addUpdatedAsset("sound/gone.ogg");
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, false);
    ASSERT_EQ(manager->getLocalVersion(), 12);

    // This runs the local install a second time. The versions are equal and it is not forced, so
    // nothing is copied and the files and marks set above remain.
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(manager->isAssetUpdateRequired());
    // Listed in 12, missing from 13.
    EXPECT_EQ(manager->getRemovedFiles(), (std::vector<std::string>{"sound/gone.ogg"}));
    ASSERT_TRUE(download());

    // Exactly one request for the definition and one for each of the two files.
    EXPECT_EQ(fileTargets(), (std::vector<std::string>{"/assets/13/assets_current.json", "/assets/13/font/main.fnt",
                                                       "/assets/13/image/a.png"}));
    EXPECT_EQ(readFile(base() + "files/image/a.png"), kNewPng);
    EXPECT_EQ(readFile(base() + "files/font/main.fnt"), kFont);
    EXPECT_FALSE(fs::exists(base() + "files/sound/gone.ogg"));
    EXPECT_EQ(AssetFileUtils::getAssetPath("image/a.png"), base() + "files/image/a.png");
    // The dropped name has left the updated set, so it resolves to the package path again,
    // although the package holds no such file.
    EXPECT_EQ(AssetFileUtils::getAssetPath("sound/gone.ogg"), "preload/files/sound/gone.ogg");
    EXPECT_EQ(engine::BitmapFontCache::get(base() + "files/font/main.fnt").lineHeight, 32.f);  // read anew
    EXPECT_EQ(readFile(base() + "assets_current.json"), v13);
    // The fetched definition is kept under this name until the switch; a finished update leaves
    // none behind.
    EXPECT_FALSE(fs::exists(base() + "assets_new.json"));
    // a.png and main.fnt are stored; gone.ogg is no longer counted.
    EXPECT_EQ(AssetFileUtils::loadUpdatedAssetList(), 2);
}

TEST_F(AssetManagerTest, SameVersionNeedsNoTransfer)
{
    package("{\"version\":\"12\",\"assets\":{}}", {});
    // The same version as the package, so there is nothing newer to fetch.
    init(12);
    ASSERT_TRUE(prepare());
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, false);
    EXPECT_FALSE(manager->isAssetUpdateRequired());
    // Not even the definition is requested when the versions are equal, and prepare() still
    // reports success.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(AssetManagerTest, AMoveThatKeepsFailingKeepsTheOldDefinition)
{
    const std::string v12 = "{\"version\":\"12\",\"assets\":{\"image/a.png\":" + entry(kOldPng, 1) + "}}";
    package(v12, {{"image/a.png", kOldPng}});
    server.putFile("/assets/13/assets_current.json",
                   "{\"version\":\"13\",\"assets\":{\"image/a.png\":" + entry(kNewPng, 2) + "}}");
    server.putFile("/assets/13/image/a.png", kNewPng);
    // A file cannot be renamed over a folder, so the transfer succeeds but the move to the final
    // place fails every time.
    writeFile(base() + "files/image/a.png/blocker", "a folder where the file must go");
    init(13);
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(manager->isAssetUpdateRequired());
    EXPECT_FALSE(download());
    // The switch comes after the moves: the old definition stays current, and the new one is still
    // waiting under its own name.
    EXPECT_EQ(readFile(base() + "assets_current.json"), v12);
    EXPECT_TRUE(fs::exists(base() + "assets_new.json"));
}

TEST_F(AssetManagerTest, AHostileDefinitionTouchesNothingOutsideTheAssetFolder)
{
    writeFile(root + "/json/victim", "keep");
    writeFile(root + "/victim.png", "keep");
    // Four ways out of the folder: steps up at the start, an absolute path, a backslash, and steps
    // up hidden behind a normal folder. The backslash passes through C++ and JSON escaping and
    // arrives as the name "a\b.png".
    const std::string hostile = "{\"version\":\"13\",\"assets\":{\"../../victim.png\":" + entry("evil", 1) +
                                ",\"/tmp/abs.png\":" + entry("evil", 1) + ",\"a\\\\b.png\":" + entry("evil", 1) +
                                ",\"image/../../../json/victim\":" + entry("evil", 1) + "}}";
    // The current definition lists a "dropped" file outside the folder.
    package("{\"version\":\"12\",\"assets\":{\"../../json/victim\":" + entry("keep", 1) + "}}", {});
    server.putFile("/assets/13/assets_current.json", hostile);
    // The server would answer these requests, so a missing file there is not what keeps them from
    // arriving.
    for (const char* target : {"/assets/13/../../victim.png", "/assets/13//tmp/abs.png", "/assets/13/a\\b.png"})
        server.putFile(target, "evil");
    init(13);
    ASSERT_TRUE(prepare());
    // Taken after prepare(), so the definitions it installs belong to the starting state.
    const auto before = snapshot(root);
    ASSERT_TRUE(manager->isAssetUpdateRequired());
    EXPECT_FALSE(download());
    auto after = snapshot(root);
    for (auto it = after.begin(); it != after.end();) {
        // Forgives only new files below assets/. A changed or deleted file anywhere, or a new one
        // elsewhere, still makes the snapshots differ.
        it = it->first.rfind("assets/", 0) == 0 && before.count(it->first) == 0 ? after.erase(it) : std::next(it);
    }
    EXPECT_EQ(after, before);
    // The old definition lists this file and the new one does not, so the removal of dropped files
    // would have been the step to delete it.
    EXPECT_EQ(readFile(root + "/json/victim"), "keep");
    EXPECT_EQ(readFile(root + "/victim.png"), "keep");
    EXPECT_EQ(server.requestCount(), 1u);  // only the definition
}

TEST_F(AssetManagerTest, ADefinitionWithANulInAPathIsRefusedWhole)
{
    package("{\"version\":\"12\",\"assets\":{}}", {});
    // JSON allows an escaped NUL inside a string. Read as a C string the name would end there and
    // look like a plain "a", hiding the steps up that follow.
    server.putFile("/assets/13/assets_current.json",
                   "{\"version\":\"13\",\"assets\":{\"a\\u0000/../../x\":" + entry("evil", 1) + "}}");
    init(13);
    std::optional<bool> step;
    manager->installLocalDefinition(false, [&](bool ok) { step = ok; });
    ASSERT_TRUE(runUntil([&] { return step.has_value(); }));
    // Taken between the two installs, so the comparison covers the remote definition alone.
    const auto before = snapshot(root);
    step.reset();
    manager->installRemoteDefinition([&](bool ok) { step = ok; });
    ASSERT_TRUE(runUntil([&] { return step.has_value(); }));
    // The refusal comes while the definition is being installed, before any list of files to
    // download exists.
    EXPECT_FALSE(*step);
    auto after = snapshot(root);
    after.erase("assets/assets_new.json");  // kept as it came, never read as a definition
    EXPECT_EQ(after, before);
}

// An unsafe name fails the update whatever else its entry says; the definition stays.
TEST_F(AssetManagerTest, AnUnsafeNameFailsTheUpdateWhateverItsEntrySays)
{
    writeFile(root + "/victim.png", "keep");
    const std::string v12 = "{\"version\":\"12\",\"assets\":{}}";
    // Each of these entries gives a reason to pass over the file, such as another platform or a
    // missing digest. The update must fail all the same and not quietly skip the name.
    const std::string entries[] = {
        "{\"md5\":\"" + md5("evil") + "\",\"size\":4,\"version\":1,\"platform\":\"pvr\"}",  // another platform
        "{\"version\":1,\"platform\":\"atitc\"}",                                            // and no digest
        "{\"version\":1}",                                                                  // no digest
        "5",                                                                                // not an object
    };
    for (const std::string& hostile : entries) {
        SCOPED_TRACE(hostile);
        fs::remove_all(base());
        fs::create_directories(base());
        // The set lives in memory as well as on disk, so clearing the folder is not enough between
        // cases.
        AssetFileUtils::clearUpdatedAssetList();
        package(v12, {});
        // A proper entry with a served file stands beside the unsafe one, so the failure can only
        // come from the unsafe name.
        server.putFile("/assets/13/assets_current.json", "{\"version\":\"13\",\"assets\":{\"image/a.png\":" +
                                                             entry(kNewPng, 1) + ",\"../../victim.png\":" + hostile + "}}");
        server.putFile("/assets/13/image/a.png", kNewPng);
        init(13);
        ASSERT_TRUE(prepare());
        ASSERT_TRUE(manager->isAssetUpdateRequired());
        EXPECT_FALSE(download());
        EXPECT_EQ(readFile(base() + "assets_current.json"), v12);
        EXPECT_EQ(readFile(root + "/victim.png"), "keep");
    }
}

// The reader keeps only the last of two members of one name: which body is right cannot be known.
TEST_F(AssetManagerTest, ADefinitionNamingAFileTwiceWithDifferentDigestsIsRefused)
{
    const std::string v12 = "{\"version\":\"12\",\"assets\":{\"image/a.png\":" + entry(kOldPng, 1) + "}}";
    package(v12, {{"image/a.png", kOldPng}});
    // The second entry fits the served file. A reader that simply kept the last one would complete
    // the update, so the false below shows that the repetition itself was noticed.
    server.putFile("/assets/13/assets_current.json", "{\"version\":\"13\",\"assets\":{\"image/a.png\":" +
                                                         entry("evil", 2) + ",\"image/a.png\":" + entry(kNewPng, 2) + "}}");
    server.putFile("/assets/13/image/a.png", kNewPng);
    init(13);
    std::optional<bool> step;
    manager->installLocalDefinition(false, [&](bool ok) { step = ok; });
    ASSERT_TRUE(runUntil([&] { return step.has_value(); }) && *step);
    step.reset();
    manager->installRemoteDefinition([&](bool ok) { step = ok; });
    ASSERT_TRUE(runUntil([&] { return step.has_value(); }));
    EXPECT_FALSE(*step);
    EXPECT_EQ(readFile(base() + "assets_current.json"), v12);
    // Nothing from the refused definition was fetched or put in place, even though the server had
    // a matching file.
    EXPECT_FALSE(fs::exists(base() + "files/image/a.png"));
    EXPECT_EQ(server.requestCount(), 1u);  // only the definition
}

// Links inside the asset folders (a damaged or tampered device) never let an update write,
// move or delete anything outside them; the update fails and its definition stays.
TEST_F(AssetManagerTest, LinksInsideTheAssetFoldersNeverLeadTheUpdateOutside)
{
    const std::string outside = root + "/outside";
    const std::string v12 = "{\"version\":\"12\",\"assets\":{\"image/a.png\":" + entry(kOldPng, 1) + "}}";
    const std::string v13 = "{\"version\":\"13\",\"assets\":{\"image/a.png\":" + entry(kNewPng, 2) + "}}";
    struct Case {
        const char* what;
        const char* link;    // below the asset base
        const char* target;  // below the outside folder
        bool folder;
    };
    // An empty target means the outside folder itself. "made" does not exist there, so a write
    // through that link would create it and be seen.
    const Case cases[] = {
        {"a folder link in files/", "files/image", "", true},
        {"a file link in files/", "files/image/a.png", "victim", false},
        {"a folder link in tmp/", "tmp/image", "", true},
        {"a dangling file link in tmp/", "tmp/image/a.png", "made", false},
        {"files/ itself a link", "files", "", true},
        {"tmp/ itself a link", "tmp", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the links of the previous case without following them, so the outside folder can
        // be cleared and refilled by itself.
        fs::remove_all(base());
        fs::remove_all(outside);
        fs::create_directories(base());
        writeFile(outside + "/victim", "keep");
        AssetFileUtils::clearUpdatedAssetList();
        package(v12, {{"image/a.png", kOldPng}});
        server.putFile("/assets/13/assets_current.json", v13);
        server.putFile("/assets/13/image/a.png", kNewPng);
        init(13);
        // Comes before the links are made, so they appear between preparation and transfer, and
        // the later steps have to notice them on their own.
        ASSERT_TRUE(prepare());
        fs::create_directories(fs::path(base() + c.link).parent_path());
        if (c.folder) {
            // Preparation may have made this folder already, and a link cannot be created where
            // something exists.
            fs::remove_all(base() + c.link);
            fs::create_directory_symlink(outside + "/" + c.target, base() + c.link);
        } else {
            fs::create_symlink(outside + "/" + c.target, base() + c.link);
        }
        // Holds just the victim file; the comparison after the update catches a changed, deleted
        // or added file.
        const auto before = snapshot(outside);
        ASSERT_TRUE(manager->isAssetUpdateRequired());
        EXPECT_FALSE(download());
        EXPECT_EQ(snapshot(outside), before);
        EXPECT_FALSE(fs::exists(outside + "/made"));
        EXPECT_EQ(readFile(base() + "assets_current.json"), v12);
    }
}

// A dropped file that a link leads outside is not deleted; the rest of the update completes.
TEST_F(AssetManagerTest, ADroppedFileBehindALinkIsNotDeleted)
{
    const std::string outside = root + "/outside";
    fs::remove_all(outside);
    writeFile(outside + "/gone.ogg", kDropped);
    package("{\"version\":\"12\",\"assets\":{\"sound/gone.ogg\":" + entry(kDropped, 1) + "}}", {});
    const std::string v13 = "{\"version\":\"13\",\"assets\":{\"image/a.png\":" + entry(kNewPng, 1) + "}}";
    server.putFile("/assets/13/assets_current.json", v13);
    server.putFile("/assets/13/image/a.png", kNewPng);
    init(13);
    std::optional<bool> local;
    // As in the full update above, the install goes first because it empties the updated set, and
    // the link and the mark are set afterwards.
    manager->installLocalDefinition(false, [&](bool ok) { local = ok; });
    ASSERT_TRUE(runUntil([&] { return local.has_value(); }));
    fs::create_directories(base() + "files");
    fs::create_directory_symlink(outside, base() + "files/sound");
    AssetFileUtils::addUpdatedAsset("sound/gone.ogg");
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, false);
    ASSERT_TRUE(prepare());
    // The name is still reported as removed; the link is noticed only when the file is about to be
    // deleted.
    ASSERT_EQ(manager->getRemovedFiles(), (std::vector<std::string>{"sound/gone.ogg"}));
    ASSERT_TRUE(manager->isAssetUpdateRequired());
    // Unlike a link in the way of a file to be written, this one does not fail the update:
    // image/a.png lies in another folder and arrives as usual.
    EXPECT_TRUE(download());
    EXPECT_EQ(readFile(outside + "/gone.ogg"), kDropped);
    // The name is dropped from the set even though the file behind the link was left alone.
    EXPECT_FALSE(AssetFileUtils::isAssetUpdated("sound/gone.ogg"));
    EXPECT_EQ(readFile(base() + "assets_current.json"), v13);
}

TEST_F(AssetManagerTest, AReplyWithoutAssetVersionUsesTheDefaultServer)
{
    // With no asset data in the reply, init falls back to the built-in server address and to
    // version 0.
    manager->init(nullptr);
    EXPECT_EQ(manager->getServer(), AssetSettings::getDefaultAssetServer());
    EXPECT_EQ(manager->getRemoteVersion(), 0);
}

}  // namespace
}  // namespace tovra::testing
