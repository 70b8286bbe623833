// The decoration editor: the scene opened on a block with or without a stored decoration
// (images through the image cache on the loopback image server), its working copy, the
// comparison and the preview presentation, the editing controls and the wallpaper picker with
// the gallery's answers, the save with its exact request parameters and outcomes, and the photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/EventManager.h"
#include "asset/AssetFileUtils.h"
#include "manager/ImageCacheManager.h"
#include "model/DecorationModel.h"
#include "platform/engine/Capture.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/files/Base64.h"
#include "screen/home/DecorateConfirmDialog.h"
#include "screen/home/DecorateWallpaperDialog.h"
#include "screen/items/DecorateWallpaperListCell.h"
#include "screen/items/DecorateWallpaperListTable.h"
#include "screen/home/DecorationPhotoShootState.h"
#include "screen/home/DecorationState.h"
#include "screen/shop/GemListState.h"
#include "screen/social/ShareState.h"
#include "tests/screen/home/decoration/DecorationFixture.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/PackagedPictures.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/MoneyPanel.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "road/RoadTap.h"
#include "ui/UseGemPanel.h"
#include "view/Picture.h"
#include "view/Tower.h"
#include "view/TowerPreviewNode.h"

namespace tovra::home_test {
namespace {

namespace fs = std::filesystem;
using Server = platform::testing::GameServerFixture;

// Drives the editor from outside through the fixture's calls and reads the result from the scene,
// the top state and the server's recorded requests. Helpers with fatal assertions return void, as
// gtest requires, and such a failure leaves the helper alone: the calling test runs on.
class DecorationTest : public DecorationFixture {
protected:
    // The lock count of the top state is back at 0, no unlock found nothing to release, input on.
    static void expectSettled() {
        // Fatal, because the checks below dereference the top state.
        ASSERT_NE(current(), nullptr);
        EXPECT_EQ(current()->getLockCount(), 0);
        EXPECT_EQ(current()->getSurplusUnlockCount(), 0);
        EXPECT_TRUE(inputOn());
    }
    // Null while a state of another type is on top, so the editor must be in place before a result
    // is used unchecked.
    static DecorationState* editing() { return currentAs<DecorationState>(); }
    // Searches the node and everything below it for a label whose whole text equals `text`. Part
    // of a longer text does not match, and a hidden label counts as well.
    static bool hasLabel(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) return true;
        for (engine::Node* child : node->getChildren())
            if (hasLabel(child, text)) return true;
        return false;
    }
    // Taps the wallpaper dialog's cell of `id` (0 the gallery), the strip scrolled (no animation)
    // so the cell shows whole, as a player's swipe leaves it; the table's own listener must take
    // the touch.
    static void tapWallpaper(DecorateWallpaperDialog* dialog, int id) {
        vantor::FastScrollView* strip = test_support::firstScrollView(dialog);
        ASSERT_NE(strip, nullptr);
        const float cell = DecorateWallpaperListCell::WIDTH;
        // The farthest the strip can scroll: the width of all cells together less the part in
        // view. It must not be negative, since std::clamp needs its upper bound at or above its
        // lower one.
        const float rest = DecorateWallpaperDialog::CELL_COUNT * cell - strip->getContentSize().width;
        // Puts the cell's right edge on the strip's right edge, negated because the content moves
        // left. With ten cells of 100 in a strip of 350, cell 6 gives 700 - 350 = 350 and then
        // fills 250 to 350 of the strip; cell 0 gives -250, which the clamp turns into 0.
        strip->scrollToPoint(engine::Vec2(-std::clamp(id * cell + cell - strip->getContentSize().width, 0.f, rest), 0.f),
                             false);
        stepFrame();
        engine::Node* shown = dialog->getTable()->getVisibleCell(id);
        ASSERT_NE(shown, nullptr) << "wallpaper " << id;
        // A cell cut off by the strip's edge would have a narrower visible rectangle; the half
        // unit allows for float rounding.
        EXPECT_GE(engine::testing::visibleWorldRect(shown).size.width, cell - 0.5f) << "wallpaper " << id;
        ASSERT_TRUE(test_support::tapCell(dialog->getTable(), shown)) << "wallpaper " << id;
        run(0.3f);
    }
    // Yes on the editing state, then the confirmation dialog in place. The tests' changes are
    // made on the scene straight (set-up): the editing buttons are brought in line with them as
    // after the state's own edits first.
    static DecorateConfirmDialog* toConfirm() {
        editing()->resumeButtons();
        press(DecorationState::EVENT_YES);
        run(1.f);
        // Null if the confirmation did not open, so callers check the result before they use it.
        return currentAs<DecorateConfirmDialog>();
    }
    // The body of the one "tower/decoration/change" request, as an object.
    std::shared_ptr<json_t> saved() const {
        // Stops at the first match, so a test that saves more than once has to clear the recorded
        // requests in between. The null for "not sent yet" lets pump wait on this call.
        for (const auto& r : server.requests())
            if (r.action == "tower/decoration/change") return testsupport::parseJson(r.body);
        return nullptr;
    }
    // Turns a member into text so that 5 and "5" compare alike. A missing key gives "<absent>",
    // which keeps it apart from the empty string that a removed picture sends. A value that is
    // neither string nor integer reads as "0", as json_integer_value gives 0 for it.
    static std::string member(const std::shared_ptr<json_t>& body, const char* key) {
        json_t* v = json_object_get(body.get(), key);
        if (!v) return "<absent>";
        if (json_is_string(v)) return json_string_value(v);
        return std::to_string(json_integer_value(v));
    }
    // Sorted, so that a comparison of two key lists does not depend on the order in which the
    // object yields its members.
    static std::vector<std::string> keys(const std::shared_ptr<json_t>& body) {
        std::vector<std::string> out;
        const char* key;
        json_t* value;
        json_object_foreach(body.get(), key, value) out.push_back(key);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Opens a block without a record, one with a preset and one with images, all from a single store,
// and checks that opening by itself never counts as a change.
TEST_F(DecorationTest, OpeningShowsTheStoredDecoration) {
    const std::string wallBytes = bytesOf(picture("wall.png", 3));
    // The returned name goes into the record and is also what the working copy must hold later, so
    // `wall` is both input and expected value.
    const std::string wall = serverImage("deco_wall", wallBytes);
    const std::string left = serverImage("deco_left", bytesOf(picture("left.png", 5)));
    // Block 1 has a preset and no images, block 3 images and preset 0, with an empty name for its
    // right picture. Block 2 is left out.
    ASSERT_TRUE(store({record(1, 4), record(3, 0, wall, serverImage("deco_ext", bytesOf(picture("ext.png", 7))), left, "")}));

    // No record: an empty decoration.
    DecorationScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getCurrentDeco()->getFloorIndex(), 2);
    EXPECT_EQ(scene->getPresetId(), 0);
    // Joined, so that one comparison fails if any of the four paths holds text.
    EXPECT_EQ(scene->getWallpaperPath() + scene->getExteriorPath() + scene->getPicture1Path() + scene->getPicture2Path(), "");
    EXPECT_FALSE(scene->getIsBackgroundSet());
    EXPECT_FALSE(scene->hasDiff());
    EXPECT_NE(editing(), nullptr);
    expectSettled();

    // A preset shows at once.
    scene = DecorationScene::create(1);
    // Created but not opened, and no frame has run since, so the preset's background cannot depend
    // on a delivered image.
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getIsBackgroundSet());
    EXPECT_EQ(scene->getPresetId(), 4);

