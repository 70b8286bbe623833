// The face dialog against the loopback game server and the real store: what each choice sends
// in "profile/change" (preset, gallery picture, gallery then preset), the unchanged new
// player's OK that sends nothing, empty and unreadable picks, the price panel of change mode,
// a failed request that keeps the choice, cancel, and the picture entering the image cache
// under the new face key (a hostile key stays out of the file system).
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "asset/AssetFileUtils.h"
#include "bridge/device/ImagePicker.h"
#include "manager/ImageCacheManager.h"
#include "platform/engine/Image.h"
#include "platform/files/Base64.h"
#include "screen/home/UserFaceEditDialog.h"
#include "screen/items/FaceEditHorizontalListTable.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"
#include "ui/CircleButton.h"
#include "ui/FastScrollView.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "view/Avatar.h"

namespace tovra::home_test {
namespace {

// Drives the face dialog through taps and drags and judges it by the request bodies the server
// received, the global event and the state on top. SetUp gives the player preset 3 and 5000 coins,
// so a test knows the opening choice and can pay. A test opens the dialog, picks cells through
// tapCell, tapCellFar or pick, and confirms; closesWithFaceSet then waits for the root state.
// Calls to run in between give the dialog time to act.
class UserFaceEditDialogTest : public HomeDialogFixture {
protected:
    void SetUp() override {
        HomeDialogFixture::SetUp();
        ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann","current_equipment_id":1,
                              "face_image_name":"preset://face_image/3"}}]})"));
        // Changing the face costs 2000 coins in these tests, so 5000 pays it without gems.
        m()->setCoins(5000);
    }
    void TearDown() override {
        // The picker is a singleton that outlives the test, so a callback left set could reach
        // into a dialog that no longer exists.
        ImagePicker::getInstance()->setImageSelectedCallback(nullptr);
        HomeDialogFixture::TearDown();
    }
    UserFaceEditDialog* openDialog(bool newPlayer) {
        UserFaceEditDialog* d = newPlayer ? UserFaceEditDialog::createNewPlayer() : UserFaceEditDialog::create();
        open(d);
        run(1.f);
        return d;
    }
    // A real PNG in the test's folder.
    std::string picture(const std::string& name) {
        engine::Image image(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) image.setPixel(x, y, engine::Rgba(x * 30, y * 30, 90, 255));
        const std::string path = dir.path() + "/" + name;
        EXPECT_TRUE(image.writePng(path));
        return path;
    }
    // The gallery's answer as the activity delivers it: from its own thread.
    static void deliver(const std::string& path) {
        // The path is copied into the thread. join waits until executeCallback has returned; the
        // run that follows in pick gives the main loop time to act on the answer.
        std::thread([path] { ImagePicker::getInstance()->executeCallback(path); }).join();
    }
    // Taps a picker cell as the player does.
    static void tapCell(UserFaceEditDialog* d, int index) {
        engine::Node* cell = d->getPicker()->getVisibleCell(index);
        // A failed assertion ends this helper alone and the calling test goes on.
        ASSERT_NE(cell, nullptr);
        // Cells are 132 by 160, so (66, 80) is the middle.
        engine::testing::tap(cell->convertToWorldSpace(engine::Vec2(66, 80)));
    }
    // Drags the picker along until the cell of `index` is in view, then taps it.
    static void tapCellFar(UserFaceEditDialog* d, int index) {
        // At most 20 drags, so a cell that never comes into view ends in the failure below instead
        // of an endless loop.
        for (int i = 0; i < 20 && !inView(d, index); ++i) {
            ASSERT_TRUE(pump([] { return inputOn(); }));
            const engine::Rect list = engine::testing::visibleWorldRect(d->getScrollView());
            engine::Node* cell = d->getPicker()->getVisibleCell(index);
            // A cell whose middle lies right of the list's middle needs the content pulled left,
            // by -150. With no cell to measure, the index decides: above 2 counts as lying to the
            // right.
            const bool right = cell == nullptr ? index > 2 : cell->convertToWorldSpace(engine::Vec2(66, 80)).x > list.midX();
            ASSERT_TRUE(test_support::drag(d->getScrollView(), engine::Vec2(right ? -150.f : 150.f, 0.f), 0.5f));
            run(0.5f);
        }
        ASSERT_TRUE(inView(d, index)) << "cell " << index;
        tapCell(d, index);
    }
    // A cell can exist and still be clipped by the list, so the point that tapCell hits must lie
    // inside the visible rectangle.
    static bool inView(UserFaceEditDialog* d, int index) {
        engine::Node* cell = d->getPicker()->getVisibleCell(index);
        if (cell == nullptr) return false;
        const engine::Vec2 at = cell->convertToWorldSpace(engine::Vec2(66, 80));
        const engine::Rect list = engine::testing::visibleWorldRect(d->getScrollView());
        return list.containsPoint(at);
    }
    // Taps the gallery cell and lets `path` come back.
    static void pick(UserFaceEditDialog* d, const std::string& path) {
        tapCell(d, 0);
        run(0.2f);
        deliver(path);
        run(0.2f);
    }
    // Type 3 carries a preset id and an empty image, type 2 the base64 picture and preset 0.
    // startup is 1 from the new player's dialog and 0 in change mode. The image goes in unescaped,
    // which base64 text allows.
    static std::string body(int type, const std::string& image, int preset, int coins, int gems, int startup) {
        return sorted("{\"profile_type\":" + std::to_string(type) + ",\"name\":\"\",\"image\":\"" + image +
                      "\",\"preset_id\":" + std::to_string(preset) + ",\"paying_coins\":" + std::to_string(coins) +
                      ",\"paying_gems\":" + std::to_string(gems) + ",\"is_startup\":" + std::to_string(startup) + "}");
    }
    // The ending shared by changed and unchanged faces: event 28 is expected even when no request
    // went out.
    void closesWithFaceSet() {
        EXPECT_TRUE(pump([] { return current() != nullptr && dynamic_cast<RootState*>(current()) != nullptr; }));
        EXPECT_EQ(globalEvent().event, 28);
        EXPECT_EQ(root->getLockCount(), 0);
        EXPECT_TRUE(inputOn());
    }

    testsupport::TempDir dir{"tovra-face"};
};

