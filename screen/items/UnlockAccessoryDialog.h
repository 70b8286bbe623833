// tovra::UnlockAccessoryDialog: the confirmation that buys one more accessory slot for the
// player's avatar: the price of the slot count reached, paid in coins and, when the coins are
// short, topped up with gems (1000 coins a gem, rounded up). Yes (5000) sends the purchase with
// the buttons disabled and closes on the answer, whatever its status; no (5001) closes. Yes
// with too few gems does nothing (the panel offers the gem purchase instead). Closes with
// (0, 0); the sheet below reloads and shows the new slot count. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class PayingCoinsDialogPanel;

class UnlockAccessoryDialog : public State {
public:
    static UnlockAccessoryDialog* create(int slotCount);
    // The price of reaching `slotCount` accessory slots (2 to 6), 0 for any other count.
    static int getPrice(int slotCount);

    using State::init;
    virtual bool init(int slotCount);
    void update(float dt) override;
    void onResume() override;

    void eventYes();
    void eventNo();

    int getSlotCount() const { return slotCount_; }
    PayingCoinsDialogPanel* getPanel() const { return panel_; }
    bool isSending() const { return sending_; }

protected:
    UnlockAccessoryDialog() = default;

private:
    PayingCoinsDialogPanel* panel_ = nullptr;  // child
    int slotCount_ = 0;
    bool sending_ = false;
    bool closing_ = false;
};

}  // namespace tovra
