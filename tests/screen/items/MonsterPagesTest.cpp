// The monster book and the monster page on the running scene with the real player-data store:
// which records are listed and counted, the default order and its text, the page's texts
// (attribute, blood, weak points, skill, drops), and flicking through the book's order with the
// new labels of the monsters flicked to gone when the page closes.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "master/MasterMonsterModel.h"
#include "master/MasterSkillModel.h"
#include "model/BookedMonsterModel.h"
#include "screen/items/BookCell.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/MonsterBookState.h"
#include "screen/items/MonsterBookTable.h"
#include "screen/items/MonsterDetailState.h"
#include "ui/FastScrollView.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/support/Taps.h"
#include "ui/DefaultLabel.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "view/Room.h"

namespace items_test {
namespace {

using tovra::MonsterBookState;
using tovra::MonsterDetailState;

class MonsterPagesTest : public ItemsFixture {
protected:
    // The base fixture is set up first, then the images and master rows that the book and the page
    // read when they are created.
    void SetUp() override {
        ItemsFixture::SetUp();
        writeToolkitImages();
        png("image/ui/btn_triangle.png", 40, 40);
        png("image/ui/label_new.png", 80, 30);
        // Album numbers run against the ids on purpose: 102 has album 1 and 101 has album 2, so
        // sorting by id instead of album would show. 104 has album 0, 103 has neither blood nor
        // drops, and 106 names a skill that has no row.
        mastertest::installShared("monster", R"({
            "101": {"id": 101, "album_id": 2, "skill": 1, "attack_element_type": 0, "blood_id": 0,
                    "item_id_type1": 1000001, "item_id_type2": 1000002, "hp": 40, "attack": 9},
            "102": {"id": 102, "album_id": 1, "skill": 2, "blood_id": 3, "item_id_type1": 1000002},
            "103": {"id": 103, "album_id": 3, "skill": 3},
            "104": {"id": 104, "album_id": 0},
            "105": {"id": 105, "album_id": 4, "skill": 4},
            "106": {"id": 106, "album_id": 5, "skill": 99}})");
        mastertest::installShared("monster_text", R"({"101": {"id": 101, "name_ja": "Slime"},
            "102": {"id": 102, "name_ja": "Bat"}, "103": {"id": 103, "name_ja": "Wolf"}})");
        // The rows cover the forms of the effect text: a multiplier of 100 or 0 is not printed,
        // 150 is, and skill 4 has nothing to print. Skill 2 also points to a condition, which adds
        // the "Adds" line.
        mastertest::installShared("skill", R"({
            "1": {"id": 1, "damage_mul": 100, "damage_inc": 50, "target": 1},
            "2": {"id": 2, "damage_mul": 0, "damage_inc": 50, "target": 2, "condition_attack_skill": 7},
            "3": {"id": 3, "damage_mul": 150, "damage_inc": 0, "target": 1},
            "4": {"id": 4, "damage_mul": 0, "damage_inc": 0, "target": 1}})");
        // Condition 7 has skill_type 2, which the page turns into the "sleep" text of
        // txt_def_skill_sleep.
        mastertest::installShared("condition_attack_skill", R"({"7": {"id": 7, "skill_type": 2}})");
        mastertest::installShared("blood", R"({"3": {"id": 3, "name_ja": "Red"}})");
        mastertest::installShared("item", R"({"1000001": {"id": 1000001, "type": 1, "max_level": 1},
                                             "1000002": {"id": 1000002, "type": 1, "max_level": 1}})");
        mastertest::installShared("item_text", R"({"1000001": {"id": 1000001, "name_ja": "Fang"},
                                                  "1000002": {"id": 1000002, "name_ja": "Wing"}})");
        std::string texts = "{";
        // The "#1#" in a text is the place where the number goes, so "+#1#" with 50 becomes "+50".
        // These strings go into the JSON unescaped and must therefore hold no quotes or
        // backslashes.
        const std::vector<std::pair<std::string, std::string>> rows = {
            {"txt_sort_number", "No."}, {"txt_sort_record", "Newest"}, {"txt_monster_book", "Monsters"},
            {"txt_none", "None"},       {"u_type_string_1", "-"},      {"txt_target", "Target"},
            {"txt_target_single", "one"}, {"txt_target_all", "all"},   {"txt_effect", "Effect"},
            {"txt_damage_mul", "x#1#"}, {"txt_damage_inc", "+#1#"},    {"txt_damage", " damage"},
            {"txt_add", "Adds"},        {"txt_def_skill_sleep", "sleep"},
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            // Every row repeats its key as its id, and the comma is written before all rows but
            // the first, which keeps the object valid.
            texts += (i ? "," : "") + std::string("\"") + rows[i].first + "\":{\"id\":\"" + rows[i].first +
                     "\",\"text_ja\":\"" + rows[i].second + "\"}";
        }
        mastertest::installShared("game_text", texts + "}");
    }
    // Monster book records as the server sends them: (monster id, encounter time text), unread.
    static void meet(const std::vector<std::pair<int, std::string>>& records) {
        // The records are joined into one user_monster_books block and applied together, as a
        // single change to the player data.
        std::string rows;
        for (const auto& [id, at] : records) {
            rows += (rows.empty() ? "" : ",") +
                    upd("{\"monster_id\":" + std::to_string(id) + ",\"encountered_at\":\"" + at + "\"}");
        }
        apply("{\"user_monster_books\":[" + rows + "]}");
    }
    // A visit that opens and closes the book, which marks every record read.
    void visit() {
        MonsterBookState* book = open();
        EXPECT_TRUE(test_support::tap(book, MonsterBookState::EVENT_CLOSE));
        // The wait lets the closing finish, so that the next open() starts from the scene below
        // the book.
        seconds(0.5f);
    }
    MonsterBookState* open() {
        auto* book = MonsterBookState::create();
        // A function that returns a value cannot use gtest's ASSERT macros, so a failed creation
        // is reported here without leaving the function.
        EXPECT_NE(book, nullptr);
        StateManager::getInstance()->pushState(book, nullptr);
        seconds(0.5f);
        return book;
    }
    // A finger's flick across the page: -1 to the left (the next monster), +1 to the right.
    static ::testing::AssertionResult flick(MonsterDetailState* page, int direction) {
        // The sign becomes the direction of a 200 point horizontal swipe: -1 gives (-200, 0).
        return test_support::swipe(page, engine::Vec2(200.f * float(direction), 0.f));
    }
    static std::vector<int> order(MonsterBookState* book) {
        std::vector<int> ids;
        for (const auto& m : book->getSortedMasters()) ids.push_back(m->getId());
        return ids;
    }
    // Ids come in the grid's sorted order, taken from entries whose second element, the new flag,
    // is set. This reads the data behind the cells, not the labels drawn on them.
    static std::vector<int> newOnes(MonsterBookState* book) {
        std::vector<int> ids;
        for (const auto& e : book->getGrid()->getSortedItems()) {
            if (std::get<1>(e)) ids.push_back(std::get<0>(e)->getMaster()->getId());
        }
        return ids;
    }
};

