#include "screen/shop/ShopItemListCell.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "master/MasterCoinBarrelItemModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/AppealPanel.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/WindowFactory.h"

namespace tovra {

ShopItemListCell* ShopItemListCell::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new ShopItemListCell(), [&](ShopItemListCell* c) { return c->init(rect); });
}

bool ShopItemListCell::init(const engine::Rect& rect) {
    if (!ViewBase::init()) return false;
    clippingArea = rect;
    setContentSize(engine::Size(ITEM_WIDTH, ITEM_HEIGHT));
    if (engine::Sprite* separator = WindowFactory::createLine(0)) addChild(separator);
    if (!ShopRowParts::addItemParts(this, 0, 30.f, icon, nameLabel, appeal)) return false;
    skillMark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
    skillMark->setScale(0.55f);
    skillMark->setPosition(112.f, 120.f);
    skillMark->setVisible(false);
    addChild(skillMark);
    return true;
}

void ShopItemListCell::setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index) {
    (void)index;  // the kinds drawn here post a value from the row
    if (row == nullptr) return;
    switch (row->type) {
    case ShopItemListModelStruct::KIND_MASTER_ITEM:
        showItem(row->masterItemId, 1);
        addLongPressButton(EVENT_ITEM_DETAIL, row->masterItemId);
        break;
    case ShopItemListModelStruct::KIND_MASTER_ITEM_HEADED:
        showItem(row->masterItemId, 1);
        addLongPressButton(EVENT_ITEM_DETAIL, row->masterItemId);
        setLuckyBoxDetailHeader(row->header);
        break;
    case ShopItemListModelStruct::KIND_COIN_BARREL_ITEM:
        if (row->coinBarrelItem == nullptr) return;
        showItem(row->coinBarrelItem->getItemId(), 1);
        addLongPressButton(EVENT_ITEM_DETAIL, row->coinBarrelItem->getId());
        if (row->coinBarrelItem->getRunningDays() > 0) addRunningDayLabel(row->coinBarrelItem->getRunningDays());
        break;
    default: break;
    }
}

void ShopItemListCell::showItem(int masterItemId, int amount) {
    const std::shared_ptr<MasterItemModel> item = MasterItemModel::create(masterItemId);
    itemId = item->getId();
    icon->changeImage(item->getId());
    std::string name = item->getName();
    if (amount >= 2) name += "x" + std::to_string(amount);
    nameLabel->setString(name);

    ShopRowParts::showSkillMark(skillMark, *item);
    rarity = ShopRowParts::replaceRarity(this, rarity, *item);
    kindIcon = ShopRowParts::replaceKindIcon(this, kindIcon, *item, nameLabel, false);
    appeal->setModel(item);
}

void ShopItemListCell::addLongPressButton(int longPressEvent, int value) {
    engine::Node* slot = rowButton;
    rowButton = ShopRowParts::setLongPressButton(this, slot, clippingArea, engine::Size(ITEM_WIDTH, ITEM_HEIGHT),
                                                 longPressEvent, value);
}

void ShopItemListCell::setLuckyBoxDetailHeader(const std::string& text) {
    if (groupHeader != nullptr) groupHeader->removeFromParent(true);
    groupHeader = DefaultLabel::create(text, 28.f);
    if (groupHeader == nullptr) return;
    groupHeader->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    groupHeader->setPosition(20.f, ITEM_HEIGHT + HEADER_HEIGHT / 2.f);
    addChild(groupHeader);
    if (engine::Sprite* separator = WindowFactory::createLine(ITEM_HEIGHT)) addChild(separator);
}

void ShopItemListCell::addRunningDayLabel(int days) {
    if (runningDayLabel != nullptr) runningDayLabel->removeFromParent(true);
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_coinbarrel_item_list_runningday"));
    text->assign("#1#", days);
    runningDayLabel = DefaultLabel::create(text->toString(), 24.f);
    if (runningDayLabel == nullptr) return;
    runningDayLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    runningDayLabel->setColor(ColorCode::YELLOW);
    runningDayLabel->setPosition(ITEM_WIDTH - 20.f, 30.f);
    addChild(runningDayLabel);
}

void ShopItemListCell::setActive(bool value) {
    active = value;
    setCascadeOpacityEnabled(true);
    setOpacity(value ? 255 : 64);
}

}  // namespace tovra
