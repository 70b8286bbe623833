/*
 * Loads the player's book records once and shows them in a grid that is filtered and sorted from
 * that list. init builds in a fixed order, window, toggles and label, scroll view, grid, because
 * the later parts are placed in the earlier ones and the first filterList needs them. update takes
 * one event per call and passes it on to closing, sorting, filtering or the inspector. Each change
 * of filter or order runs through sort, which stores the choice, redraws the grid and rebuilds
 * sortedMasters, the list the inspector pages through.
 */
#include "screen/items/ItemBookState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/BookedItemModel.h"
#include "model/SortItemModel.h"
#include "model/UserItemBooksModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/ItemBookTable.h"
#include "screen/items/ItemDetailDialog.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Number.h"
#include "ui/ToggleButton.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

// Characters of a UTF-8 text (code points).
int characterCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 and they add
        // nothing. A three-byte character thus counts once, through its lead byte.
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

}  // namespace

ItemBookState* ItemBookState::create() { return engine::twoPhaseCreate(new ItemBookState()); }

bool ItemBookState::init() {
    if (!initView(true)) {
        return false;
    }
    sortOptions = {
        BookScreenFrame::sortOption("txt_sort_number", SORT_NUMBER),
        BookScreenFrame::sortOption("txt_sort_record", SORT_RECORD),
        BookScreenFrame::sortOption("txt_sort_rarity", SORT_RARITY),
    };
    // Read before the window is filled, since the sort label below is created from sortKey.
    sortKey = unarchiveSortKey();
    ascending = unarchiveSortAsc();

    bookWindow = BookScreenFrame::createWindow(this, EVENT_CLOSE, EVENT_SORT);
    if (bookWindow == nullptr) {
        return false;
    }

    const struct {
        const char* texture;
        int event;
        float x;
    } toggles[] = {{"image/ui/stat_atk.png", EVENT_WEAPON, 60},
                   {"image/ui/stat_def.png", EVENT_SHIELD, 144},
                   {"image/ui/stat_armor.png", EVENT_ARMOR, 228},
                   {"image/ui/stat_accessory.png", EVENT_ACCESSORY, 312}};
    // The tags 1 to 4 double as item kinds: filterList compares them with the kind it is given.
    // The counter also advances when a toggle could not be created, so the later ones keep their
    // numbers.
    int tag = 1;
    for (const auto& t : toggles) {
        if (ToggleButton* toggle = ToggleButton::create(AssetPathLookup::getAssetPath(t.texture), t.event, t.event, 1, 0)) {
            toggle->setPosition(engine::Vec2(t.x, 824));
            toggle->setScale(0.8f);
            bookWindow->addChild(toggle);
            toggle->setTag(tag);
        }
        ++tag;
    }
    if (DefaultLabel* label = DefaultLabel::create(getSortTextBySortKey(sortKey), 28)) {
        label->setPosition(engine::Vec2(480, 824));
        bookWindow->addChild(label);
        label->setTag(TAG_SORT_LABEL);
    }

    // Must come before the count and the grid, which both read allEntries.
    loadBook();

    if (Number* count = Number::createWithBorder(false)) {
        count->setAlign(Number::RIGHT);
        count->setAnchorPoint(engine::Vec2(1, 0));
        count->setPosition(engine::Vec2(590, 55));
        count->setScale(0.8f);
        count->setColor(ColorCode::TEXT);
        // Counts the whole book; filtering changes the grid but not this number.
        count->setString(std::to_string(allEntries.size()));
        bookWindow->addChild(count);
        count->setTag(TAG_COUNT);
    }

    scrollView = BookScreenFrame::createScrollView(bookWindow);
    if (scrollView == nullptr) {
        return false;
    }
    grid = ItemBookTable::create(allEntries, ScrollViewClip::sceneRect(scrollView));
    if (grid == nullptr) {
        return false;
    }
    BookScreenFrame::attach(grid, scrollView);

    // Needs both the grid and the scroll view, because filterList ends in a sort that redraws
    // them.
    filterList(NO_FILTER);
    sort(sortKey, ascending);
    updateSortLabel();

    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void ItemBookState::loadBook() {
    allEntries.clear();
    for (const auto& record : UserDataManager::getInstance()->getItemBooksList(true)) {
        auto booked = BookedItemModel::create(record->getItemId(), Converter::toInt(record->getCreateTime()));
        // Records of items outside the book (album number 0) are neither shown nor counted.
        if (!booked || !booked->getMaster() || booked->getMaster()->getAlbumId() < 1) {
            continue;
        }
        // The second member is true for an unread record, and the cell takes it as its new flag.
        allEntries.emplace_back(std::move(booked), !record->getIsRead());
    }
}

int ItemBookState::unarchiveSortKey() const {
    // Without a stored value the book opens in number order; the direction below likewise falls
    // back to 1, which is ascending.
    return UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_ITEM_BOOK_SORT_KEY, SORT_NUMBER);
}

bool ItemBookState::unarchiveSortAsc() const {
    return UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_ITEM_BOOK_SORT_ASC, 1) != 0;
}

