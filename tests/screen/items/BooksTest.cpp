// The item and monster book grids, the item book screen and the book selection on the running
// scene with the real player-data store: stable sorts, new labels cleared by a tap or by
// paging, clipping of cells outside the view, album-0 records, filters, sort choices kept in
// the settings store, paging in the grid's order, the read marks, and the selection window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "master/MasterItemModel.h"
#include "master/MasterMonsterModel.h"
#include "model/BookedItemModel.h"
#include "model/BookedMonsterModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemBookCell.h"
#include "screen/items/ItemBookState.h"
#include "screen/items/ItemBookTable.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/MonsterBookState.h"
#include "screen/items/MonsterBookTable.h"
#include "screen/items/SelectBookDialog.h"
#include "screen/items/TextMenuCell.h"
#include "screen/items/TextMenuTable.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/items/DetailMasterRows.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/FastScrollView.h"
#include "ui/Number.h"
#include "ui/SortDialog.h"
#include "ui/ToggleButton.h"
#include "ui/Window.h"

namespace items_test {
namespace {

using engine::Vec2;
using tovra::ItemBookState;
using tovra::ItemBookTable;
using ItemEntry = ItemBookTable::Entry;

// Drives the book grids and screens as a player would and reads the results from the live scene.
// Most tests write records as player-data updates with storeBook or apply, push a state through
// StateManager, let scene time pass with seconds or frames, tap, and then read the grid's sorted
// entries and the window's tagged children. The first two tests build grids straight from entries
// instead. A grid entry pairs a record with its new flag, and that flag lives apart from the read
// mark in the store. Scene time must pass between an action and its check, because states change
// over several frames.
std::string numberText(engine::Node* node) {
    // A missing child or a node of another type makes the cast null, so the caller's comparison
    // fails with a readable text instead of a crash.
    auto* number = dynamic_cast<Number*>(node);
    return number != nullptr && number->getFront() != nullptr ? number->getFront()->getString() : "<no number>";
}

// Element 0 of an entry is the record and element 1 its new flag; ids are taken in entry order, so
// comparing two lists also compares the order.
std::vector<int> idsOf(const std::vector<ItemEntry>& entries) {
    std::vector<int> ids;
    for (const auto& e : entries) ids.push_back(std::get<0>(e)->getMaster()->getId());
    return ids;
}

class BooksTest : public ItemsFixture {
protected:
    // Runs once before the first test of the suite, so these rows are shared by the tests and must
    // not be changed by one of them.
    static void SetUpTestSuite() {
        installDetailMasterRows();
        // Album order (102, 101, 103) differs from id order on purpose of the checks below: a sort
        // by id would give 101 first and fail.
        mastertest::installShared("monster", R"({
            "101": {"id": 101, "album_id": 2}, "102": {"id": 102, "album_id": 1}, "103": {"id": 103, "album_id": 3}})");
        // The sort texts are read back from the book's label. "Newest first" has to keep its 12
        // characters, since a later check computes the label's position from that length.
        mastertest::installShared("game_text", R"({
            "txt_sort_number": {"id": "txt_sort_number", "text_ja": "No."},
            "txt_sort_record": {"id": "txt_sort_record", "text_ja": "Newest first"},
            "txt_sort_rarity": {"id": "txt_sort_rarity", "text_ja": "Rarity"},
            "txt_item_book": {"id": "txt_item_book", "text_ja": "Items"},
            "txt_monster_book": {"id": "txt_monster_book", "text_ja": "Monsters"},
            "txt_books": {"id": "txt_books", "text_ja": "Books"}})");
    }
    // GoogleTest calls just this override, so the base set-up has to be called here, and first,
    // before the images are added.
    void SetUp() override {
        ItemsFixture::SetUp();
        writeToolkitImages();
        png("image/ui/label_new.png", 80, 30);
        png("image/ui/btn_triangle.png", 40, 40);
        for (const char* name : {"stat_atk", "stat_def", "stat_armor", "stat_accessory"}) {
            png(std::string("image/ui/") + name + ".png", 60, 60);
        }
        // These are the item ids that the tests below put into books or grids; a test that uses a
        // further item needs its image added here.
        for (int id : {1000001, 1000002, 2000001, 2000002, 3000001, 4000001, 5000001, 7000001}) {
            png("image/items/i" + std::to_string(id) + ".png", 16, 16);
        }
    }
    // Item-book records: (item id, obtained time) in block order.
    static void storeBook(const std::vector<std::pair<int, int>>& records) {
        // The comma goes in before each row but the first, so an empty list gives an empty JSON
        // array and one record gives no stray comma. The time is written as a quoted string:
        // {1000001, 10} becomes "obtained_at":"10".
        std::string rows;
        for (const auto& [id, at] : records) {
            if (!rows.empty()) rows += ",";
            rows += upd("{\"item_id\":" + std::to_string(id) + ",\"obtained_at\":\"" + std::to_string(at) + "\"}");
        }
        apply("{\"user_item_books\":[" + rows + "]}");
    }
    // Makes an entry without touching the store, which lets a test choose the new flag freely.
    static ItemEntry entry(int id, int at, bool isNew) { return {tovra::BookedItemModel::create(id, at), isNew}; }

