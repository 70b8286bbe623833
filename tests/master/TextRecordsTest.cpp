// The other text records: application URLs by platform and language, boss lose tips, battle
// and duel result messages, board texts and boss scripts.
#include <gtest/gtest.h>

#include "app/RandomManager.h"
#include "master/MasterAppUrlModel.h"
#include "master/MasterBattleResultModel.h"
#include "master/MasterBoardTextModel.h"
#include "master/MasterBossLoseTipsModel.h"
#include "master/MasterBossScriptModel.h"
#include "master/MasterDuelResultTextModel.h"
#include "master/MasterTipsTextModel.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/master/MasterFixture.h"

namespace {

// Checks how text records are chosen and how their wording is built from the tables each test
// installs. The choice may rest on platform and language, on a tower and floor, or on a random
// draw among rows that are open at the fixed clock. Wording then passes through the name tables,
// so references such as #item_id:5# come out as names. The platform setting and the master store
// are shared by the process, and a test that changes the platform puts it back.
TEST(TextRecordsTest, AppUrlsByPlatformAndLanguage)
{
    // A row id is the page name joined to the platform name, and the language picks the column:
    // "help" on platform 1 in English reads url_en of help_android.
    mastertest::installShared("app_url", R"({
        "help_ios": {"id": "help_ios", "url_ja": "https://ios.test/ja", "url_en": "https://ios.test/en"},
        "help_android": {"id": "help_android", "url_ja": "https://android.test/ja", "url_en": "https://android.test/en"}})");
    auto* settings = tovra::UserSettingManager::getInstance();
    const int platform = settings->getPlatform();
    settings->setPlatform(1);
    {
        mastertest::ScopedLocale english(1);
        EXPECT_EQ(tovra::MasterAppUrlModel::get("help"), "https://android.test/en");
    }
    // The English scope has ended, so the Japanese address is expected; the platform is still 1.
    EXPECT_EQ(tovra::MasterAppUrlModel::getUrl("help"), "https://android.test/ja");
    EXPECT_EQ(tovra::MasterAppUrlModel::getUrl("help", "en", "ios"), "https://ios.test/en");
    // A language without a column gives an empty string, as does the page without a row below.
    EXPECT_EQ(tovra::MasterAppUrlModel::getUrl("help", "fr", "ios"), "");
    EXPECT_EQ(tovra::MasterAppUrlModel::getUrl("terms", "ja", "ios"), "");
    // Put back because the setting manager is a singleton that later tests also use.
    settings->setPlatform(platform);
}

TEST(TextRecordsTest, BossLoseTips)
{
    // Row 2 mixes usable and unused item slots: 0, a negative id and the absent third slot all
    // count as empty.
    mastertest::installShared("boss_lose_tips", R"({
        "1": {"id": 1, "tower_type": 5, "tower_id": 20, "floor_index": 3, "message": 4},
        "2": {"id": 2, "tower_type": 5, "tower_id": 21, "floor_index": 3,
              "item_id_1": 5, "item_id_2": 0, "item_id_4": 17, "item_id_5": -1},
        "3": {"id": 3, "tower_type": 3, "tower_id": 8, "floor_index": 3},
        "4": {"id": 4, "tower_type": 3, "tower_id": 9, "floor_index": 3}})");
    using tovra::MasterBossLoseTipsModel;
    EXPECT_EQ(MasterBossLoseTipsModel::get(tovra::TOWER_TYPE_EVENT, 20, 3)->getMessageId(), 4);
    const auto items = MasterBossLoseTipsModel::get(tovra::TOWER_TYPE_EVENT, 21, 3);
    // The filled slots close up in slot order, leaving no gaps for 0 or -1.
    EXPECT_EQ(items->getSuggestItemIds(), (std::vector<int>{5, 17}));
    // For event towers the tower id must match, so 22 finds nothing although the floor has rows.
    EXPECT_EQ(MasterBossLoseTipsModel::get(tovra::TOWER_TYPE_EVENT, 22, 3), nullptr);
    // For central towers the tower id is ignored: rows 3 and 4 both fit floor 3, and the lower id
    // is taken. The floor still has to match, as the next line shows.
    EXPECT_EQ(MasterBossLoseTipsModel::get(tovra::TOWER_TYPE_CENTRAL, 1234, 3)->getId(), 3);
    EXPECT_EQ(MasterBossLoseTipsModel::get(tovra::TOWER_TYPE_CENTRAL, 0, 4), nullptr);
}

