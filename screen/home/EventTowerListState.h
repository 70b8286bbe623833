// tovra::EventTowerListState: the full-screen list of the towers that need tickets (the event
// towers open now or recently closed, the golden tower while open, the duel tower once the
// story shows it), pushed by the warp map. Opening it marks every listed event tower as seen.
// A row's ticket-shop button (event 2 with the ticket id) asks the shop for that ticket's offer
// and opens its buy dialog; on returning the list is read again, so the held counts are
// current. A tap on a row closes the list and hands the choice to the state below: (5, event
// id) for an event tower, (4, 100) for the golden and (4, 10) for the duel tower, with the
// scene's layer left locked for the warp map to release; a row of any other kind closes the
// list without an event and gives the lock back. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

struct EventTowerTicketStruct;
class TicketListTable;
class Window;

class EventTowerListState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_TICKET_SHOP = 2;
    // What a picked tower sets on the warp map.
    static constexpr int WARP_EVENT_BONUS_TOWER = 4;
    static constexpr int WARP_EVENT_EVENT_TOWER = 5;

    static EventTowerListState* create();

    bool init() override;
    void onResume() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::EventTowerListState"; }

    // Asks the shop for the ticket's offer and opens the buy dialog when one comes back.
    virtual void buyTicket(int ticketId);

    TicketListTable* getTable() const { return table_; }
    vantor::FastScrollView* getScrollView() const { return scrollView_; }
    Window* getListWindow() const { return window_; }

protected:
    EventTowerListState() = default;

private:
    void pick(const std::shared_ptr<EventTowerTicketStruct>& entry);

    Window* window_ = nullptr;  // children
    vantor::FastScrollView* scrollView_ = nullptr;
    TicketListTable* table_ = nullptr;
    bool picked_ = false;
};

}  // namespace tovra
