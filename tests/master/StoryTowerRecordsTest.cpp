// Story, tower level, drama, static floor, mural and photo-shoot records.
#include <gtest/gtest.h>

#include <map>

#include "app/RandomManager.h"
#include "master/MasterMuralModel.h"
#include "master/MasterMuralPatternModel.h"
#include "master/MasterPhotoshootModel.h"
#include "master/MasterScenarioEventModel.h"
#include "master/MasterScenarioModel.h"
#include "master/MasterStaticFloorModel.h"
#include "master/MasterTowerDramaModel.h"
#include "master/MasterTowerLevelModel.h"
#include "master/MasterTowerLevelTextModel.h"
#include "master/MasterType.h"
#include "tests/master/MasterFixture.h"

namespace {

using namespace tovra;

// Installs a few handmade rows per table and checks how story, tower, mural and photo records are
// found and read. Each test replaces the shared tables it needs and then goes through the models,
// with idsOf() reducing a list of records to its ids so that selection and order are compared
// together. Many rows are listed out of id order or share a key, which shows which one a lookup
// picks. No language is set here, and the texts come from the Japanese columns.
template <class T>
std::vector<int> idsOf(const std::vector<std::shared_ptr<T>>& records)
{
    std::vector<int> ids;
    for (const auto& record : records) {
        ids.push_back(record->getId());
    }
    return ids;
}

TEST(StoryRecordsTest, ScenarioStepsAndThresholds)
{
    // The ids are chosen to tell numeric order from text order: as strings "30" would come before
    // "4", but the selection below expects 4, 9, 30. Row 12 belongs to another tower type and must
    // stay out.
    mastertest::installShared("scenario", R"({
        "30": {"id": 30, "tower_type": 3, "available_height": 30, "level": 3, "conditions": 1, "conditions_param": 20,
               "conditions_param2": 1},
        "4": {"id": 4, "tower_type": 3, "available_height": 10, "level": 1},
        "12": {"id": 12, "tower_type": 1, "available_height": 12},
        "9": {"id": 9, "tower_type": 3, "level": 2}})");
    mastertest::installShared("scenario_text", R"({"4": {"id": 4, "message_ja": "The tower wakes."}})");
    mastertest::installShared("scenario_event", R"({
        "unlock_gems": {"id": "unlock_gems", "tower_type": 1, "target_scenario_id": 5},
        "mail_local_0": {"id": "mail_local_0", "tower_type": 1, "target_scenario_id": 5, "event_arg1": "3"}})");

    EXPECT_EQ(idsOf(MasterScenarioModel::select("tower_type", "3")), (std::vector<int>{4, 9, 30}));
    auto step = MasterScenarioModel::create(30);
    // The condition number is read as a tower type: 1 is TOWER_TYPE_PLAYER.
    EXPECT_EQ(step->getConditions(), TOWER_TYPE_PLAYER);
    EXPECT_EQ(step->getConditionsParam2(), 1);
    EXPECT_EQ(MasterScenarioModel::create(4)->getMessage(), "The tower wakes.");
    // Step 30 has no row in scenario_text, so its message is empty although the step itself
    // exists.
    EXPECT_EQ(step->getMessage(), "");
    // No row has id 31; the record is still usable and its numbers read as zero.
    auto none = MasterScenarioModel::create(31);
    EXPECT_EQ(none->getAvailableHeight(), 0);
    EXPECT_EQ(none->getLevel(), 0);

    EXPECT_EQ(MasterScenarioEventModel::create("unlock_gems")->getTargetScenarioId(), 5);
    // Events are keyed by text. A missing one comes back non-null with an empty id, so the id is
    // what tells it from a real event.
    auto missing = MasterScenarioEventModel::create("unlock_potion");
    EXPECT_EQ(missing->getId(), "");
    EXPECT_EQ(missing->getTowerType(), TOWER_TYPE_NONE);
    EXPECT_EQ(missing->getTargetScenarioId(), 0);
    // The filter value is passed as text even though the column holds a number, and both events
    // that lead to scenario 5 match.
    const auto passed = MasterScenarioEventModel::select("target_scenario_id", "5");
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(MasterScenarioEventModel::select("id", "mail_local_0").at(0)->getEventArg1(), "3");
}

