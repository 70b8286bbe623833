// tovra::ConfirmRegisteredAgeDialog: the monthly gem purchase limits of the three age groups
// (under 15, 16-19, 20 and over; prices in the store's currency) and which group the parent
// SDK has on record, with a button to register an age. Registered means group 1, 2 or 3: then
// the notice names the group and the register button is hidden and disabled; any other group
// shows the unregistered notice and keeps the button. A failed query changes nothing. The
// register button (502) asks whether the player is 20 or over: yes registers that (an empty
// date, not a minor), no opens the birth date entry; either way the query runs again
// afterwards. 501 closes. Main thread only.
#pragma once

#include <string>

#include "app/State.h"
#include "bridge/AgeVerification.h"

namespace engine {
class Label;
}

namespace tovra {

class Window;

class ConfirmRegisteredAgeDialog : public State {
public:
    enum Event : int { EVENT_CLOSE = 501, EVENT_REGISTER = 502 };
    enum Tag : int { TAG_NOTICE = 201, TAG_REGISTER_BUTTON = 202 };
    // The ages whose limits the three rows show.
    static constexpr int LIMIT_AGES[3] = {15, 19, 20};

    static ConfirmRegisteredAgeDialog* create();
    bool init() override;
    void update(float dt) override;

    // The group's name text; "s_pay_gem_list_unsubmitted" for any value but 1-3.
    static std::string ageGroupToString(tarnix::AgeGroup group);
    static bool isRegistered(tarnix::AgeGroup group) { return group >= 1 && group <= 3; }

    void queryAge();
    void layout();
    void updateNotice(tarnix::AgeVerification verification);

    Window* getAgeWindow() const { return ageWindow; }
    // The limit texts under the group names (null before the first query answered).
    engine::Label* getLimitLabel(int row) const { return row >= 0 && row < 3 ? limitLabels[row] : nullptr; }
    engine::Label* getNoticeLabel() const;
    engine::Node* getRegisterButton() const;

protected:
    ConfirmRegisteredAgeDialog() = default;

private:
    void startRegistration();
    void registerOver20();

    Window* ageWindow = nullptr;  // child
    engine::Label* limitLabels[3] = {nullptr, nullptr, nullptr};  // in the window
    float rowY[3] = {0.f, 0.f, 0.f};
    float noticeY = 0.f;
};

}  // namespace tovra
