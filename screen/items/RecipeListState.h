// tovra::RecipeListState: the recipe list: the full-screen window with a RecipeListTable of the
// player's recipes (read once at opening, which marks them read in the store) followed by the
// event and daily recipes open at each reload, sorted by the stored key (8 by recipe number, 7
// by obtained time; 8 and descending when nothing is stored) and then by the daily grouping in
// the same direction, with the sort text in the header. Four exclusive toggles narrow the list
// to recipes making weapons, shields, armour or accessories (the filter starts at "all" on
// every opening and is not stored). A row opens RecipeDetailDialog and clears that recipe's new
// badge in the screen's copy; every return to the screen reloads. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class RecipeListTable;
class SortItemModel;
class UserRecipeBooksModel;
class Window;

class RecipeListState : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_SORT = 2,
        EVENT_WEAPON = 3,
        EVENT_SHIELD = 4,
        EVENT_ARMOR = 5,
        EVENT_ACCESSORY = 6,
        SORT_GET = 7,
        SORT_NUMBER = 8,
        EVENT_RECIPE = 9,
    };

    static RecipeListState* create();

    bool init() override;
    void update(float dt) override;
    void onResume() override;
    // Rows, sorts, refill; with scrollToTop the list starts at its top again.
    void reload(bool scrollToTop);
    void eventClose();

    // The stored sort key (8 when none) and direction (descending when none).
    static int unarchiveSortKey();
    static bool unarchiveSortAsc();
    static void archiveSortKey(int key, bool ascending);
    static constexpr int ALL_KINDS = -9;
    // The product kind filter: ALL_KINDS or an item type 1-4.
    int getItemType() const { return itemType; }
    static std::string sortText(int key);

    // Inspection.
    RecipeListTable* getTable() const { return table; }
    Window* getListWindow() const { return listWindow; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    int getSortKey() const { return sortKey; }
    bool getSortAscending() const { return ascending; }
    const std::vector<std::shared_ptr<UserRecipeBooksModel>>& getRecords() const { return records; }

protected:
    RecipeListState() = default;

private:
    void openRecipe(int recipeId);

    int itemType = ALL_KINDS;
    std::vector<std::shared_ptr<SortItemModel>> sortOptions;
    std::vector<std::shared_ptr<UserRecipeBooksModel>> records;
    int sortKey = SORT_NUMBER;
    bool ascending = false;
    Window* listWindow = nullptr;                  // child
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    RecipeListTable* table = nullptr;              // in the scroll layer
};

}  // namespace tovra
