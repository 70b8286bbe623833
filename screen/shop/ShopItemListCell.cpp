/*
 * Fills one row of a shop-style list from a row model. init creates the parts that stay for the
 * row's life, and setModel, which needs them, switches on the row kind, lets showItem fill the
 * common item area and then adds the button, price tab, header or day label that kind calls for.
 * The helpers in ShopRowParts and ShopItemListRowParts do the drawing; the cell keeps the
 * resulting pointers so that a later call can hand the old part back for replacement.
 */
#include "screen/shop/ShopItemListCell.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "master/MasterCoinBarrelItemModel.h"
#include "master/MasterDungeonShopItemModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListRowParts.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/AppealPanel.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/WindowFactory.h"

namespace tovra {

using Row = ShopItemListModelStruct;

ShopItemListCell* ShopItemListCell::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new ShopItemListCell(), [&](ShopItemListCell* c) { return c->init(rect); });
}

bool ShopItemListCell::init(const engine::Rect& rect) {
    if (!initRow(rect, ITEM_WIDTH, ITEM_HEIGHT)) return false;
    if (engine::Sprite* separator = WindowFactory::createLine(0)) addChild(separator);
    // A failure here ends init, because showItem uses the icon, name label and appeal panel
    // without checking them.
    if (!ShopRowParts::addItemParts(this, 0, 30.f, icon, nameLabel, appeal)) return false;
    skillMark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
    skillMark->setScale(0.55f);
    skillMark->setPosition(112.f, 120.f);
    // Hidden until showItem decides from the item whether it applies.
    skillMark->setVisible(false);
    addChild(skillMark);
    return true;
}

// The row kind says which payload is read. A null row, a missing payload or an unlisted kind
// returns with the cell unchanged. The index is used only by offer rows; contents and reward rows
// post an id instead.
void ShopItemListCell::setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index) {
    if (row == nullptr) return;
    switch (row->type) {
    case Row::KIND_ITEM_GEM: {
        if (row->shopItemNormal == nullptr) return;
        const auto& offer = *row->shopItemNormal;
        std::shared_ptr<MasterItemModel> item = MasterItemModel::create(offer.getItemId());
        // Set before showItem, which passes the item on to the appeal panel, so the panel gets it
        // at the offer's level.
        item->setLevel(offer.getLevel());
        showItem(item, offer.getItemAmount());
        addBuyButton(offer.getPriceGems(), index, 109, 110, PAYMENT_GEM);
        // Adding a header also makes the cell taller, so rows with and without one differ in
        // height.
        if (ShopItemListRowParts::hasHeaderBand(offer)) setHeader(ShopItemListRowParts::offerHeader(offer, true));
        break;
    }
    case Row::KIND_ITEM_RANKING_POINT:
    case Row::KIND_ITEM_GACHA_POINT: {
        if (row->shopItemPoint == nullptr) return;
        const auto& offer = *row->shopItemPoint;
        const bool ranking = row->type == Row::KIND_ITEM_RANKING_POINT;
        showItem(MasterItemModel::create(offer.getItemId()), offer.getItemAmount());
        addBuyButton(offer.getPricePoints(), index, ranking ? 102 : 104, ranking ? 103 : 105,
                     ranking ? PAYMENT_RANKING_POINT : PAYMENT_GACHA_POINT);
        if (ShopItemListRowParts::hasHeaderBand(offer)) setHeader(ShopItemListRowParts::offerHeader(offer, true));
        break;
    }
    case Row::KIND_DUNGEON_DAILY_ITEM:
    case Row::KIND_DUNGEON_NORMAL_ITEM: {
        if (row->dungeonShopItem == nullptr) return;
        const auto& offer = *row->dungeonShopItem;
        showItem(MasterItemModel::create(offer.getItemId()), offer.getItemAmount());
        if (row->type == Row::KIND_DUNGEON_DAILY_ITEM) {
            addDailyBuyButton(offer.getPriceCoins(), index, PAYMENT_COIN);
        } else {
            // Posts the same 109 and 110 as a gem offer, so a listener has to look at the row
            // behind the index, not just the event, to tell them apart.
            addNormalBuyButton(offer.getPriceCoins(), index, PAYMENT_COIN);
        }
        break;
    }
    case Row::KIND_MASTER_ITEM:
        showItem(MasterItemModel::create(row->masterItemId), 1);
        addLongPressButton(EVENT_ITEM_DETAIL, row->masterItemId);
        break;
    case Row::KIND_MASTER_ITEM_HEADED:
        showItem(MasterItemModel::create(row->masterItemId), 1);
        addLongPressButton(EVENT_ITEM_DETAIL, row->masterItemId);
        setLuckyBoxDetailHeader(row->header);
        break;
    case Row::KIND_COIN_BARREL_ITEM:
        if (row->coinBarrelItem == nullptr) return;
        showItem(MasterItemModel::create(row->coinBarrelItem->getItemId()), 1);
        // The value is the reward's own id, unlike the two kinds above, which post the item's id
        // under the same event.
        addLongPressButton(EVENT_ITEM_DETAIL, row->coinBarrelItem->getId());
        // Zero or fewer days leave the label out.
        if (row->coinBarrelItem->getRunningDays() > 0) addRunningDayLabel(row->coinBarrelItem->getRunningDays());
        break;
    default: break;
    }
}