    // Images come from the cache once delivered; the working copy holds the server's names.
    scene = openScene(3);
    ASSERT_NE(scene, nullptr);
    // Wallpaper and left picture are separate images, so the wait asks for both. The right
    // picture, which has no name in the record, must still be unset after that.
    ASSERT_TRUE(pump([&] { return scene->getIsBackgroundSet() && scene->getLeftPicture()->getIsSet(); }));
    EXPECT_FALSE(scene->getRightPicture()->getIsSet());
    EXPECT_EQ(scene->getWallpaperPath(), wall);
    EXPECT_EQ(scene->getPicture1Path(), left);
    // A delivered image is not an edit: both sides of the comparison still hold the server's
    // names.
    EXPECT_FALSE(scene->hasDiff());
    EXPECT_TRUE(ImageCacheManager::getInstance()->hasCache(wall));
}

// Checks first which blocks of the preview tower carry a decoration, then that the frame clips the
// preview. The clipping is judged by comparing two captures with each other, so no colour of the
// artwork is written into the test.
TEST_F(DecorationTest, PreviewShowsEachBlocksDecorationInsideItsFrame) {
    // Block 3 has an exterior but no wallpaper: the exterior alone is enough to decorate a block
    // of the tower.
    ASSERT_TRUE(store({record(1, 4), record(3, 0, "", serverImage("deco_ext", bytesOf(picture("ext.png", 7))))}));
    // A package of the test's own: the picture set, its frame stencil an opaque square
    // stretched to 200 x 280 (the set's file is a hard link into the build's set: unlinked
    // before the write).
    auto& files = engine::Files::instance();
    // Read before the root is changed, so that there is an old value to put back.
    const std::string package = files.packageRoot();
    // The root belongs to an instance shared by the whole process. Putting it back in a destructor
    // also covers a fatal assertion that leaves the test early; otherwise later tests would look
    // for their files in this test's folder.
    struct PackageBack {
        std::string root;
        ~PackageBack() { engine::Files::instance().setPackageRoot(root); }
    } back{package};
    files.setPackageRoot(dir.path() + "/package");
    ASSERT_TRUE(testsupport::installPictures(dir.path() + "/package"));
    // Opaque in every pixel, so the stencil covers its whole rectangle. The samples taken close to
    // the corners below depend on that.
    engine::Image square(80, 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) square.setPixel(x, y, engine::Rgba(255, 255, 255, 255));
    const std::string stencil = dir.path() + "/package/preload/files/image/ui/9_btn_common.png";
    fs::remove(stencil);
    ASSERT_TRUE(square.writePng(stencil));

    DecorationScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    Tower* tower = scene->getTowerPreview()->getTower();
    // True when the block exists and has a child with the decoration tag; the block is checked
    // first because its children are read next.
    const auto decorated = [tower](int index) {
        return tower->getBlock(index) && tower->getBlock(index)->getChildByTag(Tower::DECORATION_TAG) != nullptr;
    };
    // Records number blocks from 1, the preview from 0.
    EXPECT_TRUE(decorated(0));
    EXPECT_FALSE(decorated(1));
    // The exterior of block 3 has to come from the image server, so its decoration needs a wait
    // that the preset of block 1 does not.
    ASSERT_TRUE(pump([&] { return decorated(2); }));
    // The scene edits block 2, which is index 1 here. The tower follows both edits at once, with
    // no frame run in between.
    scene->setDecoration(6);
    EXPECT_TRUE(decorated(1));
    scene->removeDecoration();
    EXPECT_FALSE(decorated(1));

    // The preview (its sky, landscape and tower) shows inside the frame only: the screen with
    // and without it differs inside the 200 x 280 stencil and nowhere beside it.
    const engine::Image shown = engine::testing::captureToImage();
    // Hiding the preview is the one change between the two captures, so a pixel that differs was
    // drawn by it.
    scene->getTowerPreview()->setVisible(false);
    const engine::Image hidden = engine::testing::captureToImage();
    scene->getTowerPreview()->setVisible(true);
    // Scene y counts upward and image rows count downward, so on the 960 high screen y 700 is row
    // 260.
    const auto at = [](const engine::Image& shot, float x, float y) { return shot.pixel(int(x), 960 - int(y)); };
    const float cx = DecorationScene::PREVIEW_X;
    const float cy = DecorationScene::PREVIEW_Y;
    // The frame reaches 100 to either side of its centre and 140 up and down. The centre and two
    // opposite corners, each 5 inside the edges, must show the preview.
    for (auto [x, y] : {std::pair{cx, cy}, {cx - 95.f, cy + 135.f}, {cx + 95.f, cy - 135.f}})
        EXPECT_NE(at(shown, x, y), at(hidden, x, y)) << "inside " << x << "," << y;
    // These points lie 5 beyond the left, top and bottom edges, so hiding the preview must leave
    // them as they were.
    for (auto [x, y] : {std::pair{cx - 105.f, cy}, {cx, cy + 145.f}, {cx, cy - 145.f}})
        EXPECT_EQ(at(shown, x, y), at(hidden, x, y)) << "beside " << x << "," << y;
}

// Each case stores a decoration, makes a fresh scene, applies one edit and looks at hasDiff and at
// what the working copy then holds.
TEST_F(DecorationTest, WorkingCopyComparison) {
    struct Case {
        const char* name;
        int storedPreset;
        bool storedImages;
        std::function<void(DecorationScene*, const std::string& png)> change;
        bool diff;
        int preset;
        // Whether wallpaper and exterior paths are both set at the end; one without the other
        // counts as false.
        bool images;
    };
    // hasDiff goes by values, not by calls: setting preset 3 over a stored 3 is no difference.
    // Preset and image paths exclude each other, and each setter clears the other kind. A gallery
    // wallpaper on preset 3 ends with preset 0 and two paths, a preset 5 on stored images with no
    // paths.
    const std::vector<Case> cases = {
        {"untouched", 3, false, [](DecorationScene*, const std::string&) {}, false, 3, false},
        {"the same preset again", 3, false, [](DecorationScene* s, const std::string&) { s->setDecoration(3); }, false, 3,
         false},
        {"the wallpaper removed from a preset block", 3, false, [](DecorationScene* s, const std::string&) { s->removeDecoration(); },
         true, 0, false},
        {"a gallery wallpaper clears the preset", 3, false,
         [](DecorationScene* s, const std::string& png) { s->setDecorationByPath(png, png); }, true, 0, true},
        {"a preset clears both paths", 0, true, [](DecorationScene* s, const std::string&) { s->setDecoration(5); }, true, 5,
         false},
        {"a picture", 0, false, [](DecorationScene* s, const std::string& png) { s->setRightPicture(png); }, true, 0, false},
    };
    const std::string png = picture("p.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the names matter for the comparison, so nothing here waits for these images to
        // arrive.
        ASSERT_TRUE(decorate(2, c.storedPreset, c.storedImages ? "w_x.png" : "", c.storedImages ? "e_x.png" : ""));
        DecorationScene* scene = DecorationScene::create(2);
        ASSERT_NE(scene, nullptr);
        c.change(scene, png);
        EXPECT_EQ(scene->hasDiff(), c.diff);
        EXPECT_EQ(scene->getPresetId(), c.preset);
        EXPECT_EQ(!scene->getWallpaperPath().empty() && !scene->getExteriorPath().empty(), c.images);
    }
}

// Takes each combination of set pictures into the preview and back. A picture that is alone moves
// to the middle of the screen at x 320; two pictures, or two empty frames, stay where they are.
TEST_F(DecorationTest, PreviewMovesOnlyALonePicture) {
    struct Case {
        const char* name;
        bool left;
        bool right;
        // Whether the callback runs on entering the preview. It does so only when a lone picture
        // moves, so with both or none set nothing may be made to wait for it. On leaving, it runs
        // in each of these cases.
        bool doneOn;
        float movedX;  // of the set picture, 0 when none moves
    };
    const Case cases[] = {
        {"both", true, true, false, 0.f},
        {"none", false, false, false, 0.f},
        {"only the left", true, false, true, 320.f},
        {"only the right", false, true, true, 320.f},
    };
    const std::string png = picture("p.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecorationScene* scene = openScene(2);
        ASSERT_NE(scene, nullptr);
        if (c.left) scene->setLeftPicture(png);
        if (c.right) scene->setRightPicture(png);
        int done = 0;
        scene->previewScene(false, [&done] { ++done; });  // not in preview: nothing
        run(0.5f);
        EXPECT_EQ(done, 0);
        scene->previewScene(true, [&done] { ++done; });
        run(0.5f);
        EXPECT_TRUE(scene->getIsPreview());
        EXPECT_EQ(done, c.doneOn ? 1 : 0);
        // An empty frame is faded out completely in the preview, while a set picture keeps some
        // opacity.
        EXPECT_EQ(scene->getLeftPicture()->getOpacity() == 0, !c.left);
        EXPECT_EQ(scene->getRightPicture()->getOpacity() == 0, !c.right);
        // Exactly one picture is set in the cases that move, so `left` alone decides which one to
        // look at.
        if (c.movedX > 0.f) {
            EXPECT_FLOAT_EQ((c.left ? scene->getLeftPicture() : scene->getRightPicture())->getPositionX(), c.movedX);
        } else {
            EXPECT_FLOAT_EQ(scene->getLeftPicture()->getPositionX(), DecorationScene::LEFT_PICTURE_X);
            EXPECT_FLOAT_EQ(scene->getRightPicture()->getPositionX(), DecorationScene::RIGHT_PICTURE_X);
        }
        // If this callback still ran later, it would add 10, and the count after leaving would be
        // 11 instead of 1.
        scene->previewScene(true, [&done] { done += 10; });  // already in preview: nothing
        done = 0;
        scene->previewScene(false, [&done] { ++done; });
        run(0.5f);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(scene->getLeftPicture()->getPositionX(), DecorationScene::LEFT_PICTURE_X);
        EXPECT_FLOAT_EQ(scene->getRightPicture()->getPositionX(), DecorationScene::RIGHT_PICTURE_X);
    }
}

// The wallet is changed behind the open scene, so the panels have to notice by themselves. After
// that the plus button is followed from untouchable to opening the gem list and back.
TEST_F(DecorationTest, PanelsFollowTheWalletAndThePlusButtonOpensTheGemList) {
    DecorationScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    m()->setCoins(7000);
    m()->setTotalGems(12);
    // No call tells the scene about the new amounts; it picks them up while a frame runs.
    stepFrame();
    EXPECT_EQ(scene->getShownCoins(), 7000);
    EXPECT_EQ(scene->getShownGems(), 12);

    // The panels show (and take touches) with the confirmation only.
    CommonButton* plus = scene->getGemPanel()->getPlusButton();
    EXPECT_FALSE(RoadTap::pressable(plus));
    // Yes is enabled only when the working copy differs from the stored decoration, so there has
    // to be a change before the confirmation can be asked for.
    scene->setDecoration(2);
    DecorateConfirmDialog* dialog = toConfirm();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(test_support::tapButton(plus, "the decoration scene's gem panel"));
    EXPECT_EQ(globalEvent().event, 0);  // the gem list's global event, taken within the tap's frames
    auto* gems = currentAs<GemListState>();
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->getOpenedBy(), 1);
    // The button under the gem list is inactive while the list is open. Popping the list must make
    // it active again and leave the same confirmation dialog on top.
    EXPECT_FALSE(plus->getActive());
    StateManager::getInstance()->popState();
    run(0.3f);
    EXPECT_TRUE(plus->getActive());
    EXPECT_EQ(current(), dialog);
}

