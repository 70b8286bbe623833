// Recipes: the detail dialog's rows and inherited seeds, the combination through the
// confirmation strip (exact "item/combine" bodies, the obtained notice, failures), the strip's
// cells, the list table's sorts and rows, the list screen's daily and windowed recipes, and the
// ingredient snapshot the list counts against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "master/MasterRecipeModel.h"
#include "model/UserRecipeBooksModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/items/ItemHorizontalListCell.h"
#include "screen/items/RecipeConfirmListDialog.h"
#include "screen/items/RecipeDetailDialog.h"
#include "screen/items/RecipeHorizontalListMaterialCell.h"
#include "screen/items/RecipeHorizontalListTable.h"
#include "screen/items/RecipeIngredientCounts.h"
#include "screen/items/RecipeListCell.h"
#include "screen/items/RecipeListState.h"
#include "screen/items/RecipeListTable.h"
#include "tests/screen/items/MaterialRecipeFixture.h"
#include "tests/ui/ButtonTestFixture.h"
#include "tests/support/ScreenDevices.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/FastScrollView.h"
#include "ui/ItemImage.h"
#include "ui/Gravity.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/MessageDialog.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "view/TwinkleEffect.h"

namespace item_list_test {
namespace {

using tovra::MasterRecipeModel;
using tovra::PayingCoinsDialogPanel;
using tovra::RecipeConfirmListDialog;
using tovra::RecipeDetailDialog;
using tovra::RecipeListCell;
using tovra::RecipeListState;
using tovra::RecipeListTable;
using tovra::RecipeModelStruct;

// Tells whether the engine takes touches at all. Tests that interrupt or fail a combine end with
// it, since a dispatcher left disabled would lock the player out although the right screen is on
// top.
bool inputOn() { return engine::Director::instance()->eventDispatcher()->isEnabled(); }

// Joins ids with single blanks and none at the ends, so {13, 16} gives "13 16" and an empty list
// gives "". Orders can then be compared, and printed on failure, as one string.
std::string join(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
    return out;
}

// The box of the tests: free items of the ingredient at levels 4, 2, 2 and 2 with seeds, a
// locked one and one held by preset 2 (both at level 5), and a spare weapon.
const std::vector<std::string>& box() {
    // Built on the first call and shared by all tests after that, hence the const reference. A
    // test that needs one more item copies the list and adds to the copy.
    static const std::vector<std::string> items = {
        seeded("11", kIngredient, 4, "{}"),
        seeded("12", kIngredient, 2, R"({"attack_inc":1})"),
        seeded("13", kIngredient, 2, R"({"attack_inc":5})"),
        seeded("14", kIngredient, 5, "{}", true),
        seeded("15", kIngredient, 5, "{}"),
        seeded("16", kIngredient, 2, R"({"attack_inc":2,"speed_inc":7})"),
    };
    return items;
}
// Preset 2 wears item 15 in its right hand, which is the only thing that keeps this unlocked item
// from counting as free.
const std::vector<std::string> kPresets = {R"({"equipment_id":1})", R"({"equipment_id":2,"right":"15"})"};

// Each test fills the player's data, opens a screen over a recording state and drives it with
// posted events or real taps.
class RecipesTest : public MaterialRecipeFixture {
protected:
    // The recording state goes under everything a test opens. Finding it current again shows that
    // all dialogs have closed, and its lock count shows whether one of them left a lock behind.
    void SetUp() override {
        MaterialRecipeFixture::SetUp();
        below = button_test::RecordingState::create();
        push(below);
    }
    // Gives the player the box and both presets; a test varies the ore, the money and the recipe
    // records. Tests that loop call it once per case, so the counts do not depend on the case
    // before.
    void giveBox(int ore, int coins = 10000, int gems = 0, const std::vector<std::string>& recipes = {}) {
        givePlayerWith(box(), {material(kOre, ore)}, recipes, coins, gems, kPresets);
    }
    // Creation gives null for a recipe without a master row, or whose product has none. Nothing is
    // pushed then, and the caller has to check the result before using it.
    static RecipeDetailDialog* openDetail(int recipeId) {
        RecipeDetailDialog* dialog = RecipeDetailDialog::create(recipeId);
        if (dialog != nullptr) push(dialog);
        return dialog;
    }
    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label != nullptr ? label->getString() : "<no label>";
    }
    // Yes on the detail, then yes on the confirmation.
    static void confirmCombine(RecipeDetailDialog* dialog) {
        post(dialog, PayingCoinsDialogPanel::PAY_EVENT);
        auto* confirm = currentAs<RecipeConfirmListDialog>();
        // A failed ASSERT leaves only this helper; the test that called it runs on and fails at
        // its own next check.
        ASSERT_NE(confirm, nullptr);
        EXPECT_TRUE(test_support::tap(confirm, RecipeConfirmListDialog::EVENT_YES));
    }
    // Set in SetUp and never owned here; the state manager's stack holds the state.
    button_test::RecordingState* below = nullptr;
};

TEST_F(RecipesTest, IngredientRowsStandBySlotAndCountOnlyFreeItemsOfTheLevel) {
    // Recipe 101 asks for two of the ingredient. Of the box's six, 14 is locked and 15 is in a
    // preset, so the row reads "4/2". Rows for slots 1, 2 and 3 stand at 400, 290 and 180, and a
    // row keeps its slot's height: recipe 102 uses slot 2 alone and so starts at 290. It runs with
    // 5 and with 4 ore, one on each side of its limit.
    const struct {
        int recipe;
        int ore;
        std::vector<float> ys;
        std::vector<std::string> counts;
        std::vector<bool> checks;
        bool ready;
    } cases[] = {
        {101, 0, {400}, {"4/2"}, {true}, true},
        {102, 5, {290}, {"5/5"}, {true}, true},  // ingredient 1 empty, 2 set
        {102, 4, {290}, {"4/5"}, {false}, false},
        // Level 3 and up: only item 11 (14 is locked, 15 in a preset); every row is built.
        {103, 9, {400, 290, 180}, {"1/1", "9/5", "0/1"}, {true, true, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.recipe) + " ore " + std::to_string(c.ore));
        giveBox(c.ore);
        RecipeDetailDialog* dialog = openDetail(c.recipe);
        ASSERT_NE(dialog, nullptr);
        const auto& rows = dialog->getIngredientRows();
        // The sizes must agree before the loop, which indexes the expected lists by the dialog's
        // own rows.
        ASSERT_EQ(rows.size(), c.ys.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].y, c.ys[i]);
            EXPECT_EQ(rows[i].count->getString(), c.counts[i]);
            // A short row has no check mark node at all, rather than a hidden one.
            EXPECT_EQ(rows[i].check != nullptr, c.checks[i]);
            const engine::Rgb colour = c.checks[i] ? tovra::ColorCode::WHITE : tovra::ColorCode::RED;
            EXPECT_EQ(rows[i].name->getColor(), colour);
            EXPECT_EQ(rows[i].count->getColor(), colour);
        }
        // One short row is enough to block the recipe: 103 has two rows ticked out of three and is
        // not ready.
        EXPECT_EQ(dialog->getIngredientsReady(), c.ready);
        PayingCoinsDialogPanel* panel = dialog->getPaymentPanel();
        EXPECT_EQ(panel->getYesButton()->getEnabled(), c.ready);
        // Missing ingredients close both ways of paying, whatever coins or gems the player has.
        // The no button stays usable in every case.
        if (!c.ready) {
            EXPECT_FALSE(panel->getGemButton()->getEnabled());
        }
        EXPECT_TRUE(panel->getNoButton()->getEnabled());
        if (c.recipe == 103) {
            // The wanted level is part of the name: "Lv.3~" stands for level 3 and up, which is
            // why only item 11 is counted in that row.
            EXPECT_EQ(rows[0].name->getString(), "Rod Lv.3~");
            EXPECT_EQ(rows[2].name->getString(), "Wand");
        }
        // A yes while short opens nothing.
        post(dialog, PayingCoinsDialogPanel::PAY_EVENT);
        // Compares two truths at once: a ready recipe must have the confirmation on top of the
        // detail, and a short one must still show the detail itself.
        EXPECT_EQ(current() == dialog, !c.ready);
        if (c.ready) {
            // The confirmation has to go first, because the no event below is meant for the
            // detail.
            StateManager::getInstance()->popState();
            settle();
        }
        post(dialog, PayingCoinsDialogPanel::NO_EVENT);
        EXPECT_EQ(current(), below);
        EXPECT_EQ(below->getLockCount(), 0);
    }
}

