// The other menu, the options window and the language choice on the real store, settings file,
// image cache and audio recorder: six entries in order after every return, each entry's screen,
// the cache clear only on yes and what a fresh start then finds, the options as a table of
// (event, value) taking effect at once and stored only on close, the music and effect switches
// heard through the audio kit, the social login answered per test, and the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/BGM.h"
#include "app/BgmManager.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/WebViewState.h"
#include "asset/AssetDefinition.h"
#include "manager/ImageCacheManager.h"
#include "master/MasterGameTextModel.h"
#include "asset/ImageCacheModel.h"
#include "platform/engine/Label.h"
#include "ui/DefaultLabel.h"
#include "platform/audio/AudioTesting.h"
#include "platform/audio/Kit.h"
#include "platform/audio/Sound.h"
#include "platform/engine/Director.h"
#include "platform/engine/Plugins.h"
#include "screen/home/GameOptionState.h"
#include "screen/home/HomeOtherState.h"
#include "screen/home/SelectLanguageDialog.h"
#include "screen/shop/GemHistoryDialog.h"
#include "store/UserDefaultKeys.h"
#include "store/UserSettingManager.h"
#include "tests/screen/home/menu/MenuFixture.h"
#include "tests/support/Taps.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageButton.h"
#include "ui/ToggleButton.h"

namespace tovra::menu_test {
namespace {

namespace fs = std::filesystem;

// Each test puts a screen above the fixture's root state, steps frames until it has settled, taps
// it as a finger would and then compares three places: the screen itself, the settings object in
// memory and the key-value store behind it. Memory and store are read separately because an option
// takes effect in the first while the second still holds the old value until the options screen
// closes. The settings, music manager, plugin scripts and director are shared by the whole
// process, so the options fixture sets a known start before a test and puts shared state back
// after it.
UserSettingManager* options() { return UserSettingManager::getInstance(); }

class OtherMenuTest : public MenuFixture {
protected:
    // A second of frames passes after the open, so that a test reads and taps a menu that has
    // finished coming in.
    HomeOtherState* openMenu() {
        auto* menu = HomeOtherState::create();
        open(menu);
        run(1.f);
        return menu;
    }
    // The position in this list is the row number the tests tap: 1 is Options and 5 is Cache. The
    // vector is a function-local static, so the returned reference stays valid for the whole run.
    static const std::vector<std::string>& sixEntries() {
        static const std::vector<std::string> entries = {"News", "Options", "Gems", "Licence", "Help board", "Cache"};
        return entries;
    }
};

TEST_F(OtherMenuTest, SixEntriesInOrderAfterEveryReturn) {
    HomeOtherState* menu = openMenu();
    EXPECT_EQ(rowTexts(menu->getMenu()), sixEntries());
    // Two rounds show that coming back leaves the list as it was. A menu that appended its entries
    // again on return would show twelve after the first round and eighteen after the second.
    for (int round = 0; round < 2; ++round) {
        tapRow(menu->getMenu(), 1);
        ASSERT_TRUE(pump([] { return currentAs<GameOptionState>() != nullptr; }));
        run(1.f);
        ASSERT_TRUE(test_support::tap(current(), GameOptionState::EVENT_CLOSE));
        ASSERT_TRUE(pump([&] { return current() == menu; }));
        EXPECT_EQ(rowTexts(menu->getMenu()), sixEntries());
        EXPECT_EQ(menu->getItems().size(), 6u);
    }
}

// The table pairs a row with a test of the state that must come up. The web pages in rows 0 and 3
// are recognised by the type of their state, not by the page they load, and row 4 has no case.
TEST_F(OtherMenuTest, EachEntryOpensItsScreen) {
    const struct {
        int row;
        std::function<bool()> opened;
        const char* what;
    } cases[] = {
        {0, [] { return currentAs<WebViewState>() != nullptr; }, "news page"},
        {1, [] { return currentAs<GameOptionState>() != nullptr; }, "options"},
        {2, [] { return currentAs<GemHistoryDialog>() != nullptr; }, "gem history"},
        {3, [] { return currentAs<WebViewState>() != nullptr; }, "licence page"},
        {5, [] { return currentAs<ConfirmDialog>() != nullptr; }, "cache clear question"},
    };
    HomeOtherState* menu = openMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tapRow(menu->getMenu(), c.row);
        ASSERT_TRUE(pump(c.opened));
        // Popping the state directly closes it without pressing any of its buttons. For row 5 this
        // leaves the cache question unanswered, which is what the check after the loop relies on.
        StateManager::getInstance()->popState();
        ASSERT_TRUE(pump([&] { return current() == menu; }));
        // The extra half second lets the return finish before the next row is tapped.
        run(0.5f);
    }
    EXPECT_FALSE(titleRestarted()) << "closing the question is no";
}

TEST_F(OtherMenuTest, TheCacheClearOnlyOnYesAndAFreshStartFindsNothingKept) {
    ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann"}}]})"));
    UserDefaultManager::getInstance()->setBoolForKey("kept", true);
    testsupport::TempDir dir;
    const std::string picture = dir.path() + "/face.png";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the cache is given the path.
    std::ofstream(picture) << "png";
    ImageCacheManager::getInstance()->addCache(picture, "my_face", ImageCacheModel::PERMANENT);
    // Dispatched work is drained first, because the cached path is read immediately afterwards.
    dispatch::testing::settle();
    const std::string cached = ImageCacheManager::getInstance()->getTextureCache("my_face");
    // These are asserted and not merely expected: if the file had never been there, the later
    // check that it is gone would pass without proving anything.
    ASSERT_FALSE(cached.empty());
    ASSERT_TRUE(fs::exists(cached));
    const std::string definition = AssetDefinition::getCurrentDefinitionPath();
    // The definition's directory may not exist yet, and opening an output stream does not create
    // it.
    fs::create_directories(fs::path(definition).parent_path());
    std::ofstream(definition) << R"({"version":"3"})";

    HomeOtherState* menu = openMenu();
    // The refusal comes first, on the same data and the same menu, so the checks after it show
    // both that nothing was lost and that the menu can still be used for the second answer.
    answerClearing(menu->getMenu(), 5, false);
    ASSERT_TRUE(pump([&] { return current() == menu; }));
    run(0.5f);
    EXPECT_TRUE(fs::exists(cached));
    EXPECT_TRUE(fs::exists(definition));
    // The fallback is false, so reading true proves that the key is still stored. After the
    // clearing the same read gives false because the fallback is all that is left.
    EXPECT_TRUE(UserDefaultManager::getInstance()->getBoolForKey("kept", false));

    answerClearing(menu->getMenu(), 5, true);
    ASSERT_TRUE(pump(titleRestarted));
    EXPECT_FALSE(fs::exists(cached)) << "the cached file goes with its record";
    EXPECT_FALSE(fs::exists(definition));
    EXPECT_FALSE(UserDefaultManager::getInstance()->getBoolForKey("kept", false));
    // The lookup goes to the database, so a record that had merely been dropped from memory would
    // still be found here.
    EXPECT_EQ(m()->findByIdentifierFromDB(UserDataManager::BLOCK_INFO, "1234"), nullptr);
    EXPECT_NE(MasterGameTextModel::get("txt_other"), "Other") << "the master data went too";
}

