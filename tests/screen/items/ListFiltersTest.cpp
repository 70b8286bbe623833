// The header of the material box and the recipe list: the sort text and where it sits, the
// exclusive kind toggles and what they leave in the list, and the box keeping its scroll
// position across a sale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "master/MasterRecipeModel.h"
#include "model/UserMaterialModel.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/MaterialListState.h"
#include "screen/items/MaterialListTable.h"
#include "screen/items/MaterialSellDialog.h"
#include "screen/items/RecipeListState.h"
#include "screen/items/RecipeListTable.h"
#include "tests/screen/items/MaterialRecipeFixture.h"
#include "tests/support/Taps.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/ToggleButton.h"
#include "ui/Window.h"
#include "ui/YesNoDialog.h"

namespace item_list_test {
namespace {

using tovra::BookScreenFrame;
using tovra::MaterialListState;
using tovra::RecipeListState;

// Joins the ids with single spaces in the order the table holds them, so one string comparison
// checks both which rows a filter left and how they are sorted. An empty table gives "".
std::string materialIds(MaterialListState* box) {
    std::string out;
    for (const auto& m : box->getTable()->getModel()) out += (out.empty() ? "" : " ") + std::to_string(m->getItemId());
    return out;
}

// Works as materialIds does, but takes each id from the row's masterRecipe, which is dereferenced
// unchecked.
std::string recipeIds(RecipeListState* list) {
    std::string out;
    for (const auto& row : list->getTable()->getModel()) {
        out += (out.empty() ? "" : " ") + std::to_string(row->masterRecipe->getId());
    }
    return out;
}

class ListFiltersTest : public MaterialRecipeFixture {
protected:
    // A toggle's tag is TAG_TOGGLE_BASE plus the event it posts, so the event constant alone finds
    // it. The result is null when no child has that tag or the child is of another type.
    static tovra::ToggleButton* toggle(tovra::Window* window, int event) {
        return dynamic_cast<tovra::ToggleButton*>(window->getChildByTag(BookScreenFrame::TAG_TOGGLE_BASE + event));
    }
    static tovra::DefaultLabel* sortLabel(tovra::Window* window) {
        return dynamic_cast<tovra::DefaultLabel*>(window->getChildByTag(BookScreenFrame::TAG_SORT_LABEL));
    }
    // Which of the toggles are on, as "1"/"0" in their order.
    static std::string onOff(tovra::Window* window, const std::vector<int>& events) {
        std::string out;
        // A toggle that isn't found reads as "0", the same as one that is off.
        for (int e : events) out += toggle(window, e) != nullptr && toggle(window, e)->getIsToggled() ? "1" : "0";
        return out;
    }
};

TEST_F(ListFiltersTest, TheMaterialTogglesAreExclusiveAndNarrowTheBox) {
    // The stacks are handed over out of id order, so the descending list expected below can't
    // simply be the order given.
    givePlayerWith({}, {material(kOre, 3), material(kSeed, 4), material(kGold, 1), material(5110003, 2)}, {});
    MaterialListState* box = MaterialListState::create();
    push(box);
    tovra::Window* window = box->getListWindow();
    const std::vector<int> toggles = {MaterialListState::EVENT_MATERIAL_TOGGLE, MaterialListState::EVENT_SEED_TOGGLE};
    // A first visit: everything by id descending, the id sort's text.
    EXPECT_EQ(box->getfilterItemType(), MaterialListState::FILTER_ALL);
    EXPECT_EQ(materialIds(box), "5110003 5110000 5100002 5100001");
    EXPECT_EQ(sortLabel(window)->getString(), "Material");
    EXPECT_EQ(onOff(window, toggles), "00");

    // The steps build on each other: each starts from the toggles and filter the one before it
    // left. The second turns the seed toggle on while the material toggle is still on, and the
    // third turns off the last one lit, which brings back the full list.
    const struct {
        int event, value;
        MaterialListState::FilterItemType kind;
        const char* on;
        const char* ids;
    } steps[] = {
        {MaterialListState::EVENT_MATERIAL_TOGGLE, 1, MaterialListState::FILTER_MATERIAL, "10", "5100002 5100001"},
        {MaterialListState::EVENT_SEED_TOGGLE, 1, MaterialListState::FILTER_SEED, "01", "5110003 5110000"},
        {MaterialListState::EVENT_SEED_TOGGLE, 0, MaterialListState::FILTER_ALL, "00",
         "5110003 5110000 5100002 5100001"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.ids);
        // as a tap leaves the toggle, then the pair it posts (its value is the toggle's state)
        toggle(window, s.event)->setToggle(s.value == 1);
        postPair(box, s.event, s.value);
        EXPECT_EQ(box->getfilterItemType(), s.kind);
        // The test sets just the toggle named in the step, so "01" after "10" means the screen
        // itself switched the material toggle off.
        EXPECT_EQ(onOff(window, toggles), s.on);
        EXPECT_EQ(materialIds(box), s.ids);
    }
    post(box, MaterialListState::EVENT_CLOSE);
    // The filter is not kept: the next visit starts with everything.
    MaterialListState* next = MaterialListState::create();
    push(next);
    EXPECT_EQ(next->getfilterItemType(), MaterialListState::FILTER_ALL);
}

TEST_F(ListFiltersTest, ALongerSortTextSitsFurtherLeft) {
    mastertest::installShared("game_text", R"({
        "txt_sort_material_id": {"id": "txt_sort_material_id", "text_ja": "12345"},
        "txt_sort_quantity": {"id": "txt_sort_quantity", "text_ja": "12345678"}})");
    MaterialListState* box = MaterialListState::create();
    push(box);
    const float five = sortLabel(box->getListWindow())->getPositionX();
    EXPECT_EQ(five, 480.f);
    // This opens the sort dialog, which becomes the current state. The next tap therefore goes to
    // current() and not to the box.
    post(box, MaterialListState::EVENT_SORT);
    ASSERT_TRUE(test_support::tap(current(), MaterialListState::SORT_QUANTITY, 0));  // the sort dialog's button
    settle();
    EXPECT_EQ(sortLabel(box->getListWindow())->getString(), "12345678");
    // Three more characters (8 against 5) move the label 84 to the left, 28 for each, from 480 to
    // 396.
    EXPECT_EQ(sortLabel(box->getListWindow())->getPositionX(), five - 84.f);
    // An unknown sort key yields an empty text.
    EXPECT_EQ(MaterialListState::sortText(99), "");
}

TEST_F(ListFiltersTest, AfterASaleTheBoxKeepsItsScrollPosition) {
    std::vector<std::string> stacks;
    // Twelve stacks of five, ids 5100001 to 5100012. With ids descending, the one sold below is
    // the last row.
    for (int i = 0; i < 12; ++i) stacks.push_back(material(5100001 + i, 5));
    givePlayerWith({}, stacks, {});
    MaterialListState* box = MaterialListState::create();
    push(box);
    // The node is fetched once and read again after the sale and after the filter change, so the
    // test relies on the box keeping the same scroll layer when it reloads its rows.
    engine::Node* layer = box->getScrollView()->getScrollLayer();
    const float top = layer->getPositionY();
    layer->setPositionY(top + 300.f);  // scrolled down
    postPair(box, MaterialListState::EVENT_SELL, 5100001);  // the scrolled row's sell button posts it
    auto* dialog = currentAs<tovra::MaterialSellDialog>();
    ASSERT_NE(dialog, nullptr);
    // The answer has to be queued before the yes button sends the request. The 2 left in the stack
    // comes from here, not from a sum the test does.
    server.queueAnswer("item/material/sell",
                       Answer::blocks({{"user_materials", "[" + upd(material(5100001, 2)) + "]"}}));
    post(dialog, tovra::MaterialSellDialog::EVENT_PLUS);
    post(dialog, tovra::YesNoDialog::EVENT_YES);
    // The sale waits on the server's answer, so frames are stepped until the dialog has given way
    // to the box.
    pump([&] { return current() == box; });
    settle();
    EXPECT_EQ(layer->getPositionY(), top + 300.f);
    bool found = false;
    // The row may stand anywhere in the list. Quantity 2 tells the reloaded stack from the old one
    // of 5.
    for (const auto& m : box->getTable()->getModel()) found |= m->getItemId() == 5100001 && m->getQuantity() == 2;
    EXPECT_TRUE(found);
    // A filter change starts at the top again.
    postPair(box, MaterialListState::EVENT_MATERIAL_TOGGLE, 1);  // the toggle posts its state, as above
    EXPECT_EQ(layer->getPositionY(), top);
}

TEST_F(ListFiltersTest, TheRecipeTogglesLeaveOneKindOn) {
    // The obtained times run against the ids (101 is the newest), so a list sorted by time would
    // not pass for one sorted by number.
    givePlayerWith({}, {}, {recipeBook(101, "2026-12-01 10:00:00", true), recipeBook(102, "2026-11-01 10:00:00", true),
                            recipeBook(103, "2026-10-01 10:00:00", true)});
    RecipeListState* list = RecipeListState::create();
    push(list);
    tovra::Window* window = list->getListWindow();
    const std::vector<int> toggles = {RecipeListState::EVENT_WEAPON, RecipeListState::EVENT_SHIELD,
                                      RecipeListState::EVENT_ARMOR, RecipeListState::EVENT_ACCESSORY};
    EXPECT_EQ(list->getItemType(), RecipeListState::ALL_KINDS);
    EXPECT_EQ(sortLabel(window)->getString(), "Number");
    // 104 and 106 are listed without a book because they are daily recipes open on the pinned
    // Wednesday. Weekday is a bit mask: 10 is 2 + 8, bits 1 and 3, Monday and Wednesday. 105 has
    // only bit 0, the window of 107 closed the day before, 108 hangs on an event that is over, and
    // 109 is neither daily nor owned.
    EXPECT_EQ(recipeIds(list), "106 104 103 102 101");
    // The kind matches the type of the recipe's product: 101 makes a weapon (1), 102 and 104 a
    // shield (2), 103 and 106 armour (3). Nothing here makes an accessory, so kind 4 covers the
    // empty list.
    const struct {
        int event, value, kind;
        const char* on;
        const char* ids;
    } steps[] = {
        {RecipeListState::EVENT_WEAPON, 1, 1, "1000", "101"},
        {RecipeListState::EVENT_SHIELD, 1, 2, "0100", "104 102"},  // daily 104 makes a shield too
        {RecipeListState::EVENT_ARMOR, 1, 3, "0010", "106 103"},
        {RecipeListState::EVENT_ACCESSORY, 1, 4, "0001", ""},
        {RecipeListState::EVENT_ACCESSORY, 0, RecipeListState::ALL_KINDS, "0000", "106 104 103 102 101"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.ids);
        toggle(window, s.event)->setToggle(s.value == 1);  // as above
        postPair(list, s.event, s.value);
        EXPECT_EQ(list->getItemType(), s.kind);
        // As with the materials, the previous toggle goes off only if the screen clears it.
        EXPECT_EQ(onOff(window, toggles), s.on);
        EXPECT_EQ(recipeIds(list), s.ids);
    }
    post(list, RecipeListState::EVENT_SORT);
    ASSERT_TRUE(test_support::tap(current(), RecipeListState::SORT_GET, 1));  // the sort dialog's button
    settle();
    // The label names the key alone; the direction picked in the dialog doesn't show in it.
    EXPECT_EQ(sortLabel(window)->getString(), "Newest");
}

}  // namespace
}  // namespace item_list_test
