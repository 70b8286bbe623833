// The host's tour: its list of screens (every address form, the lines it refuses, the list the
// host ships) and its walk over a small scene of named buttons standing in for the home: each
// screen opened by presses, captured, closed back to the home; a missing button fails its
// screen and the tour goes on; an arrival screen that never shows is passed over; the contact
// sheet puts each capture in its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/TouchListener.h"
#include "platform/host/desktop/Tour.h"
#include "platform/host/desktop/TourList.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/support/TempDir.h"

using platform::host::Tour;
using platform::host::TourList;
using platform::host::TourPress;
using platform::host::TourScreen;
using testsupport::TempDir;

namespace {

std::string describe(const std::vector<TourPress>& presses) {
    std::string s;
    for (const TourPress& p : presses) s += (s.empty() ? "" : " > ") + p.text();
    return s;
}

TEST(TourListTest, ReadsEveryAddressFormAndRefusesBadLines) {
    struct Case {
        const char* line;
        bool ok;
        const char* open;   // as read back, or the start of the reason
        const char* close;
    };
    const std::vector<Case> cases = {
        {"menu | name:home.menu > tag:7@2 > kind:MailListCell | MailListState | name:close*", true,
         "name:home.menu > tag:7@2 > kind:MailListCell", "name:close*"},
        {"placed | name:home.shop~0.5,0.85 > name:row@3~0,1* | ShopState | name:close~1,0", true,
         "name:home.shop~0.5,0.85 > name:row@3~0,1*", "name:close~1,0"},
        {"  spaced  |  text:Options  |  GameOptionState  |  name:close > name:close  ", true, "text:Options",
         "name:close > name:close"},
        {"story | - | QuestDialog | name:quest.next*", true, "", "name:quest.next*"},
        {"three | name:a | State", false, "expected 4 fields", ""},
        {"five | name:a | State | name:b | name:c", false, "expected 4 fields", ""},
        {" | name:a | State | name:b", false, "the screen's name and its state", ""},
        {"no state | name:a |  | name:b", false, "the screen's name and its state", ""},
        {"bare | home.menu | State | name:b", false, "press 'home.menu' names no node", ""},
        {"unknown | id:3 | State | name:b", false, "press 'id:3': unknown address 'id'", ""},
        {"tag | tag:x | State | name:b", false, "press 'tag:x' has a bad tag", ""},
        {"index | name:a@0 | State | name:b", false, "press 'name:a@0' has a bad index", ""},
        {"index | name:a@ | State | name:b", false, "press 'name:a@' has a bad index", ""},
        {"empty | name: | State | name:b", false, "press 'name:' names nothing", ""},
        {"place | name:a~0.5 | State | name:b", false, "press 'name:a~0.5' has a bad place", ""},
        {"place | name:a~1.5,0 | State | name:b", false, "press 'name:a~1.5,0' has a bad place", ""},
        {"place | name:a~0,0x | State | name:b", false, "press 'name:a~0,0x' has a bad place", ""},
        {"empty press | name:a > | State | name:b", false, "press '' names no node", ""},
        {"no close | name:a | State | ", false, "press '' names no node", ""},
        {"arrival close | name:a | State | -", false, "press '-' names no node", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TourScreen screen;
        std::string error;
        ASSERT_EQ(TourList::parseLine(c.line, screen, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(describe(screen.open), c.open);
            EXPECT_EQ(describe(screen.close), c.close);
        } else {
            EXPECT_EQ(error.rfind(c.open, 0), 0u) << error;
        }
    }
}

TEST(TourListTest, TheHostsListReadsAndNamesEachScreenOnce) {
    const char* source = std::getenv("TOVRA_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::vector<TourScreen> screens;
    std::string error;
    ASSERT_TRUE(TourList::read(std::string(source) + "/platform/host/desktop/tour-screens.txt", screens, error)) << error;
    EXPECT_GE(screens.size(), 30u);
    std::vector<std::string> names;
    for (const TourScreen& s : screens) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(std::count(names.begin(), names.end(), s.name), 0) << "each capture is named by its screen";
        names.push_back(s.name);
        EXPECT_FALSE(s.close.empty());
    }
}

TEST(TourListTest, AFileReportsItsBadLineByNumber) {
    TempDir dir;
    const std::string path = dir.file("list.txt");
    {
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("# comment\n\nfirst | name:a | A | name:close\nsecond | name:b | B\n", f);
        std::fclose(f);
    }
    std::vector<TourScreen> screens;
    std::string error;
    EXPECT_FALSE(TourList::read(path, screens, error));
    EXPECT_EQ(error.rfind(path + ":4: expected 4 fields", 0), 0u) << error;
    EXPECT_FALSE(TourList::read(dir.file("missing.txt"), screens, error));
    EXPECT_EQ(error, dir.file("missing.txt") + ": cannot be read");
}

// A small app for the tour: a home with a menu button; the menu screen is a full-screen
// colour with its close button. The state stack reads as the core's description does.
class TourWalkTest : public engine_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        home = button(scene, "home.menu", engine::Vec2(500, 60), [this] { openMenu(); });
        stack = kHome;
    }

    engine::Node* button(engine::Node* parent, const std::string& name, const engine::Vec2& at,
                         std::function<void()> tapped) {
        engine::Node* n = engine::Node::create();
        n->setName(name);
        n->setPosition(at);
        n->setContentSize(engine::Size(80, 80));
        parent->addChild(n);
        auto* l = engine::TouchListener::create();
        l->onBegan = [n](engine::Touch& t) { return n->worldAreaRect().containsPoint(t.location()); };
        l->onEnded = [tapped](engine::Touch&) { tapped(); };
        n->eventDispatcher()->addListener(l, n);
        return n;
    }

    void openMenu() {
        menu = engine::LayerColor::create(engine::Rgba(200, 30, 30, 255));
        scene->addChild(menu);
        button(menu, "close", engine::Vec2(280, 40), [this] {
            // Removed after the touch's dispatch, as a state's close pops it at its update.
            closing = true;
        });
        stack = "tovra::HomeScene: tovra::MenuState covering 1";
    }

    // Runs the tour to its end, a frame at a time, closing the menu when asked.
    std::vector<std::string> walk(Tour& tour) {
        std::vector<std::string> lines;
        for (int frame = 0; frame < 20000 && !tour.done(); ++frame) {
            step();
            if (closing) {
                closing = false;
                menu->removeFromParent();
                menu = nullptr;
                stack = kHome;
            }
            for (std::string& line : tour.step()) lines.push_back(std::move(line));
        }
        return lines;
    }

    static constexpr const char* kHome = "tovra::HomeScene: tovra::HomeMainState covering 0";
    engine::Scene* scene = nullptr;
    engine::Node* home = nullptr;
    engine::Node* menu = nullptr;
    bool closing = false;
    std::string stack;
};

TEST_F(TourWalkTest, OpensCapturesAndClosesEachScreenAndGoesOnPastAFailure) {
    TempDir dir;
    std::vector<TourScreen> screens(4);
    std::string error;
    ASSERT_TRUE(TourList::parseLine("story | - | QuestDialog | name:next*", screens[0], error));
    ASSERT_TRUE(TourList::parseLine("menu | name:home.menu | MenuState | name:close", screens[1], error));
    ASSERT_TRUE(TourList::parseLine("lost | name:home.lost | LostState | name:close", screens[2], error));
    ASSERT_TRUE(TourList::parseLine("menu again | name:home.menu | MenuState | name:close", screens[3], error));
    Tour tour(screens, dir.path(), [this] { return stack; });
    const std::vector<std::string> lines = walk(tour);

    ASSERT_TRUE(tour.done());
    const std::vector<std::string> expected = {
        "tour: [1/4] story: not shown on arrival",
        "tour: [2/4] menu: opened (MenuState), captured 02-menu.png, closed",
        "tour: [3/4] lost: FAILED opening: name:home.lost: no such node",
        "tour: [3/4] lost: back at the home after the failure",
        "tour: [4/4] menu again: opened (MenuState), captured 04-menu-again.png, closed",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(tour.visited(), 2);
    EXPECT_EQ(tour.failed(), 1);
    EXPECT_EQ(tour.passed(), 1);
    EXPECT_EQ(tour.skipped(), 0);
    EXPECT_EQ(menu, nullptr) << "each capture's screen was closed by its own button";

    // Each capture shows its screen; the sheet holds them in their cells, in order.
    const auto shot = engine::Image::readPng(dir.file("02-menu.png"));
    ASSERT_TRUE(shot.has_value());
    const engine::Size visible = director()->visibleSize();
    EXPECT_EQ(shot->width(), int(visible.width));
    EXPECT_EQ(shot->pixel(10, 10).r, 200) << "the menu's colour";
    const std::string sheetPath = dir.file("sheet.png");
    ASSERT_TRUE(tour.writeContactSheet(sheetPath, error)) << error;
    const auto sheet = engine::Image::readPng(sheetPath);
    ASSERT_TRUE(sheet.has_value());
    // Two thumbnails 180 wide with a 12 gap around them, one row with its label under.
    EXPECT_EQ(sheet->width(), 12 + 2 * (180 + 12));
    const int thumbHeight = int(180.f * visible.height / visible.width);
    EXPECT_NEAR(sheet->height(), 12 + thumbHeight + 40 + 12, 1);
    for (int cell = 0; cell < 2; ++cell) {
        SCOPED_TRACE(cell);
        const engine::Rgba inside = sheet->pixel(12 + cell * 192 + 20, 12 + 20);
        EXPECT_EQ(inside.r, 200);
        EXPECT_EQ(inside.g, 30);
        const engine::Rgba gap = sheet->pixel(12 + cell * 192 + 186, 12 + 20);
        EXPECT_EQ(gap.r, 40) << "the sheet's ground between cells";
    }
}

TEST_F(TourWalkTest, StopsWhenItCannotGetBackHomeAndLeavesNothingToShow) {
    TempDir dir;
    std::vector<TourScreen> screens(2);
    std::string error;
    // The close press names a button the menu does not have: the menu stays on top.
    ASSERT_TRUE(TourList::parseLine("menu | name:home.menu | MenuState | name:shut", screens[0], error));
    ASSERT_TRUE(TourList::parseLine("never | name:home.menu | MenuState | name:close", screens[1], error));
    Tour tour(screens, dir.path(), [this] { return stack; });
    const std::vector<std::string> lines = walk(tour);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "tour: [1/2] menu: FAILED closing: name:shut: no such node");
    EXPECT_EQ(lines[1], "tour: cannot get back to the home (on top: tovra::HomeScene: tovra::MenuState covering 1); "
                        "the tour stops");
    EXPECT_EQ(tour.failed(), 1);
    EXPECT_EQ(tour.skipped(), 1) << "the second screen was never reached";
    // The failed screen's capture was taken before its close failed: the sheet shows it.
    EXPECT_TRUE(tour.writeContactSheet(dir.file("sheet.png"), error)) << error;

    Tour empty({}, dir.path(), [this] { return stack; });
    EXPECT_FALSE(empty.writeContactSheet(dir.file("none.png"), error));
    EXPECT_EQ(error, "no screen was captured");
}

}  // namespace