class OptionsTest : public MenuFixture {
protected:
    // The base fixture comes up first and goes down last. The two streams are scripted before the
    // audio kit starts. The options are then set to fixed values and saved, so a test begins with
    // the frame rate, music and effect flags true in memory and in the store, and a later stored
    // false must come from the test's own close.
    void SetUp() override {
        MenuFixture::SetUp();
        audio::testing::Script::reset();
        for (const char* track : {"bgm_home", "bgm_home_ambient"})
            audio::testing::Script::stream(std::string("sound/") + track + ".ogg");
        audio::Kit::init(audio::Config{});
        BgmManager::getInstance()->resetForTesting();
        engine::plugins::testing::reset();
        options()->setfastFPS(true);
        options()->setBGM(true);
        options()->setSE(true);
        options()->setLocale(0);
        options()->save();
        SE::clearPlayedForTesting();
    }
    void TearDown() override {
        BgmManager::getInstance()->resetForTesting();
        engine::plugins::testing::reset();
        // The locale lives in the shared settings object, so a test that chose English must not
        // pass it on to the next one.
        options()->setLocale(0);
        MenuFixture::TearDown();
    }
    GameOptionState* openOptions() {
        auto* o = GameOptionState::create();
        open(o);
        run(1.f);
        return o;
    }
    // Frames with the music's own step, as the application runs it.
    static void play(int frames) {
        // Music time runs at 0.1 seconds a frame here, whatever the frame itself takes: play(5)
        // advances the music by half a second and play(40) by four seconds.
        for (int i = 0; i < frames; ++i) {
            stepFrame();
            BGM::update(0.1f);
        }
    }
    // No playing sound gives -1, which keeps "stopped" apart from "muted": a check for volume 0
    // fails if the sound has gone altogether.
    static float musicVolume() {
        audio::Sound* s = BgmManager::getInstance()->getPlayingSound();
        return s ? s->getVolume() : -1.f;
    }
    // A missing key reads as false, the same as a stored false.
    static bool stored(const std::string& key) { return UserDefaultManager::getInstance()->getBoolForKey(key, false); }
    static size_t played(const std::string& name) {
        size_t n = 0;
        for (const auto& p : SE::playedForTesting()) n += p.name == name ? 1 : 0;
        return n;
    }
};

