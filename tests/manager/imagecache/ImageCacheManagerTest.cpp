// The image cache against the loopback image server: shared transfers, the batch limit,
// lifetimes, vanished files, dropped callbacks and mixed server and outside images.
#include "manager/ImageCacheManager.h"

#include "asset/ImageCacheModel.h"
#include "manager/UserDataManager.h"
#include "platform/base/Clock.h"
#include "tests/asset/AssetTestSupport.h"

namespace tovra::testing {
namespace {

// The tests follow a request from getAsync through the transfer to its callback, and compare two
// things that must agree: the file under base() + "cache/" and its record in UserDataManager.
// Images registered with a held answer keep a transfer open, so that more requests can arrive
// while it runs. The usual order is to ask, wait with runUntil until the server holds the expected
// number, release, and wait for the callbacks. Checks that something did not happen come after
// settle(). The clock stands still at kNow, which makes ages exact to the second.
constexpr int64_t kNow = 1800000000;

class ImageCacheManagerTest : public AssetTest {
protected:
    void SetUp() override
    {
        AssetTest::SetUp();
        platform::testing::setWallClock(kNow);
        store = UserDataManager::getInstance();
        store->init(65536);
        // The store is a singleton, so image records of an earlier test are removed before this
        // one starts.
        store->deleteByType(UserDataManager::BLOCK_IMAGE_CACHE);
        cache = ImageCacheManager::getInstance();
    }
    void TearDown() override
    {
        AssetTest::TearDown();
        // Without this the fixed time would carry over into tests that follow.
        platform::testing::clearWallClock();
    }
    // Returns -1 when no record has that name. It reads the store directly because hasCache is no
    // neutral question: it deletes a record whose file is gone.
    int recordType(const std::string& key)
    {
        for (const auto& r : store->getImageCacheModels())
            if (r->getName() == key) return r->getCacheType();
        return -1;
    }

