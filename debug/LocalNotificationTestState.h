// tovra::LocalNotificationTestState: the local notification test, root state of
// LocalNotificationTestScene. Global buttons (their taps land in the global mailbox): two
// press-and-hold buttons move the delay by 15 s a repeat (between 0 and 86,400 s, one day),
// a label shows it, and four buttons schedule and cancel the coin-barrel (id 1) and my-tower
// (id 2) notifications with that delay. Each frame the state takes the mailbox's event, clears
// it and acts on 97 to 102; every other code is consumed and ignored. No close button of its
// own: the scene's global close (57) leaves. Main thread only.
#pragma once

#include <cstdint>

#include "app/State.h"

namespace tovra {

class LocalNotificationTestState : public State {
public:
    enum Event : int {
        EVENT_PLUS = 97,
        EVENT_MINUS = 98,
        EVENT_SET_BARREL = 99,
        EVENT_RESET_BARREL = 100,
        EVENT_SET_MYTOWER = 101,
        EVENT_RESET_MYTOWER = 102,
    };
    static constexpr int STEP_SECONDS = 15;
    static constexpr std::uint64_t MAX_DELAY = 86400;
    static constexpr int TAG_LABEL = 1;

    static LocalNotificationTestState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::LocalNotificationTestState"; }

    std::uint64_t getDelay() const { return delay; }
    void setDelay(std::uint64_t seconds);
    // The delay after adding or taking `seconds`: never below 0, never above MAX_DELAY.
    static std::uint64_t added(std::uint64_t delay, std::uint64_t seconds);
    static std::uint64_t subtracted(std::uint64_t delay, std::uint64_t seconds);

protected:
    LocalNotificationTestState() = default;

private:
    void showDelay();

    std::uint64_t delay = 0;
};

}  // namespace tovra
