// tovra::MonsterBookState: the monster book screen, so far in its least form: a full-screen
// window with every monster the player has met as the five-column thumbnail grid, new labels on
// the entries met since the book was last opened (opening marks the records read), and two
// sort orders (4 album number, 5 encountered time) chosen in the sort dialog and kept in the
// settings store. A tap on a monster clears its new label and opens nothing yet; the monster's
// detail comes with the rest of this screen. Main thread only.
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class BookedMonsterModel;
class MonsterBookTable;
class SortItemModel;
class Window;

class MonsterBookState : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_SORT = 2,
        EVENT_MONSTER = 3,
        SORT_NUMBER = 4,
        SORT_RECORD = 5,
    };
    using Entry = std::tuple<std::shared_ptr<BookedMonsterModel>, bool>;

    static MonsterBookState* create();

    bool init() override;
    void update(float dt) override;
    void sort(int key, bool asc);

    MonsterBookTable* getGrid() const { return grid; }
    int getSortKey() const { return sortKey; }
    bool getAscending() const { return ascending; }

protected:
    MonsterBookState() = default;

private:
    std::vector<std::shared_ptr<SortItemModel>> sortOptions;
    int sortKey = SORT_NUMBER;
    bool ascending = true;
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    MonsterBookTable* grid = nullptr;              // in the scroll layer
    Window* bookWindow = nullptr;                  // child
};

}  // namespace tovra