    // A 612 x 400 view on the root state holding the grid.
    vantor::FastScrollView* addView() {
        auto* view = vantor::FastScrollView::create();
        view->setContentSize(engine::Size(612, 400));
        view->setPosition(Vec2(320, 480));
        rootState->addChild(view);
        return view;
    }
    // Serves both the item grid and the monster grid. It does not reload, so a test can still look
    // at what a grid shows before its first reload.
    template <class Grid>
    static void attach(Grid* grid, vantor::FastScrollView* view) {
        grid->setScroll(view);
        grid->prepare();
        view->getScrollLayer()->addChild(grid);
    }
    // The button's position is in its cell's coordinates, so the cell does the conversion to the
    // world point that tap needs. The cell must be a live one that holds a button, as neither
    // pointer is checked here.
    static Vec2 buttonCentre(engine::Node* cell) {
        engine::Node* button = cell->getChildByTag(tovra::BookCell::TAG_BUTTON);
        return cell->convertToWorldSpace(button->getPosition());
    }
    // EXPECT is used because ASSERT needs a void function. The half second lets the pushed screen
    // become the current one before the test goes on.
    ItemBookState* openBook() {
        auto* book = ItemBookState::create();
        EXPECT_NE(book, nullptr);
        StateManager::getInstance()->pushState(book, nullptr);
        seconds(0.5f);
        return book;
    }
    // Looks among the book window's children; a tag that is not there should be caught by the
    // caller, for example through numberText.
    static engine::Node* bookPart(ItemBookState* book, int tag) { return book->getBookWindow()->getChildByTag(tag); }
    static std::vector<int> gridIds(ItemBookState* book) { return idsOf(book->getGrid()->getSortedItems()); }
    // The sort dialog's choice, as its buttons hand it to the book.
    void chooseSort(ItemBookState* book, int key, int ascending) {
        // The key is sent to the dialog as its event and ascending (1 or 0) as the value. Passing
        // the dialog's EVENT_CLOSE as the key therefore closes it without a choice.
        EXPECT_TRUE(test_support::tap(book, ItemBookState::EVENT_SORT));
        seconds(0.5f);
        auto* dialog = dynamic_cast<tovra::SortDialog*>(current());
        // A failed ASSERT leaves this helper but not the calling test, which goes on and reports
        // its own failures too.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(test_support::tap(dialog, key, ascending));
        seconds(0.5f);
        ASSERT_EQ(current(), book);
    }
};

