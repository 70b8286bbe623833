// tovra::EventScheduleListState: the full-screen list of the events and campaigns of the game
// server's schedule, optionally featuring one entry (its id; 0 for none) as the large first
// row. Nothing is shown until "event_schedule/get" has answered; the screen is then built
// whatever the status, from what the schedule manager holds. Tapping a row acts by the
// entry's action type:
//   0 opens the entry's page and the list stays;
//   1 and 2 close the list, handing the opener (5, parameter) or (4, parameter);
//   3 asks for the power-stone sharing list and pushes its screen;
//   4 asks for the invitation list, marks the invitation window as seen and pushes it;
//   5 closes the list, then posts global event 49 (the gem purchase list).
// The ticket button closes with (6, 0); the close button with no event. Opening the list
// stores the time of viewing ("key_last_view_event_schedule"), so the home's new mark clears;
// the rows' new marks still compare with the time stored before this opening.
//
// The screen is locked while a sharing or invitation request runs. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/State.h"

namespace vantor {
class FastScrollView;
}
namespace engine {
class Label;
}
class CommonButton;
class MessageButton;

namespace tovra {

class EventScheduleListTable;
class EventScheduleModel;
class Window;

class EventScheduleListState : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_ROW = 2, EVENT_TICKET = 3 };
    // What the opener receives.
    static constexpr int RESULT_GUARDIAN_BOX = 4;
    static constexpr int RESULT_LUCKY_BOX = 5;
    static constexpr int RESULT_TICKET = 6;
    static constexpr int GLOBAL_EVENT_GEM_LIST = 49;
    using Rows = std::vector<std::shared_ptr<EventScheduleModel>>;

    static EventScheduleListState* create(int featuredId);
    using State::init;
    virtual bool init(int featuredId);

    void update(float dt) override;
    void onResume() override;

    // Builds the window once; later calls do nothing.
    void createView();
    // Shows the rows, or the empty-list text when there are none (only once the window exists).
    void updateView(bool scrollToTop = true);

    int getFeaturedId() const { return featuredId_; }
    bool getRequested() const { return requested_; }
    bool getLoading() const { return loading_; }
    bool getHasPopup() const { return hasPopup_; }
    const Rows& getRows() const { return rows_; }
    Window* getWindowNode() const { return window_; }
    vantor::FastScrollView* getScrollView() const { return scrollView_; }
    EventScheduleListTable* getTable() const { return table_; }
    engine::Label* getEmptyLabel() const { return emptyLabel_; }
    MessageButton* getTicketButton() const { return ticketButton_; }
    engine::Node* getTicketMark() const { return ticketMark_; }
    CommonButton* getPackageButton() const { return packageButton_; }

protected:
    EventScheduleListState() = default;

private:
    void showRows();
    void act(int entryId);
    void requestStoneSharing();
    void requestInvitations();
    void closeWith(int event, int value);

    int featuredId_ = 0;
    bool requested_ = false;
    bool loading_ = false;
    bool hasPopup_ = false;
    bool waiting_ = false;  // a sharing or invitation request runs
    vantor::FastScrollView* scrollView_ = nullptr;
    EventScheduleListTable* table_ = nullptr;
    Rows rows_;
    engine::Label* emptyLabel_ = nullptr;
    Window* window_ = nullptr;
    MessageButton* ticketButton_ = nullptr;
    engine::Node* ticketMark_ = nullptr;
    CommonButton* packageButton_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~EventScheduleListState() override { *alive_ = false; }
};

}  // namespace tovra
