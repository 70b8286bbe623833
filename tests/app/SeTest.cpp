// Sound effects: the container limit, the loading and to-play rules, the stream cap with and
// without force, per-frame cleanup, stop, the caller-owned sound and the option switch.
#include <gtest/gtest.h>

#include <string>

#include "app/SE.h"
#include "app/SeManager.h"
#include "platform/audio/AudioTesting.h"
#include "platform/audio/Sound.h"
#include "tests/app/SoundTestFixture.h"

namespace {

using audio::testing::Recorder;
using audio::testing::Script;
using tovra::SE;
using tovra::SeManager;

// Adds a scripted sound bank to the launched application. A played effect waits in its container
// until a frame starts it, so the tests alternate SE calls with frames() and compare the container
// lists with what the recorder logged.
class SeTest : public sound_test::SoundTest {
protected:
    void SetUp() override {
        // The base set-up resets the script, so it must run before the bank is described, or these
        // entries would be wiped.
        SoundTest::SetUp();
        Script::bank("preload/files/sound/default.ckb");
        for (int i = 0; i < 12; ++i) Script::bankSound("se_" + std::to_string(i));
        // The 3 is the number of kit updates this sound needs before it is ready; the other bank
        // sounds are ready at once.
        Script::bankSound("se_loading", {3, 0.5, false});
        SE::init();
        // Cleared last, so that whatever initialisation logged does not count in a test's
        // expectations.
        Recorder::clear();
    }
    // Container 0 holds the bank effects and container 1 the streams.
    static SeManager::SoundContainer& bank() { return *SeManager::getInstance()->getContainer(0); }
    static SeManager::SoundContainer& streams() { return *SeManager::getInstance()->getContainer(1); }
};

TEST_F(SeTest, EleventhEffectEvictsTheOldestPlaying) {
    for (int i = 0; i < 10; ++i) SE::play("se_" + std::to_string(i), 0.3f);
    // Nothing has started yet: the ten sounds sit in the to-play list until the next frame moves
    // them to the playing items.
    EXPECT_EQ(bank().getToPlay().size(), 10u);
    frames(1);
    EXPECT_EQ(bank().getItems().size(), 10u);
    EXPECT_EQ(Recorder::of("play").size(), 10u);
    SE::play("se_10", 0.3f);
    frames(1);
    EXPECT_EQ(bank().getItems().size(), 10u);
    ASSERT_EQ(Recorder::of("destroy").size(), 1u);
    EXPECT_EQ(Recorder::of("destroy")[0].name, "se_0");
    EXPECT_EQ(bank().getItems().back()->name(), "se_10");
}

TEST_F(SeTest, ReadyEffectOverTheWaitingLimitIsDroppedWhileALoadingOneStillWaits) {
    for (int i = 0; i < 10; ++i) SE::play("se_" + std::to_string(i), 1.f);  // ten waiting to play
    SE::play("se_10", 1.f);
    // The drop happens inside play() itself, with no frame in between, because ten ready sounds
    // are already waiting.
    EXPECT_EQ(Recorder::of("destroy", "se_10").size(), 1u);
    SE::play("se_loading", 1.f);
    // A sound still loading goes to the pending list, which the limit on ready sounds does not
    // block.
    EXPECT_EQ(bank().getPending().size(), 1u);
    EXPECT_FALSE(SeManager::getInstance()->getContainerIsAvailable(0));
    EXPECT_FALSE(SeManager::getInstance()->getContainerIsAvailable(7));  // no such container
    frames(2);  // ready after three kit updates
    EXPECT_EQ(bank().getPending().size(), 1u);
    frames(2);
    EXPECT_TRUE(bank().getPending().empty());
    EXPECT_EQ(Recorder::of("play", "se_loading").size(), 1u);
}

TEST_F(SeTest, SeventhStreamEvictsTheOldestWhenForcedAndDoesNotStartOtherwise) {
    for (int i = 0; i < 6; ++i) {
        Script::stream("sound/se_fx_" + std::to_string(i) + ".ogg");
        SE::playStream("se_fx_" + std::to_string(i), 0.8f);
    }
    frames(1);
    ASSERT_EQ(SeManager::getInstance()->getStreamsPlaying().size(), 6u);
    // Kept only to ask the manager about this sound after its eviction; by then it has been
    // destroyed.
    audio::Sound* oldest = SeManager::getInstance()->getStreamsPlaying().front().first;

    Script::stream("sound/se_fx_6.ogg");
    // The last argument is the force flag. Without it a seventh stream is refused before the kit
    // is even asked to open it, hence the empty record below.
    SeManager::getInstance()->playEffect("preload/files/sound/se_fx_6.ogg", 1.f, 1, false);
    EXPECT_TRUE(Recorder::of("openStream", "se_fx_6.ogg").empty());

    // playStream() forces its way in: the oldest of the six is destroyed during the call, so the
    // count is six again after the next frame.
    SE::playStream("se_fx_6", 0.8f);
    EXPECT_EQ(Recorder::of("destroy", "se_fx_0.ogg").size(), 1u);
    EXPECT_FALSE(SeManager::getInstance()->isAvailable(oldest));
    frames(1);
    EXPECT_EQ(SeManager::getInstance()->getStreamsPlaying().size(), 6u);
    EXPECT_EQ(streams().getItems().size(), 6u);
}

TEST_F(SeTest, StopActsOnStreamsOnlyAndCleanupReleasesFinishedAndInterruptedSounds) {
    Script::stream("sound/me_win.ogg");
    SE::playStream("me_win", 0.8f);
    SE::play("se_0", 1.f);
    frames(1);
    audio::Sound* effect = bank().getItems().at(0);
    audio::Sound* stream = streams().getItems().at(0);
    // Stopping a bank effect has no effect; it plays on to its natural end.
    SE::stop(effect);
    EXPECT_TRUE(effect->isPlaying());
    SE::stop(stream);
    frames(1);
    EXPECT_TRUE(streams().getItems().empty());
    EXPECT_TRUE(SeManager::getInstance()->getStreamsPlaying().empty());
    // The effect started in the first frame of this test, and the frame after the stream's stop
    // counts too: 9 x 0.0625 s = 0.5625 s, just past its 0.5 s length.
    frames(8);  // the bank default of half a second has passed
    EXPECT_TRUE(bank().getItems().empty());

    SE::play("se_1", 1.f);
    SE::play("se_2", 1.f);
    frames(1);
    ASSERT_EQ(bank().getItems().size(), 2u);
    // Both effects have barely begun, so only the interruption, not their length, can explain
    // their release in the next frame.
    Script::setInterrupted(true);
    frames(1);
    EXPECT_TRUE(bank().getItems().empty());
}

TEST_F(SeTest, FailuresTheOptionAndCallerOwnedSounds) {
    const int live = audio::testing::liveSoundCount();
    SE::play("se_missing", 1.f);
    SE::playStream("me_missing", 1.f);
    frames(1);
    // The count equals the one taken before the failed plays, so neither left a sound object
    // behind.
    EXPECT_EQ(audio::testing::liveSoundCount(), live);
    EXPECT_TRUE(Recorder::of("play").empty());

    // This sound plays at once, without waiting for a frame, and belongs to the caller, who has to
    // destroy it.
    audio::Sound* mine = SE::getSound("se_3", 0.5f);
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->isPlaying());
    EXPECT_FLOAT_EQ(mine->getVolume(), 0.5f);
    EXPECT_TRUE(bank().getItems().empty());  // not the manager's
    mine->destroy();
    // A sound that is not ready yet yields null instead of being waited for.
    EXPECT_EQ(SE::getSound("se_loading", 1.f), nullptr);

