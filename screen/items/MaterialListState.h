// tovra::MaterialListState: the material and seed box, so far in its least form: the full-screen
// window with every material the player holds in a MaterialListTable, the two sort orders (5
// by item id, 6 by quantity with ties in descending id order) chosen in the sort dialog and
// kept in the settings store (key 5, descending when nothing is stored), a row's sell button
// opening MaterialSellDialog and its long press the item detail. Every return to the screen
// rebuilds the list from the player data. The kind filters (materials only, seeds only) come
// with the rest of this screen. Main thread only.
#pragma once

#include <memory>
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
    };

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

    // Inspection.
    MaterialListTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    int getSortKey() const { return sortKey; }
    bool getSortAscending() const { return ascending; }

protected:
    MaterialListState() = default;

private:
    void openSell(int itemId);

    std::vector<std::shared_ptr<SortItemModel>> sortOptions;
    int sortKey = SORT_MATERIAL_ID;
    bool ascending = false;
    Window* listWindow = nullptr;                  // child
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    MaterialListTable* table = nullptr;            // in the scroll layer
};

}  // namespace tovra
