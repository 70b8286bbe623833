// tovra::RecipeListState: the recipe list, so far in its least form: the full-screen window with
// a RecipeListTable of the player's recipes (read once at opening, which marks them read in the
// store) followed by the event and daily recipes open at each reload, sorted by the stored key
// (8 by recipe number, 7 by obtained time; 8 and descending when nothing is stored) and then by
// the daily grouping in the same direction. A row opens RecipeDetailDialog and clears that
// recipe's new badge in the screen's copy; every return to the screen reloads. The kind filters
// come with the rest of this screen. Main thread only.
#pragma once

#include <memory>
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

    // Inspection.
    RecipeListTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    int getSortKey() const { return sortKey; }
    bool getSortAscending() const { return ascending; }
    const std::vector<std::shared_ptr<UserRecipeBooksModel>>& getRecords() const { return records; }

protected:
    RecipeListState() = default;

private:
    void openRecipe(int recipeId);

    std::vector<std::shared_ptr<SortItemModel>> sortOptions;
    std::vector<std::shared_ptr<UserRecipeBooksModel>> records;
    int sortKey = SORT_NUMBER;
    bool ascending = false;
    Window* listWindow = nullptr;                  // child
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    RecipeListTable* table = nullptr;              // in the scroll layer
};

}  // namespace tovra