TEST(TowerLevelRecordsTest, LevelsOfAPattern)
{
    // Rows 3 and 1 share the default pattern in reverse order, row 2 uses pattern 0, and row 4
    // names a text id that has no row.
    mastertest::installShared("tower_level", R"({
        "3": {"id": 3, "level_pattern_id": 9999, "level": 2, "text_id": 8, "max_potion_count": 3, "equipment_limit": 5},
        "1": {"id": 1, "level_pattern_id": 9999, "level": 1, "text_id": 7, "max_potion_count": 5},
        "2": {"id": 2, "level_pattern_id": 0, "level": 1},
        "4": {"id": 4, "level_pattern_id": 12, "level": 1, "text_id": 99}})");
    mastertest::installShared("tower_level_text", R"({
        "7": {"id": 7, "pattern_id": 9999, "level": 1, "name_ja": "Normal"},
        "8": {"id": 8, "pattern_id": 9999, "level": 2, "name_ja": "Hard"},
        "9": {"id": 9, "pattern_id": 9999, "level": 2, "name_ja": "Hard again"}})");

    const auto levels = MasterTowerLevelModel::getAll(MasterTowerLevelModel::DEFAULT_LEVEL_PATTERN_ID);
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(idsOf(levels), (std::vector<int>{1, 3}));
    EXPECT_EQ(levels[0]->getLevelText(), "Normal");
    // The limit is a bit mask: 5 is 1 + 4, blow and sorcery.
    EXPECT_EQ(levels[1]->getAllowEquipType(), (std::vector<EquipType>{EQUIP_TYPE_BLOW, EQUIP_TYPE_SORCERY}));
    EXPECT_TRUE(MasterTowerLevelModel::getAll(0).empty()) << "pattern 0 is none, whatever the table holds";
    // The argument is a level pattern id, not a row id, and the result is a list: 12 finds row 4.
    EXPECT_EQ(MasterTowerLevelModel::create(12).at(0)->getLevelText(), "") << "no text row";

    // Lookup by pattern and level gives a record or null. The one-argument overload further down
    // takes a text id and gives the name itself, empty when there is no row.
    auto text = MasterTowerLevelTextModel::get(9999, 2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getId(), 8) << "the lower id of two rows";
    EXPECT_EQ(text->getName(), "Hard");
    EXPECT_EQ(MasterTowerLevelTextModel::get(9999, 3), nullptr);
    EXPECT_EQ(MasterTowerLevelTextModel::get(7), "Normal");
    EXPECT_EQ(MasterTowerLevelTextModel::get(70), "");
}

TEST(TowerLevelRecordsTest, AllowedEquipTypes)
{
    using V = std::vector<EquipType>;
    // Zero and negative limits mean no restriction and give all four types, with NONE first. A
    // positive limit is read bit by bit as blow 1, slash 2, sorcery 4 and none 8, so 15 gives the
    // same four with NONE last. Bits above 8 are ignored: 18 is 16 + 2 and leaves slash, while 16
    // alone leaves an empty list, which is not the same as unrestricted.
    struct Case {
        int limit;
        V types;
    } cases[] = {
        {0, {EQUIP_TYPE_NONE, EQUIP_TYPE_BLOW, EQUIP_TYPE_SLASH, EQUIP_TYPE_SORCERY}},
        {-3, {EQUIP_TYPE_NONE, EQUIP_TYPE_BLOW, EQUIP_TYPE_SLASH, EQUIP_TYPE_SORCERY}},
        {15, {EQUIP_TYPE_BLOW, EQUIP_TYPE_SLASH, EQUIP_TYPE_SORCERY, EQUIP_TYPE_NONE}},
        {8, {EQUIP_TYPE_NONE}},
        {18, {EQUIP_TYPE_SLASH}},
        {16, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MasterTowerLevelModel::parseEquipType(c.limit), c.types) << c.limit;
    }
}

TEST(TowerDramaRecordsTest, DramaAndStaticFloor)
{
    mastertest::installShared("item_text", R"({"5": {"id": 5, "name_ja": "Potion"}})");
    // In this raw string the JSON escape yields a backslash followed by the letter n, not a line
    // break. getText() turns that pair into a real line break and swaps the item reference for the
    // name installed above.
    mastertest::installShared("tower_drama", R"({
        "2": {"id": 2, "sprite": "image/drama/2.png", "text_ja": "The tower grows.\\nA #item_id:5# appears.\\n"}})");
    mastertest::installShared("static_floor", R"({"tutorial_1": {"id": "tutorial_1", "json": "{\"width\":3}"}})");

    auto drama = MasterTowerDramaModel::create(2);
    EXPECT_EQ(drama->getSpritePath(), "image/drama/2.png");
    EXPECT_EQ(drama->getText(), "The tower grows.\nA Potion appears.\n");
    auto missing = MasterTowerDramaModel::create(3);
    // Unlike the static floor below, whose id is empty when missing, a missing drama keeps the id
    // that was asked for; its empty sprite path shows that there is no row.
    EXPECT_EQ(missing->getId(), 3);
    EXPECT_EQ(missing->getSpritePath(), "");

    // The floor layout is stored as a string inside the row and handed back as text, not parsed.
    EXPECT_EQ(MasterStaticFloorModel::create("tutorial_1")->getJson(), R"({"width":3})");
    auto none = MasterStaticFloorModel::create("tutorial_9");
    EXPECT_EQ(none->getId(), "");
    EXPECT_EQ(none->getJson(), "");
}

