/*
 * The screen runs on one path: init builds the window, scroll view and table and collects the
 * owned records, and reload turns them into rows each time something changes. Input arrives as
 * events that update takes one per call; toggles change itemType, the sort dialog changes sortKey
 * and ascending, and both then call reload. Those three members and records are the whole state of
 * the list, so a change to one of them shows only after the next reload.
 */
#include "screen/items/RecipeListState.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterRecipeModel.h"
#include "model/SortItemModel.h"
#include "model/UserRecipeBooksModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/RecipeDetailDialog.h"
#include "screen/items/RecipeListTable.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

// The toggle of item type n posts event n + 2.
constexpr int kToggleEventOffset = 2;

// Built on the first call and then shared, so the toggles that init creates and the ones that
// reload lights come from the same list. The events must stay item type + kToggleEventOffset:
// types 1 to 4 give events 3 to 6.
const std::vector<BookScreenFrame::Toggle>& toggles() {
    static const std::vector<BookScreenFrame::Toggle> list = {
        {"image/ui/stat_atk.png", RecipeListState::EVENT_WEAPON, 60.f},
        {"image/ui/stat_def.png", RecipeListState::EVENT_SHIELD, 144.f},
        {"image/ui/stat_armor.png", RecipeListState::EVENT_ARMOR, 228.f},
        {"image/ui/stat_accessory.png", RecipeListState::EVENT_ACCESSORY, 312.f},
    };
    return list;
}

}  // namespace

RecipeListState* RecipeListState::create() { return engine::twoPhaseCreate(new RecipeListState()); }

// The stored number is the enum value itself, so renumbering SORT_GET or SORT_NUMBER would change
// how saved settings are read.
int RecipeListState::unarchiveSortKey() {
    return UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_RECIPE_LIST_SORT_KEY, SORT_NUMBER);
}

bool RecipeListState::unarchiveSortAsc() {
    return UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_RECIPE_LIST_SORT_ASC, false);
}

void RecipeListState::archiveSortKey(int key, bool asc) {
    BookScreenFrame::storeSort(UserDefaultKeys::KEY_RECIPE_LIST_SORT_KEY, UserDefaultKeys::KEY_RECIPE_LIST_SORT_ASC, key, asc);
}

bool RecipeListState::init() {
    if (!initView(true)) {
        return false;
    }
    SE::play("se_open", 0.2f);
    sortOptions = {
        BookScreenFrame::sortOption("txt_sort_number", SORT_NUMBER),
        BookScreenFrame::sortOption("txt_sort_get", SORT_GET),
    };
    // The stored order is read before the first reload, which sorts by these two members.
    sortKey = unarchiveSortKey();
    ascending = unarchiveSortAsc();
    listWindow = BookScreenFrame::createWindow(this, EVENT_CLOSE, EVENT_SORT);
    if (listWindow == nullptr) {
        return false;
    }
    BookScreenFrame::addToggles(listWindow, toggles(), 0.7f);
    BookScreenFrame::addSortLabel(listWindow);
    scrollView = BookScreenFrame::createScrollView(listWindow);
    if (scrollView == nullptr) {
        return false;
    }
    // This is the only place where records is filled, so later reloads filter the same set. The
    // null check here lets reload and openRecipe use each record without testing it again.
    for (auto& record : UserDataManager::getInstance()->getUserRecipes(true)) {
        // A record whose recipe has no master row has nothing to show.
        if (record != nullptr && record->getRecipeId() > 0 && record->getMasterRecipeModel() != nullptr) {
            records.push_back(std::move(record));
        }
    }
    table = RecipeListTable::create(ScrollViewClip::sceneRect(scrollView));
    if (table == nullptr) {
        return false;
    }
    BookScreenFrame::attach(table, scrollView);
    // The list stays empty until the window has come in.
    engine::Weak<RecipeListState> self(this);
    // The callback holds a weak reference: if the screen is gone when the animation ends, get()
    // gives null and the reload is skipped.
    AnimIn([self] {
        if (RecipeListState* screen = self.get()) screen->reload(true);
    });
    return true;
}

