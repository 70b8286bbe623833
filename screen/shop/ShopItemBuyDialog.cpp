#include "screen/shop/ShopItemBuyDialog.h"

#include "app/Config.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDungeonShopItemModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/UserItemModel.h"
#include "ui/CircleButton.h"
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

ShopItemBuyDialog* ShopItemBuyDialog::create(std::shared_ptr<MasterDungeonShopItemModel> offer) {
    return engine::twoPhaseCreate(new ShopItemBuyDialog(), [&](ShopItemBuyDialog* d) { return d->init(std::move(offer)); });
}

bool ShopItemBuyDialog::init(std::shared_ptr<MasterDungeonShopItemModel> offer) {
    if (!initDialog(true) || !offer) return false;
    dungeonOffer_ = std::move(offer);
    CircleButton* buy = CircleButton::create(CircleButton::YES, EVENT_BUY);
    if (!buy) return false;
    buy->setPosition(engine::Vec2(420.f, 400.f));
    addChild(buy, 100);  // above the tap catcher
    return tap_to_close::addCatcher(this);
}

bool ShopItemBuyDialog::buyDungeonItem() {
    if (!dungeonOffer_) return false;
    DungeonManager* run = DungeonManager::getInstance();
    const int amount = dungeonOffer_->getItemAmount() < 1 ? 1 : dungeonOffer_->getItemAmount();
    const int price = dungeonOffer_->getPriceCoins();
    if (run->getCoins() < price) return false;
    if (static_cast<int>(run->getItems().size()) + amount > Config::DUNGEON_ITEM_SIZE) return false;
    run->subtractCoins(price);
    const std::string time = std::to_string(UserDataManager::getInstance()->getCurrentTimestamp());
    for (int i = 0; i < amount; ++i) {
        run->addItem(UserItemModel::create(run->getNewUserItemID(), dungeonOffer_->getItemId(), dungeonOffer_->getLevel(),
                                           false, time, false));
    }
    EventManager::getInstance()->setEvent(ITEMS_CHANGED_EVENT, 0);
    return true;
}

void ShopItemBuyDialog::update(float dt) {
    State::update(dt);
    if (dungeonOffer_ && getEvent().event == EVENT_BUY) {
        clearEvent();
        if (buyDungeonItem()) tap_to_close::closeWith(this, EVENT_BUY, 0);
        return;
    }
    tap_to_close::closeOnTap(this, EVENT_CANCEL, 0);
}

}  // namespace tovra