void ShopItemListCell::showItem(const std::shared_ptr<MasterItemModel>& item, int amount) {
    itemId = item->getId();
    icon->changeImage(item->getId());
    std::string name = item->getName();
    // An amount of 3 appends "x3"; 1 or less shows the name alone.
    if (amount >= 2) name += "x" + std::to_string(amount);
    nameLabel->setString(name);

    ShopRowParts::showSkillMark(skillMark, *item);
    // The old panel goes in and the new one comes back, so the member must be reassigned or it
    // would keep pointing at the replaced child. The kind icon below follows the same pattern.
    rarity = ShopRowParts::replaceRarity(this, rarity, *item);
    kindIcon = ShopRowParts::replaceKindIcon(this, kindIcon, *item, nameLabel, false);
    appeal->setModel(item);
}

void ShopItemListCell::addBuyButton(int price, int value, int event, int longPressEvent, int paymentType) {
    ShopItemListRowParts::setPriceTab(this, priceTab, price, paymentType);
    // Derived from the same payment type as the tab, so that getCurrencyIconPath agrees with what
    // the tab shows.
    currencyIconPath = ShopItemListRowParts::currencyIcon(paymentType);
    // The current button is passed through a Node pointer and the returned one is stored. The buy,
    // long-press and detail methods share this single rowButton member, so a row tracks one
    // button, that of the latest call.
    engine::Node* slot = rowButton;
    rowButton = ShopItemListRowParts::setRowButton(this, slot, getClippingArea(), ITEM_HEIGHT, event, longPressEvent, value);
}

void ShopItemListCell::addLongPressButton(int longPressEvent, int value) {
    engine::Node* slot = rowButton;
    rowButton = ShopRowParts::setLongPressButton(this, slot, getClippingArea(), engine::Size(ITEM_WIDTH, ITEM_HEIGHT),
                                                 longPressEvent, value);
}

void ShopItemListCell::addDetailButton(int event, int value) {
    ShopItemListRowParts::setCheckTab(this, checkTab);
    engine::Node* slot = rowButton;
    // The 0 stands in the long-press position: this button reacts to a tap only.
    rowButton = ShopItemListRowParts::setRowButton(this, slot, getClippingArea(), ITEM_HEIGHT, event, 0, value);
}

void ShopItemListCell::setHeader(const std::string& text) {
    ShopItemListRowParts::setHeader(this, header, text, ITEM_HEIGHT, HEADER_HEIGHT);
    // The band sits above the item area, so only the height grows: 150 + 36 = 186. The item parts
    // keep their positions.
    setContentSize(engine::Size(ITEM_WIDTH, ITEM_HEIGHT + HEADER_HEIGHT));
}

// Uses its own label member, separate from the offer header, and a taller band: 150 + 55 = 205.
// The extra line at height 150 divides the band from the item area. That line is not kept in a
// member, so a repeated call adds another one.
void ShopItemListCell::setLuckyBoxDetailHeader(const std::string& text) {
    ShopItemListRowParts::setHeader(this, groupHeader, text, ITEM_HEIGHT, LUCKY_BOX_DETAIL_HEADER_HEIGHT);
    setContentSize(engine::Size(ITEM_WIDTH, ITEM_HEIGHT + LUCKY_BOX_DETAIL_HEADER_HEIGHT));
    if (engine::Sprite* separator = WindowFactory::createLine(ITEM_HEIGHT)) addChild(separator);
}

void ShopItemListCell::addRunningDayLabel(int days) {
    // The old label is removed first, and the member is overwritten below even when creation
    // fails, so it does not go on pointing at the removed label.
    if (runningDayLabel != nullptr) runningDayLabel->removeFromParent(true);
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_coinbarrel_item_list_runningday"));
    text->assign("#1#", days);
    runningDayLabel = DefaultLabel::create(text->toString(), 24.f);
    if (runningDayLabel == nullptr) return;
    // Anchored at the middle of its right edge, so the text ends at x = 610 - 20 = 590 and longer
    // texts grow to the left.
    runningDayLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    runningDayLabel->setColor(ColorCode::YELLOW);
    runningDayLabel->setPosition(ITEM_WIDTH - 20.f, 30.f);
    addChild(runningDayLabel);
}

DefaultLabel* ShopItemListCell::createLabel(const std::string& text) { return DefaultLabel::create(text, 28.f); }

}  // namespace tovra
