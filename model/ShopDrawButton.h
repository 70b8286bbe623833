// tovra::ShopDrawButton: what the two draw offers (lucky box, guardian box) compute per draw
// button: whether the discounted and the assured draw are still available, how many remain,
// and the labels shown on the button. Reads the box-button master row and the player's state
// of (box, button) afresh on every call, so a draw taken shows once its answer is stored.
// Stateless; main thread.
#pragma once

#include <string>

namespace tovra {

class ShopDrawButton {
public:
    // The box kinds of the player's button states.
    static constexpr int BOX_TYPE_LUCKY_BOX = 1;
    static constexpr int BOX_TYPE_GUARDIAN_BOX = 2;

    ShopDrawButton(int boxId, int buttonId, int boxType) : boxId_(boxId), buttonId_(buttonId), boxType_(boxType) {}

    // Offered, and unlimited (limit 0), never drawn, or drawn fewer times than the limit.
    bool canBuyDiscount() const;
    bool canBuyAssurance() const;
    // 0 when not offered or without a limit; else the limit minus the draws taken, at least 0.
    int discountDrawAvailableCount() const;
    int assuranceDrawAvailableCount() const;
    // "txt_gacha_discount_label_new" with the discount in percent (rounded), or
    // "txt_box_discount_free" for a free draw; "" when not available.
    std::string discountText() const;
    // The button's assurance game text with its assured draw count; "" when not available.
    std::string assuranceText() const;

private:
    int boxId_;
    int buttonId_;
    int boxType_;
};

}  // namespace tovra
