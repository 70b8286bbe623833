// tovra::MaterialListState: the material and seed box: the full-screen window with the player's
// materials in a MaterialListTable, the two sort orders (5 by item id, 6 by quantity with ties
// in descending id order) chosen in the sort dialog and kept in the settings store (key 5,
// descending when nothing is stored; a dismissed dialog changes nothing), the sort text in the
// header, and two exclusive toggles narrowing the list to materials or to seeds (the filter
// starts at "all" on every opening and is not stored). A row's sell button opens
// MaterialSellDialog and its long press the item detail. Every return to the screen rebuilds
// the list from the player data and keeps the scroll position. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class MaterialListTable;
class SortItemModel;
class Window;

class MaterialListState : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_SELL = 2,
        EVENT_DETAIL = 3,
        EVENT_SORT = 4,
        SORT_MATERIAL_ID = 5,
        SORT_QUANTITY = 6,
        EVENT_SEED_TOGGLE = 7,
        EVENT_MATERIAL_TOGGLE = 8,
    };
    enum FilterItemType : int { FILTER_ALL = 1, FILTER_MATERIAL = 2, FILTER_SEED = 3 };

    static MaterialListState* create();

    bool init() override;
    void update(float dt) override;
    void onResume() override;
    // Fetch, sort, refill; with scrollToTop the list starts at its top again.
    void reload(bool scrollToTop);

    // The stored sort key (5 when none) and direction (descending when none).
    static int unarchiveSortKey();
    static bool unarchiveSortAsc();
    static void archiveSortKey(int key, bool ascending);

    FilterItemType getfilterItemType() const { return filterItemType; }
    // The sort text of a key ("" for an unknown key).
    static std::string sortText(int key);

    // Inspection.
    MaterialListTable* getTable() const { return table; }
    Window* getListWindow() const { return listWindow; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    int getSortKey() const { return sortKey; }
    bool getSortAscending() const { return ascending; }

protected:
    MaterialListState() = default;

private:
    void openSell(int itemId);
    void filter(FilterItemType kind);

    bool defaultAscending = false;  // the tie-break's direction under a quantity sort
    FilterItemType filterItemType = FILTER_ALL;
    std::vector<std::shared_ptr<SortItemModel>> sortOptions;
    int sortKey = SORT_MATERIAL_ID;
    bool ascending = false;
    Window* listWindow = nullptr;                  // child
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    MaterialListTable* table = nullptr;            // in the scroll layer
};

}  // namespace tovra
