/*
 * Shows one guardian offer as a shop row. init builds the figure, labels and stat icons once;
 * setModel looks up the offer's character, derives a guardian from it for the name and stats,
 * rebuilds the parts that depend on the character, and then sets up the buttons. The row and its
 * price tab have separate buttons, both carrying the row index. setModel dereferences the figure
 * and the labels, so it may run only after init has returned true.
 */
#include "screen/shop/ShopItemListGuardianCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterCharactorModel.h"
#include "model/PlayerModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/StatusModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListRowParts.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/DefaultLabel.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "ui/StaminaPanel.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"

namespace tovra {

namespace {

constexpr int kEveryDay = 127;

// Anchored at the left middle, so at.x is where the text begins and longer text grows to the
// right. The row takes the label as a child; the returned pointer serves later setString calls.
DefaultLabel* textAt(engine::Node* row, const std::string& text, float size, const engine::Vec2& at) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    label->setColor(ColorCode::WHITE);
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(at);
    row->addChild(label);
    return label;
}

void iconAt(engine::Node* row, const char* path, const engine::Vec2& at) {
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(path));
    icon->setScale(0.4f);
    icon->setPosition(at);
    row->addChild(icon);
}

}  // namespace

ShopItemListGuardianCell* ShopItemListGuardianCell::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new ShopItemListGuardianCell(),
                                  [&](ShopItemListGuardianCell* c) { return c->init(rect); });
}

bool ShopItemListGuardianCell::init(const engine::Rect& rect) {
    if (!ViewBase::init()) return false;
    clippingArea = rect;
    setContentSize(engine::Size(ShopItemListRowParts::ROW_WIDTH, ITEM_HEIGHT));
    if (engine::Sprite* separator = WindowFactory::createLine(0)) addChild(separator);
    figure = Avatar::create();
    if (figure == nullptr) return false;
    figure->showShadow(false);
    figure->setScale(0.4f);
    figure->setPosition(70.f, 20.f);
    addChild(figure);
    nameLabel = textAt(this, "No Name", 30.f, engine::Vec2(145.f, 120.f));
    iconAt(this, "image/ui/stat_atk.png", engine::Vec2(145.f, 84.f));
    attackLabel = textAt(this, "0", 24.f, engine::Vec2(173.f, 84.f));
    iconAt(this, "image/ui/stat_def.png", engine::Vec2(255.f, 84.f));
    defenseLabel = textAt(this, "0", 24.f, engine::Vec2(283.f, 84.f));
    return true;
}

void ShopItemListGuardianCell::setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index) {
    if (row == nullptr || row->shopItemGuardian == nullptr) return;
    const ShopItemGuardianModel& offer = *row->shopItemGuardian;
    const std::shared_ptr<MasterCharactorModel> character = MasterCharactorModel::create(offer.getCharacterId());
    const std::shared_ptr<PlayerModel> guardian =
        character != nullptr ? PlayerModel::createFromCharactorModel(character) : nullptr;
    if (guardian != nullptr) {
        // The status is updated before it is read below; a missing battle status shows as 0 for
        // both values.
        guardian->updateStatus();
        figure->setModel(guardian, true);
        nameLabel->setString(guardian->getName().empty() ? "No Name" : guardian->getName());
        const auto status = guardian->getBattleStatus();
        attackLabel->setString(std::to_string(status != nullptr ? status->getAttack() : 0));
        defenseLabel->setString(std::to_string(status != nullptr ? status->getDefense() : 0));
    }

    // Removed and made anew for each model, since a second setModel would otherwise stack another
    // panel on the first. Without a character the rarity is 0.
    if (rarity != nullptr) rarity->removeFromParent(true);
    rarity = RarityPanel::create(character != nullptr ? character->getRarity() : 0, RarityPanel::CENTER);
    if (rarity != nullptr) {
        rarity->setScale(0.7f);
        rarity->setPosition(70.f, 15.f);
        addChild(rarity);
    }
    if (stamina != nullptr) stamina->removeFromParent(true);
    const int full = character != nullptr ? character->getStamina() : 0;
    // The same number goes in twice, so the row shows full stamina: a character with 40 gives
    // create(40, 40, 1).
    stamina = StaminaPanel::create(full, full, 1);
    if (stamina != nullptr) {
        stamina->setPosition(145.f, 48.f);
        addChild(stamina);
    }
    if (abilityMark != nullptr) abilityMark->removeFromParent(true);
    // Must be null before the test below, because an ability id of 0 or less makes no new mark and
    // getAbilityMark would return the removed sprite.
    abilityMark = nullptr;
    if (character != nullptr && character->getAbilityId() > 0) {
        abilityMark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ability.png"));
        abilityMark->setScale(0.5f);
        abilityMark->setPosition(115.f, 120.f);
        addChild(abilityMark);
    }

    engine::Node* slot = rowButton;
    rowButton = ShopItemListRowParts::setRowButton(this, slot, clippingArea, ITEM_HEIGHT, 114, 113, index);
    // The kind picks both the price field and the payment type. A kind 8 offer at 500 points ends
    // in addBuyButton(500, index, 114, 0, 3); kinds other than 8 and 9 use the gem price with type
    // 1.
    switch (row->type) {
    case ShopItemListModelStruct::KIND_GUARDIAN_GACHA_POINT: addNormalBuyButton(offer.getPricePoints(), index, 3); break;
    case ShopItemListModelStruct::KIND_GUARDIAN_RANKING_POINT:
        addNormalBuyButton(offer.getPricePoints(), index, 2);
        break;
    default: addNormalBuyButton(offer.getPriceGems(), index, 1); break;
    }
    // Both conditions must hold. The weekday value is compared for equality, so an offer with an
    // end time but a weekday value of 126 gets no header.
    if (!offer.getEndTime().empty() && offer.getWeekday() == kEveryDay) {
        setHeader(ShopItemListRowParts::limitedText(offer.getEndTime()));
    }
}

void ShopItemListGuardianCell::addBuyButton(int price, int value, int event, int longPressEvent, int paymentType) {
    engine::Node* tab = ShopItemListRowParts::setPriceTab(this, priceTab, price, paymentType);
    currencyIconPath = ShopItemListRowParts::currencyIcon(paymentType);
    if (priceButton != nullptr) priceButton->removeFromParent(true);
    priceButton = nullptr;
    if (tab == nullptr) return;
    // The tab's own button, over the tab only and above the row button.
    const engine::Size size = tab->getContentSize();
    // A long press event of 0 means there is none; addNormalBuyButton passes 0, so its button
    // listens for taps only.
    const int mode = longPressEvent != 0 ? ScreenButton::TOUCH_MODE_TAP_AND_LONG_PRESS : ScreenButton::TOUCH_MODE_TAP;
    // The button takes the tab's size and becomes its child, so it moves with the tab. value is
    // passed twice so that a tap and a long press report the same row.
    priceButton = ShopRowParts::rowButton(mode, size, event, value, longPressEvent, value);
    if (priceButton == nullptr) return;
    priceButton->setClippingArea(clippingArea);
    tab->addChild(priceButton);
}

void ShopItemListGuardianCell::setHeader(const std::string& text) {
    ShopItemListRowParts::setHeader(this, header, text, ITEM_HEIGHT, HEADER_HEIGHT);
    // The content size takes in the band, 150 + 36 = 186, while the row's other children keep the
    // positions set for a height of 150.
    setContentSize(engine::Size(ShopItemListRowParts::ROW_WIDTH, ITEM_HEIGHT + HEADER_HEIGHT));
}

}  // namespace tovra
