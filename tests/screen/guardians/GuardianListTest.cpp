// The guardian list: the six sort orders as one table, the stored sort and its label, the
// counter, selection mode over recycled rows, and the single and multiple release with their
// exact "guardian/dismiss" bodies, refusals and the regular guardians kept in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "ui/Window.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/Label.h"
#include "screen/guardians/GuardianHorizontalListCell.h"
#include "screen/items/BookScreenFrame.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "screen/guardians/GuardianHorizontalListTable.h"
#include "screen/guardians/GuardianSellDialog.h"
#include "screen/guardians/MultiGuardianSellConfirmDialog.h"
#include "screen/items/EquipmentState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/guardians/GuardianScreenFixture.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "ui/ToggleButton.h"

namespace guardian_screen_test {
namespace {

using tovra::GuardianInfoModel;
using tovra::GuardianSellDialog;
using tovra::MultiGuardianSellConfirmDialog;
using tovra::UserDefaultKeys;
using tovra::UserDefaultManager;

// Drives the guardian list through taps and posted events and compares what it shows with tables
// of expected results. The first test sorts a bare table; the others feed a roster through
// givePlayer and then open the list, which takes its rows from that stored data. Server answers
// are queued before the tap that sends the request, and clearRequests sets the point from which
// requests are counted. The screens share one state stack, so comparing current() with a kept
// pointer tells which one is on top.
class GuardianListTest : public GuardianScreenFixture {
protected:
    // The record id is the guardian id with an i in front: record("9", ...) gives id i9 and
    // guardian_id 9. The arguments go into the JSON unescaped, so they must hold no quotes or
    // backslashes.
    static std::shared_ptr<GuardianInfoModel> record(const std::string& id, const std::string& obtained, int wins,
                                                     int loses, int rarity) {
        return GuardianInfoModel::createFromJsonString(
            "{\"id\":\"i" + id + "\",\"guardian_id\":\"" + id + "\",\"obtained_at\":\"" + obtained +
            "\",\"battle_wins\":" + std::to_string(wins) + ",\"battle_loses\":" + std::to_string(loses) +
            ",\"rarity\":" + std::to_string(rarity) + "}");
    }
    GuardianListState* openList() {
        GuardianListState* list = GuardianListState::createList();
        push(list);
        return list;
    }
    static std::string numberText(Number* n) { return n->getFront() ? n->getFront()->getString() : "<none>"; }
};

// Sorting reorders the table's own model, which order() reads back. Guardians 9 and 10 tie on
// everything but the id, and their ids tell two tie rules apart: as text 10 comes before 9, in
// record order 9 comes first. So ascending by time gives 10 then 9, while by wins both directions
// keep 9 before 10.
TEST_F(GuardianListTest, SortOrdersAreStableWithTheObtainedTimeTieBrokenByIdText) {
    GuardianListTable* table = GuardianListTable::createList();
    ASSERT_NE(table, nullptr);
    // In record order: 9 and 10 share a time; 3 has 3 wins 5 losses (-2); 5 has none (0).
    const std::vector<GuardianListTable::Row> rows = {
        {record("9", "2026-02-01", 1, 0, 2), false, false, false},
        {record("3", "2026-01-01", 3, 5, 3), false, false, false},
        {record("10", "2026-02-01", 1, 0, 2), false, false, false},
        {record("5", "2026-03-01", 0, 0, 1), false, false, false},
    };
    // Wins minus losses is 1 for 9 and 10, 0 for 5 and -2 for 3, so descending gives 9 10 5 3.
    // Ascending gives 3 5 9 10, not the exact reverse, because equal rows keep their order.
    const struct {
        const char* what;
        void (GuardianListTable::*sort)(bool);
        bool ascending;
        const char* order;
    } cases[] = {
        {"obtained asc", &GuardianListTable::sortByGet, true, "3 10 9 5"},
        {"obtained desc", &GuardianListTable::sortByGet, false, "5 9 10 3"},
        {"wins-losses desc", &GuardianListTable::sortByWinsLoses, false, "9 10 5 3"},
        {"wins-losses asc", &GuardianListTable::sortByWinsLoses, true, "3 5 9 10"},
        {"wins desc", &GuardianListTable::sortByWins, false, "3 9 10 5"},
        {"wins asc", &GuardianListTable::sortByWins, true, "5 9 10 3"},
        {"rarity desc", &GuardianListTable::sortByRarity, false, "3 9 10 5"},
        {"rarity asc", &GuardianListTable::sortByRarity, true, "5 9 10 3"},
        {"attack, all equal, desc", &GuardianListTable::sortByAttackPoints, false, "9 3 10 5"},
        {"defence, all equal, asc", &GuardianListTable::sortByDefensePoints, true, "9 3 10 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the rows back in record order. Otherwise a stable sort would start from the
        // previous case's result, and the all-equal cases would not end in 9 3 10 5.
        table->setModel(rows);
        (table->*c.sort)(c.ascending);
        EXPECT_EQ(order(table), c.order);
    }
}

// The four guardians share one obtained time, so the default sort comes down to the id as text,
// which descending gives 4 3 2 1.
TEST_F(GuardianListTest, StoredSortKeysLabelsAndTheCounter) {
    std::vector<std::string> roster;
    // Guardians 1 to 4 get wins 1, 2, 0, 1 and losses 1, 0, 1, 0. In the ascending wins sort 1 and
    // 4 tie and keep store order, which gives 3 1 4 2.
    for (int i = 1; i <= 4; ++i) {
        roster.push_back(guardian(std::to_string(i), ",\"battle_wins\":" + std::to_string(i % 3) +
                                                         ",\"battle_loses\":" + std::to_string(i % 2)));
    }
    const struct {
        int storedKey;  // 0: nothing stored
        bool ascending;
        const char* label;
        float x;
        const char* order;
    } cases[] = {
        {0, false, "Newest", 452.f, "4 3 2 1"},        // default: by obtained time, descending
        {6, false, "Battles!", 396.f, "2 4 1 3"},      // wins minus losses: 0, 2, -1, 1
        {7, true, "Wins", 480.f, "3 1 4 2"},           // wins: 1, 2, 0, 1
        {42, false, "", 480.f, "1 2 3 4"},             // unknown: unsorted
        {13, false, "Rarity", 452.f, "1 2 3 4"},       // all equal: stable
    };
    givePlayer(roster, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedKey);
        // Clears any sort stored earlier, so that key 0 really means nothing is stored and the
        // list falls back to its default.
        UserDefaultManager::getInstance()->reset();
        if (c.storedKey != 0) GuardianListState::archiveSortKey(c.storedKey, c.ascending);
        GuardianListState* list = openList();
        EXPECT_EQ(order(list->getTable()), c.order);
        auto* label = dynamic_cast<tovra::DefaultLabel*>(list->getListWindow()->getChildByTag(tovra::BookScreenFrame::TAG_SORT_LABEL));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.label);
        EXPECT_EQ(label->getPositionX(), c.x);
        EXPECT_EQ(numberText(list->getCounter()), "4/4");
        EXPECT_EQ(list->getCounter()->getFront()->getColor(), tovra::ColorCode::RED);
        StateManager::getInstance()->popState();
    }
    // One below the maximum: white.
    givePlayer(roster, 5);
    GuardianListState* list = openList();
    EXPECT_EQ(numberText(list->getCounter()), "4/5");
    EXPECT_EQ(list->getCounter()->getFront()->getColor(), tovra::ColorCode::WHITE);
    // A choice in the sort dialog is stored; closing it without one changes nothing.
    post(list, GuardianListState::EVENT_SORT);
    settle();
    ASSERT_NE(current(), list);
    // The sort dialog's buttons carry the sort key as the event and the direction as the value; 1
    // is ascending, as unarchiveSortAsc confirms below.
    ASSERT_TRUE(test_support::tap(current(), GuardianListState::SORT_RARITY, 1));
    settle();
    EXPECT_EQ(current(), list);
    EXPECT_EQ(GuardianListState::unarchiveSortKey(), GuardianListState::SORT_RARITY);
    EXPECT_TRUE(GuardianListState::unarchiveSortAsc());
    EXPECT_EQ(UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::KEY_GUARDIAN_SORT_KEY, ""), "13");
}

