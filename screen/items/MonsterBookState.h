// tovra::MonsterBookState: the monster book screen: a full-screen window with every monster the
// player has met that has an album number (records of album 0 are neither shown nor counted)
// as the five-column thumbnail grid, their count, new labels on the entries met since the book
// was last opened (opening marks the records read), and two sort orders (4 album number, 5
// encountered time; album ascending by default) chosen in the sort dialog and kept in the
// settings store. A tap on a monster clears its new label and opens its page, which flicks
// through the book in the grid's order; the monsters flicked to lose their labels when the page
// closes. Main thread only.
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

class BookedMonsterModel;
class MasterMonsterModel;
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
    void updateSortLabel();
    static std::string sortText(int key);
    static constexpr int PAGE_Z_ORDER = 10000;
    static constexpr int TAG_COUNT = 7;

    MonsterBookTable* getGrid() const { return grid; }
    Window* getBookWindow() const { return bookWindow; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    // The monsters' master rows in the grid's order, as the monster page flicks through them.
    const std::vector<std::shared_ptr<MasterMonsterModel>>& getSortedMasters() const { return sortedMasters; }
    int getCount() const { return count; }
    int getSortKey() const { return sortKey; }
    bool getAscending() const { return ascending; }

protected:
    MonsterBookState() = default;

private:
    void openMonster(int monsterId);

    std::vector<std::shared_ptr<SortItemModel>> sortOptions;
    std::vector<std::shared_ptr<MasterMonsterModel>> sortedMasters;
    int count = 0;
    int sortKey = SORT_NUMBER;
    bool ascending = true;
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    MonsterBookTable* grid = nullptr;              // in the scroll layer
    Window* bookWindow = nullptr;                  // child
};

}  // namespace tovra
