// tovra::ShopItemBuyDialog: the buy dialog of a gem-priced shop offer. This form keeps the offer
// and closes on a tap as its cancel does (1235); the purchase is built over it. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

namespace tovra {

class ShopItemNormalModel;

class ShopItemBuyDialog : public State {
public:
    static constexpr int EVENT_CANCEL = 1235;

    static ShopItemBuyDialog* create(std::shared_ptr<ShopItemNormalModel> offer);
    using State::init;
    virtual bool init(std::shared_ptr<ShopItemNormalModel> offer);
    void update(float dt) override;

    std::shared_ptr<ShopItemNormalModel> getOffer() const { return offer_; }

protected:
    ShopItemBuyDialog() = default;

private:
    std::shared_ptr<ShopItemNormalModel> offer_;
};

}  // namespace tovra