// One editing session in which every step builds on the working copy left by the one before, so
// the steps cannot be reordered. The yes button is checked along the way, as it must follow the
// difference from the stored preset 3.
TEST_F(DecorationTest, EditingPicturesAndTheYesButton) {
    ASSERT_TRUE(decorate(2, 3));
    DecorationScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    DecorationState* state = editing();
    ASSERT_NE(state, nullptr);
    const auto removeShown = [state](int side) { return state->getRemoveButton(side)->isVisible(); };
    EXPECT_FALSE(state->getYesButton()->getEnabled());
    EXPECT_FALSE(removeShown(DecorationState::SIDE_RIGHT));
    EXPECT_FALSE(removeShown(DecorationState::SIDE_LEFT));
    // A preset counts as a wallpaper, so it can be removed although no image is stored.
    EXPECT_TRUE(state->getRemoveWallpaperButton()->isVisible());

    // A cancelled pick and a missing file change nothing.
    for (const std::string& answer : {std::string(), dir.path() + "/missing.png"}) {
        // The press names the side while the gallery's answer is a path alone, so the editor has
        // to remember the side until the answer arrives.
        press(DecorationState::EVENT_PICK_PICTURE, DecorationState::SIDE_RIGHT);
        deliver(answer);
        EXPECT_EQ(scene->getPicture2Path(), "");
        EXPECT_FALSE(scene->getRightPicture()->getIsSet());
        EXPECT_FALSE(state->getYesButton()->getEnabled());
    }
    // Param 0 is the right frame (picture 2), param 1 the left one (picture 1).
    const std::string right = picture("right.png", 1);
    press(DecorationState::EVENT_PICK_PICTURE, DecorationState::SIDE_RIGHT);
    deliver(right);
    EXPECT_EQ(scene->getPicture2Path(), right);
    EXPECT_EQ(scene->getPicture1Path(), "");
    EXPECT_TRUE(removeShown(DecorationState::SIDE_RIGHT));
    EXPECT_FALSE(removeShown(DecorationState::SIDE_LEFT));
    EXPECT_TRUE(state->getYesButton()->getEnabled());
    const std::string left = picture("left.png", 2);
    press(DecorationState::EVENT_PICK_PICTURE, DecorationState::SIDE_LEFT);
    deliver(left);
    EXPECT_EQ(scene->getPicture1Path(), left);
    EXPECT_TRUE(removeShown(DecorationState::SIDE_LEFT));

    // Removing both pictures again: yes goes off; removing the wallpaper turns it back on.
    press(DecorationState::EVENT_REMOVE_PICTURE, DecorationState::SIDE_RIGHT);
    press(DecorationState::EVENT_REMOVE_PICTURE, DecorationState::SIDE_LEFT);
    EXPECT_FALSE(removeShown(DecorationState::SIDE_RIGHT));
    // Preset 3 was never touched, so without the pictures the working copy equals the stored
    // decoration again.
    EXPECT_FALSE(state->getYesButton()->getEnabled());
    // The block now holds nothing at all, but preset 0 against the stored 3 is a change, so an
    // empty decoration can be saved too.
    press(DecorationState::EVENT_REMOVE_WALLPAPER);
    EXPECT_EQ(scene->getPresetId(), 0);
    EXPECT_FALSE(state->getRemoveWallpaperButton()->isVisible());
    EXPECT_TRUE(state->getYesButton()->getEnabled());
    expectSettled();
}