    UserDataManager* store = nullptr;
    ImageCacheManager* cache = nullptr;
};

TEST_F(ImageCacheManagerTest, RequestsForOneKeyShareOneTransfer)
{
    // The held answer keeps the first transfer open until the second request for the same key has
    // come in.
    const std::string name = serverImage("room_deco", "pixels", true);
    std::vector<std::string> paths;
    cache->getAsync(name, ImageCacheModel::DAY, [&](const std::string& p) { paths.push_back(p); }, "a");
    cache->getAsync(name, ImageCacheModel::TEN_WEEKS, [&](const std::string& p) { paths.push_back(p); }, "b");
    ASSERT_TRUE(runUntil([&] { return server.heldCount() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return paths.size() == 2; }));
    EXPECT_EQ(server.requestCount(), 1u);
    // Callbacks receive the full path; the file name in the cache is the requested name itself.
    EXPECT_EQ(paths[0], base() + "cache/" + name);
    EXPECT_EQ(paths[1], paths[0]);
    EXPECT_EQ(readFile(paths[0]), "pixels");
    // The two requests named different lifetimes, and the record ends with the one of the second
    // request, though it started no transfer.
    EXPECT_EQ(recordType(name), ImageCacheModel::TEN_WEEKS);
    EXPECT_TRUE(cache->hasCache(name));
}

TEST_F(ImageCacheManagerTest, AtMostTenBatchesRun)
{
    std::vector<std::string> names;
    // Each name is different, since requests for one key would share a batch and never reach the
    // limit.
    for (int i = 0; i < 11; ++i) names.push_back(serverImage("avatar_" + std::to_string(i), "face " + std::to_string(i), true));
    int answered = 0;
    for (const auto& name : names) cache->getAsync(name, ImageCacheModel::DAY, [&](const std::string&) { ++answered; }, "");
    // Batches start inside getAsync, so the counts can be read at once, without pumping.
    EXPECT_EQ(cache->runningBatches(), 10u);
    EXPECT_EQ(cache->waitingRequests(), 1u);
    ASSERT_TRUE(runUntil([&] { return server.heldCount() == 10; }));
    server.releaseHeld();
    // The eleventh went out. A released answer counts as held until its thread wakes, so the
    // ten are answered first: then the one held is the eleventh.
    ASSERT_TRUE(runUntil([&] { return answered == 10 && server.heldCount() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return answered == 11; }));
    dispatch::testing::settle();
    EXPECT_EQ(cache->runningBatches(), 0u);
}

TEST_F(ImageCacheManagerTest, LifetimesAndVanishedFiles)
{
    struct Case {
        int type;
        int64_t age;
        bool fresh;
    };
    // A lifetime includes its last second: a DAY image is fresh at an age of 86400 and expired at
    // 86401. TEN_WEEKS is 70 * 86400 = 6048000 seconds. PERMANENT outlasts even 2^30 seconds,
    // about 34 years. An unknown type such as 99 has a lifetime of zero, so it is fresh only in
    // the second it was stored.
    const Case cases[] = {{ImageCacheModel::DAY, 86400, true},     {ImageCacheModel::DAY, 86401, false},
                          {ImageCacheModel::PERMANENT, 1 << 30, true}, {ImageCacheModel::TEN_WEEKS, 6048000, true},
                          {99, 0, true},                           {99, 1, false}};
    for (const Case& c : cases) {
        const auto record = ImageCacheModel::create("k", static_cast<std::uint64_t>(kNow - c.age), c.type);
        EXPECT_EQ(cache->isExpire(record), !c.fresh) << c.type << " " << c.age;
    }
    writeFile(base() + "cache/old", "x");
    writeFile(base() + "cache/gone", "x");
    store->addImageCacheModel(ImageCacheModel::create("old", kNow - 86401, ImageCacheModel::DAY));
    // By age this record is fresh; only the missing file can make it invalid.
    store->addImageCacheModel(ImageCacheModel::create("gone", kNow, ImageCacheModel::DAY));
    fs::remove(base() + "cache/gone");
    EXPECT_FALSE(cache->hasCache("gone"));
    EXPECT_EQ(recordType("gone"), -1);  // the record went with the file
    // Here the reverse applies: the file exists but its record is a second too old, and the sweep
    // removes both.
    cache->checkAllCache();
    EXPECT_EQ(recordType("old"), -1);
    EXPECT_FALSE(fs::exists(base() + "cache/old"));
}

TEST_F(ImageCacheManagerTest, RequestsSweepExpiredImagesOncePerSecond)
{
    // The manager is a singleton and remembers the second of its last sweep across tests, so
    // reusing kNow could suppress the first sweep here.
    const int64_t now = kNow + 500;  // a second no other test sweeps in
    platform::testing::setWallClock(now);
    writeFile(base() + "cache/tile", "t");
    store->addImageCacheModel(ImageCacheModel::create("tile", now, ImageCacheModel::DAY));
    int hits = 0;
    // The tile has a fresh record and a file, so each call is answered from the cache before
    // getAsync returns. What matters is the sweep that a request triggers on the side.
    const auto ask = [&] { cache->getAsync("tile", ImageCacheModel::DAY, [&](const std::string&) { ++hits; }, ""); };
    ask();
    // Expired after this second's sweep: it stays until the clock moves on.
    writeFile(base() + "cache/old", "x");
    store->addImageCacheModel(ImageCacheModel::create("old", now - 86401, ImageCacheModel::DAY));
    // The clock has not moved since the first request, so no second sweep runs and the expired
    // image survives.
    ask();
    EXPECT_EQ(recordType("old"), ImageCacheModel::DAY);
    // One second is enough for the next sweep, while the tile, now aged 1, stays fresh and still
    // answers.
    platform::testing::setWallClock(now + 1);
    ask();
    EXPECT_EQ(recordType("old"), -1);
    EXPECT_FALSE(fs::exists(base() + "cache/old"));
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ImageCacheManagerTest, AnOutsideImageAskedAsPermanentStopsExpiring)
{
    const std::string url = server.baseUrl() + "faces/me.png";
    const std::string key = ImageCacheManager::getKeyname(url);
    // The key is used as a single file name, so nothing of the address that could act as a path
    // separator or an extension may remain.
    EXPECT_EQ(key.find_first_of("/.:"), std::string::npos);
    writeFile(base() + "cache/" + key, "face");
    // At 100 seconds old the DAY record is still fresh, so the request is a hit and needs no
    // transfer.
    store->addImageCacheModel(ImageCacheModel::create(key, kNow - 100, ImageCacheModel::DAY));
    std::string path;
    cache->getAsyncWithFileFullPath(url, ImageCacheModel::PERMANENT, [&](const std::string& p) { path = p; }, "");
    EXPECT_EQ(path, base() + "cache/" + key);
    // A hit also updates the stored lifetime: the record goes from DAY to PERMANENT without a new
    // download.
    EXPECT_EQ(recordType(key), ImageCacheModel::PERMANENT);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ImageCacheManagerTest, ARemovedCallbackIsNeverCalled)
{
    const std::string name = serverImage("deco", "tile", true);
    std::vector<std::string> called;
    cache->getAsync(name, ImageCacheModel::DAY, [&](const std::string&) { called.push_back("a"); }, "a");
    cache->getAsync(name, ImageCacheModel::DAY, [&](const std::string&) { called.push_back("b"); }, "b");
    // A callback is found by key and id together, so "b", waiting on the same key, is left alone.
    cache->removeCallback(name, "a");
    ASSERT_TRUE(runUntil([&] { return server.heldCount() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return !called.empty(); }));
    EXPECT_EQ(called, (std::vector<std::string>{"b"}));
    // An empty name or address is dropped at once: it gets no callback and does not enter the
    // queue.
    cache->getAsync("", 3, [&](const std::string&) { called.push_back("empty"); }, "");
    cache->getAsyncWithFileFullPath("", 3, [&](const std::string&) { called.push_back("empty"); }, "");
    EXPECT_EQ(called.size(), 1u);
    EXPECT_EQ(cache->waitingRequests(), 0u);
}

// A request asked again after the only one of its key was removed joins the transfer still
// running, of either kind: a second transfer would write the same staging file, and the first
// one's failure would drop the new request unanswered.
TEST_F(ImageCacheManagerTest, AKeyAskedAgainAfterItsRequestWasRemovedJoinsTheRunningTransfer)
{
    server.putFile("/outside/again.png", "outside");
    Answer held;
    held.body = "outside";
    held.contentType = "image/png";
    // The queued answer is held, so the outside transfer stays open just as the server image's
    // does.
    server.queueFileAnswer("/outside/again.png", Answer::hold(held));
    const std::string address = url("/outside/again.png");
    const std::string name = serverImage("face_again", "server", true);
    for (const bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside image" : "server image");
        const auto ask = [&](const std::string& id, ImageCacheManager::Callback done) {
            if (outside) {
                cache->getAsyncWithFileFullPath(address, ImageCacheModel::DAY, std::move(done), id);
            } else {
                cache->getAsync(name, ImageCacheModel::DAY, std::move(done), id);
            }
        };
        // The server counts over both rounds of the loop, so each round compares with its own
        // starting value.
        const size_t requestsBefore = server.requestCount();
        std::vector<std::string> called;
        ask("a", [&](const std::string&) { called.push_back("a"); });
        // The transfer must have reached the server before "a" is removed; otherwise there would
        // be no running one for "b" to join.
        ASSERT_TRUE(runUntil([&] { return server.heldCount() == 1; }));
        if (outside) {
            // Outside images are removed by their address, through a method of their own.
            cache->removeCallbackWithFileFullPath(address, "a");
        } else {
            cache->removeCallback(name, "a");
        }
        // This callback records the file's content instead of its id, so the final comparison
        // proves both that "a" stayed silent and that "b" got the right file.
        ask("b", [&](const std::string& p) { called.push_back(readFile(p)); });
        EXPECT_EQ(cache->runningBatches(), 1u);
        server.releaseHeld();
        ASSERT_TRUE(runUntil([&] { return !called.empty(); }));
        ASSERT_TRUE(dispatch::testing::settle());
        EXPECT_EQ(called, std::vector<std::string>{outside ? "outside" : "server"});
        EXPECT_EQ(server.requestCount(), requestsBefore + 1);
        EXPECT_EQ(cache->runningBatches(), 0u);
    }
}

TEST_F(ImageCacheManagerTest, ServerAndOutsideRequestsWaitingTogetherEachUseTheirOwnAddress)
{
    std::vector<std::string> blockers;
    // Ten held images take up all ten batches, which forces the next three requests to wait
    // together.
    for (int i = 0; i < 10; ++i) blockers.push_back(serverImage("block_" + std::to_string(i), "b" + std::to_string(i), true));
    // A null callback is accepted; the image is still downloaded and occupies its batch.
    for (const auto& name : blockers) cache->getAsync(name, ImageCacheModel::DAY, nullptr, "");
    const std::string inside = serverImage("room_deco", "inside");
    const std::string outsideUrl = server.baseUrl() + "outside/pic.png";
    server.putFile("/outside/pic.png", "outside");
    int answers = 0;
    cache->getAsync(inside, ImageCacheModel::DAY, [&](const std::string&) { ++answers; }, "");
    cache->getAsyncWithFileFullPath(outsideUrl, ImageCacheModel::DAY, [&](const std::string&) { ++answers; }, "1");
    cache->getAsyncWithFileFullPath(outsideUrl, ImageCacheModel::DAY, [&](const std::string&) { ++answers; }, "2");
    // Waiting counts requests, not keys: the two for the outside picture count separately,
    // although they later share one transfer.
    EXPECT_EQ(cache->waitingRequests(), 3u);
    ASSERT_TRUE(runUntil([&] { return server.heldCount() == 10; }));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return answers == 3; }));
    EXPECT_EQ(server.fileRequestCount("/outside/pic.png"), 1u);
    // The contents show which address each file came from, so a mix-up of the two kinds would be
    // seen here.
    EXPECT_EQ(readFile(base() + "cache/" + ImageCacheManager::getKeyname(outsideUrl)), "outside");
    EXPECT_EQ(readFile(base() + "cache/" + inside), "inside");
}

