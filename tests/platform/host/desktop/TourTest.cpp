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
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/TouchListener.h"
#include "platform/host/desktop/ScreenCatalog.h"
#include "platform/host/desktop/Tour.h"
#include "platform/host/desktop/TourList.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/support/TempDir.h"

using platform::host::ScreenCatalog;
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
        {"step | name:yes > swipe:up > swipe:left | DoorState | swipe:right", true, "name:yes > swipe:up > swipe:left",
         "swipe:right"},
        {"fault | name:a > host:maintenance:tower/info > name:b | State | host:resume > name:c", true,
         "name:a > host:maintenance:tower/info > name:b", "host:resume > name:c"},
        {"host again | host:resume* | State | name:b", false, "host step 'host:resume*' is done once, at no place", ""},
        {"host placed | host:resume~0,1 | State | name:b", false, "host step 'host:resume~0,1' is done once", ""},
        {"way | swipe:north | State | name:b", false, "swipe 'swipe:north' has no way", ""},
        {"no way | swipe: | State | name:b", false, "swipe 'swipe:' has no way", ""},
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
        {"check | name:a | State tab:2 | name:b", false, "after the state 'State' only 'page:TEXT' may follow, found 'tab:2'", ""},
        {"check | name:a | WebViewState page: | name:b", false, "after the state 'WebViewState' only 'page:TEXT'", ""},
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
    TourScreen page;
    std::string error;
    ASSERT_TRUE(TourList::parseLine("news | name:a | WebViewState  page:/news.html | name:b", page, error)) << error;
    EXPECT_EQ(page.state, "WebViewState");
    EXPECT_EQ(page.page, "/news.html");
}