TEST_F(BooksTest, SortsAreStableOnOneKey) {
    // Album numbers 3 4 5 6 7 8, rarities 4 2 3 1 2 1, obtained times as given.
    const std::vector<ItemEntry> entries = {entry(1000001, 50, false), entry(1000002, 10, false), entry(2000001, 30, false),
                                            entry(2000002, 30, false), entry(3000001, 20, false), entry(4000001, 40, false)};
    // The grid is never attached to a view here: sorting works on the entries alone and needs no
    // cells.
    auto* grid = ItemBookTable::create(entries, engine::Rect(0, 0, 640, 960));
    // The last sort is the leading one and earlier sorts decide its ties. Album descending gives
    // 4000001, 3000001, 2000002, 2000001, 1000002, 1000001; the rarity sort then gathers rarity 1
    // as 4000001, 2000002 and rarity 2 as 3000001, 1000002.
    grid->sortByAlbumId(false);
    grid->sortByRarity(true);
    // Within one rarity the descending album order survives.
    EXPECT_EQ(idsOf(grid->getSortedItems()), (std::vector<int>{4000001, 2000002, 3000001, 1000002, 2000001, 1000001}));
    // 2000001 and 2000002 share the time 30. The rarity sort left 2000002 first, so it stays first
    // here.
    grid->sortByGet(true);
    EXPECT_EQ(idsOf(grid->getSortedItems()), (std::vector<int>{1000002, 3000001, 2000002, 2000001, 4000001, 1000001}));
    grid->sortByGet(false);  // reversed, the tie at 30 keeps its inner order
    EXPECT_EQ(idsOf(grid->getSortedItems()), (std::vector<int>{1000001, 4000001, 2000002, 2000001, 3000001, 1000002}));
    // Ids are unique in this list, so no tie is left and the earlier sorts have no more influence.
    grid->sortById(true);
    EXPECT_EQ(idsOf(grid->getSortedItems()), (std::vector<int>{1000001, 1000002, 2000001, 2000002, 3000001, 4000001}));

    // No entries and a zero rectangle: sorting and reloading must cope with an empty list and give
    // no rows.
    auto* empty = ItemBookTable::create({}, engine::Rect());
    empty->sortByRarity(true);
    empty->reload();
    EXPECT_EQ(empty->getRowCount(), 0);
}

TEST_F(BooksTest, ATapClearsTheNewLabelOnceAndCellsOutsideTheViewIgnoreTouches) {
    auto* view = addView();
    std::vector<ItemEntry> entries;
    // Twenty entries of two alternating items, enough to run past the lower edge of the view.
    // Entry 0 is item 1000002 and the single new one; the items repeat, so checks go by index.
    for (int i = 0; i < 20; ++i) entries.push_back(entry(i % 2 ? 1000001 : 1000002, i, i == 0));
    auto* grid = ItemBookTable::create(entries, view->getViewRect());
    attach(grid, view);
    frames(1);
    // Attaching alone creates no cells in the item grid, so a screen that uses it has to call
    // reload itself.
    EXPECT_EQ(grid->getVisibleCell(0), nullptr) << "the item grid shows nothing before its first reload";
    grid->reload();
    view->setScrollSize(grid->getContentSize());
    // Brings the first row into view, because cells are looked up by index among the visible ones.
    view->scrollToTop();
    frames(1);
    engine::Node* cell = grid->getVisibleCell(0);
    ASSERT_NE(cell, nullptr);
    engine::Node* label = cell->getChildByTag(tovra::BookCell::TAG_NEW);
    ASSERT_TRUE(label->isVisible());
    tap(buttonCentre(cell));
    // The event carries the item's id, not the cell's index: cell 0 reports 1000002.
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{tovra::ItemBookCell::EVENT_TAP, 1000002}));
    // The tap hides the label at once, without a reload, and the next check shows that the grid's
    // own entry changed with it. Were only the label hidden, the next reload would bring it back.
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(std::get<1>(grid->getSortedItems()[0]));
    rootState->clearEvent();
    // A second tap must still report the item, but the flag stays false: it is cleared, not
    // toggled.
    tap(buttonCentre(cell));
    EXPECT_EQ(rootState->getEvent().event, tovra::ItemBookCell::EVENT_TAP);
    EXPECT_FALSE(std::get<1>(grid->getSortedItems()[0]));
    // The view shows 3 rows of 124 and a part of the fourth: its buttons stick out below.
    rootState->clearEvent();
    // Three rows take 3 x 124 = 372 of the view's 400, which leaves 28 for the fourth row. Its
    // cells exist although most of their height lies outside.
    engine::Node* fourth = grid->getVisibleCell(15);
    ASSERT_NE(fourth, nullptr);
    const Vec2 centre = buttonCentre(fourth);
    const engine::Rect visible = view->getViewRect();
    // These two conditions show that the button crosses the lower edge near the touched point.
    // Without them a missing event could just mean that the tap went beside the button.
    ASSERT_LT(centre.y - 30, visible.minY());
    ASSERT_GT(centre.y + 40, visible.minY() - 5);
    tap(Vec2(centre.x, visible.minY() - 5));
    // The event was cleared before, so 0 means that the touch 5 below the edge reached no cell.
    EXPECT_EQ(rootState->getEvent().event, 0);
    // The monster grid shows its entries at once; updateNewIcon of an unknown id changes nothing.
    auto* monsters = tovra::MonsterBookTable::create({{tovra::BookedMonsterModel::create(101, 5), true}}, visible);
    // The second view has the same size and place as the first, so the rectangle taken from the
    // first one fits this grid as well.
    auto* other = addView();
    attach(monsters, other);
    frames(1);
    ASSERT_NE(monsters->getVisibleCell(0), nullptr);
    // An id that no entry has must leave the other flags alone; the flag of 101 is still set
    // afterwards.
    monsters->updateNewIcon(999);
    EXPECT_TRUE(std::get<1>(monsters->getSortedItems()[0]));
    monsters->updateNewIcon(101);
    EXPECT_FALSE(std::get<1>(monsters->getSortedItems()[0]));
    // updateNewIcon changes the entry but not the cell on show. Callers that want the label gone
    // have to reload the grid.
    EXPECT_TRUE(monsters->getVisibleCell(0)->getChildByTag(tovra::BookCell::TAG_NEW)->isVisible()) << "until the reload";
    monsters->reload();
    frames(1);
    EXPECT_FALSE(monsters->getVisibleCell(0)->getChildByTag(tovra::BookCell::TAG_NEW)->isVisible());
}

