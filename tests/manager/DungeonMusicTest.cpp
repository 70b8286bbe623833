// The run's music as the audio kit stand-in records it: one looped track per kind of tower (the
// balcony has its own), and in the central tower the intro once for its 5.2 s, then the loop.
#include <gtest/gtest.h>

#include <string>

#include "manager/DungeonManager.h"
#include "platform/audio/AudioTesting.h"
#include "tests/app/SoundTestFixture.h"

namespace {

using audio::testing::Recorder;
using audio::testing::Script;
using tovra::DungeonManager;

class DungeonMusicTest : public sound_test::SoundTest {
protected:
    void SetUp() override {
        sound_test::SoundTest::SetUp();
        for (const char* track : {"bgm_underground", "bgm_battle_tower", "bgm_home_ambient", "bgm_central"}) {
            Script::stream(std::string("sound/") + track + ".ogg");
        }
        Script::stream("sound/bgm_central_intro.ogg", {0, 5.2, false});
        dungeon()->setIsInBalcony(false);
    }
    void TearDown() override {
        dungeon()->setTowerType(tovra::TOWER_TYPE_NONE);
        dungeon()->setIsInBalcony(false);
        sound_test::SoundTest::TearDown();
    }
    static DungeonManager* dungeon() { return DungeonManager::getInstance(); }
    static size_t opened(const std::string& track) { return Recorder::of("openStream", track).size(); }
};

TEST_F(DungeonMusicTest, OneLoopedTrackPerKindOfTower) {
    struct Case {
        tovra::TowerType tower;
        bool balcony;
        const char* track;
    };
    const Case cases[] = {
        {tovra::TOWER_TYPE_UNDERGROUND, true, "bgm_underground.ogg"},  // before the balcony
        {tovra::TOWER_TYPE_DUEL, false, "bgm_battle_tower.ogg"},
        {tovra::TOWER_TYPE_CENTRAL, true, "bgm_home_ambient.ogg"},
        {tovra::TOWER_TYPE_CENTRAL, false, "bgm_central.ogg"},  // without the intro
        {tovra::TOWER_TYPE_PLAYER, false, "bgm_dungeon.ogg"},
        {tovra::TOWER_TYPE_EVENT, false, "bgm_dungeon.ogg"},
    };
    for (const Case& c : cases) {
        tovra::BgmManager::getInstance()->resetForTesting();
        Recorder::clear();
        dungeon()->setTowerType(c.tower);
        dungeon()->setIsInBalcony(c.balcony);
        dungeon()->playBGM(0.5f, false);
        frames(1);
        EXPECT_EQ(Recorder::of("openStream").size(), 1u) << c.track;
        ASSERT_EQ(opened(c.track), 1u) << c.track;
        EXPECT_EQ(Recorder::of("setLoopCount", c.track).at(0).value, -1) << c.track;
    }
}

TEST_F(DungeonMusicTest, TheCentralTowerPlaysItsIntroOnceThenTheLoop) {
    dungeon()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
    dungeon()->playBGM(0.5f, true);
    ASSERT_EQ(opened("bgm_central_intro.ogg"), 1u);
    EXPECT_EQ(Recorder::of("setLoopCount", "bgm_central_intro.ogg").at(0).value, 0);
    EXPECT_EQ(opened("bgm_central.ogg"), 0u);
    // The loop waits for the intro's 5.2 s (no fade before it), then follows looped.
    int waited = 0;
    while (opened("bgm_central.ogg") == 0 && waited < 200) {
        frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited * kDt, 5.2, 2 * kDt);
    EXPECT_EQ(Recorder::of("setLoopCount", "bgm_central.ogg").at(0).value, -1);
}

}  // namespace
