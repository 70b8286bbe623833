/*
 * Builds the confirmation window for an item offer and carries the player's answer through to the
 * dialog's exit. Each init overload picks the mode, sets up the yes button for the price, stores
 * its offer and passes the figures to build, which lays out the parts all modes share. From yes,
 * server offers go out through sendPurchase and close when the answer arrives, while a dungeon
 * offer closes straight away. closeThen animates the parts out and records the outcome in
 * leaving_; leaveIfOnTop, repeated by update, then pops the dialog or swaps it for the notice.
 * busy_ spans both the request and the closing, so a second press does nothing.
 */
#include "screen/shop/ShopItemBuyDialog.h"

#include <cstdio>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "bridge/tracking/TrackingManager.h"
#include "bridge/tracking/TrackingMerchantModel.h"
#include "app/EventManager.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDungeonShopItemModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/shop/ShopManager.h"
#include "ui/AppealPanel.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/Dialog.h"
#include "ui/ItemImage.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"

namespace tovra {

namespace act = engine::act;

// The offer's static type selects the init overload, and with it the mode; the other two factories
// work the same way.
ShopItemBuyDialog* ShopItemBuyDialog::create(std::shared_ptr<ShopItemNormalModel> offer) {
    return engine::twoPhaseCreate(new ShopItemBuyDialog(), [&](ShopItemBuyDialog* d) { return d->init(std::move(offer)); });
}

ShopItemBuyDialog* ShopItemBuyDialog::create(std::shared_ptr<ShopItemPointModel> offer) {
    return engine::twoPhaseCreate(new ShopItemBuyDialog(), [&](ShopItemBuyDialog* d) { return d->init(std::move(offer)); });
}

void ShopItemBuyDialog::setItemName(const MasterItemModel& item, TemplateModel& text, int amount) {
    // Amounts below 2, zero included, show the bare name; an amount of 3 for "Potion" gives
    // "Potionx3".
    if (amount < 2) {
        text.assign("#1#", item.getName());
        return;
    }
    char buf[256];
    std::snprintf(buf, sizeof buf, "%sx%d", item.getName().c_str(), amount);
    text.assign("#1#", std::string(buf));
}

void ShopItemBuyDialog::initSkillMark(const MasterItemModel& item, Dialog* dialog) {
    std::string path;
    if (item.getSkill() >= 1) path = "image/ui/icon_skill.png";
    // Tested second so that it overrides the first choice: an item with a skill and a blood attack
    // skill gets the unskilled icon. An item matching neither test leaves the path empty and gets
    // no mark.
    if (item.getBloodAttackSkillId() > 0 || item.getConditionDefenseGroupId() >= 1) path = "image/ui/icon_unskilled.png";
    if (path.empty() || dialog == nullptr) return;
    if (engine::Sprite* mark = engine::Sprite::create(AssetPathLookup::getAssetPath(path))) {
        mark->setPosition(engine::Vec2(-290.f, Dialog::WINDOW_SIZE_Y_DEFAULT / 2.f - 15.f));
        dialog->addChild(mark, 11);
    }
}

bool ShopItemBuyDialog::init(std::shared_ptr<ShopItemNormalModel> offer) {
    if (offer == nullptr) return false;
    const int price = offer->getPriceGems();
    if (!initGem(price, true, false, 320, 510)) return false;
    mode_ = MODE_GEMS;
    // The price was read before this move. From here on the parameter is empty, so the level and
    // amount below come from the member.
    offer_ = std::move(offer);
    return build(offer_->getItemId(), offer_->getLevel(), offer_->getItemAmount(), 0, price);
}

bool ShopItemBuyDialog::init(std::shared_ptr<ShopItemPointModel> offer) {
    if (offer == nullptr) return false;
    UserDataManager* users = UserDataManager::getInstance();
    int balance = 0;
    // The type decides both the mode and which balance is compared and later displayed. An
    // unsupported type fails before a button or window is created.
    if (offer->getType() == SHOP_ITEM_TYPE_RANKING_POINT) {
        mode_ = MODE_RANKING_POINTS;
        balance = users->getRankingPoints();
    } else if (offer->getType() == SHOP_ITEM_TYPE_GACHA_POINT) {
        mode_ = MODE_GACHA_POINTS;
        balance = users->getGachaPoints();
    } else {
        return false;
    }
    const int price = offer->getPricePoints();
    // An exact match is enough: a balance of 500 against a price of 500 enables yes, 499 does not.
    if (!initYes(balance >= price, 320, 510)) return false;
    pointOffer_ = std::move(offer);
    // Point offers carry no level, so 0 is passed; build reads the level only in the gem and
    // dungeon modes.
    return build(pointOffer_->getItemId(), 0, pointOffer_->getItemAmount(), balance, price);
}

engine::LayerColor* ShopItemBuyDialog::addBackgroundLayer(State* dialog) {
    if (dialog == nullptr) return nullptr;
    engine::LayerColor* layer = ScreenManager::getInstance()->createLayerColor(engine::Rgba(0, 0, 0, 0));
    if (layer != nullptr) dialog->addChild(layer, -1);
    return layer;
}

// Expects mode_ to be set already, because the wording, the level and the price display all branch
// on it. The balance matters only for the two point modes. A false return makes the calling init
// fail.
bool ShopItemBuyDialog::build(int itemId, int level, int amount, int balance, int price) {
    itemId_ = itemId;
    price_ = price;
    addBackgroundLayer(this);
    auto item = MasterItemModel::create(itemId);
    if (item == nullptr) return false;
    // Set before the item goes to the text and the appeal panel, so both receive it at the offer's
    // level.
    if (mode_ == MODE_GEMS || mode_ == MODE_DUNGEON) item->setLevel(level);
    // Decided once, before anything is bought, and kept: the label below and the notice after a
    // gem or point purchase use the same answer, even if the purchase itself changes the item
    // book.
    newItem_ = !UserDataManager::getInstance()->isRegisterdItemBooks(itemId) && !MasterItemModel::isSpecialItem(itemId);

    const bool trade = mode_ == MODE_RANKING_POINTS || mode_ == MODE_GACHA_POINTS;
    auto text = TemplateModel::create(MasterGameTextModel::get(trade ? "txt_trade" : "txt_do_buy"));
    setItemName(*item, *text, amount);
    text_ = text->toString();

    dialog_ = Dialog::create(false, engine::Size(Dialog::WINDOW_SIZE_X_DEFAULT, 240.f));
    if (dialog_ == nullptr) return false;
    dialog_->addText(text_, item);
    dialog_->setTag(TAG_DIALOG);
    dialog_->setPosition(engine::Vec2(320.f, 370.f));
    addChild(dialog_, 0);

    if (AppealPanel* appeal = AppealPanel::create(28, 500, false)) {
        appeal->setPosition(engine::Vec2(-280.f, 45.f));
        appeal->setModel(item);
        dialog_->addNode(appeal, appeal->getHeight());
    }

    // Gem and coin offers show only the cost, as a negative number: a price of 30 is displayed
    // from -30. Point offers show the balance before, an arrow and the balance after.
    if (mode_ == MODE_GEMS || mode_ == MODE_DUNGEON) {
        const int kind = mode_ == MODE_GEMS ? MoneyPanel::GEM : MoneyPanel::COIN;
        if (MoneyPanel* money = MoneyPanel::create(kind, -price, 1, true, "")) {
            money->setPosition(engine::Vec2(0.f, -80.f));
            dialog_->addChild(money);
        }
    } else {
        const int kind = mode_ == MODE_RANKING_POINTS ? MoneyPanel::STAR : MoneyPanel::BALL;
        if (MoneyPanel* before = MoneyPanel::create(kind, balance, 2, false, "")) {
            before->setPosition(engine::Vec2(-30.f, -80.f));
            dialog_->addChild(before);
        }
        if (engine::Sprite* arrow = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"))) {
            arrow->setScale(0.3f);
            arrow->setRotation(90.f);
            arrow->setColor(ColorCode::GRAY_TEXT);
            arrow->setPosition(engine::Vec2(0.f, -85.f));
            dialog_->addChild(arrow);
        }
        // May go below zero: a balance of 300 and a price of 500 give -200, drawn in red while yes
        // is disabled. The other modes leave this field at 0.
        balanceAfter_ = balance - price;
        if (Number* after = Number::create()) {
            after->setAlign(0);
            after->setNumber(balanceAfter_);
            after->setScale(0.8f);
            after->setPosition(engine::Vec2(25.f, -80.f));
            if (balanceAfter_ < 0) after->setColor(ColorCode::RED);
            dialog_->addChild(after);
        }
    }

    icon_ = ItemImage::create(itemId);
    // The icon is required, whereas the appeal panel, price parts, detail button and marks are
    // simply left out when they cannot be created.
    if (icon_ == nullptr) return false;
    icon_->setTag(TAG_ICON);
    icon_->setPosition(engine::Vec2(320.f, 680.f));
    icon_->setScale(0.f);
    addChild(icon_, 1);
    icon_->animIn(8.f, false);

    CommonButton* detail = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DETAIL);
    if (detail != nullptr) {
        detail->setPosition(engine::Vec2(320.f + 140.f, 680.f + 120.f));
        // Starts at zero size so that the action below can pop it in over 0.3 seconds; closeThen
        // shrinks it back to zero.
        detail->setScale(0.f);
        addChild(detail, 2);
        detail->runAction(act::ease(engine::EaseKind::BackOut, act::scaleTo(0.3f, 1.f)));
        detail_ = detail;
    }

