// tovra::ShopDrawButtons: the per-button draw computations shared by the two draw offers (the
// item lucky box and the guardian box), for a box-button id of the offer: see ShopDrawButton.
// The offer supplies its id (getId) and its box kind (BOX_TYPE). Main thread.
#pragma once

#include <string>

#include "model/ShopDrawButton.h"

namespace tovra {

template <class Offer>
class ShopDrawButtons {
public:
    bool getCanBuyDiscount(int buttonId) const { return button(buttonId).canBuyDiscount(); }
    bool getCanBuyAssurance(int buttonId) const { return button(buttonId).canBuyAssurance(); }
    int getDiscountDrawAvailableCount(int buttonId) const { return button(buttonId).discountDrawAvailableCount(); }
    int getAssuranceDrawAvailableCount(int buttonId) const { return button(buttonId).assuranceDrawAvailableCount(); }
    std::string getDiscountText(int buttonId) const { return button(buttonId).discountText(); }
    std::string getAssuranceText(int buttonId) const { return button(buttonId).assuranceText(); }

protected:
    ~ShopDrawButtons() = default;

private:
    ShopDrawButton button(int buttonId) const {
        return ShopDrawButton(static_cast<const Offer*>(this)->getId(), buttonId, Offer::BOX_TYPE);
    }
};

}  // namespace tovra
