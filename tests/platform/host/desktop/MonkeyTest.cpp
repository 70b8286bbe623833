// The host's monkey on a small scene with stand-ins for the core's hooks: one seed makes one
// stream of touches (and another seed another), a screen that refuses every touch is a hang
// while one that takes them is not, the way back is pressed once the home has been away for a
// while (and a way back that never leads home fails), and an error that keeps coming back on
// the way home fails; the data check names every table the client's store and the books hold
// differently, and says what moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/KeyListener.h"
#include "platform/engine/TouchListener.h"
#include "platform/host/desktop/Monkey.h"
#include "tests/platform/engine/EngineFixture.h"

using platform::host::Monkey;

namespace {

// What the stand-in hooks answer; the test sets it.
struct Core {
    std::string targets;
    std::string escape;
    std::string message;
    int atHome = 1;
    std::string player;  // the client's store as the player hook describes it
    std::string towers;  // the towers it was asked for
};
Core g_core;

const char* targets() { return g_core.targets.c_str(); }
const char* escape() { return g_core.escape.c_str(); }
const char* message() { return g_core.message.c_str(); }
int atHome() { return g_core.atHome; }
const char* player(const char* towers) {
    g_core.towers = towers;
    return g_core.player.c_str();
}

class MonkeyTest : public engine_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_core = Core();
        scene = runScene();
    }

    // A full-screen catcher that logs every touch event and key, and takes every touch-down
    // when `claims`.
    void catcher(bool claims) {
        auto* touches = engine::TouchListener::create();
        touches->onBegan = [this, claims](engine::Touch& t) {
            note("down", t);
            return claims;
        };
        touches->onMoved = [this](engine::Touch& t) { note("move", t); };
        touches->onEnded = [this](engine::Touch& t) {
            note("up", t);
            if (onUp) onUp(t);
        };
        scene->eventDispatcher()->addListener(touches, scene);
        auto* keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](engine::KeyCode) { touchLog.push_back("back"); };
        scene->eventDispatcher()->addListener(keys, scene);
    }

    void note(const char* what, const engine::Touch& t) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %.1f,%.1f", what, t.location().x, t.location().y);
        touchLog.push_back(line);
    }

    // Runs the monkey a frame at a time until it is done or `frames` have passed.
    std::vector<std::string> run(Monkey& monkey, long frames) {
        Monkey::Hooks hooks;
        hooks.targets = targets;
        hooks.escape = escape;
        hooks.message = message;
        hooks.atHome = atHome;
        hooks.player = player;
        monkey.bind(hooks);
        std::vector<std::string> lines;
        for (long f = 0; f < frames && !monkey.done(); ++f) {
            step();
            if (onFrame) onFrame();
            for (std::string& line : monkey.step()) lines.push_back(std::move(line));
        }
        return lines;
    }

    static bool has(const std::vector<std::string>& lines, const std::string& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }

    std::string screen = "tovra::HomeScene: tovra::HomeMainState covering 0";
    Monkey make(long touches, uint32_t seed) {
        return Monkey(Monkey::Options{touches, seed}, [this] { return screen; });
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> touchLog;
    std::function<void(engine::Touch&)> onUp;
    std::function<void()> onFrame;
};