TEST_F(BooksTest, TheBookOpensSortedByAlbumAndMarksItsRecordsRead) {
    // 5000001 has album number 0: neither shown nor counted.
    storeBook({{3000001, 30}, {1000001, 10}, {5000001, 5}, {2000001, 20}, {4000001, 40}});
    // Proves that the store holds unread records before the opening; otherwise the later check for
    // none would pass without the book doing anything.
    ASSERT_TRUE(user()->isItemsBookNew());
    ItemBookState* book = openBook();
    // These are the defaults when no choice is kept in the settings. A choice left over from
    // another test would break them.
    EXPECT_EQ(book->getSortKey(), ItemBookState::SORT_NUMBER);
    EXPECT_TRUE(book->getAscending());
    // The records were stored in another order; the album numbers 3, 5, 7 and 8 give this one.
    EXPECT_EQ(gridIds(book), (std::vector<int>{1000001, 2000001, 3000001, 4000001}));
    EXPECT_EQ(numberText(bookPart(book, ItemBookState::TAG_COUNT)), "4");
    auto* sortButton = dynamic_cast<::CommonButton*>(bookPart(book, ItemBookState::TAG_SORT_BUTTON));
    // The triangle is flipped for ascending and left as drawn for descending.
    EXPECT_TRUE(sortButton->getMainSprite()->isFlippedY());
    EXPECT_EQ(labelText(bookPart(book, ItemBookState::TAG_SORT_LABEL)), "No.");
    // The entries keep their new flags although the store already counts the records as read, so
    // this visit still shows the labels. Reading the flags after marking the records would show
    // none.
    for (const auto& e : book->getAllEntries()) EXPECT_TRUE(std::get<1>(e));
    EXPECT_FALSE(user()->isItemsBookNew()) << "every record was marked read in the store";
    // The next opening shows no new label.
    EXPECT_TRUE(test_support::tap(book, ItemBookState::EVENT_CLOSE));
    seconds(0.5f);
    ASSERT_EQ(current(), rootState);
    // Opening again builds a new state from the store, where the records are now read. The pointer
    // to the closed book must not be used any more.
    book = openBook();
    for (const auto& e : book->getAllEntries()) EXPECT_FALSE(std::get<1>(e));
}