TEST_F(MonsterPagesTest, TheBookListsAlbumMonstersOnlyByAlbumNumberAndCountsThem) {
    // These two are read by the visit that follows, so of the later batch only 102 can be both
    // listed and new.
    meet({{101, "300"}, {103, "200"}});
    visit();
    meet({{104, "400"}, {102, "100"}, {999, "500"}});
    MonsterBookState* book = open();
    // Album numbers 1, 2, 3 belong to 102, 101, 103, which differs from both the id order and the
    // order of the encounter times.
    EXPECT_EQ(order(book), (std::vector<int>{102, 101, 103}));  // 104 has album 0; 999 has no row
    // The count covers the listed monsters, 3 out of 5 records; the two left out of the list are
    // not counted either.
    EXPECT_EQ(book->getCount(), 3);
    ASSERT_NE(book->getScrollView(), nullptr);
    EXPECT_EQ(book->getScrollView()->getPosition(), engine::Vec2(1.f, 96.f));
    EXPECT_EQ(book->getScrollView()->getContentSize(), engine::Size(612.f, 680.f));
    auto* count = dynamic_cast<Number*>(book->getBookWindow()->getChildByTag(MonsterBookState::TAG_COUNT));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getFront()->getString(), "3");
    auto* sort = dynamic_cast<tovra::DefaultLabel*>(book->getBookWindow()->getChildByTag(tovra::BookScreenFrame::TAG_SORT_LABEL));
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->getString(), "No.");
    EXPECT_EQ(newOnes(book), (std::vector<int>{102}));
    // False sorts downwards: the times 300, 200 and 100 give 101, 103, 102, the latest encounter
    // first.
    book->sort(MonsterBookState::SORT_RECORD, false);
    // The label is refreshed by its own call after the sort, and the text is checked after both.
    book->updateSortLabel();
    EXPECT_EQ(order(book), (std::vector<int>{101, 103, 102}));
    EXPECT_EQ(sort->getString(), "Newest");
    // Read on this visit: no new label the next time.
    EXPECT_TRUE(test_support::tap(book, MonsterBookState::EVENT_CLOSE));
    seconds(0.5f);
    // This is a new state object, so the order it shows must have outlived the one that was
    // closed.
    MonsterBookState* again = open();
    EXPECT_TRUE(newOnes(again).empty());
    EXPECT_EQ(order(again), (std::vector<int>{101, 103, 102}));  // the order chosen last time
}