TEST_F(OptionsTest, TheBoxesStartFromTheOptionsAndTheLanguageButtonIsDisabled) {
    // Music off and locale 1 both differ from what SetUp chose, so the boxes and the button text
    // can match only if the screen reads the present options.
    options()->setBGM(false);
    options()->setLocale(1);
    GameOptionState* o = openOptions();
    EXPECT_TRUE(o->getToggle(GameOptionState::ROW_FPS)->getIsToggled());
    EXPECT_FALSE(o->getToggle(GameOptionState::ROW_SOCIAL)->getIsToggled());
    EXPECT_FALSE(o->getToggle(GameOptionState::ROW_BGM)->getIsToggled());
    EXPECT_TRUE(o->getToggle(GameOptionState::ROW_SE)->getIsToggled());
    EXPECT_EQ(o->getLanguageButton()->getLabel()->getString(), "English");
    EXPECT_FALSE(o->getLanguageButton()->getEnabled());
    tapOn(o->getLanguageButton());
    run(0.5f);
    EXPECT_EQ(current(), o) << "a disabled button opens no language choice";
}

TEST_F(OptionsTest, FramesAtOnceStoredOnlyOnClose) {
    // The order matters. SetUp stored true, so the first case goes from true to false and the
    // second from false back to true. In both, the old stored value differs from the new one, and
    // the check before the close can tell them apart.
    const struct {
        int value;
        double interval;
    } cases[] = {{0, 1.0 / 30.0}, {1, 1.0 / 60.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const bool before = stored(UserDefaultKeys::KEY_FPS);
        GameOptionState* o = openOptions();
        setBox(o, GameOptionState::ROW_FPS, c.value == 1);
        run(0.3f);
        EXPECT_DOUBLE_EQ(engine::Director::instance()->animationInterval(), c.interval);
        EXPECT_EQ(options()->getfastFPS(), c.value == 1);
        EXPECT_EQ(stored(UserDefaultKeys::KEY_FPS), before) << "not stored before the close";
        ASSERT_TRUE(test_support::tap(o, GameOptionState::EVENT_CLOSE));
        ASSERT_TRUE(pump([&] { return current() == root; }));
        EXPECT_EQ(stored(UserDefaultKeys::KEY_FPS), c.value == 1);
    }
    // The frame interval belongs to the shared director, so the test ends with it at sixty frames
    // a second.
    engine::Director::instance()->setAnimationInterval(1.0 / 60.0);
}

TEST_F(OptionsTest, MusicOffMutesAndTheCloseStopsItOnPlaysTheHomeThemeAtAQuarter) {
    // Both cases ask for "bgm_home", and the master row decides what is heard: a target scenario
    // of 0 lets the theme play, while 99 gives the ambient track.
    const struct {
        const char* what;
        bool hearable;
        const char* track;
    } cases[] = {{"the theme", true, "bgm_home"}, {"the ambient form before the story allows the theme", false,
                                                   "bgm_home_ambient"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mastertest::installShared("scenario_event", std::string(R"({"unlock_bgm_home_main": {"id": "unlock_bgm_home_main",
            "tower_type": 1, "target_scenario_id": )") + (c.hearable ? "0" : "99") + "}}");
        // The previous round closed with the music off, so the option and the music manager are
        // brought back to a playing start before the next one.
        options()->setBGM(true);
        BgmManager::getInstance()->resetForTesting();
        BGM::play("bgm_home", true, 0.f);
        play(5);
        // The music must be audible first, or the mute below would prove nothing.
        ASSERT_GT(musicVolume(), 0.f);

        GameOptionState* o = openOptions();
        setBox(o, GameOptionState::ROW_BGM, false);
        play(3);
        EXPECT_FLOAT_EQ(musicVolume(), 0.f) << "muted at once";
        EXPECT_FALSE(options()->getBGM());
        setBox(o, GameOptionState::ROW_BGM, true);
        // Four seconds of music time pass before the track and its volume are read.
        play(40);
        EXPECT_EQ(BgmManager::getBgmFileName(BgmManager::getInstance()->getCurrentSoundName()), c.track);
        EXPECT_FLOAT_EQ(musicVolume(), 0.25f) << "the volume lifts the mute";

        // The box is turned off again so that the close happens with the music muted. The sound is
        // expected to disappear then, where muting alone left it in place at volume 0.
        setBox(o, GameOptionState::ROW_BGM, false);
        play(2);
        ASSERT_TRUE(test_support::tap(o, GameOptionState::EVENT_CLOSE));
        play(20);
        EXPECT_EQ(current(), root);
        EXPECT_EQ(BgmManager::getInstance()->getPlayingSound(), nullptr) << "stopped by the close";
        EXPECT_FALSE(stored(UserDefaultKeys::KEY_BGM));
    }
}

TEST_F(OptionsTest, EffectsOnPlaysTheCountAndTheBoxItselfIsSilent) {
    GameOptionState* o = openOptions();
    ToggleButton* box = o->getToggle(GameOptionState::ROW_SE);
    // Clearing after the open drops any effect that opening the screen recorded, so the counts
    // below belong to the two taps.
    SE::clearPlayedForTesting();
    tapOn(box);  // on -> off
    run(0.3f);
    EXPECT_FALSE(options()->getSE());
    EXPECT_EQ(played("se_count"), 0u) << "turning them off plays nothing";
    tapOn(box);  // off -> on
    run(0.3f);
    EXPECT_TRUE(options()->getSE());
    ASSERT_EQ(played("se_count"), 1u) << "one confirmation, none from the box";
    EXPECT_FLOAT_EQ(SE::playedForTesting().back().volume, 0.15f);
}

TEST_F(OptionsTest, TheSocialLoginSpinnerPopsAndAFailureClearsOnlyItsBox) {
    // Code 0 leaves the box ticked and code 7 clears it. The script is reset in each round, so an
    // answer from the round before cannot be used again.
    const struct {
        int code;
        bool ticked;
    } cases[] = {{0, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::plugins::testing::reset();
        engine::plugins::testing::script("SocialAgent", {c.code, c.code == 0 ? "Success" : "denied", true});
        GameOptionState* o = openOptions();
        tapOn(o->getToggle(GameOptionState::ROW_SOCIAL));
        ASSERT_TRUE(pump([&] { return current() == o; }));
        run(0.5f);
        EXPECT_EQ(o->getToggle(GameOptionState::ROW_SOCIAL)->getIsToggled(), c.ticked);
        EXPECT_TRUE(o->getToggle(GameOptionState::ROW_BGM)->getIsToggled()) << "the other boxes keep their state";
        EXPECT_TRUE(o->getToggle(GameOptionState::ROW_FPS)->getIsToggled());
        // A lock still held after the spinner has gone would leave the options screen deaf to
        // taps, the close included.
        EXPECT_EQ(o->getLockCount(), 0);
        ASSERT_TRUE(test_support::tap(o, GameOptionState::EVENT_CLOSE));
        ASSERT_TRUE(pump([&] { return current() == root; }));
    }
}

TEST_F(OptionsTest, TheLanguageChoiceIsHeldAndSavedByTheOptionsClose) {
    // The cases build on one another: English moves the locale from 0 to 1, Japanese moves it back
    // to 0, and the plain close must leave that 0 alone.
    const struct {
        int event;
        int locale;
        const char* text;
    } cases[] = {{SelectLanguageDialog::EVENT_ENGLISH, 1, "English"},
                 {SelectLanguageDialog::EVENT_JAPANESE, 0, "日本語"},
                 {SelectLanguageDialog::EVENT_CLOSE, 0, "日本語"}};
    GameOptionState* o = openOptions();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // The dialog is opened directly, since the options screen's own language button is
        // disabled and would not bring it up.
        auto* language = SelectLanguageDialog::create();
        open(language);
        run(1.f);
        EXPECT_EQ(rowTexts(language->getMenu()), (std::vector<std::string>{"日本語", "English"}));
        if (c.event == SelectLanguageDialog::EVENT_CLOSE) {
            ASSERT_TRUE(test_support::tap(language, c.event));
        } else {
            // The rows follow the order checked above, Japanese at 0 and English at 1, so the
            // English case taps row 1.
            tapRow(language->getMenu(), c.event == SelectLanguageDialog::EVENT_ENGLISH ? 1 : 0);
        }
        ASSERT_TRUE(pump([&] { return current() == o; }));
        EXPECT_EQ(options()->getLocale(), c.locale);
        EXPECT_EQ(o->getLanguageButton()->getLabel()->getString(), c.text) << "refreshed on resume";
    }
    // The loop ends on locale 0, which is also what SetUp stored, so a different value is needed
    // to show that the close writes it. The fallback of -1 in the read below keeps a missing key
    // from passing for a stored locale.
    options()->setLocale(1);
    ASSERT_TRUE(test_support::tap(o, GameOptionState::EVENT_CLOSE));
    ASSERT_TRUE(pump([&] { return current() == root; }));
    EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_LOCALE, -1), 1);
}

}  // namespace
}  // namespace tovra::menu_test