TEST_F(RecipesTest, TheProductInheritsOnlyItsOwnKeysFromTheChosenItems) {
    // Recipe 101 takes two of the four free items. At level 2 there are 12, 13 and 16 with 1, 5
    // and 2 for attack_inc.
    giveBox(0);
    // Low levels first (11 at level 4 gives way), then at equal level more seeds (12 gives way).
    EXPECT_EQ(join(m()->getIngredientUserItems(MasterRecipeModel::create(101))), "13 16");
    RecipeDetailDialog* dialog = openDetail(101);
    ASSERT_NE(dialog, nullptr);
    // The seeds of the chosen items add up: 5 from item 13 and 2 from item 16 make 7. Item 16 also
    // carries 7 for speed_inc, which must be left out.
    EXPECT_EQ(dialog->getInheritedSeeds()->getTaneCount("attack_inc"), 7);
    EXPECT_EQ(dialog->getInheritedSeeds()->getTaneCount("speed_inc"), 0);  // not a key of the product
    EXPECT_TRUE(dialog->getProductIsNew());
    EXPECT_TRUE(dialog->getProductPicture()->isGray());
    EXPECT_NE(dialog->getKindIcon(), nullptr);
    const auto& rows = dialog->getStatusRows();
    ASSERT_EQ(rows.size(), 3u);  // attack_inc, defense_mul, hp_inc
    // The rows step down by 30. A row with seeds has five children, the last being the seed label;
    // the third has four and no such label, so its text and colour here are never read. A gain is
    // shown in the plus colour, and a plain 0 in the normal one.
    const struct {
        float y;
        size_t children;
        const char* seeds;
        engine::Rgb colour;
    } expected[] = {{580, 5, "7", tovra::ColorCode::STATUS_PLUS}, {550, 5, "0", tovra::ColorCode::TEXT}, {520, 4, "", {}}};
    for (size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rows[k]->getPositionY(), expected[k].y);
        // Checked with ASSERT, as the code below takes the last child and needs the list not to be
        // empty.
        ASSERT_EQ(rows[k]->getChildren().size(), expected[k].children);
        if (expected[k].children == 5) {
            auto* last = dynamic_cast<engine::Label*>(rows[k]->getChildren().back());
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->getString(), expected[k].seeds);
            EXPECT_EQ(last->getColor(), expected[k].colour);
        }
    }
    // The product row opens a grey detail; the help its message.
    post(dialog, RecipeDetailDialog::EVENT_PRODUCT, kProduct);
    auto* detail = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(detail, nullptr);
    detail->eventClose();
    // The item detail must be gone before the help event is posted to the recipe dialog under it.
    settle();
    post(dialog, RecipeDetailDialog::EVENT_HELP);
    EXPECT_NE(current(), dialog);
}

