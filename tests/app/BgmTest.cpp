// Music: the volume table, cross-fades and ramps seen as the volumes the audio kit recorded at
// each frame, intro-to-loop chaining, dropped requests, mute mid-fade, stop, the option switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/BGM.h"
#include "app/BgmManager.h"
#include "platform/audio/AudioTesting.h"
#include "platform/audio/Kit.h"
#include "platform/audio/Sound.h"
#include "tests/app/SoundTestFixture.h"

namespace {

using audio::testing::Recorder;
using audio::testing::Script;
using tovra::BGM;
using tovra::BgmManager;

class BgmTest : public sound_test::SoundTest {
protected:
    // The -1 for a track with no recorded volume cannot be mistaken for silence, which is 0.
    static double lastVolume(const std::string& track) {
        const auto v = Recorder::volumes(track);
        return v.empty() ? -1.0 : v.back();
    }
    static size_t opened(const std::string& track) { return Recorder::of("openStream", track).size(); }
    // The sizes are compared first because the loop indexes both lists. A failed ASSERT leaves
    // only this helper, so the calling test goes on.
    static void expectVolumes(const std::string& track, const std::vector<double>& expected) {
        const std::vector<double> got = Recorder::volumes(track);
        ASSERT_EQ(got.size(), expected.size()) << track;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-5) << track << " frame " << i + 1;
    }
    static float playingVolume() {
        audio::Sound* s = BgmManager::getInstance()->getPlayingSound();
        return s ? s->getVolume() : -1.f;
    }
};