TEST(TextRecordsTest, BattleAndDuelResultsAreDrawnFromTheirRows)
{
    // Both won rows are closed in 2024, one not yet begun and one long over. Of the lost rows, 3
    // has no window and 4 spans the clock. The limits lie years away from it, so the local time
    // zone cannot change the outcome.
    mastertest::installShared("battle_result", R"({
        "1": {"id": 1, "win": true, "start_time": "2030-01-01 00:00:00"},
        "2": {"id": 2, "win": true, "end_time": "2020-01-01 00:00:00"},
        "3": {"id": 3, "win": false},
        "4": {"id": 4, "win": false, "start_time": "2020-01-01 00:00:00", "end_time": "2030-01-01 00:00:00"}})");
    mastertest::installShared("battle_result_text", R"({"3": {"id": 3, "message_ja": "Try #item_id:5#"}})");
    mastertest::installShared("item_text", R"({"5": {"id": 5, "name_ja": "Potion"}})");
    mastertest::installShared("duel_result_text", R"({
        "1": {"id": 1, "win": true, "message_ja": "Won"},
        "2": {"id": 2, "win": false, "message_ja": "Lost"}})");
    utiltest::ScopedGameClock clock(1704243600);  // 2024

    // With no open row to draw from, the result is null, not a blank record.
    EXPECT_EQ(tovra::MasterBattleResultModel::getAtRandom(true), nullptr) << "every won row is out of its window";
    EXPECT_EQ(tovra::MasterBattleResultModel::find(false).size(), 2u);
    tovra::RandomManager::getInstance()->seed(1);
    // Either row is a valid draw; repeating it checks that no won row slips in.
    for (int i = 0; i < 20; ++i) {
        const int id = tovra::MasterBattleResultModel::getAtRandom(false)->getId();
        EXPECT_TRUE(id == 3 || id == 4) << id;
    }
    EXPECT_EQ(tovra::MasterBattleResultModel::get(3)->getMessage(), "Try Potion");
    // Lookup by id differs from the draw: an unknown id gives a record with id 0.
    EXPECT_EQ(tovra::MasterBattleResultModel::get(99)->getId(), 0);
    // The full list ignores both the window and the outcome.
    EXPECT_EQ(tovra::MasterBattleResultModel::getAll().size(), 4u);

    // There is one lost row, so this draw has a single possible result.
    const auto lost = tovra::MasterDuelResultTextModel::getAtRandom(false);
    EXPECT_EQ(lost->getText(), "Lost");
    EXPECT_FALSE(lost->getIsWin());
}

TEST(TextRecordsTest, BoardTextsScriptsAndTips)
{
    // The message holds a backslash and the letter n after JSON decoding; the getter returns a
    // real line break in their place.
    mastertest::installShared("board_text", R"({"1": {"id": 1, "message_ja": "a\\nb"}})");
    mastertest::installShared("boss_script", R"({"2": {"id": 2, "pre_ja": "Beware #monster_id:7#\\n", "post_ja": "Gone"}})");
    mastertest::installShared("tips_text", R"({"3": {"id": 3, "text_ja": "Use #item_id:5#"}})");
    mastertest::installShared("monster_text", R"({"7": {"id": 7, "name_ja": "Slime"}})");
    mastertest::installShared("item_text", R"({"5": {"id": 5, "name_ja": "Potion"}})");
    EXPECT_EQ(tovra::MasterBoardTextModel::get(1), "a\nb");
    EXPECT_EQ(tovra::MasterBossScriptModel::getPreScript(2), "Beware Slime\n");
    EXPECT_EQ(tovra::MasterBossScriptModel::getPostScript(2), "Gone");
    // A script without a row reads as empty text, so there is no null to handle.
    EXPECT_EQ(tovra::MasterBossScriptModel::getPreScript(3), "");
    EXPECT_EQ(tovra::MasterTipsTextModel::get(3), "Use Potion");
}

}  // namespace