TEST_F(RecipesTest, CombiningSendsTheChosenItemsAndShowsTheNoticeOfTheProduct) {
    giveBox(0);
    RecipeDetailDialog* dialog = openDetail(101);
    ASSERT_NE(dialog, nullptr);
    // No on the confirmation leaves the detail as it was.
    post(dialog, PayingCoinsDialogPanel::PAY_EVENT);
    auto* confirm = currentAs<RecipeConfirmListDialog>();
    ASSERT_NE(confirm, nullptr);
    post(confirm, RecipeConfirmListDialog::EVENT_NO);
    EXPECT_EQ(current(), dialog);
    EXPECT_FALSE(dialog->isCombining());
    // Opening the detail and refusing the confirmation send nothing. This also makes the single
    // request counted further down the one of the real combine.
    EXPECT_EQ(server.requestCount(), 0u);

    // The answer does all a combine has to do to the player's data: it names the new item, enters
    // the product in the book, adds the item and deletes the two that were used up. The id is
    // above 2147483647, the largest signed 32-bit value.
    server.queueAnswer("item/combine",
                       Answer::blocks({{"result_user_item_id", "\"3000000017\""},
                                       {"user_item_books",
                                        "[" + upd(R"({"item_id":1600002,"obtained_at":"1799236800"})") + "]"},
                                       {"user_items", "[" + upd(seeded("3000000017", kProduct, 1, "{}")) + "," +
                                                          R"({"operation":"delete","data":{"id":"13"}},)"
                                                          R"({"operation":"delete","data":{"id":"16"}}])"}}));
    confirmCombine(dialog);
    pump([&] { return currentAs<tovra::ItemGetDialog>() != nullptr; });
    auto* notice = currentAs<tovra::ItemGetDialog>();
    ASSERT_NE(notice, nullptr);
    // Exactly one request, though the confirmation was opened twice.
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(lastAction(), "item/combine");
    EXPECT_EQ(lastBody(),
              sorted(R"({"recipe_id":"101","paying_gems":0,"paying_coins":300,"user_item_ids":["13","16"]})"));
    EXPECT_EQ(notice->getItemId(), kProduct);
    settle();
    // The product was new when the dialog was built; the answer has put it in the book since.
    EXPECT_TRUE(m()->isRegisterdItemBooks(kProduct));
    ASSERT_NE(notice->getWindowNode()->getChildByTag(tovra::ItemGetDialog::TAG_NEW_LABEL), nullptr);
    // The id beyond 31 bits still finds the new item.
    ASSERT_NE(notice->getDetailButton(), nullptr);
    tapAt(centreOf(notice->getDetailButton()));
    settle();
    auto* detail = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(detail, nullptr);
    detail->eventClose();
    settle();
    EXPECT_EQ(current(), notice);
    // Neither the state at the bottom nor the notice may keep a lock once the item detail over it
    // has closed.
    EXPECT_EQ(below->getLockCount(), 0);
    EXPECT_EQ(notice->getLockCount(), 0);
}