TEST_F(BooksTest, FiltersKeepOneToggleOnAndTheCount) {
    storeBook({{1000002, 1}, {2000001, 2}, {1000001, 3}, {2000002, 4}, {7000001, 5}});
    ItemBookState* book = openBook();
    // The toggles are tagged with the item type they filter by, 1 for weapons and 2 for shields.
    auto toggle = [&](int tag) { return dynamic_cast<tovra::ToggleButton*>(bookPart(book, tag)); };
    // A toggle's position is in its parent's coordinates, hence the conversion through the parent.
    tap(toggle(1)->getParent()->convertToWorldSpace(toggle(1)->getPosition()));  // weapons on
    // The records came in as 1000002, 2000001, 1000001; the filtered list is sorted again by
    // album, 3 before 4.
    EXPECT_EQ(gridIds(book), (std::vector<int>{1000001, 1000002}));
    EXPECT_TRUE(toggle(1)->getIsToggled());
    tap(toggle(2)->getParent()->convertToWorldSpace(toggle(2)->getPosition()));  // shields on: weapons off
    EXPECT_FALSE(toggle(1)->getIsToggled());
    EXPECT_TRUE(toggle(2)->getIsToggled());
    EXPECT_EQ(gridIds(book), (std::vector<int>{2000001, 2000002}));
    // Tapping the toggle that is on turns the filter off, which also brings back 7000001, an item
    // of neither type.
    tap(toggle(2)->getParent()->convertToWorldSpace(toggle(2)->getPosition()));  // shields off: all
    EXPECT_EQ(gridIds(book).size(), 5u);
    EXPECT_EQ(numberText(bookPart(book, ItemBookState::TAG_COUNT)), "5");
}

TEST_F(BooksTest, TheSortChoiceIsKeptAndTiesFollowTheRules) {
    // Rarities: 1000002 2, 3000001 2, 2000002 1, 4000001 1, 1000001 4.
    storeBook({{1000002, 1}, {3000001, 2}, {2000002, 3}, {4000001, 4}, {1000001, 5}});
    ItemBookState* book = openBook();
    // Opens the real dialog and picks rarity, descending.
    chooseSort(book, ItemBookState::SORT_RARITY, 0);
    EXPECT_EQ(book->getSortKey(), ItemBookState::SORT_RARITY);
    EXPECT_FALSE(book->getAscending());
    // Ties keep the previous (album ascending) order when only the sort changes.
    EXPECT_EQ(gridIds(book), (std::vector<int>{1000001, 1000002, 3000001, 2000002, 4000001}));
    auto* sortButton = dynamic_cast<::CommonButton*>(bookPart(book, ItemBookState::TAG_SORT_BUTTON));
    EXPECT_FALSE(sortButton->getMainSprite()->isFlippedY());
    EXPECT_EQ(labelText(bookPart(book, ItemBookState::TAG_SORT_LABEL)), "Rarity");
    // The choice is kept as one number. The default 0 differs from the 10 expected, so a key that
    // was never written fails here.
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey(tovra::UserDefaultKeys::KEY_ITEM_BOOK_SORT_KEY, 0), 10);
    // A long sort text moves left: 12 characters give 480 - (28 x 12 - 140).
    chooseSort(book, ItemBookState::SORT_RECORD, 1);
    // 28 x 12 = 336, less 140 is 196, so the label stands at x = 284.
    EXPECT_FLOAT_EQ(bookPart(book, ItemBookState::TAG_SORT_LABEL)->getPositionX(), 480.f - (28.f * 12.f - 140.f));
    // Goes back to rarity after the record sort, so the following checks have a known order to
    // compare with.
    chooseSort(book, ItemBookState::SORT_RARITY, 0);
    // Closing the sort dialog without a choice changes nothing.
    const auto before = gridIds(book);
    // The close event takes the place of a sort key, and the book must not treat it as one.
    chooseSort(book, tovra::SortDialog::EVENT_CLOSE, 0);
    EXPECT_EQ(gridIds(book), before);
    EXPECT_EQ(book->getSortKey(), ItemBookState::SORT_RARITY);
    // A filter change rebuilds from load order, then sorts: ties in load order.
    book->filterList(tovra::MasterItemModel::ITEM_TYPE_WEAPON);
    // Two filter changes in a row, so the list is rebuilt twice and ends complete. In load order
    // 1000002 comes before 3000001 and 2000002 before 4000001, which settles both ties.
    book->filterList(ItemBookState::NO_FILTER);
    EXPECT_EQ(gridIds(book), (std::vector<int>{1000001, 1000002, 3000001, 2000002, 4000001}));
    EXPECT_TRUE(test_support::tap(book, ItemBookState::EVENT_CLOSE));
    seconds(0.5f);
    // Kept for the next opening.
    book = openBook();
    // A new state has no memory of the old one, so key and direction can come from the settings
    // alone.
    EXPECT_EQ(book->getSortKey(), ItemBookState::SORT_RARITY);
    EXPECT_FALSE(book->getAscending());
    EXPECT_EQ(labelText(bookPart(book, ItemBookState::TAG_SORT_LABEL)), "Rarity");
}