// Picks a preset and then runs four gallery answers through the same open dialog. The refused
// answers come first, because they are recognised by preset 6 still being set; the accepted one
// clears it and so has to be last.
TEST_F(DecorationTest, WallpaperPicker) {
    DecorationScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    DecorationState* state = editing();
    press(DecorationState::EVENT_WALLPAPER);
    run(0.5f);
    auto* dialog = currentAs<DecorateWallpaperDialog>();
    ASSERT_NE(dialog, nullptr);
    // The editor's buttons are inactive under the dialog and must be active again once it has
    // closed.
    EXPECT_FALSE(state->getSpinButton(DecorationState::SIDE_RIGHT)->getActive());

    // Presets keep the dialog open.
    tapWallpaper(dialog, 6);
    EXPECT_EQ(current(), dialog);
    // The cell's number is the preset's id, cell 0 being the gallery.
    EXPECT_EQ(scene->getPresetId(), 6);

    struct Case {
        const char* name;
        std::string picked;
        bool companion;
        // Whether the pick replaces the wallpaper. If not, both paths stay empty and preset 6
        // remains.
        bool used;
    };
    const std::string full = picture("wall.png", 4, 16);
    const std::string lone = picture("lone.png", 4, 16);
    const std::string jpeg = dir.path() + "/photo.jpg";
    // The bytes are those of wall.png; only the file name says that it is a JPEG.
    fs::copy_file(full, jpeg);
    // The companion lies in the same folder and has "_m" before the extension: wall.png goes with
    // wall_m.png, which becomes the exterior. There is no lone_m.png, so lone.png is refused.
    picture("wall_m.png", 9);
    const Case cases[] = {
        {"cancelled", "", false, false},
        {"without its companion", lone, false, false},
        {"not a png", jpeg, false, false},
        {"with its companion", full, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapWallpaper(dialog, 0);
        deliver(c.picked);
        // The dialog stays open after an accepted answer as well as after a refused one, which
        // lets the next case tap the gallery cell again.
        EXPECT_EQ(current(), dialog);
        EXPECT_EQ(scene->getWallpaperPath(), c.used ? full : "");
        EXPECT_EQ(scene->getExteriorPath(), c.used ? dir.path() + "/wall_m.png" : "");
        EXPECT_EQ(scene->getPresetId(), c.used ? 0 : 6);
    }
    press(DecorateWallpaperDialog::EVENT_CLOSE);
    run(0.5f);
    // The same editor object as before, not a new one.
    EXPECT_EQ(current(), state);
    EXPECT_TRUE(state->getSpinButton(DecorationState::SIDE_RIGHT)->getActive());
    EXPECT_TRUE(state->getYesButton()->getEnabled());
    expectSettled();
}

TEST_F(DecorationTest, NoLeavesForTheHomeWithoutSaving) {
    ASSERT_TRUE(decorate(2, 3));
    ASSERT_NE(openScene(2), nullptr);
    press(DecorationState::EVENT_REMOVE_WALLPAPER);
    ASSERT_TRUE(editing()->getYesButton()->getEnabled());  // a change to save
    press(DecorationState::EVENT_NO);
    ASSERT_TRUE(pump([] { return onHome(); }));
    // Counted after the home has been reached, so a save sent on the way out would be seen as
    // well.
    EXPECT_EQ(countOf("tower/decoration/change"), 0u);
}

// Runs a whole save for each case and compares the set of keys exactly: an unchanged member that
// slips into the request fails the test just as a missing one does.
TEST_F(DecorationTest, SaveSendsOnlyWhatChanged) {
    const std::string wallpaper = picture("wall.png", 4, 16);
    const std::string medium = picture("wall_m.png", 9);
    const std::string left = picture("left.png", 2);
    struct Case {
        const char* name;
        int storedPreset;
        const char* storedPicture1;
        std::function<void(DecorationScene*)> change;
        std::vector<std::pair<std::string, std::string>> expected;  // key -> value; "file:" + path for Base64
    };
    // A missing key stands for "unchanged" and an empty string for "removed", so the two must not
    // be mixed up. The gallery wallpaper sends preset_id 0 along with its images, because the
    // stored preset 3 has changed too.
    const std::vector<Case> cases = {
        {"a preset only", 3, "", [](DecorationScene* s) { s->setDecoration(5); }, {{"preset_id", "5"}}},
        {"a removed left picture", 0, "pic_old.png", [](DecorationScene* s) { s->removeLeftPicture(); },
         {{"picture1", ""}}},
        {"a new left picture", 0, "", [&](DecorationScene* s) { s->setLeftPicture(left); }, {{"picture1", "file:" + left}}},
        {"a gallery wallpaper on a preset block", 3, "",
         [&](DecorationScene* s) { s->setDecorationByPath(wallpaper, medium); },
         {{"wallpaper", "file:" + wallpaper}, {"exterior", "file:" + medium}, {"preset_id", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, saved() would return the request of the case before.
        server.clearRequests();
        ASSERT_TRUE(decorate(2, c.storedPreset, "", "", c.storedPicture1, ""));
        DecorationScene* scene = openScene(2);
        ASSERT_NE(scene, nullptr);
        c.change(scene);
        DecorateConfirmDialog* dialog = toConfirm();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(scene->getIsPreview());
        // Queued before the press, so the answer is ready when the request arrives. An empty
        // object is enough for a successful save.
        server.queueAnswer("tower/decoration/change", Server::Answer::json("{}"));
        press(PayingCoinsDialogPanel::PAY_EVENT);
        ASSERT_TRUE(pump([&] { return saved() != nullptr; }));
        const auto body = saved();
        // These three members go with each save, whatever has changed. The case's own keys are
        // added below, and the list is sorted like the one it is compared with.
        std::vector<std::string> want{"floor_block_index", "paying_coins", "paying_gems"};
        for (const auto& [key, value] : c.expected) {
            want.push_back(key);
            // Searching from position 0 finds the mark only at the very start, and substr(5) then
            // drops its five characters. An image travels as the Base64 text of the file's bytes,
            // so it is decoded before the comparison.
            if (value.rfind("file:", 0) == 0) {
                EXPECT_EQ(engine::base64Decode(member(body, key.c_str())), std::optional<std::string>(bytesOf(value.substr(5))))
                    << key;
            } else {
                EXPECT_EQ(member(body, key.c_str()), value) << key;
            }
        }
        std::sort(want.begin(), want.end());
        EXPECT_EQ(keys(body), want);
        EXPECT_EQ(member(body, "floor_block_index"), "2");
        // The coins cover the whole price, so no gems are added.
        EXPECT_EQ(member(body, "paying_coins"), "1000");
        EXPECT_EQ(member(body, "paying_gems"), "0");
        // A finished save leads to the photo state. The case waits for it and lets it settle
        // before the next one opens a new scene.
        ASSERT_TRUE(pump([] { return currentAs<DecorationPhotoShootState>() != nullptr; }));
        run(1.f);
    }
}

// One scene and one dialog go through a refused save, a wallet that is too small and a successful
// save, in that order. Each attempt relies on the one before having left the dialog usable and the
// edits in place.
TEST_F(DecorationTest, SaveOutcomes) {
    const std::string left = picture("left.png", 2);
    const std::string wallpaper = picture("wall.png", 4, 16);
    const std::string medium = picture("wall_m.png", 9);
    const std::string cacheRoot = AssetFileUtils::getAssetBasePath();
    // The server gives the stored images names of its own. The exterior's name begins with "../"
    // and so points outside the cache folder.
    const std::string answer = R"([{"operation":"update","data":{"id":2,"floor_block_index":2,"preset_id":0,
        "wallpaper":"w_new.png","exterior":"../escaped.png","picture1":"p_new.png","picture2":""}}])";
    ASSERT_TRUE(decorate(2, 3));
    DecorationScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    scene->setLeftPicture(left);
    scene->setDecorationByPath(wallpaper, medium);

    // The block's text, then a failed save: the panel comes back, the working copy as it was.
    DecorateConfirmDialog* dialog = toConfirm();
    ASSERT_NE(dialog, nullptr);
    server.queueAnswer("tower/decoration/change", Server::Answer::errorList("20300002"));
    press(PayingCoinsDialogPanel::PAY_EVENT);
    // Closes messages until the dialog is on top again, at most five, so that a message that stays
    // cannot hold the test here forever.
    for (int i = 0; i < 5 && current() != dialog; ++i) closeMessage();
    // The dialog can be on top while its request is still running, so both conditions are needed
    // before it is used again.
    ASSERT_TRUE(pump([&] { return current() == dialog && !dialog->isRequesting(); }));
    EXPECT_EQ(scene->getPicture1Path(), left);
    EXPECT_EQ(scene->getWallpaperPath(), wallpaper);
    // This is the stored side of the comparison: it keeps preset 3 after the failure, while the
    // working copy has the gallery wallpaper.
    EXPECT_EQ(scene->getCurrentDeco()->getPresetId(), 3);
    EXPECT_TRUE(dialog->getPricePanel()->getYesButton()->isVisible());

    // Too few gems for the shortfall: no button pays (the gem button leads to the gem shop),
    // nothing is sent.
    const size_t before = countOf("tower/decoration/change");
    // 100 coins against a price of 1000 leave 900 to be made up in gems. The open dialog has to
    // change its buttons by itself when the wallet changes.
    m()->setCoins(100);
    run(0.2f);
    EXPECT_EQ(RoadTap::find(current(), PayingCoinsDialogPanel::PAY_EVENT), nullptr);
    EXPECT_NE(RoadTap::find(current(), PayingCoinsDialogPanel::GEM_SHOP_EVENT), nullptr);
    EXPECT_EQ(countOf("tower/decoration/change"), before);
    // Covers the price again, which brings back the pay button that the next press needs.
    m()->setCoins(5000);
    run(0.2f);

    // Success: the files go into the cache under the answer's names; an unsafe name is refused.
    server.queueAnswer("tower/decoration/change", Server::Answer::blocks({{"user_tower_decorations", answer}}));
    press(PayingCoinsDialogPanel::PAY_EVENT);
    ASSERT_TRUE(pump([] { return currentAs<DecorationPhotoShootState>() != nullptr; }));
    run(0.5f);
    ImageCacheManager* cache = ImageCacheManager::getInstance();
    ASSERT_TRUE(cache->hasCache("w_new.png"));
    // The answer carries names and no image data, so these bytes can only come from the files the
    // player picked.
    EXPECT_EQ(bytesOf(cache->getTextureCache("w_new.png")), bytesOf(wallpaper));
    ASSERT_TRUE(cache->hasCache("p_new.png"));
    EXPECT_EQ(bytesOf(cache->getTextureCache("p_new.png")), bytesOf(left));
    EXPECT_FALSE(cache->hasCache("../escaped.png"));
    // The file would be here if the name had merely been cut down to its last part.
    EXPECT_FALSE(fs::exists(cacheRoot + "escaped.png"));
    // And here if "../" had been followed. With a base path such as /a/cache/, the first
    // parent_path drops the closing separator and the second one goes up to /a.
    EXPECT_FALSE(fs::exists(fs::path(cacheRoot).parent_path().parent_path() / "escaped.png"));
    EXPECT_EQ(scene->getUILayer()->getOpacity(), 0);
    expectSettled();
}

