// Game texts and error texts read through the process-wide master store, in the player's
// language, with the error text's two game-text fallbacks.
#include <gtest/gtest.h>

#include "master/MasterErrorTextModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterModelBase.h"
#include "tests/master/MasterFixture.h"

namespace {

using mastertest::installShared;
using mastertest::ScopedLocale;

class MasterTextModelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installShared("game_text", R"({
            "txt_hp": {"id": "txt_hp", "text_ja": "HP-ja", "text_en": "HP", "text_fr": ""},
            "txt_two_lines": {"id": "txt_two_lines", "text_ja": "one\\ntwo"},
            "txt_error_code": {"id": "txt_error_code", "text_ja": "Error"},
            "txt_network_error_common": {"id": "txt_network_error_common", "text_ja": "No connection"}})");
        installShared("error_text", R"({
            "20001": {"id": 20001, "message_ja": "Sold out", "message_en": ""},
            "-5": {"id": -5, "message_ja": "Negative"}})");
    }
};

TEST_F(MasterTextModelsTest, GameTextsFollowTheLanguage)
{
    EXPECT_EQ(tovra::MasterGameTextModel::get("txt_hp"), "HP-ja");
    EXPECT_EQ(tovra::MasterGameTextModel::get("txt_two_lines"), "one\ntwo");
    EXPECT_EQ(tovra::MasterGameTextModel::get("txt_missing"), "");
    {
        ScopedLocale english(1);
        EXPECT_EQ(tovra::MasterGameTextModel::get("txt_hp"), "HP");
    }
    {
        ScopedLocale french(2);
        EXPECT_EQ(tovra::MasterGameTextModel::get("txt_hp"), "") << "no fallback to another language";
    }
    {
        ScopedLocale unknown(7);
        EXPECT_EQ(tovra::MasterGameTextModel::get("txt_hp"), "HP-ja");
    }
}

TEST_F(MasterTextModelsTest, ErrorTextsFallBackToGameTexts)
{
    struct Case {
        int code;
        int locale;
        const char* expected;
    } cases[] = {
        {20001, 0, "Sold out"},
        {-5, 0, "Negative"},
        {20100, 0, "Error\n[ 20100 ]"},
        {-1, 0, "No connection"},
        {-2, 0, "Error\n[ 4294967294 ]"},
        {20001, 1, "\n[ 20001 ]"},  // the row's English message is empty, and so is the game text
    };
    for (const auto& c : cases) {
        ScopedLocale locale(c.locale);
        EXPECT_EQ(tovra::MasterErrorTextModel::get(c.code), c.expected) << c.code;
    }
}

TEST(MasterModelBaseTest, DateWindowsAreInclusiveAndOpenWhenEmpty)
{
    const long start = 1700000000;  // 2023-11-14 22:13:20 UTC
    const std::string startText = "2023-11-14 22:13:20";
    const std::string endText = "2023-11-15 22:13:20";
    struct Case {
        long now;
        std::string start;
        std::string end;
        bool expected;
    } cases[] = {
        {start - 1, startText, endText, false},
        {start, startText, endText, true},
        {start + 86400, startText, endText, true},
        {start + 86401, startText, endText, false},
        {start + 999999, startText, "", true},
        {0, "", "", true},
        {start - 1, "2023-11-14 22:13", endText, true},  // no seconds: no start at all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tovra::MasterModelBase::isWithinOrEmptyDatetime(c.now, c.start, c.end), c.expected)
            << c.now << " in [" << c.start << ", " << c.end << "]";
    }
}

TEST(MasterModelBaseTest, ColumnReaders)
{
    const tovra::MasterModelBase::Row row = {{"n", "12ab"}, {"b", "true"}, {"B", "True"}, {"one", "1"},
                                             {"t", "2024-01-02 03:04:05"}, {"short", "2024-01-02 03:04"},
                                             {"f", "0.25"}};
    EXPECT_EQ(tovra::MasterModelBase::readInt(row, "n"), 12);
    EXPECT_EQ(tovra::MasterModelBase::readWholeInt(row, "n"), 0);
    EXPECT_EQ(tovra::MasterModelBase::readWholeInt(row, "one"), 1);
    EXPECT_EQ(tovra::MasterModelBase::readInt(row, "absent"), 0);
    EXPECT_TRUE(tovra::MasterModelBase::readBool(row, "b"));
    EXPECT_FALSE(tovra::MasterModelBase::readBool(row, "B"));
    EXPECT_FALSE(tovra::MasterModelBase::readBool(row, "one"));
    EXPECT_EQ(tovra::MasterModelBase::readTime(row, "t"), 1704164645u);
    EXPECT_EQ(tovra::MasterModelBase::readTime(row, "short"), 0u);
    EXPECT_FLOAT_EQ(tovra::MasterModelBase::readFloat(row, "f"), 0.25f);
    EXPECT_EQ(tovra::MasterModelBase::readText(row, "absent"), "");
}

TEST(MasterModelBaseTest, LanguageAndPlatformNames)
{
    auto* settings = tovra::UserSettingManager::getInstance();
    const int platform = settings->getPlatform();
    struct Case {
        int setting;
        const char* locale;
        const char* platform;
    } cases[] = {{0, "ja", "ios"}, {1, "en", "android"}, {2, "fr", "ios"}, {-1, "ja", "ios"}};
    for (const auto& c : cases) {
        settings->setLocale(c.setting);
        settings->setPlatform(c.setting);
        EXPECT_EQ(tovra::MasterModelBase::getLocale(), c.locale) << c.setting;
        EXPECT_EQ(tovra::MasterModelBase::getPlatform(), c.platform) << c.setting;
    }
    settings->setLocale(0);
    settings->setPlatform(platform);
}

}  // namespace
