// Local mail, title, staff roll, lucky box text, option and tips records.
#include <gtest/gtest.h>

#include "master/MasterLocalMailModel.h"
#include "master/MasterLuckyBoxTextModel.h"
#include "master/MasterMonsterLoseTipsModel.h"
#include "master/MasterOptionModel.h"
#include "master/MasterStaffRollModel.h"
#include "master/MasterTitleModel.h"
#include "master/MasterTurnOverTipsModel.h"
#include "tests/master/MasterFixture.h"

namespace {

using namespace tovra;

// Checks the smaller text and lookup records: mail templates, titles, staff roll, lucky boxes,
// options and the two kinds of tips. Each test installs its own tables and then asks the models,
// with no fixture between them. The mail test follows a text from its key through game_text, the
// parameter list and the item names. The models answer a missing row differently, some with an
// empty object or an empty string and others with nullptr, and the tests fix which one applies.
TEST(LocalMailRecordsTest, TemplatesFilledAndNamed)
{
    mastertest::installShared("item_text", R"({"5": {"id": 5, "name_ja": "Potion"}})");
    mastertest::installShared("game_text", R"({
        "mail_title": {"id": "mail_title", "text_ja": "Hello #name#"},
        "mail_body": {"id": "mail_body", "text_ja": "Take #count# #item_id:5#.\\nBye #name#"},
        "mail_from": {"id": "mail_from", "text_ja": "Guide #item_id:5#"}})");
    // The body parameters are split at commas. "#name#=a=b" and "=oops" are malformed and skipped,
    // "#none#" occurs nowhere in the text, and the last "#name#=Ann" is the one that counts. Mail
    // 2 uses the same body text with an empty list.
    mastertest::installShared("local_mail", R"({
        "1": {"id": 1, "album_id": 4, "title": "mail_title", "title_params": "#name#=Ann",
              "body": "mail_body", "body_params": "#count#=3,#name#=a=b,#none#=x,=oops,#name#=Ann",
              "from": "mail_from", "header_sprite": "image/mail/h1.png", "link": "tower://3",
              "sender_character_id": 2},
        "2": {"id": 2, "title": "mail_body", "title_params": ""}})");

    auto mail = MasterLocalMailModel::create(1);
    EXPECT_EQ(mail->getAlbumId(), 4);
    EXPECT_EQ(mail->getTitle(), "Hello Ann");
    EXPECT_EQ(mail->getBody(), "Take 3 Potion.\nBye Ann") << "the two-equals piece and the empty name skipped";
    EXPECT_EQ(mail->getFrom(), "Guide #item_id:5#") << "the sender is neither filled nor named";
    EXPECT_EQ(mail->getHeaderSprite(), "image/mail/h1.png");
    EXPECT_EQ(mail->getLink(), "tower://3");
    EXPECT_EQ(mail->getSenderCharacterId(), 2);
    // An empty parameter list leaves the placeholders in place, but item names and line breaks are
    // still filled in, so those steps do not depend on the parameters.
    EXPECT_EQ(MasterLocalMailModel::create(2)->getTitle(), "Take #count# Potion.\nBye #name#");
    auto missing = MasterLocalMailModel::create(3);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getId(), 0);
    EXPECT_EQ(missing->getTitle(), "");
    // Every occurrence of a placeholder is replaced, not just the first.
    EXPECT_EQ(MasterLocalMailModel::assignParams("#a# and #a#", "#a#=1"), "1 and 1");
}

