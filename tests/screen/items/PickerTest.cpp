// The avatar-part pickers in a horizontal scroll view on the running scene: the cells each
// picker shows, the uploaded faces fetched through the real image cache from the loopback image
// server (grey until loaded, a late answer dropped after a rebinding), and the headdress cell's
// badge and centred bonus.
#include <gtest/gtest.h>

#include <string>

#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "model/UserHeaddressesModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "screen/items/DecorateWallpaperListCell.h"
#include "screen/items/DecorateWallpaperListTable.h"
#include "screen/items/FaceEditHorizontalListCell.h"
#include "screen/items/FaceEditHorizontalListTable.h"
#include "screen/items/HeadressEditHorizontalListCell.h"
#include "screen/items/HeadressEditHorizontalListTable.h"
#include "tests/screen/items/DetailMasterRows.h"
#include "tests/screen/items/ItemsFixture.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/FastScrollView.h"
#include "view/AvatarFace.h"

namespace items_test {
namespace {

using engine::Vec2;

// The size check has to come first: the subtraction is unsigned, so a text shorter than the tail
// would wrap to a huge offset and make compare throw. Comparing only the end lets the tests name a
// picture without the directories in front of it.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Gives "" for a null node, for a node that is no sprite and for a sprite without a texture, so a
// missing child fails the path comparison instead of crashing the test.
std::string texturePath(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->path() : "";
}

// Each test makes its own table, hands it to attach, sets the model and runs a frame before it
// looks at cells. The scroll view is made anew for every test.
class PickerTest : public ItemsFixture {
protected:
    // 6000001 has no bonus, 6000002 three.
    static void SetUpTestSuite() { installDetailMasterRows(); }
    // The base set-up goes first because the view is hung on its rootState at the end. The
    // pictures are written before any table exists, so cells find them when they are bound: faces
    // 1 to 16 and wallpapers 1 to 8 are the full range the pickers are expected to show.
    void SetUp() override {
        ItemsFixture::SetUp();
        for (int face = 1; face <= 16; ++face) png("image/avatar/face/f" + std::to_string(face) + ".png", 40, 40);
        png("image/ui/btn_folder.png", 100, 100);
        for (int w = 1; w <= 8; ++w) png("image/decoration/w" + std::to_string(w) + "_s.png", 200, 200);
        view = vantor::FastScrollView::create();
        view->setScrollDirection(1);
        // The view is narrower than the rows in it. Nine wallpaper cells 170 apart put the last
        // one at 170 x 8 = 1360, well past 600, and the tests still expect that cell to exist.
        view->setContentSize(engine::Size(600, 240));
        view->setPosition(Vec2(320, 480));
        rootState->addChild(view);
    }
    // Wires a picker in the order the tests rely on: the scroll view is known before prepare runs,
    // and the table joins the scroll layer last. The caller sets the model afterwards.
    template <class Table>
    void attach(Table* table) {
        table->setScroll(view);
        table->prepare();
        view->getScrollLayer()->addChild(table);
    }
    // Counts by probing indexes 0 to 63 and adding 1 for each that has a cell, so it relies on a
    // null answer for indexes past the end of the model. The largest picker here has 17 cells; one
    // with more than 64 would be undercounted.
    template <class Table>
    static int cellCount(Table* table) {
        int n = 0;
        for (int i = 0; i < 64; ++i) n += table->getVisibleCell(i) != nullptr;
        return n;
    }

