// tovra::ConfirmItemBoxMaxDialog: offers more item-box capacity when the box is over its limit.
// Closes with 301 once a purchase brought the items within the capacity, with 302 when
// declined. This form is the declining close: a tap closes it with 302; the capacity offer is
// built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class ConfirmItemBoxMaxDialog : public State {
public:
    static constexpr int EVENT_EXPANDED = 301;
    static constexpr int EVENT_DECLINED = 302;

    static ConfirmItemBoxMaxDialog* create();
    bool init() override;
    void update(float dt) override;

protected:
    ConfirmItemBoxMaxDialog() = default;
};

}  // namespace tovra
