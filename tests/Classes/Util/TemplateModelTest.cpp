/*
 * Checks how TemplateModel fills a text in place. assign() swaps a placeholder for a value, and
 * replaceMasterData() swaps id references for item or monster names, one kind per call. The names
 * come from ScopedMasterTexts, which has to be alive while the references are replaced.
 */
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "UtilTestSupport.h"

#include <gtest/gtest.h>

namespace {

using utiltest::ScopedMasterTexts;

// Runs one create, assign and toString round, for cases that need a single replacement.
std::string filled(const std::string& text, const char* placeholder, const std::string& value)
{
    const auto t = TemplateModel::create(text);
    t->assign(placeholder, value);
    return t->toString();
}

TEST(TemplateModel, assignReplacesEveryOccurrenceOnce)
{
    const auto t = TemplateModel::create("#1# of #1#");
    t->assign("#1#", 5);
    EXPECT_EQ(t->toString(), "5 of 5");
    t->assign("#1#", 6);  // nothing left to replace
    EXPECT_EQ(t->toString(), "5 of 5");

    // Inserted text is not searched again. If it were, a value containing its own placeholder
    // would never finish.
    EXPECT_EQ(filled("a #x# b #x#", "#x#", "<#x#>"), "a <#x#> b <#x#>");  // value holds its placeholder
    EXPECT_EQ(filled("#x##x#", "#x#", "#"), "##");
    EXPECT_EQ(filled("none here", "#x#", "v"), "none here");
    // An empty placeholder changes nothing.
    EXPECT_EQ(filled("keep", "", "v"), "keep");
    EXPECT_EQ(filled("#n# left", "#n#", ""), " left");

    const auto negative = TemplateModel::create("#1#");
    negative->assign("#1#", -1234567);
    EXPECT_EQ(negative->toString(), "-1234567");  // no thousands separators
}

TEST(TemplateModel, masterReferencesBecomeNames)
{
    // The second list holds item names and the third monster names, by id.
    const ScopedMasterTexts texts({}, {{5, "Sword"}, {1, "A"}, {42, "Long Item Name"}}, {{7, "Slime"}});
    struct Case { const char* text; int target; const char* expected; };
    const Case cases[] = {
        {"get #item_id:5#!", 1, "get Sword!"},
        {"#item_id:1##item_id:5#", 1, "ASword"},               // adjacent, the first name shorter than its reference
        {"#item_id:42# and #item_id:1#", 1, "Long Item Name and A"},
        {"#monster_id:7# #item_id:5#", 1, "#monster_id:7# Sword"},  // the item pass leaves monsters alone
        {"#monster_id:7# #item_id:5#", 2, "Slime #item_id:5#"},
        {"#item_id:# then #item_id:5#", 1, "#item_id:# then #item_id:5#"},  // an empty id ends the pass
        {"#item_id:5 unclosed", 1, "#item_id:5 unclosed"},
        {"#item_id:99#", 1, ""},                                // unknown id: the master's empty name
        {"#item_id:5#", 3, "#item_id:5#"},                      // unknown target
    };
    // Target 1 selects items and 2 monsters.
    for (const auto& c : cases) {
        const auto t = TemplateModel::create(c.text);
        t->replaceMasterData(c.target);
        EXPECT_EQ(t->toString(), c.expected) << c.text << " target " << c.target;
    }
    // Both kinds are replaced in one call here, unlike a single replaceMasterData pass.
    EXPECT_EQ(tovra::Converter::convertMasterIdToName("#monster_id:7# drops #item_id:5#"), "Slime drops Sword");
}

TEST(TemplateModel, atMostAHundredReferencesPerPass)
{
    const ScopedMasterTexts texts({}, {{1, "x"}});
    std::string text;
    // 101 references are one more than a pass handles, so exactly one must remain.
    for (int i = 0; i < 101; ++i) {
        text += "#item_id:1#";
    }
    const auto t = TemplateModel::create(text);
    t->replaceMasterData(TemplateModel::MASTER_DATA_REPLACE_TARGET_ITEM);
    EXPECT_EQ(t->toString(), std::string(100, 'x') + "#item_id:1#");
}

}  // namespace