    initSkillMark(*item, dialog_);
    if (newItem_) {
        if (engine::Sprite* label = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"))) {
            label->setPosition(engine::Vec2(200.f, Dialog::WINDOW_SIZE_Y_DEFAULT / 2.f - 15.f));
            dialog_->addChild(label, 11);
            runAction(AnimationFactory::boundLabel(label));
        }
    }
    setWindow(dialog_);
    AnimIn([] {});
    return true;
}

void ShopItemBuyDialog::yes() {
    if (busy_) return;
    if (mode_ == MODE_DUNGEON) {  // bought locally once the notice closes
        closeThen(true);
        return;
    }
    // The answer may arrive after the dialog is gone. The weak handle then yields null and the
    // answer is dropped instead of touching a destroyed object.
    engine::Weak<ShopItemBuyDialog> self(this);
    auto done = [self](int status) {
        ShopItemBuyDialog* d = self.get();
        if (d == nullptr) return;
        // Must be cleared before no(), which returns at once while busy_ is set; otherwise a
        // refused purchase would leave the dialog open and unresponsive. On success closeThen sets
        // it again.
        d->busy_ = false;
        if (status == 0) {
            d->closeThen(true);
        } else {
            d->no();
        }
    };
    // Dungeon mode has already returned above, so the last branch can only mean gacha points.
    const ShopItemType payment = mode_ == MODE_GEMS             ? SHOP_ITEM_TYPE_NORMAL
                                 : mode_ == MODE_RANKING_POINTS ? SHOP_ITEM_TYPE_RANKING_POINT
                                                                : SHOP_ITEM_TYPE_GACHA_POINT;
    // Set before sending, so that an answer delivered during the call is not overwritten
    // afterwards. A false result means no answer is coming, and the flag is released to let the
    // player try again or cancel.
    busy_ = true;
    if (!sendPurchase(payment, mode_ == MODE_GEMS ? offer_->getId() : pointOffer_->getId(), price_, done)) busy_ = false;
}

