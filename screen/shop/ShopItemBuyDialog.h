// tovra::ShopItemBuyDialog: the buy dialog of a gem-priced shop offer. This form keeps the offer
// and closes on a tap as its cancel does (1235); the purchase is built over it. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

namespace tovra {

class MasterDungeonShopItemModel;
class ShopItemNormalModel;

class ShopItemBuyDialog : public State {
public:
    static constexpr int EVENT_CANCEL = 1235;

    static ShopItemBuyDialog* create(std::shared_ptr<ShopItemNormalModel> offer);
    using State::init;
    virtual bool init(std::shared_ptr<ShopItemNormalModel> offer);

    // --- dungeon shop form ---
    // The buy dialog of a dungeon shop offer, paid with the run's coins. Least form: a yes
    // button (1234) buys, a tap elsewhere cancels (1235). A purchase subtracts the price from
    // the run's coins, adds the offer's items to the carried items, posts global event 10 and
    // closes with (1234, 0); too few coins or no room for the items buy nothing.
    static constexpr int EVENT_BUY = 1234;
    static constexpr int ITEMS_CHANGED_EVENT = 10;
    static ShopItemBuyDialog* create(std::shared_ptr<MasterDungeonShopItemModel> offer);
    virtual bool init(std::shared_ptr<MasterDungeonShopItemModel> offer);
    // The purchase of the dungeon offer; false when nothing was bought.
    bool buyDungeonItem();
    std::shared_ptr<MasterDungeonShopItemModel> getDungeonOffer() const { return dungeonOffer_; }
    void update(float dt) override;

    std::shared_ptr<ShopItemNormalModel> getOffer() const { return offer_; }

protected:
    ShopItemBuyDialog() = default;

private:
    std::shared_ptr<ShopItemNormalModel> offer_;
    std::shared_ptr<MasterDungeonShopItemModel> dungeonOffer_;
};

}  // namespace tovra
