// tovra::FindTreasureState: the opening of a room's treasure box. 0.6 s after it enters it reads
// the room's "item_id", counts the find, and shows the obtained notice (a ticket at its hold
// limit first shows the limit notice; full carried items make the notice offer to discard
// something). Taking the item adds it to the carried items, posts global event 10, turns the
// room into an opened treasure (type 7) and saves the run; the state closes with (1, 0). A
// left item changes neither the room nor the items and closes with (2, 0). Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class FindTreasureState : public State {
public:
    // Closing events: the item was taken, the item was left.
    enum Event : int { EVENT_OPENED = 1, EVENT_LEFT_SHUT = 2 };
    static constexpr int ITEMS_CHANGED_EVENT = 10;
    static constexpr float NOTICE_DELAY = 0.6f;

    static FindTreasureState* create();

    bool init() override;
    void onEnter() override;
    std::string getName() const override { return "tovra::FindTreasureState"; }

    void findItem();
    void onGetTicket();
    void showItemGetDialog();
    void gainItem();

    bool getIsFull() const { return full; }
    int getItemId() const { return itemId; }
    int getLevel() const { return level; }

protected:
    FindTreasureState() = default;

private:
    void closeWith(int event);
    void openSack();

    bool full = false;
    int itemId = 0;
    int level = 1;
};

}  // namespace tovra