// Row index i holds guardian 101 + i. What a row must show is worked out from that number alone,
// so a cell that kept something from the guardian it showed before would fail.
TEST_F(GuardianListTest, RecycledRowsInSelectionModeShowOnlyTheirOwnGuardian) {
    // 12 guardians; every third locked, every fourth in a deck; all wear nothing (1 coin each).
    std::vector<std::string> roster;
    // The remainders overlap: 112 is both locked and in a deck, and 110 has type 2 and an ability,
    // which makes 7 + 4 = 11 points, where 105 has 7 and 102 has 4.
    for (int i = 1; i <= 12; ++i) {
        const std::string extra = std::string(i % 3 == 0 ? ",\"locked\":true" : "") +
                                  (i % 5 == 0 ? ",\"guardian_type\":2,\"archetype\":\"11\"" : "") +
                                  (i % 2 == 0 ? ",\"ability_id\":1" : "");
        roster.push_back(guardian(std::to_string(100 + i), extra));
    }
    givePlayer(roster);
    // This is deck 2 while the player's current deck is 1, so the note must appear for a deck
    // other than the current one.
    giveDecks({R"({"guardian_deck_id": 2, "position1": "104", "position2": "108", "position3": "112"})"});
    GuardianListState::archiveSortKey(GuardianListState::SORT_RARITY, true);  // all equal: store order
    GuardianListState* list = openList();
    post(list, GuardianListState::EVENT_MULTI_SELL);
    ASSERT_TRUE(list->getMultiSellMode());
    EXPECT_FALSE(list->getOkButton()->getEnabled());
    // Row 0 by its check box; 107 is not on screen yet.
    tapAt(centreOf(row(list, 0)->getCheckBox()));
    // Row 107 lies below the view; its check box (a toggle) would post this pair.
    postDirect(list, GuardianListState::EVENT_CHECK_ON, 107);
    EXPECT_TRUE(list->getOkButton()->getEnabled());
    // 102 is ticked and unticked again, so it must be missing from the ids below. The row is
    // looked up afresh for the second tap in case the first replaced its cell.
    tapAt(centreOf(row(list, 1)->getCheckBox()));
    tapAt(centreOf(row(list, 1)->getCheckBox()));
    EXPECT_EQ(list->getCheckedIds(), (std::vector<std::string>{"101", "107"}));

    // A row without a visible cell is passed over. The ASSERT lines return from this lambda only:
    // a failure skips the rest of one row, where the check box or coin panel would be null, and
    // the loop goes on.
    auto check = [&](int index) {
        GuardianListCell* cell = row(list, index);
        if (!cell) return;
        const int n = index + 1;
        const std::string id = std::to_string(100 + n);
        SCOPED_TRACE(id);
        const bool locked = n % 3 == 0, inDeck = n % 4 == 0;
        EXPECT_EQ(cell->getGuardianId(), id);
        EXPECT_EQ(cell->getNameLabel()->getString(), "G" + id);
        EXPECT_EQ(cell->getLockMark() != nullptr, locked);
        EXPECT_EQ(cell->getNoteLabel() != nullptr, inDeck);
        if (inDeck) {
            EXPECT_EQ(cell->getNoteLabel()->getString(), "In a deck");
        }
        EXPECT_EQ(cell->getAbilityMark() != nullptr, n % 2 == 0);
        EXPECT_EQ(cell->getReleaseButton(), nullptr);
        // This leaves 101, 102, 105, 107, 110 and 111 free to be released.
        const bool free = !locked && !inDeck;
        ASSERT_EQ(cell->getCheckBox() != nullptr, free);
        ASSERT_EQ(cell->getCoinPanel() != nullptr, free);
        if (!free) return;
        EXPECT_EQ(cell->getCheckBox()->getIsToggled(), id == "101" || id == "107");
        EXPECT_EQ(cell->getCoinPanel()->getTarget(), 1);
        // Type 2 from character 11 (7 points), plus ability 1 (4 points).
        EXPECT_EQ(cell->getPointPanel()->getTarget(), (n % 5 == 0 ? 7 : 0) + (n % 2 == 0 ? 4 : 0));
        EXPECT_EQ(cell->getTapCatcher()->getParam(), 100 + n);
    };
    vantor::FastScrollView* view = list->getScrollView();
    const float top = view->getScrollLayer()->getPositionY();
    // The steps are offsets from the top, not from the last position. They go down the list and
    // then back up to 300, so cells are reused in both directions.
    for (float step : {0.f, 450.f, 900.f, 1120.f, 300.f}) {
        view->scrollToPoint(engine::Vec2(0.f, top + step), false);
        settle(3);
        // check() says nothing about absent rows, so without this count an empty table would pass.
        int shown = 0;
        for (int i = 0; i < 12; ++i) {
            if (row(list, i)) ++shown;
            check(i);
        }
        EXPECT_GE(shown, 4);
    }
    EXPECT_LE(list->getTable()->getChildrenCount(), 8u) << "rows are recycled";
    // Leaving selection mode clears the ticks; plain rows offer release to free guardians only.
    post(list, GuardianListState::EVENT_MULTI_SELL_CANCEL);
    EXPECT_TRUE(list->getCheckedIds().empty());
    // The loop left the view 300 down, and row() gives null for a row that is not visible, so rows
    // 0 and 2 must be brought back first.
    view->scrollToTop();
    settle(3);
    EXPECT_NE(row(list, 0)->getReleaseButton(), nullptr);
    EXPECT_EQ(row(list, 0)->getCheckBox(), nullptr);
    EXPECT_EQ(row(list, 2)->getReleaseButton(), nullptr);
}

