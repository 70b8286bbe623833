#include "screen/shop/ShopItemBuyDialog.h"

#include "model/ShopItemNormalModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/TapToClose.h"

namespace tovra {

ShopItemBuyDialog* ShopItemBuyDialog::create(std::shared_ptr<ShopItemNormalModel> offer) {
    return engine::twoPhaseCreate(new ShopItemBuyDialog(), [&](ShopItemBuyDialog* d) { return d->init(std::move(offer)); });
}

bool ShopItemBuyDialog::init(std::shared_ptr<ShopItemNormalModel> offer) {
    if (!initDialog(true)) return false;
    offer_ = std::move(offer);
    return tap_to_close::addCatcher(this);
}

void ShopItemBuyDialog::update(float dt) {
    State::update(dt);
    tap_to_close::closeOnTap(this, EVENT_CANCEL, 0);
}

}  // namespace tovra