TEST_F(MonsterPagesTest, ThePageSpellsOutSkillDropsAndBlood) {
    apply("{\"user_item_books\":[" + upd("{\"item_id\":1000001,\"obtained_at\":\"1\"}") + "]}");
    // The multiplier's text comes from the model's own formatter, so the test checks where it
    // appears and not how many decimals it has.
    const std::string mul = tovra::MasterSkillModel::formatMulStr(150);
    // A null skill marks the page whose expected text is built with that multiplier. The drops of
    // 102 end in a line break because its first item is written with one and it has no second
    // item.
    const struct {
        int monster;
        // Blood id 0 and a missing blood id both give "-"; 102 points to row 3 and shows its name.
        const char* blood;
        // The plus sign stands for an addition to a multiplier: (100, 50) reads "+50 damage",
        // while (0, 50) has no multiplied part and reads "50 damage".
        const char* skill;
        const char* drops;
    } pages[] = {
        {101, "-", "Target:one\nEffect:+50 damage\n", "Fang\n???"},             // (100, 50)
        {102, "Red", "Target:all\nEffect:50 damage\nAdds:sleep", "???\n"},       // (0, 50), sleep
        {103, "-", nullptr, "None"},                                             // (150, 0)
        {105, "-", "Target:one\n", "None"},                                      // no effect
        {106, "-", "None", "None"},                                              // no skill row
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.monster);
        // The list holds just the shown monster, so these pages have no neighbours to flick to.
        MonsterDetailState* page = MonsterDetailState::create({tovra::MasterMonsterModel::create(p.monster)}, p.monster);
        ASSERT_NE(page, nullptr);
        StateManager::getInstance()->pushState(page, nullptr);
        seconds(0.5f);
        const auto values = page->getValueTexts();
        // Index 1 is the blood, 3 the skill and 4 the drops; a value added in between would shift
        // all the checks below.
        ASSERT_EQ(values.size(), 5u);
        EXPECT_EQ(values[0], "-");  // no attack attribute
        EXPECT_EQ(values[1], p.blood);
        EXPECT_EQ(values[3], p.skill != nullptr ? std::string(p.skill) : "Target:one\nEffect:x" + mul + " damage\n");
        EXPECT_EQ(values[4], p.drops);
        // The skill text: a 480 x 120 block from its top left at (128, 276), rows 32 apart.
        const tovra::DefaultLabel* skill = page->getValueLabel(3);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->getPosition(), engine::Vec2(128.f, 276.f));
        // With the anchor at the top left, the position is the corner the text starts from, and
        // more lines grow downwards without moving the first.
        EXPECT_EQ(skill->getAnchorPoint(), engine::Vec2(0.f, 1.f));
        EXPECT_EQ(skill->getContentSize(), engine::Size(480.f, 120.f));
        // The loop compares a line with the one above it, so it starts at 1 and checks nothing for
        // a text of one line. The y axis points up, hence upper minus lower is positive.
        for (size_t row = 1; row < skill->layout().lines.size(); ++row) {
            EXPECT_EQ(skill->lineOrigin(row - 1).y - skill->lineOrigin(row).y, 32.f) << "row " << row;
        }
        EXPECT_TRUE(test_support::tap(page, MonsterDetailState::EVENT_CLOSE));
        seconds(0.5f);
        // The next page is pushed on the root again, so a page that failed to close is caught
        // before it can disturb the following case.
        EXPECT_EQ(current(), rootState);
    }
}