bool ShopItemBuyDialog::sendPurchase(ShopItemType payment, int offerId, int price, std::function<void(int)> done) {
    // Only gems are checked here; the point modes rely on the yes button having been enabled by
    // the balance. With 120 gems and a price of 150 the event is posted and `done` is never
    // called, so callers must act on the return value.
    if (payment == SHOP_ITEM_TYPE_NORMAL && UserDataManager::getInstance()->getTotalGems() < price) {
        EventManager::getInstance()->setEvent(GEM_SHOP_EVENT, 0);
        return false;
    }
    return ShopManager::getInstance()->buyOfferAsync(payment, offerId, price, std::move(done));
}

void ShopItemBuyDialog::no() {
    // A cancel is ignored while a purchase is awaiting its answer or the dialog is already
    // closing, so it cannot compete with the purchase's own exit.
    if (busy_) return;
    closeThen(false);
}

void ShopItemBuyDialog::closeThen(bool bought) {
    busy_ = true;  // one close only
    animOutButtons();
    if (icon_ != nullptr) icon_->animOut();
    if (detail_ != nullptr) detail_->runAction(act::ease(engine::EaseKind::BackOut, act::scaleTo(0.2f, 0.f)));
    // The outcome is recorded only when the animation ends. Until then leaving_ stays at No and
    // update keeps its normal path.
    AnimOut([this, bought] {
        leaving_ = bought ? Leaving::Bought : Leaving::Cancelled;
        leaveIfOnTop();
    });
}

// Tried first when the animation ends and then on each update until the dialog is on top.
void ShopItemBuyDialog::leaveIfOnTop() {
    // A screen opened over the dialog while it animated out (the home's gem counter stays
    // pressable) is not taken for it: the pop and the notice's replacement act on the state on
    // top, so the dialog waits until it is on top again.
    if (leaving_ == Leaving::No || StateManager::getInstance()->getCurrent() != this) return;
    const bool bought = leaving_ == Leaving::Bought;
    // Cleared before acting, so that a later update cannot pop or replace a second time. The
    // outcome is kept in the local above.
    leaving_ = Leaving::No;
    if (bought && mode_ == MODE_DUNGEON) {
        // By a timer after the exit, as the dialog's own close: a state pushed over the dialog
        // before the timer fires (by another timer or an answer) stays, and the notice replaces
        // the dialog once that state has closed.
        engine::Weak<ShopItemBuyDialog> self(this);
        scheduleOnce([self](float) {
            ShopItemBuyDialog* d = self.get();
            StateManager* states = StateManager::getInstance();
            // By the time the timer fires the dialog may have been destroyed or taken off the
            // current scene. No notice appears then, and as the dungeon purchase hangs on the
            // notice's callback, no coins are taken either.
            if (d == nullptr || d->getParent() == nullptr || d->getParent() != states->getScene()) return;
            states->runClosing(d, [d] { d->showNotice(); });
        }, 0.f, "shop buy notice");
    } else if (bought) {
        showNotice();
    } else {
        StateManager::getInstance()->popState();
    }
}