TEST_F(MonkeyTest, OneSeedMakesOneStreamOfTouchesAndAnotherSeedAnother) {
    catcher(true);
    g_core.targets = "100.0 200.0\n500.0 900.0\n";
    std::vector<std::vector<std::string>> streams;
    for (uint32_t seed : {7u, 7u, 8u}) {
        touchLog.clear();
        Monkey monkey = make(300, seed);
        const std::vector<std::string> lines = run(monkey, 20000);
        ASSERT_TRUE(monkey.done()) << seed;
        EXPECT_FALSE(has(lines, "monkey: FAILED")) << seed;
        streams.push_back(touchLog);
    }
    EXPECT_EQ(streams[0], streams[1]);
    EXPECT_NE(streams[0], streams[2]);
    const std::vector<std::string>& touches = streams[0];
    auto count = [&touches](const std::string& start) {
        return std::count_if(touches.begin(), touches.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
    };
    // Every gesture ends, back keys and moves are among them, and the buttons draw a share.
    EXPECT_EQ(count("down "), count("up "));
    EXPECT_GT(count("move "), 0);
    EXPECT_GT(count("back"), 0);
    EXPECT_EQ(count("down ") + count("back"), 300);
    EXPECT_GT(count("down 100.0,200.0") + count("down 500.0,900.0"), 50);
}

TEST_F(MonkeyTest, AScreenThatRefusesEveryTouchIsAHangAndOneThatTakesThemIsNot) {
    for (bool claims : {false, true}) {
        SCOPED_TRACE(claims ? "taking" : "refusing");
        scene = runScene();
        catcher(claims);
        Monkey monkey = make(1000, 3);
        const std::vector<std::string> lines = run(monkey, Monkey::kHangFrames + 600);
        EXPECT_EQ(has(lines, "monkey: FAILED: hang: " + screen + " stood unchanged and refused every touch"), !claims);
        EXPECT_EQ(monkey.done(), !claims) << "a failure ends the monkey; the taken touches go on";
    }
}

TEST_F(MonkeyTest, PressesTheWayBackOnceTheHomeHasBeenAwayAndFailsWhenItNeverLeadsHome) {
    catcher(true);
    g_core.atHome = 0;
    screen = "tovra::HomeScene: tovra::MenuState covering 1";
    g_core.escape = "60.0 40.0 its close button";
    bool leads = true;
    onUp = [&leads](engine::Touch& t) {
        if (leads && t.location().x == 60.f && t.location().y == 40.f) g_core.atHome = 1;
    };
    {
        Monkey monkey = make(2000, 5);
        const std::vector<std::string> lines = run(monkey, Monkey::kAwayFrames + 600);
        EXPECT_TRUE(has(lines, "monkey: the home's root has been off the top for 3601 frames; heading home from " +
                                   screen + ", by its close button"));
        EXPECT_TRUE(has(lines, "monkey: back at the home"));
        EXPECT_FALSE(has(lines, "monkey: FAILED"));
    }
    leads = false;
    g_core.atHome = 0;
    Monkey monkey = make(100000, 5);
    const std::vector<std::string> lines = run(monkey, Monkey::kAwayFrames + Monkey::kStuckFrames + 600);
    EXPECT_TRUE(has(lines, "monkey: FAILED: no way back: the home's root did not come back"));
    EXPECT_TRUE(monkey.done());
}

TEST_F(MonkeyTest, AnErrorThatKeepsComingBackOnTheWayHomeFails) {
    catcher(true);
    g_core.atHome = 0;
    g_core.escape = "60.0 40.0 the button the run road answers it with";
    // Each press of the way back closes the error; it is back a few frames later.
    int closedFor = 0;
    onUp = [&closedFor](engine::Touch& t) {
        if (t.location().x == 60.f && t.location().y == 40.f) closedFor = 5;
    };
    onFrame = [&closedFor] { g_core.message = closedFor > 0 && closedFor-- > 0 ? "" : "An error\n[ 9001 ]"; };
    Monkey monkey = make(100000, 9);
    const std::vector<std::string> lines = run(monkey, Monkey::kAwayFrames + Monkey::kStuckFrames);
    EXPECT_TRUE(has(lines, "monkey: error shown: An error [ 9001 ]"));
    EXPECT_TRUE(has(lines, "monkey: FAILED: an error dialog without end: shown 8 times on the way home"));
    EXPECT_FALSE(has(lines, "monkey: FAILED: no way back"));
}

TEST_F(MonkeyTest, TheDataCheckNamesEveryTableThatDiffersAndSaysWhatMoved) {
    Monkey monkey = make(1, 3);
    run(monkey, 1);
    // The tables both keep beyond the wallet and the records: the items' levels, the stones, what
    // guardians wear, their abilities and faces, the user_info numbers, the social books, the
    // unread mail, the barrel and the login bonus, as the books describe them.
    const std::string kept =
        "; item_levels [5=1001/3 7=1002/1]; stones 4; guardian_items [11=2/91001 lv2 atk+3, 12=2/91002 lv1]; "
        "guardian_abilities [1=0/0 2=7/40]; guardian_faces [1=- 2=preset://face_image/3]; current_preset 2; "
        "accessory_slots 2; limits [max_guardian_count=- max_item_count=110]; bookmarks [p9=4]; "
        "decorations [1:preset 2 wallpaper=w1 exterior= picture1= picture2=]; achievements [1=3 2=1]; "
        "invitations [s7=2]; stone_shares_left not all; unread_mail [1=1 2=0]; barrel 0; login_bonus none";
    const std::string start = "coins 100; gems 30; items 1 [5]; materials [1 x3]; towers [1/u cleared 3, reached 3]" + kept;
    const std::string books = "coins 100; gems 20; items 2 [5 7]; materials [1 x2]; towers [1/u cleared 3, reached 4]" + kept;
    const std::string same = "coins 100; gems 20; items 2 [5 7]; materials [1 x2]; towers [1/u cleared 3, reached 4]";
    // The store as the books hold it, but for `from` in `kept` held as `to`.
    auto storeWith = [&same, &kept](const std::string& from, const std::string& to) {
        std::string text = kept;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return same + text;
    };
    struct Case {
        std::string store;
        int status;
        std::string line;
    } cases[] = {
        {same + kept, 0,
         "  monkey data      the client's store and the local server agree on every table (accessory_slots, achievements, "
         "barrel, bookmarks, coins, current_preset, decorations, gems, guardian_abilities, guardian_faces, guardian_items, "
         "invitations, item_levels, items, limits, login_bonus, materials, stone_shares_left, stones, towers, unread_mail)"},
        // A sale's block lost: only the materials differ.
        {"coins 100; gems 20; items 2 [5 7]; materials [1 x3]; towers [1/u cleared 3, reached 4]" + kept, 5,
         "  monkey data      FAILED: materials [1 x3] in the store, [1 x2] in the books"},
        // The record not stored, and a table the store lacks.
        {"coins 100; gems 20; items 2 [5 7]; towers [1/u cleared 3, reached 3]" + kept, 5,
         "  monkey data      FAILED: materials (none) in the store, [1 x2] in the books; towers [1/u cleared 3, "
         "reached 3] in the store, [1/u cleared 3, reached 4] in the books"},
        // An enhancement's level not stored; the power stones of a wallet not stored.
        {storeWith("5=1001/3", "5=1001/1"), 5,
         "  monkey data      FAILED: item_levels [5=1001/1 7=1002/1] in the store, [5=1001/3 7=1002/1] in the books"},
        {storeWith("stones 4", "stones 2"), 5, "  monkey data      FAILED: stones 2 in the store, 4 in the books"},
        // A guardian's worn item without its seeds; its ability's points and its face lost.
        {storeWith(" atk+3", ""), 5,
         "  monkey data      FAILED: guardian_items [11=2/91001 lv2, 12=2/91002 lv1] in the store, [11=2/91001 lv2 atk+3, "
         "12=2/91002 lv1] in the books"},
        {storeWith("2=7/40", "2=7/0"), 5,
         "  monkey data      FAILED: guardian_abilities [1=0/0 2=7/0] in the store, [1=0/0 2=7/40] in the books"},
        {storeWith("2=preset://face_image/3", "2=-"), 5,
         "  monkey data      FAILED: guardian_faces [1=- 2=-] in the store, [1=- 2=preset://face_image/3] in the books"},
        // The user_info numbers: the preset chosen, a slot opened, a limit bought.
        {storeWith("current_preset 2", "current_preset 1"), 5, "  monkey data      FAILED: current_preset 1 in the store, 2 in the books"},
        {storeWith("accessory_slots 2", "accessory_slots 1"), 5, "  monkey data      FAILED: accessory_slots 1 in the store, 2 in the books"},
        {storeWith("max_item_count=110", "max_item_count=100"), 5,
         "  monkey data      FAILED: limits [max_guardian_count=- max_item_count=100] in the store, [max_guardian_count=- "
         "max_item_count=110] in the books"},
        // The social books.
        {storeWith("[p9=4]", "[]"), 5, "  monkey data      FAILED: bookmarks [] in the store, [p9=4] in the books"},
        {storeWith("[1:preset 2 wallpaper=w1 exterior= picture1= picture2=]", "[]"), 5,
         "  monkey data      FAILED: decorations [] in the store, [1:preset 2 wallpaper=w1 exterior= picture1= picture2=] in "
         "the books"},
        {storeWith("1=3 2=1", "1=2 2=1"), 5,
         "  monkey data      FAILED: achievements [1=2 2=1] in the store, [1=3 2=1] in the books"},
        {storeWith("[s7=2]", "[]"), 5, "  monkey data      FAILED: invitations [] in the store, [s7=2] in the books"},
        {storeWith("left not all", "left all"), 5,
         "  monkey data      FAILED: stone_shares_left all in the store, not all in the books"},
        // A mail read whose counts were not taken, the barrel not emptied, a bonus still waiting.
        {storeWith("[1=1 2=0]", "[1=2 2=0]"), 5,
         "  monkey data      FAILED: unread_mail [1=2 2=0] in the store, [1=1 2=0] in the books"},
        {storeWith("barrel 0", "barrel 120"), 5, "  monkey data      FAILED: barrel 120 in the store, 0 in the books"},
        {storeWith("login_bonus none", "login_bonus waiting"), 5, "  monkey data      FAILED: login_bonus waiting in the store, none in the books"},
    };
    for (const Case& c : cases) {
        g_core.player = c.store;
        testing::internal::CaptureStdout();
        const int status = monkey.checkData(start, books, "1/u");
        std::fflush(stdout);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, c.status) << c.store;
        EXPECT_NE(out.find(c.line + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find("  moved            gems 30 -> 20; items 1 [5] -> 2 [5 7]; materials [1 x3] -> [1 x2]; towers "
                           "[1/u cleared 3, reached 3] -> [1/u cleared 3, reached 4]\n"),
                  std::string::npos)
            << out;
        EXPECT_EQ(g_core.towers, "1/u");
    }
}

}  // namespace