TEST_F(BooksTest, PagingFollowsTheGridsOrderAndClearsTheFlagsPagedTo) {
    storeBook({{1000001, 1}, {2000001, 2}, {3000001, 3}, {4000001, 4}});
    ItemBookState* book = openBook();
    chooseSort(book, ItemBookState::SORT_NUMBER, 0);  // 4000001 3000001 2000001 1000001
    // Gives the grid time to lay out its cells in the new order before one is looked up.
    frames(2);
    engine::Node* cell = book->getGrid()->getVisibleCell(1);
    ASSERT_NE(cell, nullptr);
    tap(buttonCentre(cell));  // 3000001
    seconds(0.5f);
    auto* detail = dynamic_cast<tovra::ItemDetailDialog*>(current());
    ASSERT_NE(detail, nullptr);
    // The index counts in the grid's sorted order, where 3000001 is second, and not in load order,
    // where it is third.
    EXPECT_EQ(detail->getCurrentIndex(), 1);
    ASSERT_TRUE(test_support::swipe(detail, engine::Vec2(-200.f, 0.f)));  // a flick to the left: the next one
    seconds(1.f);
    EXPECT_EQ(detail->getCurrentIndex(), 2);  // 2000001, next in the grid's order
    // A copy of the entries as they are while the dialog is still open: tapping and paging have
    // already changed the flags.
    auto entries = book->getGrid()->getSortedItems();
    EXPECT_FALSE(std::get<1>(entries[1]));  // tapped
    EXPECT_FALSE(std::get<1>(entries[2]));  // paged to
    // 4000001 was neither tapped nor paged to, so it stays new.
    EXPECT_TRUE(std::get<1>(entries[0]));
    // Behind the dialog the cell still shows its label although its flag is cleared; closing the
    // dialog refreshes it, as the check after the close shows.
    EXPECT_TRUE(book->getGrid()->getVisibleCell(2)->getChildByTag(tovra::BookCell::TAG_NEW)->isVisible());
    ASSERT_TRUE(test_support::tap(detail, tovra::ItemDetailDialog::EVENT_CLOSE));
    seconds(0.5f);
    ASSERT_EQ(current(), book);
    frames(1);
    EXPECT_FALSE(book->getGrid()->getVisibleCell(2)->getChildByTag(tovra::BookCell::TAG_NEW)->isVisible());
    // A lock left on after the dialog closed would leave the book deaf to further taps.
    EXPECT_FALSE(book->isLock());
}

TEST_F(BooksTest, AnEmptyBookShowsAnEmptyGridAndZero) {
    // Nothing was stored, so the book opens on no records at all.
    ItemBookState* book = openBook();
    EXPECT_TRUE(book->getGrid()->getSortedItems().empty());
    // The count has to show a real 0, which numberText tells apart from a missing number.
    EXPECT_EQ(numberText(bookPart(book, ItemBookState::TAG_COUNT)), "0");
}