void ItemBookState::archiveSortKey(int key, bool asc) {
    BookScreenFrame::storeSort(UserDefaultKeys::KEY_ITEM_BOOK_SORT_KEY, UserDefaultKeys::KEY_ITEM_BOOK_SORT_ASC, key, asc);
}

std::string ItemBookState::getSortTextBySortKey(int key) {
    switch (key) {
        case SORT_NUMBER: return MasterGameTextModel::get("txt_sort_number");
        case SORT_RECORD: return MasterGameTextModel::get("txt_sort_record");
        case SORT_RARITY: return MasterGameTextModel::get("txt_sort_rarity");
        default: return "";
    }
}

// Returns copies of the entries, which share their models with allEntries, so sorting the result
// leaves the loaded order alone.
std::vector<ItemBookState::Entry> ItemBookState::getFilteredModels(int kind) const {
    if (kind == NO_FILTER) {
        return allEntries;
    }
    std::vector<Entry> filtered;
    for (const Entry& entry : allEntries) {
        if (std::get<0>(entry)->getMaster()->getType() == kind) {
            filtered.push_back(entry);
        }
    }
    return filtered;
}

// Gives the grid the entries of one kind, switches the other toggles off and sorts again, since
// the filtered list comes in loaded order. NO_FILTER is -9 and equals no tag, so it switches off
// all four toggles.
void ItemBookState::filterList(int kind) {
    grid->setModel(getFilteredModels(kind));
    for (int tag = 1; tag <= 4; ++tag) {
        if (tag == kind) {
            continue;
        }
        if (auto* toggle = dynamic_cast<ToggleButton*>(bookWindow->getChildByTag(tag))) {
            toggle->setToggle(false);
        }
    }
    sort(sortKey, ascending);
}

// A toggle sends 1 when it is switched on; any other value brings back the whole book.
void ItemBookState::filterListByToggle(int kind, int param) { filterList(param == 1 ? kind : NO_FILTER); }

void ItemBookState::sort(int key, bool asc) {
    switch (key) {
        case SORT_NUMBER: grid->sortByAlbumId(asc); break;
        case SORT_RECORD: grid->sortByGet(asc); break;
        case SORT_RARITY: grid->sortByRarity(asc); break;
        default: break;
    }
    archiveSortKey(key, asc);
    BookScreenFrame::redraw(grid, scrollView);
    sortKey = key;
    ascending = asc;
    // Rebuilt from the grid after it has been sorted, so the inspector pages through the items in
    // the order and selection shown.
    sortedMasters.clear();
    for (const Entry& entry : grid->getSortedItems()) {
        sortedMasters.push_back(std::get<0>(entry)->getMaster());
    }
}

void ItemBookState::updateSortLabel() {
    if (auto* label = dynamic_cast<DefaultLabel*>(bookWindow->getChildByTag(TAG_SORT_LABEL))) {
        const std::string text = getSortTextBySortKey(sortKey);
        label->setString(text);
        const int characters = characterCount(text);
        // Long captions shift the label left by 28 for each character from the sixth on. Five
        // characters stay at 480, six give 480 - (168 - 140) = 452, and eight give 396.
        const float x = characters < 6 ? 480.f : 480.f - static_cast<float>(28 * characters - 140);
        label->setPosition(engine::Vec2(x, 824));
    }
    BookScreenFrame::showDirection(bookWindow, ascending);
}

// Opens the inspector on one item, with sortedMasters as its pages. An item without a master row
// yields no dialog and nothing is pushed.
void ItemBookState::openDetail(int masterItemId) {
    ItemDetailDialog* detail = ItemDetailDialog::createFlickable(MasterItemModel::create(masterItemId), sortedMasters);
    if (detail == nullptr) {
        return;
    }
    // Both callbacks hold the plain grid pointer, so the grid has to live until the dialog is
    // popped. Flicking updates the new label of the item flicked to, and the pop callback reloads
    // the grid.
    ItemBookTable* shown = grid;
    detail->setOnFlickedCallback([shown](int id) { shown->updateNewIcon(id); });
    StateManager::getInstance()->pushState(detail, [shown](StateEvent) { shown->reload(); });
}

void ItemBookState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    switch (pending.event) {
        case EVENT_CLOSE:
            BookScreenFrame::close(this);
            break;
        case EVENT_SORT:
            // The choice arrives later through the callback; sort must run before updateSortLabel,
            // which reads the stored key and direction.
            BookScreenFrame::openSortDialog(sortOptions, [this](int key, bool asc) {
                sort(key, asc);
                updateSortLabel();
            });
            break;
        case EVENT_WEAPON:
        case EVENT_SHIELD:
        case EVENT_ARMOR:
        case EVENT_ACCESSORY:
            // Events 3 to 6 become kinds 1 to 4: EVENT_SHIELD is 4, so the kind is 2. The value
            // carries the toggle's on or off state.
            filterListByToggle(pending.event - 2, pending.value);
            break;
        // The cells post ItemBookCell::EVENT_TAP, which must stay equal to EVENT_ITEM (both are
        // 7), with the master item id as value.
        case EVENT_ITEM:
            openDetail(pending.value);
            break;
        default:
            break;
    }
}

}  // namespace tovra