// No must undo the preview without undoing the edit: the picture returns to its frame, the panels
// fade out, and the new path stays in the working copy.
TEST_F(DecorationTest, ConfirmationNoGoesBackToEditing) {
    ASSERT_TRUE(decorate(2, 3));
    DecorationScene* scene = openScene(2);
    const std::string left = picture("left.png", 2);
    scene->setLeftPicture(left);
    DecorateConfirmDialog* dialog = toConfirm();
    ASSERT_NE(dialog, nullptr);
    // The layer with the coin and gem panels is opaque during the confirmation and fully
    // transparent in the editor.
    EXPECT_EQ(scene->getUILayer()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(scene->getLeftPicture()->getPositionX(), 320.f);
    press(PayingCoinsDialogPanel::NO_EVENT);
    run(1.5f);
    DecorationState* state = editing();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(scene->getIsPreview());
    EXPECT_FLOAT_EQ(scene->getLeftPicture()->getPositionX(), DecorationScene::LEFT_PICTURE_X);
    // The button belongs half a picture's width to the right of the picture's x. It is checked
    // after the return because it has to be in line with the picture's old place, not with the
    // middle of the screen.
    EXPECT_FLOAT_EQ(state->getRemoveButton(DecorationState::SIDE_LEFT)->getPositionX(),
                    DecorationScene::LEFT_PICTURE_X + scene->getLeftPicture()->getPictureSize().width / 2.f);
    EXPECT_EQ(scene->getUILayer()->getOpacity(), 0);
    EXPECT_EQ(scene->getPicture1Path(), left);
    EXPECT_EQ(countOf("tower/decoration/change"), 0u);
    expectSettled();
}

TEST_F(DecorationTest, TextsNameTheBlocksFloors) {
    ASSERT_NE(openScene(2), nullptr);
    // The block has no wallpaper: nothing to remove, nothing to save yet.
    EXPECT_FALSE(editing()->getRemoveWallpaperButton()->isVisible());
    EXPECT_FALSE(editing()->getYesButton()->getEnabled());
    DecorationScene* scene = dynamic_cast<DecorationScene*>(StateManager::getInstance()->getScene());
    scene->setDecoration(2);
    DecorateConfirmDialog* dialog = toConfirm();
    ASSERT_NE(dialog, nullptr);
    // Block 2 stands for floors 4 to 6, which fits three floors to a block: 3 x 1 + 1 up to 3 x 2.
    EXPECT_TRUE(hasLabel(dialog, "Decorate floors 4-6?"));
    EXPECT_EQ(dialog->getPricePanel()->getPayingCoins(), 1000);
}

TEST_F(DecorationTest, PhotoSharesACaptureAndDeletesItOnClose) {
    ASSERT_NE(openScene(2), nullptr);
    // Set straight on the open scene, without a save before it.
    auto* photo = DecorationPhotoShootState::create(2);
    ASSERT_NE(photo, nullptr);
    StateManager::getInstance()->setState(photo, nullptr);
    run(1.f);
    EXPECT_EQ(DecorationPhotoShootState::floorCaption(2), "4-6F");
    EXPECT_EQ(photo->getShareText(), "I decorated floors 4-6\n\nAnn T-77");

    press(DecorationPhotoShootState::EVENT_CAMERA);
    ASSERT_TRUE(pump([] { return currentAs<ShareState>() != nullptr; }));
    auto* share = currentAs<ShareState>();
    const std::string file = share->getImagePath();
    // Position 0 means that the file name starts with the prefix.
    EXPECT_EQ(fs::path(file).filename().string().rfind(DecorationPhotoShootState::FILE_PREFIX, 0), 0u);
    EXPECT_EQ(fs::path(file).extension(), ".png");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(share->getShareText(), photo->getShareText());
    EXPECT_EQ(share->getStarReward(), 0);
    // Checked while the share screen is still on top: the photo state has its buttons back and the
    // logo hidden by then, rather than when the share closes.
    EXPECT_TRUE(photo->getCameraButton()->isVisible());
    EXPECT_FALSE(photo->getTitleLogo()->isVisible());
    EXPECT_EQ(photo->getLockCount(), 0);
    run(1.f);  // the share screen's entrance
    ASSERT_TRUE(test_support::tap(share, ShareState::EVENT_CLOSE));
    ASSERT_TRUE(pump([photo] { return current() == photo; }));
    // The file lasts as long as the share screen, which needs it for its picture, and is gone once
    // the photo state is back on top.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(current(), photo);

    // A capture that cannot be written: the buttons come back, no share opens.
    engine::Files::instance().setWritablePath(dir.path() + "/no/such/folder");
    press(DecorationPhotoShootState::EVENT_CAMERA);
    run(1.f);
    EXPECT_EQ(current(), photo);
    // A failed write must end the capture just as a good one does.
    EXPECT_FALSE(photo->isCapturing());
    EXPECT_TRUE(photo->getCameraButton()->isVisible());
    EXPECT_TRUE(photo->getNoButton()->isVisible());
    EXPECT_FALSE(photo->getTitleLogo()->isVisible());
    expectSettled();

    // Leaving also shows that the state still takes presses after the failed capture.
    press(DecorationPhotoShootState::EVENT_NO);
    ASSERT_TRUE(pump([] { return onHome(); }));
}

}  // namespace
}  // namespace tovra::home_test
