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
    const std::string start = "coins 100; gems 30; items 1 [5]; materials [1 x3]; towers [1/u cleared 3, reached 3]";
    const std::string books = "coins 100; gems 20; items 2 [5 7]; materials [1 x2]; towers [1/u cleared 3, reached 4]";
    struct Case {
        const char* store;
        int status;
        const char* line;
    } cases[] = {
        {"coins 100; gems 20; items 2 [5 7]; materials [1 x2]; towers [1/u cleared 3, reached 4]", 0,
         "  monkey data      the client's store and the local server agree on every table (coins, gems, items, "
         "materials, towers)"},
        // A sale's block lost: only the materials differ.
        {"coins 100; gems 20; items 2 [5 7]; materials [1 x3]; towers [1/u cleared 3, reached 4]", 5,
         "  monkey data      FAILED: materials [1 x3] in the store, [1 x2] in the books"},
        // The record not stored, and a table the store lacks.
        {"coins 100; gems 20; items 2 [5 7]; towers [1/u cleared 3, reached 3]", 5,
         "  monkey data      FAILED: materials (none) in the store, [1 x2] in the books; towers [1/u cleared 3, "
         "reached 3] in the store, [1/u cleared 3, reached 4] in the books"},
    };
    for (const Case& c : cases) {
        g_core.player = c.store;
        testing::internal::CaptureStdout();
        const int status = monkey.checkData(start, books, "1/u");
        std::fflush(stdout);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, c.status) << c.store;
        EXPECT_NE(out.find(std::string(c.line) + "\n"), std::string::npos) << out;
        EXPECT_NE(out.find("  moved            gems 30 -> 20; items 1 [5] -> 2 [5 7]; materials [1 x3] -> [1 x2]; towers "
                           "[1/u cleared 3, reached 3] -> [1/u cleared 3, reached 4]\n"),
                  std::string::npos)
            << out;
        EXPECT_EQ(g_core.towers, "1/u");
    }
}

}  // namespace
