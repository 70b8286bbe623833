/*
 * Shows the player's monster book as a sortable grid and opens a detail page from it. init
 * collects the entries once from the player data, gives them to the grid and applies the stored
 * sort. sort keeps four things in step: the grid's order, the stored setting, the sort fields and
 * sortedMasters, the list a detail page is opened with. The header text is refreshed separately,
 * so updateSortLabel has to follow each sort. update then handles one event per call.
 */
#include "screen/items/MonsterBookState.h"

#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterMonsterModel.h"
#include "model/BookedMonsterModel.h"
#include "model/SortItemModel.h"
#include "model/UserMonsterBooksModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/MonsterBookTable.h"
#include "screen/items/MonsterDetailState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

MonsterBookState* MonsterBookState::create() { return engine::twoPhaseCreate(new MonsterBookState()); }

bool MonsterBookState::init() {
    if (!initView(true)) {
        return false;
    }
    sortOptions = {
        BookScreenFrame::sortOption("txt_sort_number", SORT_NUMBER),
        BookScreenFrame::sortOption("txt_sort_record", SORT_RECORD),
    };
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    sortKey = settings->getIntegerForKey(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_KEY, SORT_NUMBER);
    ascending = settings->getBoolForKey(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_ASC, true);

    bookWindow = BookScreenFrame::createWindow(this, EVENT_CLOSE, EVENT_SORT);
    if (bookWindow == nullptr) {
        return false;
    }
    if (DefaultLabel* title = DefaultLabel::create(MasterGameTextModel::get("txt_monster_book"), 28)) {
        title->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        title->setPosition(engine::Vec2(20, 823));
        bookWindow->addChild(title);
    }
    BookScreenFrame::addSortLabel(bookWindow);

    std::vector<Entry> entries;
    for (const auto& record : UserDataManager::getInstance()->getMonsterBooksList(true)) {
        auto booked = BookedMonsterModel::create(record->getMasterId(), Converter::toInt(record->getEncounteredAt()));
        // Monsters outside the album (number 0) are neither shown nor counted.
        if (booked == nullptr || booked->getMaster() == nullptr || booked->getMaster()->getAlbumId() < 1) {
            continue;
        }
        // The flag is the reverse of "read": true marks the monster as new, and the cell receives
        // it with the entry.
        entries.emplace_back(std::move(booked), !record->getIsRead());
    }
    // Counted after the filtering, so the number matches the cells in the grid and not the records
    // in the player data.
    count = static_cast<int>(entries.size());
    if (Number* shown = Number::createWithBorder(true)) {
        shown->setAlign(Number::RIGHT);
        shown->setAnchorPoint(engine::Vec2(1, 0));
        shown->setPosition(engine::Vec2(590, 55));
        shown->setScale(0.7f);
        shown->setColor(ColorCode::TEXT);
        shown->setString(std::to_string(count));
        bookWindow->addChild(shown);
        shown->setTag(TAG_COUNT);
    }
    scrollView = BookScreenFrame::createScrollView(bookWindow);
    if (scrollView == nullptr) {
        return false;
    }
    scrollView->setPosition(engine::Vec2(1, 96));  // the monster book's list stands 1 px in from the frame's
    // The rectangle is measured after the scroll view has been moved; measured earlier it would
    // describe the old position.
    grid = MonsterBookTable::create(entries, ScrollViewClip::sceneRect(scrollView));
    if (grid == nullptr) {
        return false;
    }
    BookScreenFrame::attach(grid, scrollView);
    // Needs the grid in place. Besides ordering it, this first call fills sortedMasters, which
    // openMonster depends on, and writes the loaded setting back to the store.
    sort(sortKey, ascending);
    updateSortLabel();

    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

// A key that is neither of the two leaves the grid in its present order.
void MonsterBookState::sort(int key, bool asc) {
    if (key == SORT_NUMBER) {
        grid->sortByAlbumId(asc);
    } else if (key == SORT_RECORD) {
        grid->sortByGet(asc);
    }
    BookScreenFrame::storeSort(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_KEY, UserDefaultKeys::KEY_MONSTER_BOOK_SORT_ASC, key,
                               asc);
    BookScreenFrame::redraw(grid, scrollView);
    sortKey = key;
    ascending = asc;
    // Rebuilt from the grid's sorted items, so the detail page gets the monsters in the order seen
    // on screen; left alone, it would still follow the previous sort.
    sortedMasters.clear();
    for (const Entry& entry : grid->getSortedItems()) {
        sortedMasters.push_back(std::get<0>(entry)->getMaster());
    }
}

std::string MonsterBookState::sortText(int key) {
    switch (key) {
        case SORT_NUMBER: return MasterGameTextModel::get("txt_sort_number");
        case SORT_RECORD: return MasterGameTextModel::get("txt_sort_record");
        default: return "";
    }
}

// Reads the fields and not arguments, so it shows the new order only when called after sort has
// set them.
void MonsterBookState::updateSortLabel() {
    BookScreenFrame::showSortText(bookWindow, sortText(sortKey), false);
    BookScreenFrame::showDirection(bookWindow, ascending);
}

// Hands over the whole sorted list along with the tapped id, so the page can move on to other
// monsters. If the page can't be built, the book stays as it is.
void MonsterBookState::openMonster(int monsterId) {
    MonsterDetailState* page = MonsterDetailState::create(sortedMasters, monsterId);
    if (page == nullptr) {
        return;
    }
    // Both callbacks capture the grid pointer itself and not this screen, so the grid has to
    // outlive the page.
    MonsterBookTable* shown = grid;
    // A flick updates the new icon of the one monster reached; the full reload waits until the
    // page is done.
    page->setOnFlickedCallback([shown](int id) { shown->updateNewIcon(id); });
    StateManager::getInstance()->pushState(page, PAGE_Z_ORDER, [shown](StateEvent) { shown->reload(); });
}

void MonsterBookState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    switch (pending.event) {
        case EVENT_CLOSE:
            BookScreenFrame::close(this);
            break;
        case EVENT_SORT:
            // Only a choice in the dialog reaches this callback's sort, which also stores it, so
            // nothing more has to be saved here.
            BookScreenFrame::openSortDialog(sortOptions, [this](int key, bool asc) {
                sort(key, asc);
                updateSortLabel();
            });
            break;
        case EVENT_MONSTER:
            openMonster(pending.value);
            break;
        default:
            break;
    }
}

}  // namespace tovra
