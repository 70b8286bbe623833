// A duel party row reused for another party: the slots of fighters the new party lacks are
// emptied, so no fighter of the earlier party shows through.
#include <gtest/gtest.h>

#include "model/DuelPartyModel.h"
#include "platform/engine/Sprite.h"
#include "screen/guardians/DuelSelectListCell.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/support/JsonHelpers.h"
#include "ui/DefaultLabel.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"

namespace {

// Wraps the fighters text, pasted in verbatim, in a party document, so it must be a
// comma-separated run of JSON objects. The rival's rank is 3 in both parties, and only the user id
// and the fighters change between calls.
std::shared_ptr<tovra::DuelPartyModel> party(const std::string& userId, const std::string& fighters) {
    return tovra::DuelPartyModel::create(
        testsupport::parseJson(R"({"rival_user_id": ")" + userId + R"(", "rival_rank": 3, "fighters": [)" + fighters + "]}")
            .get());
}

class DuelRowsTest : public items_test::ItemsFixture {};

TEST_F(DuelRowsTest, AReusedRowShowsOnlyTheNewPartysFighters) {
    mastertest::installShared("game_text", R"({
        "txt_duel_raival_title": {"id": "txt_duel_raival_title", "text_ja": "#name# #rank#", "text_en": "#name# #rank#"}})");
    tovra::DuelSelectListCell* cell = tovra::DuelSelectListCell::create();
    ASSERT_NE(cell, nullptr);
    // The cell is never given a parent node, so this reference keeps it alive until the test ends.
    engine::RefPtr<tovra::DuelSelectListCell> keep(cell);
    // Slots do not follow fighter ids: fighter 1 lands in slot 0 and fighter 2 in slot 2. Both
    // guardians have a non-zero ability, so their marks are lit before the row is reused.
    cell->updateUI(party("1", R"({"fighter_id": 0, "type": 1, "attr": {"name": "A0", "ability_id": 0}},
        {"fighter_id": 1, "type": 2, "attr": {"name": "A1", "ability_id": 4}},
        {"fighter_id": 2, "type": 2, "attr": {"name": "A2", "ability_id": 5}})"));
    EXPECT_EQ(cell->getNameLabel(0)->getString(), "A1");
    EXPECT_TRUE(cell->getAbilityMark(2)->isVisible());

    // The next party has its right guardian only.
    cell->updateUI(party("2", R"({"fighter_id": 2, "type": 2, "attr": {"name": "B2", "ability_id": 0}})"));
    for (int slot : {0, 1}) {
        EXPECT_EQ(cell->getNameLabel(slot)->getString(), "") << slot;
        EXPECT_FALSE(cell->getAbilityMark(slot)->isVisible()) << slot;
        EXPECT_FALSE(cell->getFigure(slot)->isVisible()) << slot;
    }
    EXPECT_EQ(cell->getNameLabel(2)->getString(), "B2");
    // B2 takes the slot where A2's mark was showing. Its ability id is 0, so the reused cell has
    // to switch the mark off as well as change the name.
    EXPECT_FALSE(cell->getAbilityMark(2)->isVisible());
    // Rank 3 is still in the new party's data, yet the title is blank as a whole rather than a
    // line with only the name missing.
    EXPECT_EQ(cell->getTitle()->getString(), "") << "no rival avatar, no title of the earlier rival";
    EXPECT_EQ(cell->getRowButton()->getParam(), 2);
}

}  // namespace