TEST(BgmVolumeTest, TableVolumesByBaseName) {
    struct Case {
        const char* name;
        float volume;
    };
    // A path loses its folders and everything from the first dot of the file name, so
    // "bgm_dungeon.mp3.bak" is looked up as "bgm_dungeon". Names without an entry, the empty one
    // included, get full volume.
    const Case cases[] = {
        {"bgm_battle_tower", 0.25f}, {"bgm_battle", 0.6f}, {"bgm_central_intro", 0.8f}, {"bgm_central", 0.25f},
        {"bgm_dungeon", 0.4f}, {"bgm_gameover_intro", 0.6f}, {"bgm_gameover", 0.3f}, {"bgm_home_ambient", 0.8f},
        {"bgm_home_Intro", 1.0f}, {"bgm_home", 0.6f}, {"bgm_shop", 0.6f}, {"bgm_theme_intro", 1.0f},
        {"bgm_underground", 0.4f},
        // not in the table
        {"bgm_home_intro", 1.0f}, {"bgm_theme_full", 1.0f}, {"", 1.0f},
        // paths reduce to their base name
        {"preload/files/sound/bgm_home.ogg", 0.6f}, {"files/sound/bgm_dungeon.mp3.bak", 0.4f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(BGM::getVolume(c.name), c.volume) << c.name;
    EXPECT_EQ(BgmManager::getBgmFileName(""), "");
    EXPECT_EQ(BgmManager::getBgmFileName("a/b/bgm_home.ogg"), "bgm_home");
}

TEST_F(BgmTest, FirstTrackFadesInThenCrossFadesIntoTheNext) {
    // The kit records at the start of each frame's sound step what the music set in the frame
    // before, so frame k shows k - 1 steps of the fade.
    BGM::play("bgm_home", true, 1.0f);  // table volume 0.6
    // A frame lasts 1/16 s, so the 1 s fade takes 16 steps: frame 9 shows 0.6 * 8/16 = 0.3 and
    // frame 17 the full 0.6. The last two frames check that the volume then stays there.
    frames(19);
    std::vector<double> expected;
    for (int k = 1; k <= 19; ++k) expected.push_back(0.6 * std::min((k - 1) * kDt / 1.0, 1.0));
    expectVolumes("bgm_home.ogg", expected);
    EXPECT_FALSE(BgmManager::getInstance()->isFading());
    EXPECT_EQ(Recorder::of("setLoopCount", "bgm_home.ogg").at(0).value, -1);

    // Drops the first track's records, so that index 0 of both lists below is the first frame
    // after the new request.
    Recorder::clear();
    BGM::play("bgm_battle", true, 0.5f);
    frames(10);
    std::vector<double> out, in;
    // Half a second is eight steps, so frame 5 shows both tracks at 0.3 and frame 9 shows 0 and
    // 0.6. The old track has nine entries and the new one ten, because the old stream is gone by
    // the tenth frame.
    for (int k = 1; k <= 9; ++k) {
        out.push_back(0.6 * (1.0 - (k - 1) * kDt / 0.5));
        in.push_back(0.6 * (k - 1) * kDt / 0.5);
    }
    in.push_back(0.6);
    expectVolumes("bgm_home.ogg", out);  // released after the ninth step
    expectVolumes("bgm_battle.ogg", in);
    EXPECT_EQ(Recorder::of("destroy", "bgm_home.ogg").size(), 1u);
    EXPECT_EQ(BgmManager::getInstance()->getCurrentSoundName(), "preload/files/sound/bgm_battle.ogg");
}

TEST_F(BgmTest, SameTrackFromAnotherFolderOrExtensionIsNotRestarted) {
    BGM::play("bgm_home", true, 0.f);
    frames(2);
    // Tracks are compared by base name only: another folder, extension, loop flag or fade length
    // neither reopens the stream nor leaves a request in the queue.
    BgmManager::getInstance()->play("files/sound/bgm_home.mp3", false, 0.f);
    BGM::play("bgm_home", false, 0.f, 3.f);
    frames(2);
    EXPECT_EQ(opened("bgm_home.ogg"), 1u);
    EXPECT_EQ(opened("bgm_home.mp3"), 0u);
    EXPECT_EQ(BgmManager::getInstance()->getQueueSize(), 0u);
}

TEST_F(BgmTest, IntroChainsIntoItsLoopOnceLessThanTheFadeIsLeft) {
    Script::stream("sound/bgm_gameover_intro.ogg", {0, 9.0, false});
    BGM::play("bgm_gameover_intro", false, 0.1f, 9.0f);
    BGM::play("bgm_gameover", true, 0.5f);
    EXPECT_EQ(Recorder::of("setLoopCount", "bgm_gameover_intro.ogg").at(0).value, 0);
    // The intro's remaining time counts down from 9 s; the loop waits while 9 - t - 0.5 >= 0.
    int waited = 0;
    // The limit of 400 frames, 25 s, turns a loop that never starts into a failed check below
    // instead of an endless test.
    while (opened("bgm_gameover.ogg") == 0 && waited < 400) {
        frames(1);
        ++waited;
    }
    const double started = waited * kDt + 0.02;  // the two plays each took 0.01
    // The switch is due at 9 - 0.5 = 8.5 s but is decided once per frame, hence the tolerance of
    // one frame: 136 frames plus 0.02 s, for example, make 8.52 s.
    EXPECT_NEAR(started, 8.5, kDt + 1e-3);
    // It cross-fades in over 0.5 s while the intro plays its last half second.
    frames(9);
    EXPECT_FALSE(BgmManager::getInstance()->isFading());
    EXPECT_NEAR(lastVolume("bgm_gameover.ogg"), 0.3, 1e-6);
    EXPECT_EQ(Recorder::of("destroy", "bgm_gameover_intro.ogg").size(), 1u);
}

TEST_F(BgmTest, TwoRequestsInOneFrameStartOnlyTheSecond) {
    // The intro is long enough that waiting for its end would show: the second request must start
    // on the next frame although almost 20 s are left.
    Script::stream("sound/bgm_theme_intro.ogg", {0, 20.0, false});
    BGM::play("bgm_theme_intro", false, 0.f, 20.f);
    frames(2);
    BGM::play("bgm_home");
    BGM::play("bgm_shop", true, 0.5f);
    frames(1);
    EXPECT_EQ(opened("bgm_home.ogg"), 0u);
    EXPECT_EQ(opened("bgm_shop.ogg"), 1u);
    // Ten frames are 0.625 s, enough for the 0.5 s fade to finish and the intro to be released.
    frames(10);
    EXPECT_NEAR(lastVolume("bgm_shop.ogg"), 0.6, 1e-6);
    EXPECT_EQ(Recorder::of("destroy", "bgm_theme_intro.ogg").size(), 1u);
}

TEST_F(BgmTest, MuteDuringACrossFadeEndsTheFadeSilentAndUnmuteRestoresTheTableVolume) {
    BGM::play("bgm_home", true, 0.f);
    frames(1);
    BGM::play("bgm_dungeon", true, 1.0f);
    frames(4);
    BGM::setMute(true);
    // Together with the four frames before the mute this makes 18, more than the 16 of the 1 s
    // fade: muting silences the fade but does not halt it.
    frames(14);
    EXPECT_FALSE(BgmManager::getInstance()->isFading());
    EXPECT_EQ(lastVolume("bgm_dungeon.ogg"), 0.0);
    BGM::setMute(false);
    frames(1);
    EXPECT_NEAR(playingVolume(), 0.4, 1e-6);
}

TEST_F(BgmTest, ZeroLengthFadesAndRampsEndAtTheirTargetWithoutDividingByZero) {
    BGM::play("bgm_home", true, 0.f);
    frames(1);
    EXPECT_FALSE(BgmManager::getInstance()->isFading());
    // A negative fade length acts like zero: the old track is released within one frame.
    BGM::play("bgm_battle", true, -1.f);
    frames(1);
    EXPECT_EQ(Recorder::of("destroy", "bgm_home.ogg").size(), 1u);
    // The value replaces the track's volume and is not multiplied with it; scaling the table's 0.6
    // would give 0.12.
    BGM::setVolume(0.2f, 0.f);
    frames(1);
    EXPECT_NEAR(playingVolume(), 0.2, 1e-6);
    // A division by a zero length would appear in these records as infinity or NaN, even if a
    // later frame had hidden it.
    for (const auto& e : Recorder::of("setVolume")) EXPECT_TRUE(std::isfinite(e.value) && e.value >= 0.0) << e.value;
}

TEST_F(BgmTest, StopRampsToSilenceAndReleasesBothStreamsAtTheEnd) {
    BGM::play("bgm_home", true, 0.f);
    frames(1);
    BGM::play("bgm_shop", true, 4.f);  // still fading in when stopped
    frames(2);
    // Counted while both the old and the incoming stream are open, so the release at the end must
    // lower it by exactly two.
    const int live = audio::testing::liveSoundCount();
    BGM::stop(1.0f);
    EXPECT_FALSE(BgmManager::getInstance()->isFading());
    frames(7);  // stop's own 0.01 s step and 7 frames
    // Elapsed are 0.01 + 7/16 = 0.4475 s of the 1 s ramp, so the volume is 0.6 * 0.5525, about
    // 0.33. Eight more frames reach 0.9475 s, and the ninth passes 1 s and releases the streams.
    EXPECT_NEAR(playingVolume(), 0.6 * (1.0 - (0.01 + 7 * kDt)), 1e-5);
    frames(8);
    EXPECT_EQ(audio::testing::liveSoundCount(), live);  // 0.95 s: not yet
    frames(1);
    EXPECT_EQ(Recorder::of("destroy", "bgm_home.ogg").size(), 1u);
    EXPECT_EQ(Recorder::of("destroy", "bgm_shop.ogg").size(), 1u);
    EXPECT_EQ(BgmManager::getInstance()->getPlayingSound(), nullptr);
    EXPECT_EQ(BgmManager::getInstance()->getIncomingSound(), nullptr);
    EXPECT_EQ(audio::testing::liveSoundCount(), live - 2);
}

TEST_F(BgmTest, MusicOptionOffPlaysNothing) {
    tovra::UserSettingManager::getInstance()->setBGM(false);
    BGM::play("bgm_home");
    // With the option off the request is dropped before a stream is opened, rather than played
    // silently.
    frames(3);
    EXPECT_TRUE(Recorder::of("openStream").empty());
}

TEST_F(BgmTest, BackgroundSuspendsTheKitAndTheTrackResumesWhereItWas) {
    Script::stream("sound/bgm_gameover_intro.ogg", {0, 2.0, false});
    BGM::play("bgm_gameover_intro", false, 0.f, 2.f);
    frames(16);  // 1 s
    host_->enterBackground();
    EXPECT_TRUE(audio::Kit::isSuspended());
    frames(16);
    host_->enterForeground();
    EXPECT_FALSE(audio::Kit::isSuspended());
    frames(1);
    audio::Sound* intro = BgmManager::getInstance()->getPlayingSound();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isPlaying());
    // Only the 16 frames before the suspension and the one after it count. Had the background
    // frames counted too, the position would be past the end of this 2 s track.
    EXPECT_NEAR(intro->elapsed(), 1.0 + kDt, 1e-6);
}

}  // namespace
