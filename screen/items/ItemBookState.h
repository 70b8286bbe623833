// tovra::ItemBookState: the item book: a full-screen window with every item the player ever
// registered (records of album number 1 or more) as a five-column picture grid, four kind
// toggles (weapon, shield, armour, accessory; at most one on), three sort orders chosen in the
// sort dialog and kept in the settings store, the count of registered items, new labels on
// the entries registered since the book was last opened, and the item inspector, which pages
// through the book in the grid's order.
//
// Opening marks every unread record read in the player-data store, in one store batch; the new
// labels shown are the read flags from before. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class BookedItemModel;
class ItemBookTable;
class MasterItemModel;
class SortItemModel;
class Window;

class ItemBookState : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_SORT = 2,
        EVENT_WEAPON = 3,
        EVENT_SHIELD = 4,
        EVENT_ARMOR = 5,
        EVENT_ACCESSORY = 6,
        EVENT_ITEM = 7,
        SORT_NUMBER = 8,
        SORT_RECORD = 9,
        SORT_RARITY = 10,
    };
    static constexpr int NO_FILTER = -9;
    static constexpr int TAG_SORT_LABEL = 5;
    static constexpr int TAG_SORT_BUTTON = 6;  // BookScreenFrame::TAG_SORT_BUTTON
    static constexpr int TAG_COUNT = 7;

    using Entry = std::tuple<std::shared_ptr<BookedItemModel>, bool>;

    static ItemBookState* create();

    bool init() override;
    void update(float dt) override;

    int unarchiveSortKey() const;
    bool unarchiveSortAsc() const;
    void archiveSortKey(int key, bool asc);
    static std::string getSortTextBySortKey(int key);

    void filterList(int kind);
    void filterListByToggle(int kind, int param);
    std::vector<Entry> getFilteredModels(int kind) const;
    void sort(int key, bool asc);
    void updateSortLabel();

    // Inspection.
    ItemBookTable* getGrid() const { return grid; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    Window* getBookWindow() const { return bookWindow; }
    int getSortKey() const { return sortKey; }
    bool getAscending() const { return ascending; }
    const std::vector<Entry>& getAllEntries() const { return allEntries; }
    const std::vector<std::shared_ptr<MasterItemModel>>& getSortedMasters() const { return sortedMasters; }

protected:
    ItemBookState() = default;

private:
    void loadBook();
    void openDetail(int masterItemId);

    std::vector<std::shared_ptr<SortItemModel>> sortOptions;
    std::vector<Entry> allEntries;
    std::vector<std::shared_ptr<MasterItemModel>> sortedMasters;
    int sortKey = SORT_NUMBER;
    bool ascending = true;
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    ItemBookTable* grid = nullptr;                 // in the scroll layer
    Window* bookWindow = nullptr;                  // child
};

}  // namespace tovra