    vantor::FastScrollView* view = nullptr;
};

TEST_F(PickerTest, WallpaperPickerShowsTheGalleryEntryAndEightWallpapersInOneRow) {
    auto* table = tovra::DecorateWallpaperListTable::create();
    attach(table);
    // Id 0 is the gallery entry and 1 to 8 are wallpapers, so index and id agree and the loop
    // below can use one number for both.
    table->setModel({0, 1, 2, 3, 4, 5, 6, 7, 8});
    frames(1);
    ASSERT_EQ(cellCount(table), 9);
    EXPECT_EQ(table->getRowCount(), 1);
    engine::Node* gallery = table->getVisibleCell(0);
    EXPECT_TRUE(endsWith(texturePath(gallery->getChildByTag(2)), "image/ui/btn_folder.png"));
    EXPECT_EQ(gallery->getChildByTag(2)->getPosition(), Vec2(85, 105));
    auto* caption = dynamic_cast<engine::Label*>(gallery->getChildByTag(3));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Gallery");
    for (int i = 1; i <= 8; ++i) {
        engine::Node* cell = table->getVisibleCell(i);
        EXPECT_EQ(cell->getTag(), i);
        EXPECT_TRUE(endsWith(texturePath(cell->getChildByTag(2)), "image/decoration/w" + std::to_string(i) + "_s.png"));
        // A 200 pixel picture at 0.75 is 150 wide, which fits the 170 step between cells.
        EXPECT_FLOAT_EQ(cell->getChildByTag(2)->getScale(), 0.75f);
        // Tag 3 is the caption, which belongs to the gallery entry alone.
        EXPECT_EQ(cell->getChildByTag(3), nullptr);
        EXPECT_FLOAT_EQ(cell->getPositionX(), 170.f * i);
    }
    // A tap hands the dialog the id; the picker marks nothing.
    std::vector<int> tapped;
    table->setOnTouchCallback([&](engine::Node*, int id) { tapped.push_back(id); });
    // The point is local to the cell and 85 is half the 170 step. Cell 2 starts at x 340, so the
    // tap falls inside the 600 wide view without any scrolling.
    tap(table->getVisibleCell(2)->convertToWorldSpace(Vec2(85, 90)));
    EXPECT_EQ(tapped, std::vector<int>{2});
}

TEST_F(PickerTest, FacePickerCellsByType) {
    struct Case {
        tovra::FaceEditHorizontalListTable::FaceEditType type;
        int columns;
        std::string firstPicture;
        bool caption;
    };
    // 17 columns are one entry in front of the 16 preset faces; the plain guardian type has the
    // presets alone. With no upload path both guardian types start with f1, so the column count is
    // what tells them apart.
    const Case cases[] = {
        {tovra::FaceEditHorizontalListTable::FACE_EDIT_PLAYER, 17, "image/ui/btn_folder.png", true},
        {tovra::FaceEditHorizontalListTable::FACE_EDIT_GUARDIAN_UPLOADED, 17, "image/avatar/face/f1.png", false},
        {tovra::FaceEditHorizontalListTable::FACE_EDIT_GUARDIAN, 16, "image/avatar/face/f1.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* table = tovra::FaceEditHorizontalListTable::create(c.type);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getUploadFacePath(), "");
        attach(table);
        std::vector<int> ids;
        // The column count is read before any model is set, so the table has to know it from its
        // type alone. It is checked again after the model is in.
        for (int i = 0; i < table->getColumnCount(); ++i) ids.push_back(i);
        table->setModel(ids);
        frames(1);
        EXPECT_EQ(table->getColumnCount(), c.columns);
        ASSERT_EQ(cellCount(table), c.columns);
        auto* first = dynamic_cast<tovra::FaceEditHorizontalListCell*>(table->getVisibleCell(0));
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(endsWith(texturePath(first->getFaceSprite()), c.firstPicture)) << texturePath(first->getFaceSprite());
        EXPECT_EQ(first->getChildByTag(3) != nullptr, c.caption);
        EXPECT_EQ(first->getPictureLoader(), nullptr);  // an empty upload path asks for nothing
        EXPECT_EQ(first->getFaceSprite()->getColor(), tovra::ColorCode::WHITE);
        // The last cell shows the preset face 16 whatever the type.
        auto* last = dynamic_cast<tovra::FaceEditHorizontalListCell*>(table->getVisibleCell(c.columns - 1));
        // Index 16 of 17 and index 15 of 16 both have to land on f16, which catches a face number
        // shifted by one in either layout.
        EXPECT_TRUE(endsWith(texturePath(last->getFaceSprite()), "image/avatar/face/f16.png"));
        // Clears the scroll layer, so the next type is not laid over this table.
        table->removeFromParent();
    }
}

TEST_F(PickerTest, AnUploadedFaceIsGreyUntilItsPictureArrives) {
    // The server holds this answer back until releaseHeld. The 48 x 52 size differs from the 40 x
    // 40 presets, so the sprite's size alone shows which picture it wears.
    const std::string picture = servePicture("guardian_face", 48, 52, true);
    auto* table = tovra::FaceEditHorizontalListTable::create(tovra::FaceEditHorizontalListTable::FACE_EDIT_GUARDIAN_UPLOADED);
    // Set before the model, so that the first binding of cell 0 already asks for the upload.
    table->setUploadFacePath(picture);
    attach(table);
    table->setModel({0, 1, 2});
    frames(1);
    auto* cell = dynamic_cast<tovra::FaceEditHorizontalListCell*>(table->getVisibleCell(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getFaceSprite()->getColor(), tovra::ColorCode::AVATAR_BODY_DISABLE);
    EXPECT_TRUE(endsWith(texturePath(cell->getFaceSprite()), "image/avatar/face/f1.png"));
    // The request must have reached the server before the release, otherwise there would be
    // nothing held to let go.
    ASSERT_TRUE(server.waitForHeld(1));
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return cell->getFaceSprite()->getContentSize() == engine::Size(48, 52); }));
    EXPECT_EQ(cell->getFaceSprite()->getColor(), tovra::ColorCode::WHITE);
}

TEST_F(PickerTest, APictureArrivingAfterTheCellWasReboundIsDropped) {
    const std::string picture = servePicture("guardian_late", 48, 52, true);
    auto* table = tovra::FaceEditHorizontalListTable::create(tovra::FaceEditHorizontalListTable::FACE_EDIT_GUARDIAN_UPLOADED);
    table->setUploadFacePath(picture);
    attach(table);
    table->setModel({0, 1});
    frames(1);
    auto* cell = dynamic_cast<tovra::FaceEditHorizontalListCell*>(table->getVisibleCell(0));
    ASSERT_NE(cell->getPictureLoader(), nullptr);
    // Rebinding before the request is out could end it unsent, and then no late answer would ever
    // test the drop.
    ASSERT_TRUE(server.waitForHeld(1));
    // The cell is rebound to a preset face before the answer comes.
    cell->setModel(2, 5, picture);
    EXPECT_EQ(cell->getPictureLoader(), nullptr);
    server.releaseHeld();
    // Nothing visible is meant to change, so there is no condition to wait for. The pending work
    // is run out instead; without that the checks below could pass merely because the answer had
    // not been handled yet.
    dispatch::testing::settle();
    dispatch::testing::drainMain();
    EXPECT_TRUE(endsWith(texturePath(cell->getFaceSprite()), "image/avatar/face/f5.png"));
    EXPECT_EQ(cell->getFaceSprite()->getColor(), tovra::ColorCode::WHITE);
}

TEST_F(PickerTest, HeaddressCellsShowTheBadgeAndOnlyTheFirstBonusCentredByWidth) {
    png("image/ui/stat_atk.png", 60, 60);
    png("image/ui/label_new.png", 80, 30);
    // The two models are opposites: this one is read and has no bonus, the other is unread and has
    // several, so each cell proves one side of both rules.
    auto plain = tovra::UserHeaddressesModel::createMock(6000001);
    plain->setIsRead(true);
    auto rich = tovra::UserHeaddressesModel::createMock(6000002);
    rich->setIsRead(false);
    auto* table = tovra::HeadressEditHorizontalListTable::create();
    attach(table);
    table->setModel({plain, rich});
    frames(1);
    EXPECT_EQ(table->getColumnCount(), 2);
    ASSERT_EQ(cellCount(table), 2);

    engine::Node* first = table->getVisibleCell(0);
    // The badge node exists in both cells and is only shown or hidden, while the bonus icon and
    // label are not created at all without a bonus.
    EXPECT_FALSE(first->getChildByTag(tovra::HeadressEditHorizontalListCell::TAG_NEW)->isVisible());
    EXPECT_EQ(first->getChildByTag(tovra::HeadressEditHorizontalListCell::TAG_BONUS_ICON), nullptr);
    EXPECT_EQ(first->getChildByTag(tovra::HeadressEditHorizontalListCell::TAG_BONUS_LABEL), nullptr);
    auto* face = dynamic_cast<AvatarFace*>(first->getChildByTag(2));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getPosition(), Vec2(90, 56));

