// The image handler on the real image cache against the loopback image server: one pending
// request at a time, cancellation on leaving the scene and on destruction, cached images
// answered at once, and the callback ids.
#include "ui/AsyncSpriteHandler.h"

#include <cctype>
#include <set>

#include "asset/ImageCacheModel.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "tests/asset/AssetTestSupport.h"

namespace tovra::testing {
namespace {

// Gives each test a running scene and an image cache without records, then lets the test decide
// when the server answers. Held answers keep a request open while the handler is replaced, removed
// or destroyed; releasing them afterwards shows which callbacks survive.
class AsyncSpriteHandlerTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        UserDataManager::getInstance()->init(65536);
        // A record left by an earlier test could answer a request without the server, and the
        // waits for a held request would then run out.
        UserDataManager::getInstance()->deleteByType(UserDataManager::BLOCK_IMAGE_CACHE);
        engine::testing::resetDirector();
        scene = engine::Scene::create();
        // Handlers added to this scene are live at once, which the test of leaving the scene
        // depends on.
        engine::testing::setRunningScene(scene);
    }
    void TearDown() override {
        // The scene goes before the base fixture is torn down, the reverse of the order in SetUp.
        engine::testing::resetDirector();
        AssetTest::TearDown();
    }
    // Lets every transfer end and every answer reach the main thread.
    void finishAll() { ASSERT_TRUE(dispatch::testing::settle()); }
    // The scene keeps the handler. The returned pointer owns nothing, so a test that removes the
    // handler needs its own reference.
    AsyncSpriteHandler* addHandler() {
        AsyncSpriteHandler* handler = AsyncSpriteHandler::create();
        scene->addChild(handler);
        return handler;
    }

    engine::Scene* scene = nullptr;
};

// The callbacks mark their results with "1:" and "2:", so the final list tells which request
// answered.
TEST_F(AsyncSpriteHandlerTest, OnlyTheLatestRequestCallsBack) {
    const std::string first = serverImage("face_a", "first", true);
    const std::string second = serverImage("face_b", "second", false);
    AsyncSpriteHandler* handler = addHandler();
    std::vector<std::string> got;
    handler->getAsync(first, ImageCacheModel::WEEK, [&](const std::string& p) { got.push_back("1:" + p); });
    // Waits until the first request has reached the server, so that the second call replaces a
    // transfer already under way.
    ASSERT_TRUE(runUntil([&] { return server.heldCount() == 1; }));
    handler->getAsync(second, ImageCacheModel::WEEK, [&](const std::string& p) { got.push_back("2:" + readFile(p)); });
    server.releaseHeld();
    finishAll();
    // Replacing a request drops its callback, not its transfer: both names are still fetched.
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(got, std::vector<std::string>{"2:second"});
    EXPECT_FALSE(handler->isPending());
}

TEST_F(AsyncSpriteHandlerTest, FullAddressRequestsReplaceEachOtherByTheirKeys) {
    server.putFile("/outside/banner.png", "banner");
    Answer held;
    held.body = "banner";
    held.contentType = "image/png";
    server.queueFileAnswer("/outside/banner.png", Answer::hold(held));
    const std::string address = url("/outside/banner.png");
    AsyncSpriteHandler* handler = addHandler();
    int calls = 0;
    // The two callbacks add 10 and 1, so the sum names the caller: 1 is the second alone, 10 the
    // first alone and 11 both.
    handler->getAsyncWithFileFullPath(address, ImageCacheModel::DAY, [&](const std::string&) { calls += 10; });
    handler->getAsyncWithFileFullPath(address, ImageCacheModel::DAY, [&](const std::string&) { calls += 1; });
    ASSERT_TRUE(runUntil([&] { return server.heldCount() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return calls != 0; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(AsyncSpriteHandlerTest, ARemovedOrDestroyedHandlerNeverCallsBack) {
    const std::string name = serverImage("face_c", "late", true);
    int calls = 0;
    // Removal drops the scene's reference. Without this one, isPending() below could be called on
    // a destroyed object.
    engine::RefPtr<AsyncSpriteHandler> removed(addHandler());  // kept to look at after removal
    removed->getAsync(name, ImageCacheModel::WEEK, [&](const std::string&) { ++calls; });
    {
        // Destroyed while still in no scene: nothing but its own reference keeps it.
        engine::RefPtr<AsyncSpriteHandler> loose(AsyncSpriteHandler::create());
        loose->getAsync(name, ImageCacheModel::WEEK, [&](const std::string&) { ++calls; });
        // Drops the reference that the release pool still holds from create(), so the end of this
        // scope really destroys the handler.
        engine::testing::drainReleasePool();
    }
    removed->removeFromParent();
    // The request is cancelled during the removal itself, before any answer has come.
    EXPECT_FALSE(removed->isPending());
    ASSERT_TRUE(runUntil([&] { return server.heldCount() == 1; }));
    server.releaseHeld();
    finishAll();
    // Both handlers asked for the same name and shared one transfer, which runs on although
    // neither waits for it.
    EXPECT_EQ(server.requestCount(), 1u);
    // finishAll() has already let the late answer arrive, so 0 means cancelled and not merely
    // still on its way.
    EXPECT_EQ(calls, 0);
}

TEST_F(AsyncSpriteHandlerTest, ACachedImageAnswersBeforeTheCallReturnsAndMayAskAgain) {
    const std::string cached = serverImage("face_d", "cached", false);
    int warmed = 0;
    // Fills the cache through the manager, under the callback id "w", without involving a handler.
    ImageCacheManager::getInstance()->getAsync(cached, ImageCacheModel::WEEK, [&](const std::string&) { ++warmed; }, "w");
    ASSERT_TRUE(runUntil([&] { return warmed == 1; }));

    AsyncSpriteHandler* handler = addHandler();
    std::vector<std::string> got;
    handler->getAsync(cached, ImageCacheModel::WEEK, [&](const std::string& p) {
        got.push_back(readFile(p));
        // Limits the repeat to one. A cached image answers inside the call, so asking again every
        // time would recurse without end.
        if (got.size() == 1) {
            // Asking again from inside the callback starts a clean new request.
            handler->getAsync(cached, ImageCacheModel::WEEK, [&](const std::string& q) { got.push_back(readFile(q)); });
        }
    });
    // Nothing is stepped or awaited after getAsync, so both entries must have been added before
    // the outer call returned.
    EXPECT_EQ(got, (std::vector<std::string>{"cached", "cached"}));
    EXPECT_FALSE(handler->isPending());
}

TEST_F(AsyncSpriteHandlerTest, CallbackIdsAreTwentyFiveLettersAndDigits) {
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const std::string id = AsyncSpriteHandler::getCallbackId();
        ASSERT_EQ(id.size(), 25u);
        // isalnum is undefined for negative values, which a plain char may hold; hence the cast.
        for (char c : id) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
        ids.insert(id);
    }
    // A set drops duplicates, so 50 entries mean that all 50 ids differ.
    EXPECT_EQ(ids.size(), 50u);
}

}  // namespace
}  // namespace tovra::testing