TEST_F(ImageCacheManagerTest, AFailedDownloadAnswersNobodyAndStoresNothing)
{
    // The name carries the MD5 of the content it should have, and its underscores become slashes
    // in the server path. The body served there has another hash, so the download counts as
    // failed.
    const std::string name = "room_deco_" + md5("expected") + ".png";
    server.putFile("/images/room/deco/" + md5("expected") + ".png", "something else");
    bool called = false;
    cache->getAsync(name, ImageCacheModel::DAY, [&](const std::string&) { called = true; }, "");
    // No callback will come to wait for, so the end of the batch is the signal. It was already
    // running when getAsync returned, so this cannot pass too early.
    ASSERT_TRUE(runUntil([&] { return cache->runningBatches() == 0; }));
    dispatch::testing::settle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(base() + "cache/" + name));
    EXPECT_EQ(recordType(name), -1);
}

TEST_F(ImageCacheManagerTest, AddCacheCopiesAPickedPicture)
{
    writeFile(root + "/picked.png", "mine");
    cache->addCache(root + "/picked.png", "my_face", ImageCacheModel::PERMANENT);
    // Appended to the cache folder, this key would point one level up, to assets/escape. It must
    // produce neither a file nor a record.
    cache->addCache(root + "/picked.png", "../escape", ImageCacheModel::PERMANENT);
    // The copy may finish after addCache returns, so both calls are given time before the checks.
    dispatch::testing::settle();
    EXPECT_EQ(cache->getTextureCache("my_face"), base() + "cache/my_face");
    EXPECT_FALSE(fs::exists(root + "/assets/escape"));
    EXPECT_EQ(recordType("../escape"), -1);
}

