// tovra::TicketShopButton: a small ticket-coloured MessageButton with the ticket icon and a plus
// sign; presses and taps are the MessageButton's. Main thread only.
#pragma once

#include "ui/MessageButton.h"

namespace tovra {

class TicketShopButton : public MessageButton {
public:
    static TicketShopButton* create(int event);
    static TicketShopButton* create(int event, int param);

    using MessageButton::init;
    virtual bool init(int event, int param);

protected:
    TicketShopButton() = default;
};

}  // namespace tovra
