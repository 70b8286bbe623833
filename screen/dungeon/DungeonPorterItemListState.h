// tovra::DungeonPorterItemListState: the list in which the player checks carried items for the
// dungeon porter to take home. OK (enabled only while an item is checked; no upper bound)
// opens the porter's confirmation; when the porter took the items (answer 3) the scene goes
// black for a second, the porter leaves the room, the success message shows and its closing
// pops the list. Any other answer leaves the list and its checks as they were. A row's detail
// button opens the item's detail. A row's value reaches its item only through the table's
// checked lookup, so an id beyond the int range opens and is sent like any other; a value no
// single listed item posts is ignored. Main thread only.
#pragma once

#include <set>

#include "app/State.h"

class MessageButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class ItemListTable;
class Window;

class DungeonPorterItemListState : public State {
public:
    enum Event : int { EVENT_CANCEL = 1, EVENT_OK = 2, EVENT_CHECK = 3, EVENT_UNCHECK = 4, EVENT_DETAIL = 5 };
    static constexpr int PORTER_TOOK_ITEMS = 3;

    static DungeonPorterItemListState* create();

    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DungeonPorterItemListState"; }

    const std::set<int>& getCheckedItems() const { return checkedItems; }
    MessageButton* getOkButton() const { return okButton; }

protected:
    DungeonPorterItemListState() = default;

private:
    void onConfirmed(int answer);

    vantor::FastScrollView* scrollView = nullptr;  // children
    ItemListTable* itemTable = nullptr;
    std::set<int> checkedItems;
    MessageButton* okButton = nullptr;
    MessageButton* cancelButton = nullptr;
    Window* listWindow = nullptr;
};

}  // namespace tovra