std::string RecipeListState::sortText(int key) {
    switch (key) {
    case SORT_NUMBER: return MasterGameTextModel::get("txt_sort_number");
    case SORT_GET: return MasterGameTextModel::get("txt_sort_get");
    default: return "";
    }
}

// Builds new row structs from records and the open temporary recipes under the current filter,
// then sorts and redraws. The toggle to light is worked back from the filter: itemType 3 gives
// event 5 (armour), and ALL_KINDS gives 0, which is no toggle's event.
void RecipeListState::reload(bool scrollToTop) {
    BookScreenFrame::showToggles(listWindow, toggles(), itemType == ALL_KINDS ? 0 : itemType + kToggleEventOffset);
    const auto wanted = [this](const std::shared_ptr<MasterRecipeModel>& master) {
        return master != nullptr && (itemType == ALL_KINDS || master->getType() == itemType);
    };
    std::vector<RecipeListTable::RowPtr> rows;
    for (const auto& record : records) {
        if (!wanted(record->getMasterRecipeModel())) continue;
        rows.push_back(std::make_shared<RecipeModelStruct>(RecipeModelStruct{record, record->getMasterRecipeModel()}));
    }
    // These rows carry no user record, so the obtained sort treats their time as an empty string.
    for (auto& open : MasterRecipeModel::getAvailableTemporaryRecipes()) {
        if (!wanted(open)) continue;
        rows.push_back(std::make_shared<RecipeModelStruct>(RecipeModelStruct{nullptr, std::move(open)}));
    }
    // The sorts work on the table's own copy, so the rows must be handed over first. A sort key
    // that is neither of the two leaves the rows in the order built above.
    table->setModel(rows);
    if (sortKey == SORT_GET) {
        table->sortByGet(ascending);
    } else if (sortKey == SORT_NUMBER) {
        table->sortById(ascending);
    }
    // Must run last: the sort is stable, so it moves the daily rows together and keeps the id or
    // time order inside both groups.
    table->sortByDaily(ascending);
    BookScreenFrame::showSortText(listWindow, sortText(sortKey), false);
    BookScreenFrame::showDirection(listWindow, ascending);
    BookScreenFrame::redraw(table, scrollView, scrollToTop);
}

// Keeps the scroll position, and picks up read marks changed by openRecipe and temporary recipes
// that have opened or closed meanwhile.
void RecipeListState::onResume() { reload(false); }

void RecipeListState::eventClose() { BookScreenFrame::leave(this); }

void RecipeListState::openRecipe(int recipeId) {
    RecipeDetailDialog* detail = RecipeDetailDialog::create(recipeId);
    if (detail == nullptr) {
        return;  // no master row: the list stays
    }
    StateManager::getInstance()->pushState(detail, nullptr);
    // Reached only once the dialog exists, so a recipe that could not be opened keeps its mark. A
    // temporary recipe without a record matches nothing here.
    for (const auto& record : records) {
        if (record->getRecipeId() == recipeId) record->setIsRead(true);
    }
}

void RecipeListState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE: eventClose(); break;
    case EVENT_RECIPE: openRecipe(pending.value); break;
    case EVENT_WEAPON:
    case EVENT_SHIELD:
    case EVENT_ARMOR:
    case EVENT_ACCESSORY:
        // Value 1 selects the kind, any other value clears the filter. Event 4 with value 1 gives
        // type 2 (shields); event 4 with value 0 gives ALL_KINDS.
        itemType = pending.value == 1 ? pending.event - kToggleEventOffset : ALL_KINDS;
        reload(true);
        break;
    case EVENT_SORT:
        // The members are set before reload because it reads the order from them, not from the
        // store.
        BookScreenFrame::openSortDialog(sortOptions, [this](int key, bool asc) {
            sortKey = key;
            ascending = asc;
            reload(true);
            archiveSortKey(key, asc);
        });
        break;
    default: break;
    }
}

}  // namespace tovra