TEST_F(UserFaceEditDialogTest, ANewPlayerKeepingTheFaceClosesWithoutARequest) {
    UserFaceEditDialog* d = openDialog(true);
    EXPECT_EQ(d->getInitialFaceId(), 3);
    ASSERT_NE(d->getAvatar(), nullptr);
    ASSERT_NE(d->getPicker(), nullptr);
    // Cell 0 opens the gallery and 16 more follow it; at 132 a cell the row is 17 * 132 = 2244
    // wide.
    EXPECT_EQ(d->getPicker()->getColumnCount(), 17);
    EXPECT_EQ(d->getPicker()->getData().size(), 17u);
    EXPECT_EQ(d->getScrollView()->getScrollSize(), engine::Size(17 * 132, 160));
    ASSERT_TRUE(test_support::tap(d, UserFaceEditDialog::EVENT_OK));
    closesWithFaceSet();
    EXPECT_EQ(countOf("profile/change"), 0u);
}

// Every row opens its own dialog in new player mode, hence is_startup 1 and no coins or gems in
// the bodies. The last choice decides: a later preset replaces the picked picture entirely.
TEST_F(UserFaceEditDialogTest, EachChoiceSendsItsProfileChange) {
    const std::string png = picture("me.png");
    const std::string base64 = m()->getBase64Image(png);
    // An empty encoding would let a body without a picture pass as the gallery's, so the test
    // stops here.
    ASSERT_FALSE(base64.empty());
    const struct {
        const char* what;
        std::function<void(UserFaceEditDialog*)> choose;
        std::string body;
    } cases[] = {
        {"preset", [](UserFaceEditDialog* d) { tapCell(d, 2); }, body(3, "", 2, 0, 0, 1)},
        {"gallery", [&](UserFaceEditDialog* d) { pick(d, png); }, body(2, base64, 0, 0, 0, 1)},
        {"gallery then preset",
         [&](UserFaceEditDialog* d) {
             pick(d, png);
             tapCellFar(d, 7);
         },
         body(3, "", 7, 0, 0, 1)},
        // Picked, then back on the face it opened with: still a change, of a preset.
        {"gallery then the initial preset",
         [&](UserFaceEditDialog* d) {
             pick(d, png);
             tapCellFar(d, 3);
         },
         body(3, "", 3, 0, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests and events of the row before are dropped, so the count of 1 and event 28 belong
        // to this row.
        server.clearRequests();
        EventManager::getInstance()->clear();
        UserFaceEditDialog* d = openDialog(true);
        c.choose(d);
        run(0.2f);
        ASSERT_TRUE(test_support::tap(d, UserFaceEditDialog::EVENT_OK));
        closesWithFaceSet();
        EXPECT_EQ(countOf("profile/change"), 1u);
        EXPECT_EQ(bodyOf("profile/change"), c.body);
    }
}

// Neither answer marks a photo as picked or moves the selection off 3, so OK takes the unchanged
// path and closes without a request.
TEST_F(UserFaceEditDialogTest, EmptyAndUnreadablePicksChangeNothing) {
    UserFaceEditDialog* d = openDialog(true);
    pick(d, "");
    pick(d, dir.path() + "/missing.png");
    EXPECT_FALSE(d->getIsPickedPhoto());
    EXPECT_EQ(d->getSelectedFaceId(), 3);
    ASSERT_TRUE(test_support::tap(d, UserFaceEditDialog::EVENT_OK));
    closesWithFaceSet();
    EXPECT_EQ(countOf("profile/change"), 0u);
}

// The answer renames the face to face_1234.png, and the cached file of that name must encode to
// the same base64 as the picked one. The second half repeats the upload with a key that climbs out
// of the folder.
TEST_F(UserFaceEditDialogTest, AnUploadedFaceEntersTheImageCacheUnderItsNewKey) {
    const std::string png = picture("upload.png");
    server.queueAnswer("profile/change",
                       Answer::json(R"({"user_info":[{"operation":"update","data":{"name":"Ann",
                                        "face_image_name":"face_1234.png"}}]})"));
    UserFaceEditDialog* d = openDialog(false);
    pick(d, png);
    run(0.2f);
    ASSERT_TRUE(d->getPricePanel()->getYesButton()->getEnabled());
    ASSERT_TRUE(test_support::tap(d, PayingCoinsDialogPanel::PAY_EVENT));
    closesWithFaceSet();
    EXPECT_EQ(bodyOf("profile/change"), body(2, m()->getBase64Image(png), 0, 2000, 0, 0));
    // Tasks still waiting for the main thread run first, so the cache lookup does not come too
    // early.
    dispatch::testing::drainMain();
    EXPECT_TRUE(ImageCacheManager::getInstance()->hasCache("face_1234.png"));
    const std::string cached = AssetFileUtils::getCachePath("face_1234.png");
    ASSERT_FALSE(cached.empty());
    EXPECT_EQ(m()->getBase64Image(cached), m()->getBase64Image(png));

    // A key that is not a plain name inside the cache folder is not followed.
    server.queueAnswer("profile/change",
                       Answer::json(R"({"user_info":[{"operation":"update","data":{"name":"Ann",
                                        "face_image_name":"../../escaped.png"}}]})"));
    const std::string base = AssetFileUtils::getAssetBasePath();
    d = openDialog(false);
    pick(d, png);
    ASSERT_TRUE(test_support::tap(d, PayingCoinsDialogPanel::PAY_EVENT));
    closesWithFaceSet();
    // Where the key would land depends on the folder it is resolved from. With base /a/b and a
    // cache folder /a/b/c, it would give /a/escaped.png, which is the second path; the first
    // covers a key resolved from the base itself.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(base) / "../../escaped.png"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(base) / "../escaped.png"));
}

