// The music test's rows and the component test: its counter sweep, its dialog script tap by
// tap and its close at any point of the script.
#include <string>

#include "app/BGM.h"
#include "app/BgmManager.h"
#include "debug/BGMTestState.h"
#include "debug/ComponentsTestState.h"
#include "debug/StateTestScene.h"
#include "master/MasterType.h"
#include "platform/audio/AudioTesting.h"
#include "store/UserSettingManager.h"
#include "tests/debug/DebugFixture.h"
#include "ui/Dialog.h"
#include "ui/MoneyPanel.h"
#include "ui/WeaponTypeIcon.h"

namespace debug_test {
namespace {

using audio::testing::Recorder;

// Runs the music and component screens against a scripted audio layer that records calls in place
// of playing sound. SetUp registers the streams, resets the music manager and opens the menu; a
// test then opens its screen by a menu row and sends events or taps. Music moves on only when
// BGM::update is called, so the music test uses its own frame helper, while the component tests
// run plain frames. The recorder gathers calls from everything that ran before, so it is cleared
// right before each part whose calls are counted.
class SoundComponentsTest : public DebugFixture {
protected:
    void SetUp() override {
        DebugFixture::SetUp();
        audio::testing::Script::reset();
        // These are the six streams that the rows in the music test play; they are registered
        // before any music can start.
        for (const char* track : {"bgm_battle", "bgm_gameover", "bgm_dungeon", "bgm_central", "bgm_battle_tower",
                                  "bgm_underground"})
            audio::testing::Script::stream(std::string("sound/") + track + ".ogg");
        tovra::BgmManager::getInstance()->resetForTesting();
        tovra::UserSettingManager::getInstance()->setBGM(true);
        push(StateTestScene::createScene());
        settle();
        // Cleared last, so that calls made while the menu opened do not count in a test.
        Recorder::clear();
    }
    void TearDown() override {
        tovra::BgmManager::getInstance()->resetForTesting();
        audio::testing::Script::reset();
        DebugFixture::TearDown();
    }
    // Frames with the music's step, as the application's frame runs it.
    static void musicFrames(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            // The step is fixed at 1/60 s, so a number of frames stands for an exact time: 9
            // frames are 0.15 s.
            tovra::BGM::update(1.f / 60.f);
        }
    }
    // The menu's row `event` chosen; the state it opened on top.
    template <class T>
    static T* open(int event) {
        // The event goes to the current state, so the menu has to be on top. The result is null
        // when the row opened another type.
        send(StateManager::getInstance()->getCurrent(), event);
        settle();
        return top<T>();
    }
};

TEST_F(SoundComponentsTest, MusicRowsPlayTheirTrackOnceOrLoopingAndAllStopFadesOut) {
    auto* music = open<tovra::BGMTestState>(18);
    ASSERT_NE(music, nullptr);
    struct Case {
        int event;
        const char* track;
        bool loop;
    };
    const Case cases[] = {{1, "bgm_battle.ogg", true},        {3, "bgm_gameover.ogg", false},
                          {2, "bgm_battle.ogg", true},        {4, "bgm_dungeon.ogg", false},
                          {5, "bgm_central.ogg", false},      {6, "bgm_battle_tower.ogg", false},
                          {7, "bgm_underground.ogg", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Each case begins with an empty record, so a size of 1 below means that this row opened
        // its track exactly once.
        Recorder::clear();
        send(music, c.event);
        musicFrames(2);
        ASSERT_EQ(Recorder::of("openStream", c.track).size(), 1u);
        ASSERT_EQ(Recorder::of("setLoopCount", c.track).size(), 1u);
        // A loop count of -1 repeats the track without end, and 0 plays it once.
        EXPECT_EQ(Recorder::of("setLoopCount", c.track).at(0).value, c.loop ? -1 : 0);
        const auto volumes = Recorder::of("setVolume", c.track);
        ASSERT_GE(volumes.size(), 2u);
        EXPECT_GT(volumes.at(1).value, 0.0) << "no fade in: full volume at the first step";
        // Stops the case from handing its music on, so that the next row starts with none playing.
        tovra::BgmManager::getInstance()->resetForTesting();
    }
    ASSERT_EQ(tovra::BGMTestState::tracks().size(), 8u);

    send(music, 4);
    musicFrames(2);
    Recorder::clear();
    send(music, tovra::BGMTestState::EVENT_ALL_STOP);
    musicFrames(9);  // 0.15 s: half way
    EXPECT_TRUE(Recorder::of("stop", "bgm_dungeon.ogg").empty());
    const auto half = Recorder::of("setVolume", "bgm_dungeon.ogg");
    ASSERT_GE(half.size(), 2u);
    // Half way through the fade the volume has dropped but is still above zero, so a sudden stop
    // would fail here.
    EXPECT_LT(half.back().value, half.front().value);
    EXPECT_GT(half.back().value, 0.0);
    // 9 + 12 frames are 0.35 s, just past the 0.3 s fade, so the one stop must have come by now.
    musicFrames(12);
    EXPECT_EQ(Recorder::of("stop", "bgm_dungeon.ogg").size(), 1u) << "stopped after 0.3 s";

    send(music, tovra::BGMTestState::EVENT_CLOSE);
    settle();
    EXPECT_EQ(topName(), "tovra::StateTestState") << "the close pops the test only";
}

TEST_F(SoundComponentsTest, CounterSweepTurnsBeforeOverflowingAndAllPanelsFollowIt) {
    std::int32_t amount = 0, step = tovra::ComponentsTestState::STEP;
    std::int32_t highest = 0, lowest = 0;
    int framesToPeak = 0;
    // A full swing takes 4 x 262 = 1048 frames, so 2000 frames pass the peak, the trough at frame
    // 786 and a second peak. The sweep changes both amount and step, as the step's sign has to
    // turn.
    for (int frame = 1; frame <= 2000; ++frame) {
        tovra::ComponentsTestState::sweep(amount, step);  // UBSan would flag a signed overflow
        // The comparison is strict, so framesToPeak keeps the first arrival and the later equal
        // peak does not move it.
        if (amount > highest) {
            highest = amount;
            framesToPeak = frame;
        }
        lowest = std::min(lowest, amount);
    }
    // 262 steps of 7654321 make 2005432102, which is below the 32-bit limit of 2147483647.
    EXPECT_EQ(highest, 2005432102);
    EXPECT_EQ(framesToPeak, 262);
    EXPECT_EQ(lowest, -2005432102);

    auto* components = open<tovra::ComponentsTestState>(40);
    ASSERT_NE(components, nullptr);
    ASSERT_EQ(components->getPanels().size(), 12u);
    // The panels are stacked upwards 55 apart, from y 180 to 180 + 55 x 11 = 785.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(components->getPanels()[i]->getPosition(), engine::Vec2(50, 180 + 55 * float(i))) << i;
    frames(10);
    // Every panel counts to the same amount of the sweep (a count runs to its end first).
    const std::int64_t target = components->getPanels().front()->getTarget();
    EXPECT_GT(target, 0);
    // The sweep starts at 0 and moves by whole steps, so any amount it reaches is a multiple of
    // STEP. The check above rules out 0, which would pass this one too.
    EXPECT_EQ(target % tovra::ComponentsTestState::STEP, 0);
    for (tovra::MoneyPanel* panel : components->getPanels()) EXPECT_EQ(panel->getTarget(), target);
}

TEST_F(SoundComponentsTest, TenTapsRunTheDialogScriptThenCloseTheScene) {
    // Entry 3 of the script shows an item's icon, so the item must be in the master before the
    // screen is opened.
    mastertest::installSampleWith(tovra::MASTER_ITEM, R"({"1000017": {"id": 1000017, "type": 1, "name": "w"}})");
    auto* components = open<tovra::ComponentsTestState>(40);
    ASSERT_NE(components, nullptr);
    const engine::Vec2 anywhere(320, 650);
    // The ten taps are 1 that opens an empty dialog, 4 that add rows, 4 that each replace them and
    // 1 that closes.
    tap(anywhere);
    Dialog* dialog = components->getDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(320, 480));
    EXPECT_EQ(components->getScriptIndex(), 0);
    EXPECT_TRUE(dialog->getRows().empty());
    // Adds one for each row node that is an icon. The rows are read again on each call, since taps
    // change them, and the captured dialog stays the same until the last tap.
    auto icons = [dialog] {
        int n = 0;
        for (engine::Node* row : dialog->getRows()) n += dynamic_cast<WeaponTypeIcon*>(row) != nullptr;
        return n;
    };
    for (int i = 0; i < 4; ++i) tap(anywhere);
    // The icon is a row node of its own, so four text rows and one icon make five.
    EXPECT_EQ(dialog->getRows().size(), 5u) << "four rows, entry 3 with its item's icon";
    EXPECT_EQ(icons(), 1);
    for (int i = 0; i < 4; ++i) {
        tap(anywhere);
        EXPECT_EQ(dialog->getRows().size(), 1u) << "entry " << 4 + i << " replaces the rows";
    }
    EXPECT_EQ(icons(), 0) << "entry 7 is shown without its icon";
    EXPECT_EQ(director()->sceneStackDepth(), 2u);
    tap(anywhere);
    // The scene leaves the stack during the next frame, so the depth is read after it.
    frames(1);
    EXPECT_EQ(director()->sceneStackDepth(), 1u);
}

TEST_F(SoundComponentsTest, CloseWorksAtAnyPointOfTheScript) {
    // The counts cover no dialog yet, an empty dialog, rows being added, rows being replaced and
    // the last entry.
    for (int taps : {0, 1, 3, 7, 9}) {
        SCOPED_TRACE(taps);
        // Closing this screen removes the whole scene together with the menu, so each later pass
        // needs a new menu scene. The first pass still has the one from SetUp.
        if (director()->sceneStackDepth() == 1u) {
            push(StateTestScene::createScene());
            settle();
        }
        auto* components = open<tovra::ComponentsTestState>(40);
        ASSERT_NE(components, nullptr);
        for (int i = 0; i < taps; ++i) tap(engine::Vec2(320, 650));
        send(components, tovra::ComponentsTestState::EVENT_CLOSE);
        frames(1);
        EXPECT_EQ(director()->sceneStackDepth(), 1u);
    }
}

}  // namespace
}  // namespace debug_test
