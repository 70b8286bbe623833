// tovra::TutorialLoginBonusState: the login-bonus calendar, pushed by the home scene on the day
// the player receives a bonus, with that day's number. Every calendar day of the master table
// is a cell; the days before today show as received. Once the window has come in, today's
// reward notice (TutorialLoginBonusDetailDialog) covers the screen; its close marks today
// received and stamps today's cell. A day without a calendar row shows no notice. The details
// button (event 2) opens the master text "txt_login_bonus_detail_url" in the web page screen;
// the close button (event 1) closes the calendar with no event. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"
#include "screen/shop/LoginBonusModelStruct.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class LoginBonusTable;
class Window;

class TutorialLoginBonusState : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_DETAIL = 2 };
    static constexpr int DETAIL_BUTTON_TAG = 10;

    static TutorialLoginBonusState* create(int day);
    using State::init;
    virtual bool init(int day);
    void update(float dt) override;

    int getDay() const { return day_; }
    const std::vector<std::shared_ptr<LoginBonusModelStruct>>& getDays() const { return days_; }
    LoginBonusTable* getTable() const { return table_; }
    vantor::FastScrollView* getScrollView() const { return scroll_; }
    Window* getWindowNode() const { return window_; }

protected:
    TutorialLoginBonusState() = default;

private:
    // Pushes today's notice, when today has a calendar row.
    void showToday();

    int day_ = 0;
    bool closing_ = false;
    std::vector<std::shared_ptr<LoginBonusModelStruct>> days_;
    vantor::FastScrollView* scroll_ = nullptr;  // in the window
    LoginBonusTable* table_ = nullptr;          // in the scroll view
    Window* window_ = nullptr;                  // a child
};

}  // namespace tovra