// A notice pushed over the detail while it leaves to combine (a timer's or an answer's): the
// product's notice still comes, and once the player has tapped both away the detail is gone.
TEST_F(RecipesTest, ADetailCoveredWhileItCombinesLeavesOnceTheCoverIsTappedAway) {
    giveBox(0);
    RecipeDetailDialog* dialog = openDetail(101);
    ASSERT_NE(dialog, nullptr);
    // The dialog is destroyed in the course of this test, so its end is asked of a weak reference
    // and the raw pointer is not used after that point.
    const engine::Weak<RecipeDetailDialog> detail(dialog);
    server.queueAnswer("item/combine",
                       Answer::blocks({{"result_user_item_id", "\"3000000017\""},
                                       {"user_items", "[" + upd(seeded("3000000017", kProduct, 1, "{}")) + "]"}}));
    confirmCombine(dialog);
    // Waits for the short moment when the confirmation has gone and the detail is on top, playing
    // its exit. The dialog is asked only while it is known to be current.
    pump([&] { return current() == dialog && dialog->isAnimating(); }, 60);
    // The pump can also stop at its limit of 60, so the condition is tested again; a cover pushed
    // at another moment would not exercise this case.
    ASSERT_TRUE(current() == dialog && dialog->isAnimating()) << "the detail's exit did not begin";
    auto* cover = tovra::MessageDialog::create("notice", tovra::GRAVITY_DEFAULT);
    ASSERT_NE(cover, nullptr);
    push(cover);
    // The cover must not stop the combine: the request goes out and the product's notice is laid
    // over the cover.
    pump([&] { return server.requestCount() == 1u && currentAs<tovra::ItemGetDialog>() != nullptr; });
    settle();
    auto* notice = currentAs<tovra::ItemGetDialog>();
    ASSERT_NE(notice, nullptr) << "no notice of the product: " << current()->getName();
    EXPECT_EQ(notice->getItemId(), kProduct);
    // The detail is still in the stack here, under the cover and the notice.
    ASSERT_FALSE(detail.expired());
    // The player can only tap what is on top, so the notice goes first and the cover after it.
    ASSERT_TRUE(test_support::tap(notice, tovra::ItemGetDialog::EVENT_TAP));
    settle();
    ASSERT_EQ(current(), cover);
    ASSERT_TRUE(test_support::tap(cover, tovra::MessageDialog::EVENT_CLOSE));
    settle();
    // No tap is made on the detail itself; it has to leave on its own once nothing covers it.
    EXPECT_TRUE(detail.expired()) << "the detail stands inert on top";
    EXPECT_EQ(current(), below);
    EXPECT_EQ(below->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(RecipesTest, ShortCoinsArePaidInGemsAndEveryFailedCombineClosesWithoutANotice) {
    // The four answers fail in different ways: an error from the server, a readable answer whose
    // result id has the wrong type, text that is no complete JSON, and a connection cut during the
    // answer.
    const struct {
        const char* name;
        Answer answer;
        bool toTitle;  // the request layer sends a lost connection back to the title
    } cases[] = {
        {"error", Answer::errorList("12345"), false},
        {"no result id", Answer::json(R"({"result_user_item_id":17})"), false},  // a number, not its text
        {"unreadable", Answer::json("{\"result_user_item_id\":"), true},
        {"cut", Answer::cut(Answer::json(R"({"result_user_item_id":"9"})")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        giveBox(5, 100, 5);  // 2,500 coins asked: 100 coins and ceil(2,400 / 1,000) = 3 gems
        // The request count is checked per case, so the requests of the case before must be
        // forgotten.
        server.clearRequests();
        RecipeDetailDialog* dialog = openDetail(102);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getPaymentPanel()->getPayingCoins(), 100);
        EXPECT_EQ(dialog->getPaymentPanel()->getPayingGems(), 3);
        // Queued before the confirmation, because the request may leave as soon as that is tapped.
        server.queueAnswer("item/combine", c.answer);
        confirmCombine(dialog);
        // A failure may end with an error dialog or straight back at the bottom state, so either
        // one stops the wait.
        pump([&] { return dialogShown() || current() == below; });
        if (dialogShown()) closeErrorDialog();
        // For the cases that lead to the title the bottom state never becomes current again, so
        // this wait is over at once and settle does the rest.
        pump([&] { return current() == below || c.toTitle; });
        settle();
        EXPECT_EQ(currentAs<tovra::ItemGetDialog>(), nullptr);
        EXPECT_EQ(currentAs<RecipeDetailDialog>(), nullptr);
        if (!c.toTitle) {
            ASSERT_EQ(current(), below) << current()->getName();
            EXPECT_EQ(below->getLockCount(), 0);
        }
        ASSERT_EQ(server.requestCount(), 1u);
        // Recipe 102 uses ore alone, so the list of items is sent empty rather than left out.
        EXPECT_EQ(lastBody(), sorted(R"({"recipe_id":"102","paying_gems":3,"paying_coins":100,"user_item_ids":[]})"));
        // Nothing may be taken from the player's data on a failure: all 5 ore and item 13 are
        // still there.
        EXPECT_EQ(m()->getUserMaterialCount(kOre), 5);
        EXPECT_NE(m()->getUserItem("13"), nullptr);
        EXPECT_TRUE(inputOn());
    }
}

TEST_F(RecipesTest, TheConfirmationListsTheChosenItemsThenTheMaterialsAndAnswersLongPressesOnly) {
    std::vector<std::string> items = box();
    // The spare weapon fills the third slot of recipe 103, which stands at "0/1" with the plain
    // box.
    items.push_back(seeded("21", kSpare, 1, "{}"));
    givePlayerWith(items, {material(kOre, 9)}, {}, 10000, 0, kPresets);
    auto* confirm = RecipeConfirmListDialog::create(MasterRecipeModel::create(103));
    std::vector<State::StateEvent> answers;
    // Collects what the dialog answers to whoever pushed it, so the test can check both the answer
    // and that there is only one.
    push(confirm, [&](State::StateEvent answer) { answers.push_back(answer); });
    const auto& entries = confirm->getEntries();
    ASSERT_EQ(entries.size(), 3u);
    // Items come before materials even where the slots say otherwise: the ore is slot 2 of this
    // recipe but the last entry of the strip. Item 11 is the only free one of level 3 or more.
    EXPECT_EQ(entries[0]->ownedItem->getUserItemId(), "11");
    EXPECT_EQ(entries[1]->ownedItem->getUserItemId(), "21");
    EXPECT_TRUE(entries[2]->isMaterialEntry);
    // The scroll width follows the number of entries, 132 for each, so three make 396.
    EXPECT_EQ(confirm->getScrollView()->getScrollSize().width, 3 * 132.f);
    auto* materialCell = dynamic_cast<tovra::RecipeHorizontalListMaterialCell*>(confirm->getStrip()->getVisibleCell(2));
    ASSERT_NE(materialCell, nullptr);
    // The label shows the 5 the recipe uses and not the 9 the player owns.
    EXPECT_EQ(materialCell->getCountLabel()->getString(), "x5");
    EXPECT_EQ(materialCell->getTag(), 2);
    EXPECT_NE(dynamic_cast<tovra::ItemHorizontalListCell*>(confirm->getStrip()->getVisibleCell(0)), nullptr);

    // One item cell and one material cell, as the two are different classes and both must ignore a
    // tap and open on a long press.
    for (int index : {0, 2}) {
        engine::Node* cell = confirm->getStrip()->getVisibleCell(index);
        tapAt(centreOf(cell));
        settle();
        EXPECT_EQ(current(), confirm) << "a tap does nothing";
        holdAt(centreOf(cell));
        settle();
        auto* detail = currentAs<tovra::ItemDetailDialog>();
        ASSERT_NE(detail, nullptr) << index;
        detail->eventClose();
        settle();
        EXPECT_EQ(current(), confirm);
    }
    post(confirm, RecipeConfirmListDialog::EVENT_YES);
    // The taps and long presses before must not have answered anything, so the yes is the only
    // entry.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (State::StateEvent{3, 0}));
}

// Six entries in a strip 606 wide, scrolled a little: the cells' parts beside the window take
// no long press, their parts in the strip still do, on every device.
class RecipeStripOnDevices : public RecipesTest, public test_support::OnDevices {
protected:
    // The device is chosen before the base set-up, so that everything built there already has that
    // device's screen.
    void SetUp() override {
        test_support::useDevice(GetParam());
        RecipesTest::SetUp();
    }
};

TEST_P(RecipeStripOnDevices, ALongPressBesideTheWindowOpensNoEntry) {
    // Four items of the ingredient, one spare weapon and the ore: six entries.
    mastertest::installShared("recipe", R"({"110": {"id": 110, "product_id": 3600001, "required_coins": 100,
        "ingredients_1": 1600001, "ingredients_level_1": 1, "ingredients_count_1": 4, "ingredients_2": 5100001,
        "ingredients_count_2": 5, "ingredients_3": 1600003, "ingredients_level_3": 1, "ingredients_count_3": 1}})");
    // The recipe takes the four free items of level 1 and up, the ore as one entry and the spare
    // weapon: 4 + 1 + 1 = 6.
    std::vector<std::string> items = box();
    items.push_back(seeded("21", kSpare, 1, "{}"));
    givePlayerWith(items, {material(kOre, 9)}, {}, 10000, 0, kPresets);
    auto* confirm = RecipeConfirmListDialog::create(MasterRecipeModel::create(110));
    ASSERT_NE(confirm, nullptr);
    push(confirm);
    settle();
    ASSERT_EQ(confirm->getEntries().size(), 6u);
    vantor::FastScrollView* view = confirm->getScrollView();
    // Six cells are 6 x 132 = 792 wide. Shifted by 20, cell 0 runs from -20 to 112 and cell 4 from
    // 508 to 640, so each crosses one edge of the 606 wide strip and offers a point 9 beside it.
    view->getScrollLayer()->setPosition(-20.f, 0.f);
    settle(2);
    // The strip's corners are taken in world coordinates, the ones the presses use, so the points
    // fit whatever the device does to the layout.
    const engine::Vec2 low = view->convertToWorldSpace(engine::Vec2::Zero);
    const engine::Vec2 high = view->convertToWorldSpace(engine::Vec2(view->getContentSize().width,
                                                                     view->getContentSize().height));
    const float y = (low.y + high.y) / 2.f;
    // Measured on each call rather than kept. An index without a cell gives an empty rectangle, so
    // the check on it fails instead of crashing.
    const auto cellRect = [&](int index) {
        engine::Node* cell = confirm->getStrip()->getVisibleCell(index);
        if (cell == nullptr) return engine::Rect();
        const engine::Vec2 a = cell->convertToWorldSpace(engine::Vec2::Zero);
        const engine::Vec2 b = cell->convertToWorldSpace(engine::Vec2(cell->getContentSize().width,
                                                                      cell->getContentSize().height));
        return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    };
    const struct {
        const char* side;
        int cell;
        engine::Vec2 beside;  // outside the strip, on the cell
        engine::Vec2 inside;  // in the strip, on the same cell
    } cases[] = {
        {"left", 0, {low.x - 9.f, y}, {low.x + 20.f, y}},
        {"right", 4, {high.x + 9.f, y}, {high.x - 20.f, y}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        // Without this check the test would prove nothing: a press that missed the cell would open
        // no detail either.
        ASSERT_TRUE(cellRect(c.cell).containsPoint(c.beside)) << "the cell reaches beside the window";
        holdAt(c.beside);
        settle();
        EXPECT_EQ(current(), confirm) << "a long press beside the window opened a detail";
        ASSERT_TRUE(cellRect(c.cell).containsPoint(c.inside));
        holdAt(c.inside);
        settle();
        auto* detail = currentAs<tovra::ItemDetailDialog>();
        ASSERT_NE(detail, nullptr) << "the shown part opens its entry";
        detail->eventClose();
        settle();
        // The next case needs the strip on top again, so the test stops here if it is not.
        ASSERT_EQ(current(), confirm);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, RecipeStripOnDevices, test_support::allDevices(), test_support::deviceName);

// A row for a recipe the player has a record of. The date is what sortByGet compares, and the read
// flag decides about the badge.
std::shared_ptr<RecipeModelStruct> owned(int id, const std::string& obtained, bool read = true) {
    auto record = tovra::UserRecipeBooksModel::createFromJsonString(recipeBook(id, obtained, read));
    return std::make_shared<RecipeModelStruct>(RecipeModelStruct{record, MasterRecipeModel::create(id)});
}
// A row for a recipe that is only on offer. Its record is null, so sorting and cells must both
// cope with that.
std::shared_ptr<RecipeModelStruct> offered(int id) {
    return std::make_shared<RecipeModelStruct>(RecipeModelStruct{nullptr, MasterRecipeModel::create(id)});
}

TEST_F(RecipesTest, ListSortsAreStableAndTheDailyGroupRunsSecond) {
    RecipeListTable* table = RecipeListTable::create(engine::Rect(0, 0, 640, 960));
    ASSERT_NE(table, nullptr);
    // The rows start out of order as 106, 101, 103, 104, 102. The two without a record, 106 and
    // 104, are also the daily ones, and they are given with the higher number first so that a sort
    // which is not stable shows up.
    const std::vector<std::shared_ptr<RecipeModelStruct>> rows = {
        offered(106), owned(101, "2026-12-01 10:00:00"), owned(103, "2026-11-01 10:00:00"), offered(104),
        owned(102, "2026-12-05 10:00:00")};
    enum Key { NONE, ID, GET };
    // Take GET ascending. The date sort gives 106 104 103 101 102, as rows without a record count
    // as earliest; the daily sort then moves 106 and 104 behind the rest and gives 103 101 102 106
    // 104. Descending puts the daily group in front instead.
    const struct {
        Key key;
        bool ascending;
        bool daily;
        const char* order;
    } cases[] = {
        {ID, false, true, "106 104 103 102 101"},
        {ID, true, true, "101 102 103 104 106"},
        {GET, true, true, "103 101 102 106 104"},
        {GET, false, true, "106 104 102 101 103"},
        {GET, true, false, "106 104 103 101 102"},  // rows without a record first
        {GET, false, false, "102 101 103 106 104"},
        {NONE, true, true, "101 103 102 106 104"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        // Every case starts from the same order. A stable sort keeps ties as it found them, so the
        // result of the case before would otherwise show through.
        table->setModel(rows);
        if (c.key == ID) table->sortById(c.ascending);
        if (c.key == GET) table->sortByGet(c.ascending);
        // Must come after the sort by key: it only splits the rows into two groups and keeps the
        // order within each. Run first, it would be undone by the key.
        if (c.daily) table->sortByDaily(c.ascending);
        std::vector<int> ids;
        for (const auto& row : table->getModel()) ids.push_back(row->masterRecipe->getId());
        EXPECT_EQ(join(ids), c.order);
    }
}

TEST_F(RecipesTest, TheListShowsDailyRowsWithTheirLimitSparklesWhenReadyAndClearsTheBadgeOnTap) {
    // With 4 ore recipe 102 is one short of its 5, which gives the list one row that is not ready.
    giveBox(4, 10000, 0, {recipeBook(101, "2026-12-01 10:00:00", true)});
    // A first visit marks 101 read; 102 arrives afterwards, unread.
    RecipeListState* first = RecipeListState::create();
    push(first);
    first->eventClose();
    settle();
    applyBlocks({block("user_recipe_books", {recipeBook(102, "2026-12-05 10:00:00", false)})});
    // Checked before the list opens, so the later answer of false must come from opening it.
    EXPECT_TRUE(m()->isNewRecipe());
    RecipeListState* list = RecipeListState::create();
    push(list);
    // Nothing stored: by number, descending, daily group first; 105 (Sundays), 107 (window
    // over) and 108 (event over) are not offered now.
    EXPECT_EQ(list->getSortKey(), RecipeListState::SORT_NUMBER);
    EXPECT_FALSE(list->getSortAscending());
    std::vector<int> ids;
    for (const auto& row : list->getTable()->getModel()) ids.push_back(row->masterRecipe->getId());
    EXPECT_EQ(join(ids), "106 104 102 101");
    // The records were marked read in the store when the list opened.
    EXPECT_FALSE(m()->isNewRecipe());

    // A row with a limit line is 180 high and one without is 140. The daily rows show a limit and
    // no number, the others a number and no limit.
    const struct {
        int index;
        int height;
        const char* number;  // "" hidden
        const char* limit;   // "" hidden
        // Row 102 shows its badge although the store already counts it as read, so the cells must
        // go by what was unread when the list opened.
        bool badge;
        bool sparkle;
    } rows[] = {
        {0, 180, "", "Until 2027/02/01 00:00", false, true},
        {1, 180, "", "Open on Mon/Wed", false, true},
        {2, 140, "No.102", "", true, false},
        {3, 140, "No.101", "", false, true},
    };
    // Looks the cell up anew on each call, because a pointer kept over a dialog or a reload might
    // belong to a cell that has since been replaced.
    auto cell = [&](int index) { return dynamic_cast<RecipeListCell*>(list->getTable()->getVisibleCell(index)); };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        RecipeListCell* c = cell(r.index);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(list->getTable()->getItemHeight(r.index), float(r.height));
        EXPECT_EQ(c->getUpperLine()->getPositionY(), float(r.height));
        // Looks at the first character, which is zero for an empty string, so "" means the label
        // must be hidden.
        EXPECT_EQ(c->getNumberLabel()->isVisible(), *r.number != 0);
        if (*r.number) {
            EXPECT_EQ(c->getNumberLabel()->getMainLabel()->getString(), r.number);
        }
        EXPECT_EQ(c->getLimitLabel()->isVisible(), *r.limit != 0);
        if (*r.limit) {
            EXPECT_EQ(c->getLimitLabel()->getString(), r.limit);
        }
        EXPECT_EQ(c->getNewBadge()->isVisible(), r.badge);
        EXPECT_EQ(c->getSparkle()->isVisible(), r.sparkle);
        EXPECT_EQ(c->getSparkle()->isPlaying(), r.sparkle);
        EXPECT_TRUE(c->getProductPicture()->isGray());
    }
    // 102 is short of ore: its text is grey; 101's slots 2 and 3 are unused.
    EXPECT_EQ(cell(2)->getIngredientText(2)->getString(), "Ore (4/5)");
    // Having 4 of 5 greys the text of that ingredient. Slot 1 of this recipe is empty, and its
    // label is hidden instead.
    EXPECT_EQ(cell(2)->getIngredientText(2)->getColor(), tovra::ColorCode::TEXT_DISABLE);
    EXPECT_FALSE(cell(2)->getIngredientText(1)->isVisible());
    EXPECT_EQ(cell(3)->getIngredientText(1)->getString(), "Rod (4/2)");
    EXPECT_EQ(cell(3)->getIngredientText(1)->getColor(), tovra::ColorCode::TEXT);
    EXPECT_FALSE(cell(3)->getIngredientText(3)->isVisible());

    // A tap hides the badge at once and opens the detail; back on the list it stays hidden.
    tapAt(centreOf(cell(2)));
    EXPECT_FALSE(cell(2)->getNewBadge()->isVisible());
    settle();
    auto* detail = currentAs<RecipeDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getRecipe()->getId(), 102);
    // Leaves the detail without combining, so the badge is the only thing that could differ back
    // on the list.
    detail->eventNo();
    settle();
    EXPECT_EQ(current(), list);
    ASSERT_NE(cell(2), nullptr);
    EXPECT_FALSE(cell(2)->getNewBadge()->isVisible());

    // An every-day recipe outside its event's period shows no limit.
    list->getTable()->setModel({offered(108)});
    list->getTable()->reload();
    settle(2);
    ASSERT_NE(cell(0), nullptr);
    EXPECT_FALSE(cell(0)->getLimitLabel()->isVisible());
    EXPECT_FALSE(cell(0)->getNumberLabel()->isVisible());
    EXPECT_EQ(list->getLockCount(), 0);
}

TEST_F(RecipesTest, TheSortChoiceIsStoredAndARecipeWithoutAMasterRowOpensNothing) {
    // The dates run against the numbers: 101 was obtained after 102. A sort by date can then be
    // told from one by number.
    giveBox(0, 10000, 0, {recipeBook(101, "2026-12-01 10:00:00", true), recipeBook(102, "2026-11-01 10:00:00", true)});
    EXPECT_EQ(RecipeDetailDialog::create(4242), nullptr);
    EXPECT_EQ(RecipeDetailDialog::create(109), nullptr);  // its product has no row
    RecipeListState* list = RecipeListState::create();
    push(list);
    // The list must look the number up among its rows and ignore one it does not find.
    postPair(list, RecipeListState::EVENT_RECIPE, 4242);  // a value no row holds
    EXPECT_EQ(current(), list);
    post(list, RecipeListState::EVENT_SORT);
    ASSERT_NE(current(), list);
    // The button is found by its key together with the value 1, which stands for ascending.
    ASSERT_TRUE(test_support::tap(current(), RecipeListState::SORT_GET, 1));  // the sort dialog's button
    settle();
    std::vector<int> ids;
    for (const auto& row : list->getTable()->getModel()) ids.push_back(row->masterRecipe->getId());
    // By date 102 of November comes before 101 of December; by number it would be the other way
    // round. Ascending also puts the daily recipes last.
    EXPECT_EQ(join(ids), "102 101 104 106");
    // Read back through the static functions rather than from the open list, so the choice must
    // have been stored and not merely applied.
    EXPECT_EQ(RecipeListState::unarchiveSortKey(), RecipeListState::SORT_GET);
    EXPECT_TRUE(RecipeListState::unarchiveSortAsc());
}

TEST_F(RecipesTest, TheIngredientSnapshotAnswersAsThePlayerData) {
    std::vector<std::string> items = box();
    items.push_back(seeded("21", kSpare, 1, "{}"));
    givePlayerWith(items, {material(kOre, 5), material(kSeed, 2)}, {}, 10000, 0, kPresets);
    const auto counts = tovra::RecipeIngredientCounts::create();
    // The questions cover levels below, at and above what is owned, the locked and preset items at
    // level 5, a product the player does not have, and materials, one of them asked with a level.
    const struct {
        int id;
        int level;
    } asks[] = {{kIngredient, 1}, {kIngredient, 2}, {kIngredient, 3}, {kIngredient, 5}, {kSpare, 1},
                {kSpare, 2},      {kProduct, 1},    {kOre, 1},        {kSeed, 9},       {kGold, 1}};
    for (const auto& a : asks) {
        SCOPED_TRACE(std::to_string(a.id) + " Lv." + std::to_string(a.level));
        // The expected number is asked of the player's data and not written out, since the rule is
        // that the two ways of counting agree.
        EXPECT_EQ(counts->count(a.id, a.level), m()->getIngredientCount(a.id, a.level));
    }
    for (int recipe : {101, 102, 103, 104, 105}) {
        SCOPED_TRACE(recipe);
        EXPECT_EQ(counts->isReady(*MasterRecipeModel::create(recipe)), m()->isRecipeReadyToEnhance(recipe));
    }
    // A snapshot does not follow later changes; the next reload takes a new one.
    applyBlocks({block("user_materials", {material(kOre, 1)})});
    // The store has dropped to 1 ore, but this snapshot still answers the 5 it was made with.
    // Anything that changes the player's items therefore needs a new snapshot before the list
    // counts again.
    EXPECT_EQ(counts->count(kOre, 1), 5);
    EXPECT_EQ(tovra::RecipeIngredientCounts::create()->count(kOre, 1), 1);
}

}  // namespace
}  // namespace item_list_test