// Picks the notice and the callback it carries. Gem purchases pass an empty callback, dungeon
// purchases pass the purchase itself, and point purchases pass the opener's callback.
void ShopItemBuyDialog::showNotice() {
    ItemGetDialog* notice = nullptr;
    State::Callback handOn;
    if (mode_ == MODE_GEMS) {
        notice = ItemGetDialog::create(itemId_, offer_->getLevel(), false, ItemGetDialog::TYPE_SHOP, true, newItem_, 1);
    } else if (mode_ == MODE_DUNGEON) {
        notice = ItemGetDialog::create(itemId_, dungeonOffer_->getLevel(), false, ItemGetDialog::TYPE_TREASURE, true, false, 1);
        // The callback holds its own reference to the offer, because it runs when the notice
        // closes and the dialog has been replaced by then. It ignores the event it receives and
        // captures nothing of the dialog.
        std::shared_ptr<MasterDungeonShopItemModel> bought = dungeonOffer_;
        handOn = [bought](State::StateEvent) { buyDungeonItem(*bought); };
    } else {
        notice = ItemGetDialog::create(itemId_, 1, false, ItemGetDialog::TYPE_SHOP, true, newItem_, pointOffer_->getItemAmount());
        handOn = getCallback();  // the opener learns of the close when the notice closes
    }
    StateManager* states = StateManager::getInstance();
    // Without a notice the dialog just closes and handOn is discarded, so in dungeon mode nothing
    // is bought.
    if (notice == nullptr) {
        states->popState();
        return;
    }
    states->setState(notice, handOn);
}

ShopItemBuyDialog* ShopItemBuyDialog::create(std::shared_ptr<MasterDungeonShopItemModel> offer) {
    return engine::twoPhaseCreate(new ShopItemBuyDialog(), [&](ShopItemBuyDialog* d) { return d->init(std::move(offer)); });
}

bool ShopItemBuyDialog::init(std::shared_ptr<MasterDungeonShopItemModel> offer) {
    if (offer == nullptr) return false;
    const int price = offer->getPriceCoins();
    // The coins are compared when the dialog is created; the price is taken off only in
    // buyDungeonItem, after the notice.
    if (!initYes(DungeonManager::getInstance()->getCoins() >= price, 320, 510)) return false;
    mode_ = MODE_DUNGEON;
    dungeonOffer_ = std::move(offer);
    return build(dungeonOffer_->getItemId(), dungeonOffer_->getLevel(), dungeonOffer_->getItemAmount(), 0, price);
}

void ShopItemBuyDialog::buyDungeonItem(const MasterDungeonShopItemModel& offer) {
    DungeonManager* run = DungeonManager::getInstance();
    UserDataManager* users = UserDataManager::getInstance();
    const int price = offer.getPriceCoins();
    // Subtracted before the record is filled, because the record reads the coins left: 100 coins
    // and a price of 30 are reported as 70 and 30.
    run->subtractCoins(price);  // floored at 0
    run->addItem(UserItemModel::create(run->getNewUserItemID(), offer.getItemId(), offer.getLevel(), false,
                                       std::to_string(users->getCurrentTimestamp()), false));
    auto record = TrackingMerchantModel::create(users->getUid());
    record->updateTowerInfo(run->getTowerType(), run->getTowerId(), run->getFloorNum());
    record->updateShoppingInfo(offer.getItemId(), run->getCoins(), price);
    TrackingManager::getInstance()->addEvent(record);
    // Posted last, once the coins and the carried items have both changed.
    EventManager::getInstance()->setEvent(ITEMS_CHANGED_EVENT, 0);
}

void ShopItemBuyDialog::update(float dt) {
    // While an exit is pending, base updates and the detail button are skipped and only the exit
    // is retried.
    if (leaving_ != Leaving::No) {
        leaveIfOnTop();
        return;
    }
    GemNoDialog::update(dt);
    if (getEvent().event == EVENT_DETAIL) {
        // Cleared before the sheet is pushed, so that one press does not open another sheet on the
        // next update.
        clearEvent();
        auto item = MasterItemModel::create(itemId_);
        if (item != nullptr) {
            if (mode_ == MODE_GEMS) item->setLevel(offer_->getLevel());
            if (ItemDetailDialog* sheet = ItemDetailDialog::create(item, false)) {
                StateManager::getInstance()->pushState(sheet, nullptr);
            }
        }
    }
}

}  // namespace tovra