    engine::Node* second = table->getVisibleCell(1);
    EXPECT_TRUE(second->getChildByTag(tovra::HeadressEditHorizontalListCell::TAG_NEW)->isVisible());
    auto* label = dynamic_cast<engine::Label*>(second->getChildByTag(tovra::HeadressEditHorizontalListCell::TAG_BONUS_LABEL));
    ASSERT_NE(label, nullptr);
    const auto values = tovra::MasterItemModel::create(6000002)->getAppealVaueMap();
    // With a single value the next check could not tell the first bonus from all of them joined.
    ASSERT_GT(values.size(), 1u);
    EXPECT_EQ(label->getString(), values.begin()->second);  // the first in key order alone
    engine::Node* icon = second->getChildByTag(tovra::HeadressEditHorizontalListCell::TAG_BONUS_ICON);
    ASSERT_NE(icon, nullptr);
    // The sum is cut to an integer before it is halved, so the expected positions must round the
    // same way. A label 37.5 wide gives 61.5, then 61, then 30: the icon stands at x 55 and the
    // label at 80, always 25 apart.
    const int half = static_cast<int>(label->getContentSize().width + 24) / 2;  // 0.4 x 60 = 24
    EXPECT_EQ(icon->getPosition(), Vec2(85.f - half, 40));
    EXPECT_EQ(label->getPosition(), Vec2(110.f - half, 45));
    // The picker never clears the badge.
    EXPECT_FALSE(rich->getIsRead());
}

TEST_F(PickerTest, HeaddressCellsWearThePlayersUploadedFace) {
    const std::string picture = servePicture("player_face", 30, 34, true);
    // The face name has to be in the player's data before the cells are bound, as the headdress
    // table is given no upload path of its own.
    apply("{\"user_info\":[" + upd("{\"name\":\"P\",\"face_image_name\":\"" + picture + "\"}") + "]}");
    auto* table = tovra::HeadressEditHorizontalListTable::create();
    attach(table);
    table->setModel({tovra::UserHeaddressesModel::createMock(6000001)});
    frames(1);
    auto* cell = dynamic_cast<tovra::HeadressEditHorizontalListCell*>(table->getVisibleCell(0));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getPictureLoader(), nullptr);
    auto* face = dynamic_cast<AvatarFace*>(cell->getChildByTag(2));
    ASSERT_TRUE(server.waitForHeld(1));
    server.releaseHeld();
    // The face is recognised by its path, so the name given to servePicture must keep the word
    // "player" in it.
    ASSERT_TRUE(runUntil([&] {
        return face->getFaceTexture() != nullptr && face->getFaceTexture()->path().find("player") != std::string::npos;
    }));
}

}  // namespace
}  // namespace items_test
