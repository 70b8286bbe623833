// The material box: the table's two stable sorts, its rows (counts, the sell button, the long
// press), the box screen's stored sort, and the sell dialog with its exact "item/material/sell"
// bodies, its caps, a failed sale and coins beyond the int range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <functional>

#include "app/SE.h"
#include "platform/engine/Director.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/EventDispatcher.h"
#include "screen/items/ItemBookState.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/MaterialListCell.h"
#include "screen/items/MaterialListState.h"
#include "screen/items/MaterialListTable.h"
#include "screen/items/MaterialSellDialog.h"
#include "screen/items/MonsterBookState.h"
#include "screen/items/RecipeListState.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/items/MaterialRecipeFixture.h"
#include "tests/support/Taps.h"
#include "road/RoadTap.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/YesNoDialog.h"

namespace item_list_test {
namespace {

using tovra::MaterialListCell;
using tovra::MaterialListState;
using tovra::MaterialListTable;
using tovra::MaterialSellDialog;
using tovra::UserMaterialModel;

// The model comes straight from the fixture's material JSON, so a test using it needs no player
// data in the store.
std::shared_ptr<UserMaterialModel> stack(int id, int quantity) {
    return UserMaterialModel::createFromJsonString(material(id, quantity));
}

// Ids are joined with single spaces in the model's current order. The list comes from getModel(),
// not from drawn cells, so it can be compared before the table is reloaded.
std::string ids(const MaterialListTable* table) {
    std::string out;
    for (const auto& m : table->getModel()) out += (out.empty() ? "" : " ") + std::to_string(m->getItemId());
    return out;
}

bool inputOn() { return engine::Director::instance()->eventDispatcher()->isEnabled(); }

class MaterialsTest : public MaterialRecipeFixture {
protected:
    // The result is null when no cell is visible at that index or it is of another type, so
    // callers check it before use.
    static MaterialListCell* row(MaterialListState* box, int index) {
        return dynamic_cast<MaterialListCell*>(box->getTable()->getVisibleCell(index));
    }
};

// Both sorts must be stable, because the quantity sort relies on the id order left by the sort
// before it to place equal stacks.
TEST_F(MaterialsTest, QuantitySortKeepsTheIdOrderOfEqualStacksInBothDirections) {
    MaterialListTable* table = MaterialListTable::create(engine::Rect(0, 0, 640, 960));
    ASSERT_NE(table, nullptr);
    // The ids start out of order, and 5100002 and 5100003 both hold 3, so a tie exists whose order
    // shows whether the quantity sort moved equal elements.
    const std::vector<std::shared_ptr<UserMaterialModel>> stacks = {stack(5100003, 3), stack(5100001, 7),
                                                                     stack(5100002, 3), stack(5110000, 0)};
    // Worked case {true, 0}: ids ascending give quantities 7, 3, 3, 0, which is already
    // descending, so nothing may move. Building the descending order by reversing an ascending one
    // would put 5100003 before 5100002 and fail here.
    const struct {
        bool idAscending;
        int quantity;  // -1: no quantity sort, else the direction flag
        const char* order;
    } cases[] = {
        {true, -1, "5100001 5100002 5100003 5110000"},
        {false, -1, "5110000 5100003 5100002 5100001"},
        {true, 1, "5110000 5100002 5100003 5100001"},
        {true, 0, "5100001 5100002 5100003 5110000"},
        {false, 1, "5110000 5100003 5100002 5100001"},
        {false, 0, "5100001 5100003 5100002 5110000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // Starting again from the unsorted list keeps one case's order from leaking into the next
        // through the stable sorts.
        table->setModel(stacks);
        table->sortById(c.idAscending);
        // The quantity sort has to come second. Run first, its order would be lost to the id sort,
        // since ids are unique and leave no ties to preserve.
        if (c.quantity >= 0) table->sortByQuantity(c.quantity == 1);
        EXPECT_EQ(ids(table), c.order);
        // Sorting changes the model alone; the drawn data is a separate list that is still empty
        // at this point.
        EXPECT_TRUE(table->getData().empty()) << "nothing is drawn before reload()";
    }
}

TEST_F(MaterialsTest, RowsShowTheFullCountAndOfferSellingOnlyForAStack) {
    // The three stacks cover one piece, a count above the 999 shown as the limit, and an emptied
    // stack that still has its row.
    givePlayerWith({}, {material(kOre, 1), material(kGold, 1500), material(kSeed, 0)}, {});
    MaterialListState* box = MaterialListState::create();
    push(box);
    // Nothing stored: key 5, descending.
    EXPECT_EQ(box->getSortKey(), MaterialListState::SORT_MATERIAL_ID);
    EXPECT_FALSE(box->getSortAscending());
    // Descending ids put the seed (5110000) first, then gold (5100002) and ore (5100001). The row
    // indexes below depend on this order.
    EXPECT_EQ(ids(box->getTable()), "5110000 5100002 5100001");
    // 1500 is shown as it is and not cut to 999. The sell button follows the count: a single piece
    // is enough for it, zero hides it.
    const struct {
        int index;
        const char* count;
        bool sell;
    } rows[] = {{0, "0/999", false}, {1, "1500/999", true}, {2, "1/999", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.count);
        MaterialListCell* cell = row(box, r.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getCountLabel()->getString(), r.count);
        EXPECT_EQ(cell->getSellButton()->isVisible(), r.sell);
        EXPECT_EQ(cell->getNameLabel()->getPositionX(), 160.f);
        ASSERT_NE(cell->getKindIcon(), nullptr);
    }
    // The button carries the material id as its parameter, the same value the selling test posts
    // with EVENT_SELL to choose the stack.
    EXPECT_EQ(row(box, 1)->getSellButton()->getParam(), kGold);

    // The seed row without a sell button still answers a long press with its detail.
    holdAt(centreOf(row(box, 0)));
    settle();
    auto* detail = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(detail, nullptr);
    detail->eventClose();
    settle();
    EXPECT_EQ(current(), box);
    // A short tap on the row does nothing.
    tapAt(centreOf(row(box, 0)));
    settle();
    EXPECT_EQ(current(), box);
}

TEST_F(MaterialsTest, TheSortChoiceIsStoredAndQuantityTiesStayInDescendingIdOrder) {
    // Ore and seed tie at 3 with gold above them, so the tie has to be settled by the order the
    // box had before the quantity sort.
    givePlayerWith({}, {material(kOre, 3), material(kGold, 9), material(kSeed, 3)}, {});
    MaterialListState* box = MaterialListState::create();
    push(box);
    post(box, MaterialListState::EVENT_SORT);
    // The sort event must have put another state on top, otherwise the next tap would go to the
    // box itself.
    ASSERT_NE(current(), box);
    ASSERT_TRUE(test_support::tap(current(), MaterialListState::SORT_QUANTITY, 1));  // the sort dialog's button
    settle();
    // From the default order 5110000 (3), 5100002 (9), 5100001 (3), an ascending stable sort moves
    // gold last and leaves the seed before the ore.
    EXPECT_EQ(ids(box->getTable()), "5110000 5100001 5100002");
    EXPECT_EQ(MaterialListState::unarchiveSortKey(), MaterialListState::SORT_QUANTITY);
    EXPECT_TRUE(MaterialListState::unarchiveSortAsc());
    // The key is stored as decimal text, so this also pins the stored format and the number 6;
    // changing either would break choices already saved.
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getStringForKey("key_material_list_sort_key", ""), "6");
    // Closing the sort dialog without a choice changes nothing.
    post(box, MaterialListState::EVENT_SORT);
    // Popping the state directly removes the dialog without one of its choices being sent to the
    // box.
    StateManager::getInstance()->popState();
    settle();
    EXPECT_EQ(box->getSortKey(), MaterialListState::SORT_QUANTITY);
    post(box, MaterialListState::EVENT_CLOSE);

    // A second box built after the first was closed can know the choice only from the store.
    MaterialListState* next = MaterialListState::create();
    push(next);
    EXPECT_EQ(next->getSortKey(), MaterialListState::SORT_QUANTITY);
    EXPECT_TRUE(next->getSortAscending());
}

TEST_F(MaterialsTest, SellDialogCountsBetweenZeroAndTheQuantity) {
    // Worked case {4, 2, 5}: two pluses give 2, the first two minuses bring it back to 0 and the
    // other three change nothing, so minus and yes end disabled while plus is on.
    const struct {
        int quantity;
        int pluses;
        int minuses;
        int count;
        bool plusOn, minusOn, yesOn;
    } cases[] = {
        {1, 0, 0, 0, true, false, false},  // at creation
        {0, 0, 0, 0, false, false, false},
        {1, 1, 0, 1, false, true, true},   // one press reaches the cap
        {1, 3, 0, 1, false, true, true},   // presses past the cap are ignored
        {4, 2, 5, 0, true, false, false},  // never below 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.quantity) + " +" + std::to_string(c.pluses) + " -" + std::to_string(c.minuses));
        MaterialSellDialog* dialog = MaterialSellDialog::create(stack(kOre, c.quantity));
        push(dialog);
        for (int i = 0; i < c.pluses; ++i) post(dialog, MaterialSellDialog::EVENT_PLUS);
        for (int i = 0; i < c.minuses; ++i) post(dialog, MaterialSellDialog::EVENT_MINUS);
        EXPECT_EQ(dialog->getCount(), c.count);
        EXPECT_EQ(dialog->getCountLabel()->getString(), "x" + std::to_string(c.count));
        // Ore sells at 5 coins apiece here, so the coin counter must follow the count at once: 0
        // pieces show 0, 1 piece shows 5.
        EXPECT_EQ(dialog->getCoinCounter()->text(), std::to_string(5 * c.count));
        EXPECT_EQ(dialog->getPlusButton()->getEnabled(), c.plusOn);
        EXPECT_EQ(dialog->getMinusButton()->getEnabled(), c.minusOn);
        EXPECT_EQ(dialog->getYesButton()->getEnabled(), c.yesOn);
        // Closing through NO leaves the stack clear for the next case's dialog.
        post(dialog, tovra::YesNoDialog::EVENT_NO);
        EXPECT_NE(current(), dialog);
    }
    // Counting and cancelling are local; a request appears only once a sale is confirmed.
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(MaterialsTest, HoldingPlusRunsTheCountUpToTheQuantityOnly) {
    MaterialSellDialog* dialog = MaterialSellDialog::create(stack(kOre, 6));
    push(dialog);
    const engine::Vec2 at = centreOf(dialog->getPlusButton());
    engine::testing::touchDown(0, at);
    engine::testing::dispatchNow();
    // The finger stays down for 120 frames, longer than six steps need, so the count has time to
    // run past 6 if the cap did not hold during repeats.
    engine::testing::stepFrames(120);
    engine::testing::touchUp(0, at);
    engine::testing::dispatchNow();
    settle();
    EXPECT_EQ(dialog->getCount(), 6);
    EXPECT_FALSE(dialog->getPlusButton()->getEnabled());
}

TEST_F(MaterialsTest, SellingSendsTheCountAndTheShownCoinsAndAFailureKeepsTheDialog) {
    // Gold needs more than 1000 pieces, or the cap would stop the count before the coin total
    // leaves the int range.
    givePlayerWith({}, {material(kGold, 1500), material(kOre, 2)}, {});
    MaterialListState* box = MaterialListState::create();
    push(box);
    postPair(box, MaterialListState::EVENT_SELL, 4242);  // a value no row holds: nothing opens
    EXPECT_EQ(current(), box);
    post(box, MaterialListState::EVENT_SELL, kGold);
    auto* dialog = currentAs<MaterialSellDialog>();
    ASSERT_NE(dialog, nullptr);
    // A finger held on plus until the repeats reach 1000 (about half a minute at their fastest).
    engine::Vec2 plus;
    ASSERT_TRUE(tovra::RoadTap::aimOf(dialog->getPlusButton(), plus));
    engine::testing::touchDown(0, plus);
    // One frame at a time lets the loop stop as soon as 1000 is reached, and the 3600 frame bound
    // ends it if the count stalls. The exact 1000 matters because both request bodies below
    // contain it.
    for (int i = 0; i < 60 * 60 && dialog->getCount() < 1000; ++i) engine::testing::stepFrames(1);
    engine::testing::touchUp(0, plus);
    settle();
    ASSERT_EQ(dialog->getCount(), 1000);
    // 3,000,000 x 1,000 passes the int range: shown and sent alike.
    EXPECT_EQ(dialog->getCoinCounter()->text(), "3,000,000,000");

    // The answer is queued before YES is posted, so it is waiting when the request goes out.
    server.queueAnswer("item/material/sell", Answer::errorList("12345"));
    post(dialog, tovra::YesNoDialog::EVENT_YES);
    closeErrorDialog();
    // The sending flag is cleared when the failed request has been dealt with; checking the dialog
    // earlier would look at it half way through.
    pump([&] { return !dialog->isSending(); });
    settle();
    EXPECT_EQ(current(), dialog);
    // After a failure the player can press YES again without counting anew: the count stands, the
    // button is enabled and no lock is left over.
    EXPECT_EQ(dialog->getCount(), 1000);
    EXPECT_TRUE(dialog->getYesButton()->getEnabled());
    EXPECT_EQ(dialog->getLockCount(), 0);
    EXPECT_EQ(lastBody(), sorted(R"({"material_item_ids":[5100002],"material_sell_count":[1000],
                                     "selling_coins":3000000000})"));

    // Dropping the failed attempt makes the request count of 1 below stand for the retry alone.
    server.clearRequests();
    server.queueAnswer("item/material/sell",
                       Answer::blocks({{"user_materials", "[" + upd(material(kGold, 500)) + "]"}}));
    post(dialog, tovra::YesNoDialog::EVENT_YES);
    pump([&] { return current() == box; });
    settle();
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(lastAction(), "item/material/sell");
    EXPECT_EQ(lastBody(), sorted(R"({"material_item_ids":[5100002],"material_sell_count":[1000],
                                     "selling_coins":3000000000})"));
    // The box reloaded from the answer's blocks.
    ASSERT_NE(row(box, 0), nullptr);
    // Row 0 is gold because its id is above the ore's in the descending order; 1500 less the 1000
    // sold leaves the 500 the answer carried.
    EXPECT_EQ(row(box, 0)->getCountLabel()->getString(), "500/999");
    EXPECT_EQ(box->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

// The four screens of the book frame close by their window's close button: the item and monster
// books with "se_close", the material box and the recipe list with the out-animation alone.
TEST_F(MaterialsTest, OnlyTheBooksPlayTheClosingSoundOfTheBookFrame) {
    givePlayerWith({}, {material(kOre, 3)}, {});
    const struct {
        const char* name;
        // Screens are built through a function so that each is created at its own turn, after the
        // one before has closed.
        std::function<State*()> make;
        bool sounds;
    } cases[] = {
        {"item book", [] { return tovra::ItemBookState::create(); }, true},
        {"monster book", [] { return tovra::MonsterBookState::create(); }, true},
        {"material box", [] { return MaterialListState::create(); }, false},
        {"recipe list", [] { return tovra::RecipeListState::create(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State* below = current();
        State* screen = c.make();
        ASSERT_NE(screen, nullptr);
        // A weak reference does not keep the screen alive, so its expiry after closing shows that
        // the screen was released and not merely hidden.
        const engine::Weak<State> open(screen);
        push(screen);
        settle();
        // Sounds from opening the screen are discarded here, which leaves the list holding what
        // the close tap and its aftermath play.
        tovra::SE::clearPlayedForTesting();
        ASSERT_TRUE(test_support::tap(screen, 1));  // the window's close button
        settle();
        EXPECT_TRUE(open.expired());
        EXPECT_EQ(current(), below);
        bool closeSound = false;
        // The whole list is searched, since the tap may play other sounds before or after the
        // closing one.
        for (const auto& played : tovra::SE::playedForTesting()) closeSound = closeSound || played.name == "se_close";
        EXPECT_EQ(closeSound, c.sounds);
    }
}

}  // namespace
}  // namespace item_list_test