TEST(TitleRecordsTest, TitlesStaffRollLuckyBoxesAndOptions)
{
    mastertest::installShared("title", R"({"3": {"id": 3, "album_id": 30}})");
    mastertest::installShared("title_text", R"({"3": {"id": 3, "name_ja": "Climber", "description_ja": "Reach 10F"}})");
    mastertest::installShared("staff_roll", R"({"10": {"id": 10, "message": "Music"}, "2": {"id": 2, "message": "Tovra",
        "font_size": 40, "padding": 12}, "33": {"id": 33, "message": "Thanks"}})");
    mastertest::installShared("lucky_box_text", R"({"box_a": {"id": "box_a", "name_ja": "Starter Box"}})");
    // The key 4 and the id column 40 disagree on purpose, to show that the record reports the key
    // it was asked for.
    mastertest::installShared("option", R"({"4": {"id": 40, "option_type": 1, "param": 120}})");
    mastertest::installShared("option_text", R"({"4": {"id": 4, "name_ja": "Coin +20%"}})");

    auto title = MasterTitleModel::create(3);
    EXPECT_EQ(title->getAlbumId(), 30);
    EXPECT_EQ(title->getName(), "Climber");
    EXPECT_EQ(title->getDescription(), "Reach 10F");
    // A missing title gives an object with id 0, whereas a missing option further down gives
    // nullptr, so callers need different checks.
    auto none = MasterTitleModel::create(4);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getId(), 0);
    EXPECT_EQ(none->getAlbumId(), 0);

    std::vector<int> ids;
    for (const auto& line : MasterStaffRollModel::getAll()) {
        ids.push_back(line->getId());
    }
    // The lines come in numeric order of their ids. Sorted as text, or taken as the table lists
    // them, 10 would come before 2.
    EXPECT_EQ(ids, (std::vector<int>{2, 10, 33}));
    EXPECT_EQ(MasterStaffRollModel::getAll()[0]->getFontSize(), 40);

    EXPECT_EQ(MasterLuckyBoxTextModel::get("box_a"), "Starter Box");
    EXPECT_EQ(MasterLuckyBoxTextModel::get("box_b"), "");

    EXPECT_EQ(MasterOptionModel::create(0), nullptr);
    EXPECT_EQ(MasterOptionModel::create(5), nullptr);
    auto option = MasterOptionModel::create(4);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getId(), 4) << "the id asked for";
    EXPECT_EQ(option->getOptionType(), MasterOptionModel::OPTION_TYPE_COIN_MUL);
    EXPECT_EQ(option->getParam(), 120);
    EXPECT_EQ(option->getName(), "Coin +20%");
}

TEST(TipsRecordsTest, HintAfterADefeat)
{
    // A value of 0 marks a default row, and other values ask for that exact number of defeats. An
    // exact row wins over a default even if the default comes later: with 2 defeats row 2 is
    // chosen, not row 3. Only event towers compare the tower id, so row 3 applies to the central
    // tower despite its 99.
    mastertest::installShared("monster_lose_tips", R"({
        "1": {"id": 1, "tower_type": 3, "floor_index": 0, "value": 0, "message": 11},
        "2": {"id": 2, "tower_type": 3, "floor_index": 0, "value": 2, "message": 12},
        "3": {"id": 3, "tower_type": 3, "floor_index": 0, "value": 0, "message": 13, "tower_id": 99},
        "4": {"id": 4, "tower_type": 5, "tower_id": 7, "floor_index": 1, "value": 0, "message": 14},
        "5": {"id": 5, "tower_type": 5, "tower_id": 8, "floor_index": 1, "value": 1, "message": 15}})");
    struct Case {
        TowerType type;
        int towerId, floorIndex, defeats, id;
    } cases[] = {
        {TOWER_TYPE_CENTRAL, 0, 0, 1, 3},   // the last default row
        {TOWER_TYPE_CENTRAL, 0, 0, 2, 2},   // an exact defeat count
        {TOWER_TYPE_CENTRAL, 55, 0, 0, 3},  // 0 defeats never match exactly; the tower id is not looked at
        {TOWER_TYPE_CENTRAL, 0, 1, 1, 0},
        {TOWER_TYPE_EVENT, 7, 1, 1, 4},     // row 5 names another event tower
        {TOWER_TYPE_EVENT, 9, 1, 1, 0},
        {TOWER_TYPE_PLAYER, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        auto tip = MasterMonsterLoseTipsModel::get(c.type, c.towerId, c.floorIndex, c.defeats);
        // No match is a null pointer here, written as id 0 in the table.
        EXPECT_EQ(tip ? tip->getId() : 0, c.id) << c.type << "/" << c.towerId << "/" << c.floorIndex << "/" << c.defeats;
    }
    EXPECT_EQ(MasterMonsterLoseTipsModel::get(TOWER_TYPE_CENTRAL, 0, 0, 2)->getMessageId(), 12);
}

TEST(TipsRecordsTest, HintWhenTurnsRunOut)
{
    // The ranges include both ends and overlap from 5 to 10. There the lower id wins although the
    // table lists it second, so scenario 7 gives row 1, and row 2 is first reached at 11.
    mastertest::installShared("turn_over_tips", R"({
        "2": {"id": 2, "scenario_from": 5, "scenario_to": 20, "message": 22},
        "1": {"id": 1, "scenario_from": 1, "scenario_to": 10, "message": 21}})");
    struct Case {
        int scenario;
        int id;
    } cases[] = {{7, 1}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 0}, {0, 0}};
    for (const auto& c : cases) {
        auto tip = MasterTurnOverTipsModel::get(c.scenario);
        EXPECT_EQ(tip ? tip->getId() : 0, c.id) << c.scenario;
    }
}

}  // namespace