TEST_F(MonsterPagesTest, FlickingWalksTheBooksOrderStopsAtBothEndsAndClearsTheNewLabels) {
    // 105 is met and read beforehand, which gives the walk a monster at the end of the order that
    // is not new.
    meet({{105, "50"}});
    visit();
    meet({{101, "300"}, {102, "100"}, {103, "200"}});
    MonsterBookState* book = open();
    ASSERT_EQ(order(book), (std::vector<int>{102, 101, 103, 105}));
    // A tap on the first thumbnail clears its label and opens its page over the book.
    engine::Node* first = book->getGrid()->getVisibleCell(0);
    ASSERT_NE(first, nullptr);
    engine::Node* button = first->getChildByTag(tovra::BookCell::TAG_BUTTON);
    // The button's position is relative to its cell, so the cell converts it to the world point
    // that a finger would touch.
    engine::testing::tap(first->convertToWorldSpace(button->getPosition()));
    seconds(0.6f);
    auto* page = dynamic_cast<MonsterDetailState*>(current());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), MonsterBookState::PAGE_Z_ORDER);
    EXPECT_EQ(page->getIndex(), 0);
    // Opening the page has cleared 102 alone; 101 and 103 keep their labels until they are flicked
    // to.
    EXPECT_EQ(newOnes(book), (std::vector<int>{101, 103}));
    std::vector<int> told;
    // The book's own callback is kept and called from the replacement. Without that call the book
    // would not hear of the flicks, and the new labels checked at the end would remain.
    const auto forward = page->getOnFlickedCallback();
    page->setOnFlickedCallback([&, forward](int id) {
        told.push_back(id);
        forward(id);
    });

    // The assertion is about the swipe being carried out; that the page stays where it is shows in
    // the index afterwards.
    ASSERT_TRUE(flick(page, +1));  // already at the first: nothing
    seconds(0.6f);
    EXPECT_EQ(page->getIndex(), 0);
    // Three flicks go from index 0 to 3 along 102, 101, 103, 105. Waiting 0.8 seconds each time
    // lets the slide end and the lock come off before the next one.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(flick(page, -1));
        seconds(0.8f);
        EXPECT_FALSE(page->isLock());
    }
    // 102 is missing because its page was opened by a tap, and the callback reports monsters
    // reached by flicking.
    EXPECT_EQ(told, (std::vector<int>{101, 103, 105}));
    EXPECT_EQ(page->getIndex(), 3);
    // After a slide the room must be back at x 0, or the offsets would add up from one flick to
    // the next.
    EXPECT_NEAR(page->getRoom()->getPositionX(), 0.f, 0.01f);
    ASSERT_TRUE(flick(page, -1));  // the last: nothing
    seconds(0.6f);
    EXPECT_EQ(page->getIndex(), 3);
    // A flick past the end neither moves the index nor calls the callback, so nothing is reported
    // twice.
    EXPECT_EQ(told.size(), 3u);
    ASSERT_TRUE(flick(page, +1));
    seconds(0.8f);
    EXPECT_EQ(page->getIndex(), 2);

    EXPECT_TRUE(test_support::tap(page, MonsterDetailState::EVENT_CLOSE));
    seconds(0.6f);
    EXPECT_EQ(current(), book);
    EXPECT_TRUE(newOnes(book).empty());
    // The flags were checked above; this looks at the drawn cells. A cell may have no label at all
    // or a hidden one, and both count as cleared.
    for (int i = 0; i < 4; ++i) {
        engine::Node* cell = book->getGrid()->getVisibleCell(i);
        ASSERT_NE(cell, nullptr);
        engine::Node* label = cell->getChildByTag(tovra::BookCell::TAG_NEW);
        EXPECT_TRUE(label == nullptr || !label->isVisible()) << i;
    }
    EXPECT_FALSE(book->isLock());
}

}  // namespace
}  // namespace items_test