TEST_F(BooksTest, TheSelectionWindowMarksNewBooksAndOpensTheChoiceOverTheScreenBelow) {
    apply("{\"user_monster_books\":[" + upd("{\"monster_id\":101,\"encountered_at\":\"9\"}") + "]}");
    auto* dialog = tovra::SelectBookDialog::create();
    ASSERT_NE(dialog, nullptr);
    StateManager::getInstance()->pushState(dialog, nullptr);
    seconds(0.5f);
    EXPECT_EQ(dialog->getBookWindow()->getSize(), engine::Size(612, 348));
    const auto& rows = dialog->getMenu()->getModel();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getView(), "Items");
    // One monster record and no item record were stored, so only the second row is marked. An
    // empty book does not count as new.
    EXPECT_FALSE(rows[0]->getIsNew());
    EXPECT_TRUE(rows[1]->getIsNew());
    EXPECT_EQ(dialog->getScrollView()->getPosition(), Vec2(1, 96));
    // The close button: its click, then "se_close", and back to the screen below.
    tovra::SE::clearPlayedForTesting();
    engine::Node* close = dialog->getBookWindow()->getChildByTag(tovra::SelectBookDialog::TAG_CLOSE);
    ASSERT_NE(close, nullptr);
    // 306 is half of the window's width of 612, which centres the button.
    EXPECT_EQ(close->getPosition(), Vec2(306, 48));
    engine::Node* title = dialog->getBookWindow()->getChildByTag(tovra::SelectBookDialog::TAG_TITLE);
    EXPECT_EQ(title->getPosition(), Vec2(20, 315));
    tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    seconds(0.5f);
    // Both sounds count, and so does their order: the button's click comes before the closing
    // sound.
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"se_click", "se_close"}));
    EXPECT_EQ(current(), rootState);

    // The monster row opens the monster book over the screen below; it marks its records read.
    dialog = tovra::SelectBookDialog::create();
    StateManager::getInstance()->pushState(dialog, nullptr);
    seconds(0.5f);
    engine::Node* row = dialog->getMenu()->getVisibleCell(1);
    ASSERT_NE(row, nullptr);
    // The point is given in the row's own coordinates, so the tap follows the row wherever the
    // list puts it.
    tap(row->convertToWorldSpace(Vec2(300, 48)));
    seconds(0.5f);
    auto* monsters = dynamic_cast<tovra::MonsterBookState*>(current());
    ASSERT_NE(monsters, nullptr);
    seconds(2.f);  // its entrance ends before a finger reaches its close button
    EXPECT_EQ(monsters->getGrid()->getSortedItems().size(), 1u);
    // Opening the book is enough to mark its records read; no cell was tapped.
    EXPECT_FALSE(user()->isMonstersBookNew());
    EXPECT_TRUE(test_support::tap(monsters, tovra::MonsterBookState::EVENT_CLOSE));
    seconds(0.5f);
    // The selection window does not come back: closing the book leads straight to the screen under
    // both.
    EXPECT_EQ(current(), rootState);

    // The item row: the item book, whose closing returns to the screen below.
    dialog = tovra::SelectBookDialog::create();
    StateManager::getInstance()->pushState(dialog, nullptr);
    seconds(0.5f);
    // The window is new and reads the store again, where the monster record was marked read by the
    // earlier visit.
    EXPECT_FALSE(dialog->getMenu()->getModel()[1]->getIsNew());
    tap(dialog->getMenu()->getVisibleCell(0)->convertToWorldSpace(Vec2(300, 48)));
    seconds(0.5f);
    auto* book = dynamic_cast<ItemBookState*>(current());
    ASSERT_NE(book, nullptr);
    seconds(2.f);  // as above
    EXPECT_TRUE(test_support::tap(book, ItemBookState::EVENT_CLOSE));
    seconds(0.5f);
    EXPECT_EQ(current(), rootState);
    // After a dialog that was replaced by a book, the screen below must accept input again.
    EXPECT_FALSE(rootState->isLock());
}

TEST_F(BooksTest, TheMonsterBookSortsByAlbumOrEncounterAndKeepsTheChoice) {
    apply("{\"user_monster_books\":[" + upd("{\"monster_id\":101,\"encountered_at\":\"30\"}") + "," +
          upd("{\"monster_id\":102,\"encountered_at\":\"10\"}") + "," + upd("{\"monster_id\":103,\"encountered_at\":\"20\"}") +
          "]}");
    auto* book = tovra::MonsterBookState::create();
    StateManager::getInstance()->pushState(book, nullptr);
    seconds(0.5f);
    // idsOf takes item entries, and these hold monster records, so the ids are gathered here.
    auto ids = [&] {
        std::vector<int> out;
        for (const auto& e : book->getGrid()->getSortedItems()) out.push_back(std::get<0>(e)->getMaster()->getId());
        return out;
    };
    // Album numbers 1, 2, 3 belong to 102, 101, 103.
    EXPECT_EQ(ids(), (std::vector<int>{102, 101, 103}));
    // Calls the sort directly instead of going through the dialog. Descending by encounter time
    // gives 30, 20, 10.
    book->sort(tovra::MonsterBookState::SORT_RECORD, false);
    EXPECT_EQ(ids(), (std::vector<int>{101, 103, 102}));
    // The monster book keeps its choice under a key of its own, so it does not disturb the item
    // book's choice.
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey(tovra::UserDefaultKeys::KEY_MONSTER_BOOK_SORT_KEY, 0), 5);
}

}  // namespace
}  // namespace items_test