TEST(TourListTest, TheHostsListsReadAndNameEachScreenOnce) {
    const char* source = std::getenv("TOVRA_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // The tour's list, and the locked screens' tour's.
    for (const auto& [file, atLeast] : {std::pair<const char*, size_t>{"tour-screens.txt", 30u}, {"locked-screens.txt", 6u}}) {
        SCOPED_TRACE(file);
        std::vector<TourScreen> screens;
        std::string error;
        ASSERT_TRUE(TourList::read(std::string(source) + "/platform/host/desktop/" + file, screens, error)) << error;
        EXPECT_GE(screens.size(), atLeast);
        std::vector<std::string> names;
        for (const TourScreen& s : screens) {
            SCOPED_TRACE(s.name);
            EXPECT_EQ(std::count(names.begin(), names.end(), s.name), 0) << "each capture is named by its screen";
            names.push_back(s.name);
            EXPECT_FALSE(s.close.empty());
        }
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

void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr) << path;
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

// The screens are the classes that derive from State through any chain of bases, whatever the
// base list's form; a class named in a comment, another tree's State, and the stand-ins' and
// tests' trees are not screens. Each has a reason of its own: a folder's line is refused, but
// for the developer menu's.
TEST(ScreenCatalogTest, FindsEveryStateClassAndGivesEachItsReason) {
    TempDir dir;
    write(dir.file("app/State.h"), "class State : public LayerBase {};\n");
    write(dir.file("ui/YesNo.h"), "namespace tovra {\nclass YesNo : public State {\n};\n}\n");
    write(dir.file("ui/Confirm.h"),
          "class Confirm final\n    : public tovra::YesNo, public Other<int, long> {};\nclass Plain : public Button {};\n");
    write(dir.file("screen/home/Mail.h"),
          "// class Fake : public State\ntemplate <class T> class Mail : protected Grid<T, 2>, public virtual State {};\n"
          "enum class Kind : int { A };\n");
    write(dir.file("screen/home/Board.h"), "class Board : public YesNo { class Inner : public Node {}; };\n");
    write(dir.file("platform/engine/Stand.h"), "class Stand : public State {};\n");
    write(dir.file("tests/Fake.h"), "class FakeScreen : public State {};\n");
    const std::vector<ScreenCatalog::Screen> screens = ScreenCatalog::scan(dir.path());
    std::vector<std::string> names;
    for (const auto& s : screens) names.push_back(s.name + " " + s.header);
    EXPECT_EQ(names, (std::vector<std::string>{"Board screen/home/Board.h", "Confirm ui/Confirm.h", "Mail screen/home/Mail.h",
                                               "YesNo ui/YesNo.h"}));

    write(dir.file("why.txt"), "# reasons\n\ndebug/ | a developer scene\nMail | no line yet\nBoard | the board's own\n");
    std::vector<ScreenCatalog::Why> whys;
    std::string error;
    ASSERT_TRUE(ScreenCatalog::readWhys(dir.file("why.txt"), whys, error)) << error;
    std::vector<TourScreen> list(1);
    ASSERT_TRUE(TourList::parseLine("yes | name:a | YesNo | name:b", list[0], error)) << error;
    const std::vector<std::string> unreached = ScreenCatalog::unreached(screens, list, whys);
    EXPECT_EQ(unreached, (std::vector<std::string>{"Board (screen/home/Board.h): the board's own",
                                                   "Confirm (ui/Confirm.h): no reason recorded",
                                                   "Mail (screen/home/Mail.h): no line yet"}));
    EXPECT_EQ(ScreenCatalog::withoutReason(unreached), 1u);

    write(dir.file("bad.txt"), "Board | fine\nMail no bar\n");
    EXPECT_FALSE(ScreenCatalog::readWhys(dir.file("bad.txt"), whys, error));
    EXPECT_EQ(error, dir.file("bad.txt") + ":2: expected 'class or folder/ | why'");
    write(dir.file("folder.txt"), "debug/ | fine\nBoard | fine\nscreen/home/ | needs a run\n");
    EXPECT_FALSE(ScreenCatalog::readWhys(dir.file("folder.txt"), whys, error));
    EXPECT_EQ(error, dir.file("folder.txt") +
                         ":3: a folder's line (screen/home/): each screen has a reason of its own (only debug/ stands for "
                         "its screens)");
}

// After the host runs: the states their logs show on top (the class after the scene, without
// namespaces, from the "states:" lines only), and each screen none showed that no reason of its
// own excuses, or whose reason says a run shows it.
TEST(ScreenCatalogTest, TheScreensNoHostRunShowedNeedAReasonOfTheirOwn) {
    const std::string log =
        "[frame 0] states: tovra::TitleScene: tovra::LoadingState covering 1\n"
        "[frame 9] run: tovra::MessageDialog: pressed\n"
        "[frame 12] states: tovra::HomeScene: tovra::HomeMainState covering 0\n"
        "[frame 40] states: DungeonScene: BattleState covering 2\n"
        "[frame 41] states: \n"
        "  state classes    2: tovra::GoneState tovra::OtherState\n"
        "[frame 50] states: tovra::HomeScene: tovra::HomeMainState covering 0";  // the last line unended
    EXPECT_EQ(ScreenCatalog::onTop(log), (std::set<std::string>{"BattleState", "HomeMainState", "LoadingState"}));

    const std::vector<ScreenCatalog::Screen> all = {
        {"HomeMainState", "screen/home/HomeMainState.h"}, {"BattleState", "screen/battle/BattleState.h"},
        {"ContinueDialog", "screen/dungeon/ContinueDialog.h"}, {"EndingState", "screen/dungeon/EndingState.h"},
        {"ShopState", "screen/shop/ShopState.h"}, {"StateTestState", "debug/StateTestState.h"},
        {"SpaDialog", "screen/dungeon/SpaDialog.h"}};
    const std::vector<ScreenCatalog::Why> whys = {
        {"debug/", "a developer test scene", 1},
        {"BattleState", "needs a run: a battle", 2},             // shown: fine
        {"ContinueDialog", "needs a run: the strong runs", 3},   // not shown: its reason is false
        {"EndingState", "no host run shows it: no top boss", 4},  // not shown, and says why
        {"StateTestState", "needs a run: never", 5},             // its own line wins over the folder's
    };
    EXPECT_EQ(ScreenCatalog::unshown(all, {"HomeMainState", "BattleState"}, whys),
              (std::vector<std::string>{
                  "ContinueDialog (screen/dungeon/ContinueDialog.h): its reason says a run shows it (\"needs a run: the "
                  "strong runs\"), but no host run showed it",
                  "ShopState (screen/shop/ShopState.h): no host run showed it, and no line of its own says why",
                  "StateTestState (debug/StateTestState.h): its reason says a run shows it (\"needs a run: never\"), but no "
                  "host run showed it",
                  "SpaDialog (screen/dungeon/SpaDialog.h): no host run showed it, and no line of its own says why"}));
    EXPECT_TRUE(ScreenCatalog::unshown(all, {"HomeMainState", "BattleState", "ContinueDialog", "ShopState", "SpaDialog",
                                             "StateTestState"},
                                       whys)
                    .empty());
}

// Every screen of the tree is reached by the host's list or has its reason, and every reason
// still names a screen the list does not reach, or a folder that holds one.
TEST(ScreenCatalogTest, TheTreesScreensAreEachOnTheListOrLeftOutWithAReason) {
    const char* source = std::getenv("TOVRA_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string here = std::string(source) + "/platform/host/desktop/";
    std::vector<TourScreen> list;
    std::vector<ScreenCatalog::Why> whys;
    std::string error;
    ASSERT_TRUE(TourList::read(here + "tour-screens.txt", list, error)) << error;
    ASSERT_TRUE(ScreenCatalog::readWhys(here + "tour-left-out.txt", whys, error)) << error;
    const std::vector<ScreenCatalog::Screen> screens = ScreenCatalog::scan(source);
    EXPECT_GE(screens.size(), 150u);
    const std::vector<std::string> unreached = ScreenCatalog::unreached(screens, list, whys);
    for (const std::string& line : unreached) EXPECT_EQ(line.find(ScreenCatalog::kNoReason), std::string::npos) << line;
    EXPECT_EQ(ScreenCatalog::withoutReason(unreached), 0u);
    for (const ScreenCatalog::Why& w : whys) {
        SCOPED_TRACE("tour-left-out.txt:" + std::to_string(w.line) + ": " + w.key);
        const bool folder = w.key.back() == '/';
        const bool names = std::any_of(screens.begin(), screens.end(), [&](const ScreenCatalog::Screen& s) {
            return folder ? s.header.rfind(w.key, 0) == 0 : s.name == w.key;
        });
        EXPECT_TRUE(names) << "names no screen of the tree";
        if (!folder) {
            EXPECT_FALSE(std::any_of(list.begin(), list.end(), [&](const TourScreen& t) { return t.state == w.key; }))
                << "the list reaches it";
        }
    }
}

// The core's tab bar as the tour meets it: it takes the touches of its whole strip itself and,
// on the release, moves its selection mark (tag 21) under the tab released on, unless that tab
// is disabled. Its tabs are plain nodes of tags 10 and on, named by their place.
class TabBar : public engine::Node {
public:
    static TabBar* create(int tabs, int disabled) {
        auto* bar = new TabBar();
        bar->releaseLater();
        bar->disabled_ = disabled;
        bar->setContentSize(engine::Size(300, 60));
        bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        for (int i = 0; i < tabs; ++i) {
            engine::Node* tab = engine::Node::create();
            tab->setName("tab." + std::to_string(i + 1));
            tab->setPosition(engine::Vec2(50.f + 100.f * float(i), 30.f));
            bar->addChild(tab, 3, 10 + i);
        }
        engine::Node* mark = engine::Node::create();
        mark->setPosition(engine::Vec2(50.f, 0.f));
        bar->addChild(mark, 2, 21);
        auto* l = engine::TouchListener::create();
        l->onBegan = [bar](engine::Touch& t) { return bar->worldAreaRect().containsPoint(t.location()); };
        l->onEnded = [bar](engine::Touch& t) {
            const int i = int(bar->convertToNodeSpace(t.location()).x / 100.f);
            if (i != bar->disabled_ && bar->getChildByTag(10 + i)) bar->getChildByTag(21)->setPositionX(50.f + 100.f * float(i));
        };
        bar->eventDispatcher()->addListener(l, bar);
        return bar;
    }

private:
    int disabled_ = -1;
};

// A small app for the tour: a home with buttons that open screens, each a full-screen colour
// with a close button, stacked as states; the state stack, the home's tower and the web view's
// page read as the core's and the activity's descriptions do.
class TourWalkTest : public engine_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        button(scene, "home.menu", engine::Vec2(500, 60), [this] { open("MenuState"); });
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

    // A screen over the others, closed by its close button.
    engine::Node* open(const std::string& state) {
        engine::Node* screen = engine::LayerColor::create(engine::Rgba(200, 30, 30, 255));
        scene->addChild(screen);
        // Removed after the touch's dispatch, as a state's close pops it at its update.
        button(screen, "close", engine::Vec2(280, 40), [this] { closing = true; });
        screens.emplace_back(state, screen);
        return screen;
    }

    std::string stack() const {
        if (screens.empty()) return kHome;
        return "tovra::HomeScene: tovra::" + screens.back().first + " covering " + std::to_string(screens.size()) +
               (restless ? " " + std::to_string(frame) : "");
    }

    Tour::Probes probes() {
        Tour::Probes p;
        p.stack = [this] { return stack(); };
        p.home = [this] { return home; };
        p.page = [this] { return page; };
        return p;
    }

    // Runs the tour to its end, a frame at a time, closing the top screen when asked.
    std::vector<std::string> walk(Tour& tour) {
        std::vector<std::string> lines;
        for (frame = 0; frame < 30000 && !tour.done(); ++frame) {
            step();
            if (everyFrame) everyFrame();
            if (closing) {
                closing = false;
                screens.back().second->removeFromParent();
                screens.pop_back();
                if (screens.empty()) home = homeAfterClose;
            }
            for (std::string& line : tour.step()) lines.push_back(std::move(line));
        }
        return lines;
    }

    static std::vector<TourScreen> list(const std::vector<std::string>& lines) {
        std::vector<TourScreen> screens(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string error;
            EXPECT_TRUE(TourList::parseLine(lines[i], screens[i], error)) << lines[i] << ": " << error;
        }
        return screens;
    }

    static constexpr const char* kHome = "tovra::HomeScene: tovra::HomeMainState covering 0";
    engine::Scene* scene = nullptr;
    std::vector<std::pair<std::string, engine::Node*>> screens;
    bool closing = false;
    bool restless = false;  // the top screen's description changes every frame
    std::function<void()> everyFrame;  // run after each frame's step, before the tour's
    int frame = 0;
    std::string home = Tour::kOwnTower;
    std::string homeAfterClose = Tour::kOwnTower;
    std::string page;
};

TEST_F(TourWalkTest, OpensCapturesAndClosesEachScreenAndGoesOnPastAFailure) {
    TempDir dir;
    Tour tour(list({"menu | name:home.menu | MenuState | name:close", "lost | name:home.lost | LostState | name:close",
                    "menu again | name:home.menu | MenuState | name:close"}),
              dir.path(), probes());
    const std::vector<std::string> lines = walk(tour);

    ASSERT_TRUE(tour.done());
    const std::vector<std::string> expected = {
        "tour: [1/3] menu: opened (MenuState), captured 01-menu.png, closed",
        "tour: [2/3] lost: FAILED opening: name:home.lost: no such node",
        "tour: [2/3] lost: back at the home after the failure",
        "tour: [3/3] menu again: opened (MenuState), captured 03-menu-again.png, closed",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(tour.visited(), 2);
    EXPECT_EQ(tour.failed(), 1);
    EXPECT_EQ(tour.skipped(), 0);
    EXPECT_TRUE(screens.empty()) << "each capture's screen was closed by its own button";

    // Each capture shows its screen; the sheet holds them in their cells, in order.
    const auto shot = engine::Image::readPng(dir.file("01-menu.png"));
    ASSERT_TRUE(shot.has_value());
    const engine::Size visible = director()->visibleSize();
    EXPECT_EQ(shot->width(), int(visible.width));
    EXPECT_EQ(shot->pixel(10, 10).r, 200) << "the menu's colour";
    std::string error;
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

// A tab that the bar takes the touch of but does not select (disabled) leaves the screen its
// line names on top, unchanged: the line fails on the selection the bar shows.
TEST_F(TourWalkTest, ADisabledTabFailsItsLine) {
    button(scene, "home.tabs", engine::Vec2(400, 200), [this] {
        TabBar* bar = TabBar::create(3, 1);
        bar->setPosition(engine::Vec2(320, 700));
        open("TabsState")->addChild(bar);
    });
    TempDir dir;
    Tour tour(list({"third tab | name:home.tabs > name:tab.3 | TabsState | name:close",
                    "second tab | name:home.tabs > name:tab.2 | TabsState | name:close"}),
              dir.path(), probes());
    const std::vector<std::string> lines = walk(tour);
    const std::vector<std::string> expected = {
        "tour: [1/2] third tab: opened (TabsState), captured 01-third-tab.png, closed",
        "tour: [2/2] second tab: FAILED opening: name:tab.2: the tab bar took the touch and keeps tab.1 selected",
        "tour: [2/2] second tab: back at the home after the failure",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(tour.failed(), 1);
}

// Each step that does not happen fails its screen with a line naming it: a press that lands on
// another node, a row whose list takes the touch to no effect, a web page at another address, an arrival screen that never comes, a screen
// that never settles before its close, a repeated press whose node stays, a way back that ends
// at another tower's home.
TEST_F(TourWalkTest, EachStepThatDoesNotHappenFailsItsScreen) {
    // A caption laid over the menu button, taking no touch of its own.
    engine::Node* caption = engine::Node::create();
    caption->setName("home.caption");
    caption->setContentSize(engine::Size(40, 40));
    caption->setPosition(engine::Vec2(520, 80));
    scene->addChild(caption, 5);
    // A list that takes its rows' touches itself, and whose row does nothing.
    engine::Node* rows = button(scene, "home.list", engine::Vec2(440, 200), [] {});
    engine::Node* row = engine::Node::create();
    row->setName("home.row");
    row->setContentSize(engine::Size(60, 30));
    rows->addChild(row);
    button(scene, "home.page", engine::Vec2(40, 200), [this] {
        open("WebViewState");
        page = "https://127.0.0.1/help";
    });
    button(scene, "home.spin", engine::Vec2(140, 200), [this] {
        button(open("SpinState"), "spin", engine::Vec2(400, 400), [this] { restless = true; });
    });
    button(scene, "home.pages", engine::Vec2(240, 200), [this] {
        button(open("StoryState"), "next", engine::Vec2(400, 400), [] {});
    });
    button(scene, "home.away", engine::Vec2(340, 200), [this] {
        open("WarpState");
        homeAfterClose = "tower type 2 of 0";
    });
    struct Case {
        const char* line;
        const char* failure;
    };
    const std::vector<Case> cases = {
        {"caption | name:home.caption | MenuState | name:close",
         "opening: name:home.caption: the touch was taken by Node 'home.menu', and the screen has not stood still "
         "since"},
        {"row | name:home.row | RowState | name:close",
         "opening: name:home.row: the Node holding it took the touch and the screen did not change"},
        {"page | name:home.page | WebViewState page:/news | name:close",
         "opening: the page shows 'https://127.0.0.1/help', not '/news'"},
        {"story | - | QuestDialog | name:next*",
         "arrival: QuestDialog never came on top (on top: tovra::HomeScene: tovra::HomeMainState covering 0)"},
        {"spin | name:home.spin | SpinState | name:spin > name:close",
         "closing: name:close: the screen never stood still before it"},
        {"pages | name:home.pages | StoryState | name:next*", "closing: name:next*: still shown after 40 presses"},
        {"away | name:home.away | WarpState | name:close",
         "closing: the own home did not come back (on top: tovra::HomeScene: tovra::HomeMainState covering 0, "
         "tower type 2 of 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        Tour tour(list({c.line}), dir.path(), probes());
        const std::vector<std::string> lines = walk(tour);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], std::string("tour: [1/1] ") + std::string(c.line).substr(0, std::string(c.line).find(" |")) +
                                ": FAILED " + c.failure);
        EXPECT_EQ(tour.failed(), 1);
        EXPECT_EQ(tour.visited(), 0);
        // Back to a plain own home for the next case.
        for (auto& s : screens) s.second->removeFromParent();
        screens.clear();
        restless = false;
        home = homeAfterClose = Tour::kOwnTower;
        page.clear();
    }
}

// A node over the button that takes the first touch and leaves the scene at once (freed by the
// end of that frame): the tour reads what took the touch safely, taps again, and the button
// opens its screen.
TEST_F(TourWalkTest, ACoverThatTakesTheTouchAndLeavesIsReadSafely) {
    engine::Node* cover = engine::Node::create();
    cover->setContentSize(engine::Size(200, 200));
    cover->setPosition(engine::Vec2(450, 20));
    scene->addChild(cover, 5);
    auto* l = engine::TouchListener::create();
    l->setSwallow(true);
    l->onBegan = [cover](engine::Touch& t) {
        if (!cover->worldAreaRect().containsPoint(t.location())) return false;
        cover->removeFromParent();
        return true;
    };
    cover->eventDispatcher()->addListener(l, cover);
    TempDir dir;
    Tour tour(list({"menu | name:home.menu | MenuState | name:close"}), dir.path(), probes());
    const std::vector<std::string> lines = walk(tour);
    EXPECT_EQ(lines, (std::vector<std::string>{"tour: [1/1] menu: opened (MenuState), captured 01-menu.png, closed"}));
}

// A floor that steps on a swipe upwards (the finger's way) opens the door screen; a swipe the
// other way leaves the floor as it is, and the line fails on the screen that never came.
TEST_F(TourWalkTest, ASwipeIsAFingersWayAcrossTheScreen) {
    button(scene, "home.floor", engine::Vec2(400, 200), [this] {
        engine::Node* floor = open("FloorState");
        auto start = std::make_shared<engine::Vec2>();
        auto* l = engine::TouchListener::create();
        l->onBegan = [start](engine::Touch& t) {
            *start = t.location();
            return true;
        };
        l->onMoved = [this, start](engine::Touch& t) {
            if (t.location().y - start->y > 40.f && screens.back().first == "FloorState") open("DoorState");
        };
        floor->eventDispatcher()->addListener(l, floor);
    });
    TempDir dir;
    Tour tour(list({"door | name:home.floor > swipe:up | DoorState | name:close > name:close",
                    "wrong way | name:home.floor > swipe:down | DoorState | name:close > name:close"}),
              dir.path(), probes());
    const std::vector<std::string> lines = walk(tour);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "tour: [1/2] door: opened (DoorState), captured 01-door.png, closed");
    EXPECT_EQ(lines[1], "tour: [2/2] wrong way: FAILED opening: DoorState did not come on top (on top: "
                        "tovra::HomeScene: tovra::FloorState covering 1)");
}

// A host step is done once, where the line puts it, by the host's own probe; one the host cannot
// do fails the line with the host's reason, as a press nothing answers does.
TEST_F(TourWalkTest, AHostStepIsDoneByTheHostWhereTheLinePutsIt) {
    std::vector<std::string> done;
    button(scene, "home.warp", engine::Vec2(400, 200), [this, &done] {
        done.push_back("warp opened");
        button(open("WarpState"), "row", engine::Vec2(200, 400), [this, &done] {
            done.push_back("row tapped");
            open("NewsState");
        });
    });
    TempDir dir;
    Tour::Probes p = probes();
    p.act = [&done](const std::string& step) {
        if (step != "maintenance") return std::string("no such host step");
        done.push_back("fault planted");
        return std::string();
    };
    Tour tour(list({"news | name:home.warp > host:maintenance > name:row | NewsState | name:close > name:close",
                    "unknown | host:flood | NewsState | name:close"}),
              dir.path(), std::move(p));
    const std::vector<std::string> lines = walk(tour);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "tour: [1/2] news: opened (NewsState), captured 01-news.png, closed");
    EXPECT_EQ(lines[1], "tour: [2/2] unknown: FAILED opening: host:flood: no such host step");
    EXPECT_EQ(done, (std::vector<std::string>{"warp opened", "fault planted", "row tapped"}));
}

// A repeated tap through a screen's results ends when a screen that comes over it takes the
// touch (a level-up over a battle's results): the next press is that screen's.
TEST_F(TourWalkTest, ARepeatedPressEndsWhenAScreenOverItTakesTheTouch) {
    int taps = 0;
    button(scene, "home.results", engine::Vec2(400, 200), [this, &taps] {
        button(open("ResultState"), "tap", engine::Vec2(280, 400), [this, &taps] {
            if (++taps < 3) return;
            engine::Node* level = open("LevelState");
            auto* l = engine::TouchListener::create();
            l->setSwallow(true);
            l->onBegan = [](engine::Touch&) { return true; };
            level->eventDispatcher()->addListener(l, level);
            button(level, "ok", engine::Vec2(100, 600), [this] { closing = true; });
        });
    });
    TempDir dir;
    Tour tour(list({"results | name:home.results > name:tap* > name:ok | ResultState | name:close"}), dir.path(),
              probes());
    const std::vector<std::string> lines = walk(tour);
    EXPECT_EQ(lines, (std::vector<std::string>{"tour: [1/1] results: opened (ResultState), captured 01-results.png, "
                                               "closed"}));
    EXPECT_EQ(taps, 3) << "the press over the level screen was not counted as a tap of the results";
}

// A press whose node comes only long after the screen stood still (the question after a battle
// plays out) waits for it, well past the wait for a screen's change.
TEST_F(TourWalkTest, APressWaitsForANodeThatComesLate) {
    TempDir dir;
    int lateAt = -1;
    button(scene, "home.fight", engine::Vec2(500, 400), [&] {
        open("FightState");
        lateAt = frame + 2 * Tour::kGiveUpFrames;
    });
    // The node comes with a screen of its own, over the one the press was waiting on.
    everyFrame = [&] {
        if (frame != lateAt) return;
        button(open("AskState"), "late", engine::Vec2(150, 400), [this] { open("LateState"); });
    };
    Tour tour(list({"late | name:home.fight > name:late | LateState | name:close > name:close > name:close"}), dir.path(),
              probes());
    const std::vector<std::string> lines = walk(tour);
    ASSERT_TRUE(tour.done());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "tour: [1/1] late: opened (LateState), captured 01-late.png, closed");
}

TEST_F(TourWalkTest, StopsWhenItCannotGetBackHomeAndLeavesNothingToShow) {
    TempDir dir;
    // The close press names a button the menu does not have: the menu stays on top.
    Tour tour(list({"menu | name:home.menu | MenuState | name:shut", "never | name:home.menu | MenuState | name:close"}),
              dir.path(), probes());
    const std::vector<std::string> lines = walk(tour);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "tour: [1/2] menu: FAILED closing: name:shut: no such node");
    EXPECT_EQ(lines[1], "tour: cannot get back to the home (on top: tovra::HomeScene: tovra::MenuState covering 1); "
                        "the tour stops");
    EXPECT_EQ(tour.failed(), 1);
    EXPECT_EQ(tour.skipped(), 1) << "the second screen was never reached";
    // The failed screen's capture was taken before its close failed: the sheet shows it.
    std::string error;
    EXPECT_TRUE(tour.writeContactSheet(dir.file("sheet.png"), error)) << error;

    Tour empty({}, dir.path(), probes());
    EXPECT_FALSE(empty.writeContactSheet(dir.file("none.png"), error));
    EXPECT_EQ(error, "no screen was captured");
}

}  // namespace
