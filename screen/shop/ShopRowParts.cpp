/*
 * Builds the pieces that shop rows have in common, such as price box, row button, gem parts, item
 * parts and separators, at fixed positions in the row's coordinates. The helpers keep no state
 * about a row: the caller passes the row node in and holds the returned pointers. The replace
 * helpers and setLongPressButton remove the previous piece before adding a new one, so the caller
 * must hand back the pointer it got last time.
 */
#include "screen/shop/ShopRowParts.h"

#include <map>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "model/GemModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "ui/AppealPanel.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/Number.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/WindowFactory.h"

namespace tovra {

engine::Node* ShopRowParts::priceBox(const std::string& price) {
    engine::SlicedSprite* box = WindowFactory::createWhiteWindow(engine::Size(150, 60));
    if (box == nullptr) return nullptr;
    if (DefaultLabel* label = DefaultLabel::create(price, 28.f)) {
        label->setColor(ColorCode::BLACK);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Half of the 150 by 60 box, so with the centred anchor the price sits in the middle. If
        // the label cannot be created the empty box is still returned.
        label->setPosition(75.f, 30.f);
        box->addChild(label);
    }
    return box;
}

ScreenButton* ShopRowParts::rowButton(int touchMode, const engine::Size& size, int event, int param, int longPressEvent,
                                      int longPressParam) {
    ScreenButton* button = ScreenButton::create(touchMode, engine::Rect(0.f, 0.f, size.width, size.height), event, param,
                                                longPressEvent, longPressParam);
    if (button == nullptr) return nullptr;
    button->setIsColliderFromParentPos(true);
    button->setPosition(size.width / 2.f, size.height / 2.f);
    button->setColliderSize(size);
    // The button covers the whole row, so swallowing touches would keep them from whatever lies
    // under it.
    button->setSwallow(false);
    return button;
}

ScreenButton* ShopRowParts::setLongPressButton(engine::Node* row, engine::Node*& slot, const engine::Rect& clip,
                                               const engine::Size& size, int longPressEvent, int value) {
    if (slot != nullptr) slot->removeFromParent(true);
    ScreenButton* button = rowButton(ScreenButton::TOUCH_MODE_TAP_AND_LONG_PRESS, size, 0, value, longPressEvent, value);
    // The slot is overwritten even when creation failed, so it never keeps pointing at the button
    // removed above. Tap and long press carry the same value, and the tap event is 0.
    slot = button;
    if (button == nullptr) return nullptr;
    button->setClippingArea(clip);
    row->addChild(button);
    return button;
}

std::string ShopRowParts::nameWithAmount(const std::string& name, int amount) {
    // The two escaped bytes are the UTF-8 multiplication sign: "Potion" with amount 3 becomes
    // "Potion × 3", while amounts of 1 or less give the bare name. The space after the escape
    // matters, as a hex digit there would be read as part of it.
    return amount >= 2 ? name + " \xC3\x97 " + std::to_string(amount) : name;
}

std::string ShopRowParts::iconPathForGem(const std::string& productId) {
    // Built once, on the first call. For n = 3 the two ids that differ only in their first letter
    // both lead to image/ui/gem3.png; an id outside the table falls back to the gem1 picture.
    static const std::map<std::string, std::string> icons = [] {
        std::map<std::string, std::string> table;
        // The fixed "00" in the suffix fits one-digit numbers only; 10 would produce a four-digit
        // ending.
        for (int n = 1; n <= 6; ++n) {
            const std::string suffix = "_kvarro_00" + std::to_string(n);
            const std::string icon = "image/ui/gem" + std::to_string(n) + ".png";
            table["i" + suffix] = icon;
            table["a" + suffix] = icon;
        }
        return table;
    }();
    const auto found = icons.find(productId);
    return found != icons.end() ? found->second : "image/ui/gem1.png";
}

std::string ShopRowParts::gemIcon(const std::shared_ptr<GemModel>& gem) {
    if (gem == nullptr) return AssetPathLookup::getAssetPath(iconPathForGem(""));
    const std::string image = gem->getImage();
    // An image named by the gem itself takes precedence, and the id table is used only when that
    // name is empty.
    return AssetPathLookup::getAssetPath(image.empty() ? iconPathForGem(gem->getGemId()) : image);
}

engine::Sprite* ShopRowParts::addGemIcon(engine::Node* row, const std::shared_ptr<GemModel>& gem) {
    engine::Sprite* icon = engine::Sprite::create(gemIcon(gem));
    icon->setScale(0.7f);
    icon->setPosition(65.f, 60.f);
    row->addChild(icon, 0, 2);
    return icon;
}

Number* ShopRowParts::addGemCount(engine::Node* row, const std::shared_ptr<GemModel>& gem, float countY) {
    Number* count = Number::create();
    if (count == nullptr) return nullptr;
    count->setAlign(0);
    // A missing gem shows as 0 rather than leaving the number out.
    count->setNumber(gem != nullptr ? gem->getGemCount() : 0);
    count->setPosition(160.f, countY);
    row->addChild(count);
    return count;
}

DefaultLabel* ShopRowParts::addGemNote(engine::Node* row, const std::string& text, float y) {
    DefaultLabel* label = DefaultLabel::create(text, 24.f);
    label->setDimensions(200.f, 40.f);
    label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    label->setColor(ColorCode::BONUS_GEM_TEXT);
    // Anchored at its left edge, so the text starts at the same x of 160 as the gem count.
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(160.f, y);
    row->addChild(label);
    return label;
}

bool ShopRowParts::addItemParts(engine::Node* row, int placeholderItemId, float nameSize, ItemImage*& icon,
                                DefaultLabel*& name, AppealPanel*& appeal) {
    icon = ItemImage::create(placeholderItemId);
    name = DefaultLabel::create("", nameSize);
    appeal = AppealPanel::create(24, 500, false);
    // All three are created before any is added, so on false the row is unchanged. The references
    // have been assigned by then and some may be null, so the caller should not use them after a
    // false result.
    if (icon == nullptr || name == nullptr || appeal == nullptr) return false;
    icon->setScale(4.f);
    icon->setPosition(64.f, 80.f);
    row->addChild(icon);
    name->setColor(ColorCode::WHITE);
    name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name->setPosition(130.f, 120.f);
    row->addChild(name);
    appeal->setPosition(130.f, 105.f);
    row->addChild(appeal);
    return true;
}

void ShopRowParts::showSkillMark(engine::Sprite* mark, const MasterItemModel& item) {
    // The skill is tested first, so an item that also has a blood attack skill or a defense group
    // shows the skill icon. Each branch sets the visibility, because the same mark may have shown
    // another item before.
    if (item.getSkill() >= 1) {
        mark->setTexture(AssetPathLookup::getAssetPath("image/ui/icon_skill.png"));
        mark->setVisible(true);
    } else if (item.getBloodAttackSkillId() >= 1 || item.getConditionDefenseGroupId() >= 1) {
        mark->setTexture(AssetPathLookup::getAssetPath("image/ui/icon_unskilled.png"));
        mark->setVisible(true);
    } else {
        mark->setVisible(false);
    }
}

RarityPanel* ShopRowParts::replaceRarity(engine::Node* row, RarityPanel* rarity, const MasterItemModel& item) {
    // The pointer passed in must not be used after this call; the caller has to store the returned
    // one, which is null if creation failed.
    if (rarity != nullptr) rarity->removeFromParent(true);
    rarity = RarityPanel::create(item.getRarity(), RarityPanel::CENTER);
    if (rarity == nullptr) return nullptr;
    rarity->setScale(0.7f);
    rarity->setPosition(64.f, 15.f);
    rarity->setVisible(!MasterItemModel::isSpecialItem(item.getId()));
    row->addChild(rarity);
    return rarity;
}

WeaponTypeIcon* ShopRowParts::replaceKindIcon(engine::Node* row, WeaponTypeIcon* kindIcon, const MasterItemModel& item,
                                              engine::Node* name, bool always) {
    if (kindIcon != nullptr) kindIcon->removeFromParent(true);
    kindIcon = nullptr;
    // Puts the name back at its place without an icon, since an earlier item may have moved it to
    // 160.
    name->setPosition(130.f, 120.f);
    if (always || MasterItemModel::showWeaponTypeIcon(item.getType())) {
        kindIcon = WeaponTypeIcon::create(item.getId());
        if (kindIcon != nullptr) {
            kindIcon->setPosition(144.f, 122.f);
            row->addChild(kindIcon);
        }
        // The name moves right whenever an icon is called for, even if creating the icon failed.
        name->setPosition(160.f, 120.f);
    }
    return kindIcon;
}

void ShopRowParts::addSeparators(engine::Node* row, int height) {
    // One line at each edge of the row: a height of 150 gives lines at 0 and 150.
    for (int y : {0, height}) {
        if (engine::Node* line = WindowFactory::createLine(y)) row->addChild(line);
    }
}

}  // namespace tovra
