// The text helpers read their words from the master store: with the sample master data
// installed and the store as their source, relative times, weekday names, typed text keys
// and master-id references come out in the player's language.
#include <gtest/gtest.h>

#include "Classes/Util/Converter.h"
#include "Classes/Util/MasterTextLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "Classes/Util/TypeTextUtil.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterErrorTextModel.h"
#include "master/MasterGameTextModel.h"
#include "master/sample/SampleMasterData.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/master/MasterFixture.h"

namespace {

using tovra::Converter;

// Checks the text helpers against the sample tables: a number, bit mask or marked-up string goes
// in, and words taken from the master store come out. The fixture installs the tables, preloads
// the models and fixes both clock and language, so relative times and wording are repeatable. The
// last test stands apart from the fixture: it writes the sample to a temporary package folder and
// loads it through a manager of its own.
class SampleTextsTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kNow = 1700000000;

    void SetUp() override
    {
        auto* master = mastertest::sharedMaster();
        for (int type = 0; type < tovra::MasterDataManager::kMasterTypeCount; ++type) {
            ASSERT_TRUE(master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type),
                                                tovra::SampleMasterData::table(type, 0)));
        }
        // Comes after the loop so that the preloaded models are built from the sample tables.
        master->initPreloadModels();  // the opened store is already the helpers' source
    }

    utiltest::ScopedGameClock m_clock{kNow};
    mastertest::ScopedLocale m_english{1};
};

TEST_F(SampleTextsTest, RelativeTimePhrases)
{
    struct Case {
        std::int64_t secondsAgo;
        const char* text;
    } cases[] = {{30, "Less than 1 min ago"}, {120, "2 min ago"}, {7200, "2 h ago"},
                 {86400 * 3, "3 days ago"}, {86400 * 8, "More than 7 days ago"}};
    // The helper takes a point in time, not an age, so each age is subtracted from the fixed
    // clock. The unit grows with the age: 120 s is 2 min, 7200 s is 2 h, and 8 days falls under
    // the "more than 7 days" phrase.
    for (const auto& c : cases) {
        EXPECT_EQ(Converter::getTimestampAgo(kNow - c.secondsAgo), c.text) << c.secondsAgo;
    }
    EXPECT_EQ(Converter::getEventByString(kNow + 7200), "Ends in 2 h");
    // 3660 s is one hour and 60 s, written as 1h1m.
    EXPECT_EQ(Converter::getTimestampBetween(3660), "1h1m");
}

TEST_F(SampleTextsTest, WeekdayNames)
{
    // Bit 0 is Sunday and bit 6 Saturday, yet Sunday is written last. Bits 1 to 5 give Monday to
    // Friday.
    EXPECT_EQ(Converter::getStringFromWeekdayBitFlag(0b1000001), "Sat/Sun");
    EXPECT_EQ(Converter::getStringFromWeekdayBitFlag(0b0111110), "Mon/Tue/Wed/Thu/Fri");
    // Overrides the fixture's English for the rest of this test; the separator changes with the
    // language as well as the names.
    mastertest::ScopedLocale japanese(0);
    EXPECT_EQ(Converter::getStringFromWeekdayBitFlag(0b0000110), "月・火");
}

TEST_F(SampleTextsTest, TypedTextKeys)
{
    // Each mask has its own words: 0x5 sets bits 0 and 2 of the second argument, Fire and Wind,
    // while 0x2 in the third gives Dragon.
    EXPECT_EQ(tovra::TypeTextUtil::getTypeString(2, 0x5, 0x2), "Slash,Fire,Wind,Dragon");
    EXPECT_EQ(tovra::TypeTextUtil::getWeakTypeString(0, 0, false), "None");
    // With no type at all the text is "None"; the flag adds the "no effect" note after the list.
    EXPECT_EQ(tovra::TypeTextUtil::getWeakTypeString(0, 0x3, true), "Fire,Water (no effect)");
    EXPECT_EQ(tovra::MasterAbilityModel::get(1)->getFormattedDescription(2), "Slash: Attack 110%");
}

TEST_F(SampleTextsTest, MasterIdReferencesAndErrorTexts)
{
    // A reference to an id without a row, here 99, is replaced by nothing, and the text around it
    // stays.
    EXPECT_EQ(Converter::convertMasterIdToName("#item_id:5# beats #monster_id:1#, not #item_id:99#!"),
              "Potion beats Slime, not !");
    const auto text = TemplateModel::create(tovra::MasterGameTextModel::get("txt_share_message_footer"));
    // A replacement that searched its own result again would find this placeholder without end.
    text->assign("#tower_name#", "#tower_name#");  // a value holding its placeholder is left as it is
    text->assign("#tower_code#", "AB12");
    EXPECT_EQ(text->toString(), "#tower_name# (AB12)");
    EXPECT_EQ(tovra::MasterGameTextModel::get("txt_welcome"), "Welcome\nto the tower");
    EXPECT_EQ(tovra::MasterErrorTextModel::get(20002), "Not enough coins.\nEarn more in the tower.");
    EXPECT_EQ(tovra::MasterErrorTextModel::get(-1), "Could not reach the server.");
    // This code gives the general message with its own number in brackets.
    EXPECT_EQ(tovra::MasterErrorTextModel::get(30000), "An error occurred.\n[ 30000 ]");
}

TEST(SampleMasterDataTest, PackagedSampleInstallsEveryTable)
{
    const std::string root = mastertest::makeTempDir("tovra-sample");
    ASSERT_TRUE(tovra::SampleMasterData::write(root + "/master_data"));
    // Saved before the switch and put back at the end, because the file service is shared by the
    // whole process. The assertion above comes before the switch, so its early return leaves the
    // root untouched.
    const std::string previous = engine::Files::instance().packageRoot();
    engine::Files::instance().setPackageRoot(root);
    tovra::LocalStorageAndroid::setDirectories(root + "/assets", root + "/json");
    std::filesystem::create_directories(root + "/json");
    {
        // The block ends this manager's life before the folder it loaded from is deleted.
        tovra::MasterDataManager master;
        master.init(tovra::MasterDataManager::kDefaultCacheSize);
        master.initFromLocalJson();
        EXPECT_EQ(master.getCurrentVersionList().size(), 85u);
        for (int type = 0; type < tovra::MasterDataManager::kMasterTypeCount; ++type) {
            EXPECT_FALSE(master.loadAll(type, true).empty()) << tovra::MasterDataManager::getMasterTypeName(type);
        }
    }
    engine::Files::instance().setPackageRoot(previous);
    std::error_code ec;
    // The error_code form reports a failed cleanup without throwing, so leftovers do not fail the
    // test.
    std::filesystem::remove_all(root, ec);
}

}  // namespace