// A cache folder that is a link out of the asset folder (a tampered device): nothing is read
// from it, written to it or answered from it.
TEST_F(ImageCacheManagerTest, ACacheFolderBehindALinkIsNeitherReadNorWritten)
{
    const std::string outside = root + "/outside";
    // Removes what an earlier run may have left, so that the final snapshot starts from exactly
    // one file.
    fs::remove_all(outside);
    writeFile(outside + "/old_face", "planted");
    // This throws if something already exists at that path, so nothing may create the cache folder
    // earlier in the test.
    fs::create_directory_symlink(outside, base() + "cache");
    // The record is permanent and its file can be reached through the link, so only the link
    // itself can explain the refusal below.
    store->addImageCacheModel(ImageCacheModel::create("old_face", static_cast<std::uint64_t>(kNow), ImageCacheModel::PERMANENT));
    EXPECT_FALSE(cache->hasCache("old_face"));
    EXPECT_EQ(cache->getTextureCache("old_face"), "");

    // The served content is the right one, so the request does not fail on its hash as in the
    // failed download test.
    const std::string name = serverImage("room_deco", "pixels");
    bool called = false;
    cache->getAsync(name, ImageCacheModel::DAY, [&](const std::string&) { called = true; }, "");
    writeFile(root + "/picked.png", "mine");
    cache->addCache(root + "/picked.png", "my_face", ImageCacheModel::PERMANENT);
    ASSERT_TRUE(runUntil([&] { return cache->runningBatches() == 0; }));
    dispatch::testing::settle();
    EXPECT_FALSE(called);
    // Comparing the whole folder covers three things at once: no file was added, and the old one
    // was neither changed nor deleted.
    EXPECT_EQ(snapshot(outside), (std::map<std::string, std::string>{{"old_face", md5("planted")}}));
    EXPECT_EQ(recordType(name), -1);
    EXPECT_EQ(recordType("my_face"), -1);
}

}  // namespace
}  // namespace tovra::testing
