// The audio kit stand-in follows the engine's frame clock: lengths, loops, loading, suspension,
// scripted failures and the bank file's own sound list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioTesting.h"
#include "platform/audio/Bank.h"
#include "platform/audio/Kit.h"
#include "platform/audio/Sound.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/files/Files.h"
#include "tests/support/TempDir.h"

namespace {

using audio::testing::Recorder;
using audio::testing::Script;

// Gives each test a freshly started kit and a director clock that moves through frames().
class AudioKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::resetDirector();
        Script::reset();
        audio::Kit::init(audio::Config{});
        // Cleared after init, so that anything start-up records stays out of a test's event
        // counts.
        Recorder::clear();
    }
    void TearDown() override {
        audio::Kit::shutdown();
        Script::reset();
        engine::testing::resetDirector();
    }
    static void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the kit updates, so each update() comes after the frame time
            // it has to account for.
            engine::Director::instance()->stepFrame(dt);
            audio::Kit::update();
        }
    }
};

TEST_F(AudioKitTest, SoundsFinishAfterTheirLengthOfFrameTimeAndLoopAsAsked) {
    // The fields are the updates needed before the sound is ready, its length in seconds and
    // whether it fails. The scripted name leaves out the preload/ that openStream is given.
    Script::stream("sound/once.ogg", {0, 1.0, false});
    Script::stream("sound/twice.ogg", {0, 1.0, false});
    Script::stream("sound/endless.ogg", {0, 1.0, false});
    audio::Sound* once = audio::Sound::openStream("preload/sound/once.ogg", audio::PathType::Package);
    audio::Sound* twice = audio::Sound::openStream("preload/sound/twice.ogg", audio::PathType::Package);
    audio::Sound* endless = audio::Sound::openStream("preload/sound/endless.ogg", audio::PathType::Package);
    // The count is of extra passes: 1 gives two passes, 2.0 s in all, and -1 plays on without end.
    twice->setLoopCount(1);
    endless->setLoopCount(-1);
    for (audio::Sound* s : {once, twice, endless}) {
        ASSERT_TRUE(s->isReady());
        s->play();
    }
    // 0.125 has an exact binary form, so eight frames add up to exactly 1.0 and the end falls on
    // the eighth frame, not the ninth.
    frames(7, 0.125f);  // 0.875 s
    EXPECT_TRUE(once->isPlaying());
    frames(1, 0.125f);  // 1.0 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(twice->isPlaying());
    frames(8, 0.125f);  // 2.0 s
    EXPECT_FALSE(twice->isPlaying());
    frames(40, 0.125f);
    EXPECT_TRUE(endless->isPlaying());
    // One event each for once and twice: the turn from the first pass to the second records no
    // finish.
    EXPECT_EQ(Recorder::of("finish").size(), 2u);
    for (audio::Sound* s : {once, twice, endless}) s->destroy();
    EXPECT_EQ(audio::testing::liveSoundCount(), 0);
}

TEST_F(AudioKitTest, SuspensionStopsTimeAndLoadingCountsUpdates) {
    Script::bankSound("se_slow", {2, 0.5, false});
    Script::bank("preload/sound/default.ckb");
    audio::Bank* bank = audio::Bank::load("preload/sound/default.ckb", audio::PathType::Package);
    ASSERT_FALSE(bank->isFailed());
    audio::Sound* slow = audio::Sound::fromBank(bank, "se_slow");
    slow->play();  // not ready: does not start
    EXPECT_FALSE(slow->isPlaying());
    frames(1, 0.1f);
    EXPECT_FALSE(slow->isReady());
    frames(1, 0.1f);
    ASSERT_TRUE(slow->isReady());
    slow->play();

    audio::Kit::suspend();
    EXPECT_TRUE(slow->isMixerPaused());
    // Twice the sound's 0.5 s length: had its time run on, it would be over before the checks
    // after resume().
    frames(10, 0.1f);  // a second in the background
    audio::Kit::resume();
    EXPECT_FALSE(slow->isMixerPaused());
    // Only time outside the suspension counts: 0.4 s leaves the sound playing and the fifth frame
    // brings it to 0.5 s.
    frames(4, 0.1f);
    EXPECT_TRUE(slow->isPlaying());
    frames(1, 0.1f);
    EXPECT_FALSE(slow->isPlaying());
    slow->destroy();
    bank->destroy();
}

TEST_F(AudioKitTest, MissingFilesAndNamesGiveFailedSoundsAndBankFilesListTheirSounds) {
    // A folder of its own: test programs of other checkouts may run at the same time.
    const testsupport::TempDir dir("tovra-audio-kit");
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "preload/sound");
    // A sound's line holds its name and, optionally, its length in seconds.
    std::ofstream(root / "preload/sound/default.ckb") << "# effects\nse_click\nse_long 2.5\n";
    engine::Files::instance().setPackageRoot(root.string() + "/");

    // A failed load still returns an object, so the outcome is read from isFailed() and the bank
    // can be passed on to fromBank().
    audio::Bank* missing = audio::Bank::load("preload/sound/none.ckb", audio::PathType::Package);
    EXPECT_TRUE(missing->isFailed());
    audio::Sound* fromMissing = audio::Sound::fromBank(missing, "se_click");
    EXPECT_TRUE(fromMissing->isFailed());
    fromMissing->play();
    EXPECT_FALSE(fromMissing->isPlaying());

    audio::Bank* bank = audio::Bank::load("preload/sound/default.ckb", audio::PathType::Package);
    ASSERT_FALSE(bank->isFailed());
    audio::Sound* click = audio::Sound::fromBank(bank, "se_click");
    audio::Sound* longOne = audio::Sound::fromBank(bank, "se_long");
    audio::Sound* unknown = audio::Sound::fromBank(bank, "se_unknown");
    EXPECT_FALSE(click->isFailed());
    EXPECT_TRUE(unknown->isFailed());
    click->play();
    longOne->play();
    frames(6, 0.1f);
    EXPECT_FALSE(click->isPlaying());  // the default half second
    EXPECT_TRUE(longOne->isPlaying());

    EXPECT_TRUE(audio::Sound::openStream("preload/sound/none.ogg", audio::PathType::Package)->isFailed());
    // none.ogg has neither a script nor a file; this one has a script whose last field asks for
    // failure.
    Script::stream("sound/broken.ogg", {0, -1.0, true});
    EXPECT_TRUE(audio::Sound::openStream("preload/sound/broken.ogg", audio::PathType::Package)->isFailed());

    // The sounds and banks above were not destroyed by hand, so the counts show that shutdown()
    // frees them. TearDown calls it a second time, which has to do no harm.
    audio::Kit::shutdown();  // frees what the test left
    EXPECT_EQ(audio::testing::liveSoundCount(), 0);
    EXPECT_EQ(audio::testing::liveBankCount(), 0);
}

}  // namespace