TEST(MuralRecordsTest, MuralsAndPatterns)
{
    mastertest::installShared("mural", R"({"4": {"id": 4, "mural_filename": 12}})");
    // Rows 9 and 6 both fit tower type 3 and block 2, with the higher id listed first; row 7
    // shares the block but not the tower type.
    mastertest::installShared("mural_pattern", R"({
        "9": {"id": 9, "tower_type": 3, "floor_block_index": 2, "mural_id": 5},
        "6": {"id": 6, "tower_type": 3, "floor_block_index": 2, "mural_id": 4},
        "7": {"id": 7, "tower_type": 1, "floor_block_index": 2, "mural_id": 8}})");
    EXPECT_EQ(MasterMuralModel::create(4)->getMuralFileName(), 12);
    EXPECT_EQ(MasterMuralModel::create(5)->getMuralFileName(), 0);
    auto pattern = MasterMuralPatternModel::get(TOWER_TYPE_CENTRAL, 2);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->getId(), 6) << "the lower id wins";
    EXPECT_EQ(pattern->getMuralId(), 4);
    EXPECT_EQ(MasterMuralPatternModel::get(TOWER_TYPE_CENTRAL, 3), nullptr);
    EXPECT_EQ(MasterMuralPatternModel::create(7)->getTowerType(), TOWER_TYPE_PLAYER);
}

TEST(PhotoshootRecordsTest, Points)
{
    // A point needs a comma: "120" alone gives (0, 0), not (120, 0). Parts after the second are
    // dropped, and a part that is not a number counts as 0 without spoiling the other.
    struct Case {
        const char* text;
        float x, y;
    } cases[] = {{"120,-40", 120, -40}, {"120", 0, 0}, {"", 0, 0}, {"1,2,3", 1, 2}, {"a,7", 0, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(MasterPhotoshootModel::getPointFromString(c.text), engine::Vec2(c.x, c.y)) << c.text;
    }
}

TEST(PhotoshootRecordsTest, FramesForAClearedFloor)
{
    mastertest::installShared("photoshoot", R"({
        "1": {"id": 1, "tower_id": 3, "floor": 10, "frame": "f1.png", "footer_pos": "120,-40", "enemy_photo_scale": 75,
              "show_floor": 1, "share_text": "txt_share_photo", "avatar1_win_pos": "10,20", "avatar1_lose_pos": "30,40",
              "avatar1_scale": 50, "avatar2_lose_pos": "5,5", "avatar3_win_pos": "1,1"},
        "2": {"id": 2, "tower_id": 3, "floor": 10, "show_floor": "true"},
        "3": {"id": 3, "tower_id": 3, "floor": 10},
        "4": {"id": 4, "tower_id": 3, "floor": 11}})");
    EXPECT_EQ(MasterPhotoshootModel::get(3, 12), nullptr);
    EXPECT_EQ(MasterPhotoshootModel::get(4, 10), nullptr);

    // A fixed seed makes the draws repeatable, so the counts below cannot vary from run to run.
    RandomManager::getInstance()->seed(7);
    std::map<std::string, int> picked;
    // Three rows fit tower 3, floor 10, so an even draw gives each about 100 of the 300. The bound
    // of 60 leaves room for chance but still catches a strongly favoured row.
    for (int i = 0; i < 300; ++i) {
        ++picked[MasterPhotoshootModel::get(3, 10)->getKey()];
    }
    ASSERT_EQ(picked.size(), 3u) << "every fitting row can be drawn, the other floor's never";
    for (const auto& [key, count] : picked) {
        EXPECT_GT(count, 60) << key;
    }
    EXPECT_EQ(MasterPhotoshootModel::get(3, 11)->getKey(), "4");

    // Parses row 1 directly, since get(3, 10) could draw any of the three rows.
    auto frame = MasterPhotoshootModel::parse(mastertest::sharedMaster()->load(MASTER_PHOTOSHOOT, 1));
    EXPECT_EQ(frame->getFrame(), "f1.png");
    EXPECT_EQ(frame->getFooterPos(), engine::Vec2(120, -40));
    // The scale columns are percentages: 75 becomes 0.75, and the avatar's 50 becomes 0.5.
    EXPECT_FLOAT_EQ(frame->getEnemyPhotoScale(), 0.75f);
    EXPECT_TRUE(frame->getshowFloor());
    // The number 1 switches the floor display on, but the text "true" does not.
    EXPECT_FALSE(MasterPhotoshootModel::parse(mastertest::sharedMaster()->load(MASTER_PHOTOSHOOT, 2))->getshowFloor());
    // Configurations count from 0 while the columns count from 1, so index 0 reads the avatar1
    // columns.
    const auto first = frame->getConfig(0);
    EXPECT_TRUE(first.enabled);
    EXPECT_EQ(first.winPos, engine::Vec2(10, 20));
    EXPECT_EQ(first.losePos, engine::Vec2(30, 40));
    EXPECT_FLOAT_EQ(first.scale, 0.5f);
    const auto second = frame->getConfig(1);
    EXPECT_FALSE(second.enabled) << "a lose position alone does not show the avatar";
    // The stored "5,5" is not passed on: without a win position the configuration keeps its
    // default point.
    EXPECT_EQ(second.losePos, engine::Vec2());
    // The third avatar has a win position and no lose position, which is enough to enable it.
    EXPECT_TRUE(frame->getConfig(2).enabled);
}

}  // namespace
