// tovra::Window and WeaponTypeIcon: frame, headers, album header with number and kind icon,
// children forwarded into the frame, buttons and lines.
#include <gtest/gtest.h>

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/ui/DialogFixture.h"
#include "ui/CommonButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/Window.h"

namespace widget_test {
namespace {

using engine::Size;
using engine::Vec2;
using tovra::MasterItemModel;
using tovra::Window;

// Adds nothing to DialogFixture. Each test builds its own windows through the factories and
// compares positions with the frame returned by getWindow(), 612 x 880 for a full-screen window.
class WindowTest : public DialogFixture {};

// Several ids may share one picture: 1000003, 1000006 and 9999999 all expect stat_armor.png, so
// the picture alone does not tell the kind.
TEST_F(WindowTest, KindIconFollowsTheItemKind) {
    struct Case {
        int id;
        const char* file;
    };
    const Case cases[] = {
        {1000001, "stat_atk.png"},          {1000002, "stat_def.png"},
        {1000003, "stat_armor.png"},        {1000004, "stat_accessory.png"},
        {5100001, "icon_material_box.png"}, {5110001, "icon_seed_monochrome.png"},
        {1000006, "stat_armor.png"},        {9999999, "stat_armor.png"},
    };
    for (const Case& c : cases) {
        // The std::string is needed because two C strings cannot be joined with +. The id is
        // printed since a failing row of the table has no other label.
        EXPECT_EQ(WeaponTypeIcon::iconName(c.id), std::string("image/ui/") + c.file) << c.id;
        WeaponTypeIcon* icon = WeaponTypeIcon::create(c.id);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getSprite()->getScale(), 0.4f);
        EXPECT_EQ(icon->getSprite()->getContentSize(), Size(40, 40));
    }
}

TEST_F(WindowTest, TextHeaderAndBody) {
    Window* w = Window::createFullScreen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getWindow()->getContentSize(), Size(612, 880));
    EXPECT_EQ(w->getBodySize(), Size(612, 880));
    EXPECT_EQ(w->getHeaderHeight(), 0);
    // Counted before the header is set, so the checks below measure only what the call adds,
    // whatever the frame already holds.
    const size_t before = w->getWindow()->getChildrenCount();
    w->setTextHeader("Items", Window::CENTER, true);
    EXPECT_EQ(w->getHeader()->getString(), "Items");
    // The centre is 612 / 2 = 306, and 848 lies 32 below the top edge of 880. Alignment changes
    // only x and the anchor; the y stays 848 for LEFT.
    EXPECT_EQ(w->getHeader()->getPosition(), Vec2(306, 848));
    EXPECT_EQ(w->getHeader()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(w->getHeader()->getParent(), w->getWindow());
    EXPECT_EQ(w->getHeader()->getColor(), engine::Rgb(192, 192, 192));
    ASSERT_EQ(w->getWindow()->getChildrenCount(), before + 1);  // the separator
    w->setTextHeader("Items", Window::LEFT, false);  // the one label again, no new line
    EXPECT_EQ(w->getHeader()->getPosition(), Vec2(20, 848));
    EXPECT_EQ(w->getHeader()->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(w->getWindow()->getChildrenCount(), before + 1);
    // A text header takes no room from the body, which is still the whole frame.
    EXPECT_EQ(w->getBodySize(), Size(612, 880));

    engine::Sprite* line = w->addLine(820);
    // The line leaves 2 free at both sides of the frame: 612 - 2 x 2 = 608, starting at x 2.
    EXPECT_EQ(line->getContentSize(), Size(608, 2));
    EXPECT_EQ(line->getPosition(), Vec2(2, 820));
    EXPECT_EQ(line->getLocalZOrder(), 90);
    engine::Sprite* vertical = w->addVerticalLine(Vec2(300, 100), 50);
    EXPECT_EQ(vertical->getContentSize(), Size(2, 50));
}

// The title starts from the middle, 306. A number other than 0 moves it by 40 to 346 unless
// noShift is set, and a kind icon moves it 15 further.
TEST_F(WindowTest, AlbumHeaderShiftsForTheNumberAndShowsTheKindIcon) {
    struct Case {
        int number;
        bool noShift;
        MasterItemModel::ItemType type;
        float titleX;  // before the icon's 15
        // False only for number 0, which gets no "No." label and therefore no shift either.
        bool numberLabel;
    };
    const Case cases[] = {
        {12, false, MasterItemModel::ITEM_TYPE_NONE, 346, true},
        {12, true, MasterItemModel::ITEM_TYPE_NONE, 306, true},
        {0, false, MasterItemModel::ITEM_TYPE_NONE, 306, false},
        {3, false, MasterItemModel::ITEM_TYPE_WEAPON, 346, true},
    };
    for (const Case& c : cases) {
        Window* w = Window::createFullScreen();
        const size_t before = w->getWindow()->getChildrenCount();
        EXPECT_EQ(w->setAlbumHeader(c.number, "Sword", 1000001, 7, c.type, c.noShift), Window::ALBUM_HEADER_HEIGHT);
        const auto& children = w->getWindow()->getChildren();
        std::vector<engine::Label*> labels;
        // Collects the labels the album header added. The text header's own label already sits in
        // the frame, so it is left out by pointer; other nodes fail the cast.
        for (engine::Node* child : children)
            if (auto* l = dynamic_cast<engine::Label*>(child); l != nullptr && l != w->getHeader()) labels.push_back(l);
        // Must stop the test on failure, because labels[0] and labels.back() are read below.
        ASSERT_EQ(labels.size(), c.numberLabel ? 2u : 1u) << c.number;
        if (c.numberLabel) {
            EXPECT_EQ(labels[0]->getString(), "No." + std::to_string(c.number) + " ");
            EXPECT_EQ(labels[0]->getPosition(), Vec2(16, 854));
        }
        // The title is added after the number, so it is the last label with or without one.
        engine::Label* title = labels.back();
        const bool icon = c.type == MasterItemModel::ITEM_TYPE_WEAPON;
        EXPECT_FLOAT_EQ(title->getPositionX(), c.titleX + (icon ? 15.f : 0.f)) << c.number;
        EXPECT_FLOAT_EQ(title->getPositionY(), 854);
        ASSERT_EQ(w->getIcon() != nullptr, icon);
        if (icon) {
            // The icon is placed from the title's x before the 15 is added: for the weapon row
            // from 346, not from 361.
            EXPECT_EQ(w->getIcon()->getPosition(), Vec2(c.titleX - title->getContentSize().width / 2, 855));
            EXPECT_EQ(w->getIcon()->getSprite()->getColor(), engine::Rgb(188, 188, 188));
            EXPECT_EQ(w->getIcon()->getParent(), w->getWindow());
        }
        // number label, title, icon, separator at 830
        EXPECT_EQ(w->getWindow()->getChildrenCount(), before + labels.size() + (icon ? 1 : 0) + 1);
        // The separator has to be the last child added, or back() would find another node.
        EXPECT_EQ(children.back()->getPosition(), Vec2(2, 830));
    }
}

// Nodes given to the window become children of its frame, and a tag lookup on the window must find
// them there.
TEST_F(WindowTest, ChildrenButtonsAndArrowsGoIntoTheFrame) {
    Window* w = Window::create(Size(584, 500));
    engine::Node* child = engine::Node::create();
    child->setTag(77);
    w->addChild(child);
    EXPECT_EQ(child->getParent(), w->getWindow());
    EXPECT_EQ(w->getChildByTag(77), child);
    engine::Node* layered = engine::Node::create();
    w->addChild(layered, 5);
    EXPECT_EQ(layered->getLocalZOrder(), 5);

    w->addCloseButtonWithBorder(9);
    ASSERT_NE(w->getCloseButton(), nullptr);
    // Centred in this narrower window: 584 / 2 = 292.
    EXPECT_EQ(w->getCloseButton()->getPosition(), Vec2(292, 48));
    EXPECT_EQ(w->getCloseButton()->getEvent(), 9);
    // The border is a line added after the button, so it is the frame's newest child. It lies at
    // 96, twice the button's y of 48.
    EXPECT_EQ(w->getWindow()->getChildren().back()->getPosition(), Vec2(2, 96));
    CommonButton* left = w->addPagingLeftButton(3, 10, -5);
    CommonButton* right = w->addPagingRightButton(4, 0, 0);
    // The last argument is added to the row's y of 48: 48 - 5 = 43. The right button passes 0 and
    // stays at 48.
    EXPECT_EQ(left->getPosition(), Vec2(216, 43));
    EXPECT_FLOAT_EQ(left->getRotation(), 90);
    EXPECT_EQ(left->getLocalZOrder(), 2);
    EXPECT_EQ(right->getPosition(), Vec2(406, 48));
    EXPECT_FLOAT_EQ(right->getRotation(), -90);
}

}  // namespace
}  // namespace widget_test