    tovra::UserSettingManager::getInstance()->setSE(false);
    Recorder::clear();
    SE::play("se_4", 1.f);
    SE::playStream("me_win", 1.f);
    EXPECT_EQ(SE::getSound("se_5", 1.f), nullptr);
    // With the option off, none of the three calls reaches the audio kit.
    EXPECT_TRUE(Recorder::entries().empty());
}

// The list of plays kept for tests holds the latest ones only, however long the game runs.
TEST_F(SeTest, OnlyTheLatestPlaysAreListed) {
    tovra::UserSettingManager::getInstance()->setSE(false);  // listed all the same
    SE::clearPlayedForTesting();
    const std::size_t extra = 5;
    // Together with se_last this makes PLAYED_KEPT + 6 plays, so the first six, indices 0 to 5,
    // drop out and index 6 becomes the front: se_6.
    for (std::size_t i = 0; i < SE::PLAYED_KEPT + extra; ++i) SE::play("se_" + std::to_string(i % 12), 0.1f * (i % 7), 0);
    SE::play("se_last", 0.4f, 1);
    const auto& played = SE::playedForTesting();
    ASSERT_EQ(played.size(), SE::PLAYED_KEPT);
    EXPECT_EQ(played.front().name, "se_" + std::to_string((extra + 1) % 12));  // the oldest ones dropped out
    EXPECT_EQ(played.back().name, "se_last");
    EXPECT_FLOAT_EQ(played.back().volume, 0.4f);
    EXPECT_EQ(played.back().containerType, 1);
    SE::clearPlayedForTesting();
    EXPECT_TRUE(SE::playedForTesting().empty());
}

}  // namespace