TEST_F(GuardianListTest, ReleasingOneGuardianSendsItsCoinsAndReloadsOnlyOnSuccess) {
    givePlayer({guardian("9", ",\"rarity\":3,\"ability_id\":1"), guardian("10", ",\"rarity\":2")});
    GuardianListState* list = openList();
    // The refusal comes first and must leave both rows, so the second case removes 9 from a list
    // of two. 9 has rarity 3 and is warned about; 10 has rarity 2 and is not.
    const struct {
        const char* id;
        bool warned;
        Answer answer;
        size_t rowsAfter;
    } cases[] = {
        {"10", false, Answer::errorList("12345"), 2},
        {"9", true,
         Answer::json(R"({"user_guardian_infos":[{"operation":"delete","data":{"id":"i9"}}]})"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        server.clearRequests();
        post(list, GuardianListState::EVENT_SELL, std::stoi(c.id));
        auto* dialog = currentAs<GuardianSellDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCoinPanel()->getTarget(), 1) << "nothing worn: the minimum";
        EXPECT_EQ(dialog->getPointPanel()->getTarget(), c.warned ? 4 : 0);
        bool warned = false;
        for (engine::Node* r : dialog->getDialog()->getRows()) {
            auto* text = dynamic_cast<engine::Label*>(r);
            warned |= text && text->getString() == "Rare!" && text->getColor() == tovra::ColorCode::RED;
        }
        EXPECT_EQ(warned, c.warned);
        server.queueAnswer("guardian/dismiss", c.answer);
        post(dialog, tovra::YesNoDialog::EVENT_YES);
        settle(90);
        // A refusal leaves an error dialog on top, while a success is already back at the list and
        // has nothing to close.
        if (current() != list) closeErrorDialog();
        settle(30);
        EXPECT_EQ(current(), list);
        ASSERT_EQ(actions(), (std::vector<std::string>{"guardian/dismiss"}));
        EXPECT_EQ(sorted(server.requests()[0].body), sorted(std::string("{\"guardian_id\":\"") + c.id + "\",\"selling_coins\":1}"));
        EXPECT_EQ(list->getTable()->getModel().size(), c.rowsAfter);
    }
    // Refusing sends nothing.
    server.clearRequests();
    post(list, GuardianListState::EVENT_SELL, 10);
    post(current(), tovra::YesNoDialog::EVENT_NO);
    settle(60);
    EXPECT_EQ(current(), list);
    EXPECT_TRUE(actions().empty());
}

// The steps that must change nothing run first, and the final release relies on the ticks and on
// the reopened dialog having survived them.
TEST_F(GuardianListTest, ReleasingSeveralSumsTheirCoinsConfirmsRareOnesAndKeepsTicksUntilDone) {
    // Guardian 9 wears an item selling for 33 (ceil(33 * 0.7) = 24 coins); 10 wears nothing (1).
    givePlayer({guardian("9", ",\"rarity\":3"), guardian("10"), guardian("11")}, 50, 1,
               {R"({"id":"e9","guardian_id":"9","body":"gi1"})"},
               {R"({"id":"gi1","item_id":1500033,"level":1,"guardian_id":"9"})"});
    // Gives the manager its three guardians to start from, so that a refusal can be seen to leave
    // them and a release to take out 9 and 10.
    tovra::GuardiansRegularManager::getInstance()->sync(m()->getGuardiansInfo(false));
    GuardianListState* list = openList();
    post(list, GuardianListState::EVENT_MULTI_SELL);
    // Set-up: the two rows' check boxes (toggles) ticked by their pairs.
    postDirect(list, GuardianListState::EVENT_CHECK_ON, 9);
    postDirect(list, GuardianListState::EVENT_CHECK_ON, 10);
    const std::vector<std::string> ticked = {"9", "10"};

    // The sum is 24 for guardian 9 plus 1 for 10, so 25 coins. A missing dialog is handed back as
    // null, since gtest's ASSERT macros work only in functions that return void; the callers
    // assert on the result.
    auto openConfirm = [&]() -> MultiGuardianSellConfirmDialog* {
        post(list, GuardianListState::EVENT_MULTI_SELL_OK);
        auto* dialog = currentAs<MultiGuardianSellConfirmDialog>();
        if (!dialog) return nullptr;
        EXPECT_EQ(dialog->getSellingCoins(), 25);
        EXPECT_EQ(dialog->getCoinPanel()->getTarget(), 25);
        EXPECT_EQ(dialog->getStrip()->getData().size(), 2u);
        return dialog;
    };
    // Cancelled: back in selection mode with the ticks.
    MultiGuardianSellConfirmDialog* dialog = openConfirm();
    ASSERT_NE(dialog, nullptr);
    // A tap on the strip's cell (its list's callback posts it) does nothing.
    postDirect(dialog, tovra::GuardianHorizontalListCell::EVENT_TAP, 9);
    EXPECT_EQ(current(), dialog);
    post(dialog, MultiGuardianSellConfirmDialog::EVENT_NO);
    settle(60);
    EXPECT_EQ(current(), list);
    EXPECT_TRUE(list->getMultiSellMode());
    EXPECT_EQ(list->getCheckedIds(), ticked);
    EXPECT_TRUE(actions().empty());

    // A rare one asks again; no there leaves the dialog open; a refused release keeps it open.
    dialog = openConfirm();
    ASSERT_NE(dialog, nullptr);
    post(dialog, MultiGuardianSellConfirmDialog::EVENT_YES);
    ASSERT_NE(currentAs<tovra::ConfirmDialog>(), nullptr);
    post(current(), tovra::YesNoDialog::EVENT_NO);
    settle(60);
    EXPECT_EQ(current(), dialog);
    EXPECT_TRUE(actions().empty());
    server.queueAnswer("guardian/dismiss", Answer::errorList("12345"));
    // Two presses are needed, one in the dialog and one at the question about rare ones, which is
    // asked again although it was answered no before.
    post(dialog, MultiGuardianSellConfirmDialog::EVENT_YES);
    post(current(), tovra::YesNoDialog::EVENT_YES);
    settle(90);
    closeErrorDialog();
    settle(30);
    EXPECT_EQ(current(), dialog);
    // The sending mark is cleared after a refusal, so the same dialog can send the release that
    // follows.
    EXPECT_FALSE(dialog->isSending());
    ASSERT_EQ(actions(), (std::vector<std::string>{"guardian/dismiss"}));
    EXPECT_EQ(sorted(server.requests()[0].body), sorted(R"({"guardian_ids":["9","10"],"selling_coins":25})"));
    EXPECT_EQ(tovra::GuardiansRegularManager::getInstance()->getRegularIds().size(), 3u);

    // Released: the list reloads without them and leaves selection mode; the regulars follow.
    server.clearRequests();
    server.queueAnswer("guardian/dismiss", Answer::json(
        R"({"user_guardian_infos":[{"operation":"delete","data":{"id":"i9"}},{"operation":"delete","data":{"id":"i10"}}]})"));
    post(dialog, MultiGuardianSellConfirmDialog::EVENT_YES);
    post(current(), tovra::YesNoDialog::EVENT_YES);
    settle(120);
    EXPECT_EQ(current(), list);
    EXPECT_FALSE(list->getMultiSellMode());
    EXPECT_TRUE(list->getCheckedIds().empty());
    EXPECT_EQ(order(list->getTable()), "11");
    EXPECT_EQ(tovra::GuardiansRegularManager::getInstance()->getRegularIds(), (std::vector<std::string>{"11"}));
}

TEST_F(GuardianListTest, TheSheetOpensForAListedGuardianOnlyAndTheStripLockDimsTheRest) {
    givePlayer({guardian("9"), guardian("10")});
    GuardianListState* list = openList();
    for (int value : {0, 77}) {
        postDirect(list, GuardianListState::EVENT_SHEET, value);  // no row posts these: they name no guardian
        EXPECT_EQ(current(), list) << value;
    }
    // Turns the number an event carries into the id of a listed guardian. 0 is not listed and
    // gives an empty text.
    EXPECT_EQ(list->listedGuardianId(9), "9");
    EXPECT_EQ(list->listedGuardianId(0), "");
    post(list, GuardianListState::EVENT_SHEET, 10);
    ASSERT_NE(currentAs<tovra::EquipmentState>(), nullptr);
    StateManager::getInstance()->popState();
    settle();

    auto* strip = tovra::GuardianHorizontalListTable::create(tovra::GuardianHorizontalListTable::LIST_TYPE_RELEASE);
    ASSERT_NE(strip, nullptr);
    strip->setData(m()->getGuardiansInfo(true));
    // Unlocked, the selection only moves the frame and both cells can be tapped. Locked, an
    // unselected cell is disabled and dimmed, so with nothing selected neither can be tapped.
    const struct {
        bool lock;
        std::vector<int> selected;
        bool framed9, enabled9, framed10, enabled10;
    } cases[] = {
        {false, {9}, true, true, false, true},
        {true, {9}, true, true, false, false},
        {true, {}, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The selection is replaced, not added to: the last case sets an empty one and expects the
        // frame on 9 to be gone.
        strip->setLock(c.lock);
        strip->setSelectedIds(c.selected);
        auto* nine = dynamic_cast<tovra::GuardianHorizontalListCell*>(strip->getItem(nullptr, 0));
        auto* ten = dynamic_cast<tovra::GuardianHorizontalListCell*>(strip->getItem(nullptr, 1));
        ASSERT_TRUE(nine && ten);
        EXPECT_EQ(nine->getFrame()->isVisible(), c.framed9);
        EXPECT_EQ(nine->getTapButton()->getEnabled(), c.enabled9);
        EXPECT_EQ(nine->getDimmer()->isVisible(), !c.enabled9);
        EXPECT_EQ(ten->getFrame()->isVisible(), c.framed10);
        EXPECT_EQ(ten->getTapButton()->getEnabled(), c.enabled10);
        EXPECT_EQ(nine->getTapButton()->getLongPressParam(), 9);
    }
}

}  // namespace
}  // namespace guardian_screen_test