TEST_F(UserFaceEditDialogTest, ChangeModePanelFailureAndCancel) {
    // 500 coins fall short of the 2000, and the 10 gems can cover the rest.
    m()->setCoins(500);
    m()->setTotalGems(10);
    UserFaceEditDialog* d = openDialog(false);
    PayingCoinsDialogPanel* panel = d->getPricePanel();
    ASSERT_NE(panel, nullptr);
    tapCellFar(d, 9);
    run(0.2f);
    EXPECT_TRUE(panel->getGemButton()->isVisible()) << "coins short: the gem button pays";
    tapCellFar(d, 3);  // the face it opened with
    run(0.2f);
    EXPECT_FALSE(panel->getYesButton()->getEnabled());
    EXPECT_FALSE(test_support::tap(d, PayingCoinsDialogPanel::PAY_EVENT)) << "unchanged: the pay button is off";
    run(0.5f);
    EXPECT_EQ(current(), d);
    EXPECT_EQ(countOf("profile/change"), 0u);

    // A failed change: the sender's error, then the choice and the panel are back.
    server.queueAnswer("profile/change", Answer::errorList("1300"));
    tapCellFar(d, 9);
    run(0.2f);
    ASSERT_TRUE(test_support::tap(d, PayingCoinsDialogPanel::PAY_EVENT));
    closeMessage();
    EXPECT_EQ(current(), d);
    EXPECT_EQ(d->getSelectedFaceId(), 9);
    // The 500 coins held are used up and 2 gems cover the missing 1500.
    EXPECT_EQ(bodyOf("profile/change"), body(3, "", 9, 500, 2, 0));
    EXPECT_EQ(globalEvent().event, 0);

    // Cancel: out, nothing posted.
    ASSERT_TRUE(test_support::tap(d, PayingCoinsDialogPanel::NO_EVENT));
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(globalEvent().event, 0);
    // The one request is the failed change; cancelling added none.
    EXPECT_EQ(countOf("profile/change"), 1u);
    EXPECT_EQ(root->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace tovra::home_test
