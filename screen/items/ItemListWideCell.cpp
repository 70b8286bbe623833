/*
 * Draws one wide item row, used for the home box and for choosing equipment. The frame parts and
 * the comparison panel are built once in init, while the grid, buttons, check box, prices and
 * preset note belong to one item and are made anew. For each item setModel runs first, then either
 * initForBox or initForEquip; box rows then take setMultiSellMode, which switches between the
 * buttons and the selling controls. These steps share the master, lock and reservation flags, so
 * their order matters.
 */
#include "screen/items/ItemListWideCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AppealDiffPanel.h"
#include "ui/AppealGridPanel.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/ToggleButton.h"

namespace tovra {

namespace {

const ItemListRowParts::Layout kLayout{ItemListWideCell::HEIGHT, {67.f, 140.f},  {67.f, 90.f},  {112.f, 180.f},
                                       {130.f, 185.f},            {580.f, 180.f}, 187.f};

}  // namespace

ItemListWideCell* ItemListWideCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new ItemListWideCell(), [&](ItemListWideCell* c) { return c->init(clip); });
}

bool ItemListWideCell::init(const engine::Rect& clip) {
    if (!ViewBase::init() || !parts.build(this, kLayout, clip)) {
        return false;
    }
    // Made once and kept for the life of the row; setModel only refills or hides it, which is why
    // it can use the pointer without a null check.
    comparison = AppealDiffPanel::create();
    if (comparison == nullptr) {
        return false;
    }
    comparison->setPosition(engine::Vec2(130.f, 30.f));
    addChild(comparison);
    return true;
}

void ItemListWideCell::setModel(const std::shared_ptr<UserItemModel>& item,
                                const std::shared_ptr<UserItemModel>& current,
                                const std::shared_ptr<PlayerModel>& player) {
    // These pointers name nodes made for the previous item. Clearing them keeps later calls from
    // touching those nodes, and leaves them null on a row that goes on to initForEquip.
    grid = nullptr;
    powerUpButton = sellButton = nullptr;
    checkBox = nullptr;
    coinPrice = pointPrice = nullptr;
    presetNote = nullptr;
    locked = reserved = false;
    std::shared_ptr<MasterItemModel> master = parts.fill(this, item, current);
    hasMaster = master != nullptr;
    sellingCoins = hasMaster ? master->getSellingCoins() : 0;
    sellingGachaPoints = hasMaster ? master->getSellingGachaPoints() : 0;
    comparison->setVisible(hasMaster);
    // Without a master row the comparison is hidden, no grid is made and both selling values stay
    // 0.
    if (!hasMaster) {
        return;
    }
    comparison->setModel(item, current, player);
    if (AppealGridPanel* panel = AppealGridPanel::create(item)) {
        // The anchor pins the panel's top left corner to the position, so a taller grid grows
        // downward from y 162.
        panel->setAnchorPoint(engine::Vec2(0.f, 1.f));
        panel->setPosition(engine::Vec2(134.f, 162.f));
        grid = parts.addPerItem(this, panel, 0);
    }
}

// Posts the given event with the row's item id as its value, so it needs parts filled by setModel.
// Returns null when the button cannot be made; a failed label only leaves the button without a
// caption.
CommonButton* ItemListWideCell::optionButton(const char* picture, int event, const char* caption, float x) {
    CommonButton* button = CommonButton::create(AssetPathLookup::getAssetPath(picture), event, parts.idValue());
    if (button == nullptr) {
        return nullptr;
    }
    button->setClippingArea(parts.clip);
    if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get(caption), 24.f)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setColor(ColorCode::ITEM_OPTION_BUTTON);
        button->addChild(label, 10);
    }
    button->setPosition(engine::Vec2(x, 32.f));
    return static_cast<CommonButton*>(parts.addPerItem(this, button, 1));
}

// Right after setModel the pointers are null and the drops have nothing to remove; they matter
// when this runs again for the same item, which would otherwise stack a second set of controls.
void ItemListWideCell::initForBox(bool powerUp) {
    parts.drop(powerUpButton);
    parts.drop(sellButton);
    parts.drop(checkBox);
    parts.drop(coinPrice);
    parts.drop(pointPrice);
    parts.drop(presetNote);
    // An item without a master row can be neither strengthened nor sold.
    canPowerUp = powerUp && hasMaster;
    parts.badge->setVisible(false);

    // The event numbers must match ItemListState::Event: 5 is EVENT_POWER_UP and, for the sell
    // button below, 4 is EVENT_SELL.
    powerUpButton = optionButton("image/ui/btn_powerup.png", 5, "txt_power_up", 408.f);
    if (powerUpButton != nullptr) {
        powerUpButton->setVisible(canPowerUp);
    }
    sellButton = optionButton("image/ui/btn_sell.png", 4, "txt_sell", 540.f);

    const int id = parts.idValue();
    // 17 and 18 are EVENT_CHECK_ON and EVENT_CHECK_OFF in ItemListState. Both carry the same id,
    // so the screen learns from the event alone which way the box went. It starts hidden, as do
    // the two price panels, until setMultiSellMode offers them.
    checkBox = ToggleButton::create(AssetPathLookup::getAssetPath("image/ui/btn_checkbox.png"),
                                    AssetPathLookup::getAssetPath("image/ui/icon_check.png"), 17, 18, id, id);
    if (checkBox != nullptr) {
        checkBox->setPosition(engine::Vec2(575.f, 183.f));
        checkBox->setVisible(false);
        checkBox->setScale(0.9f);
        checkBox->setClippingArea(parts.clip);
        parts.addPerItem(this, checkBox, 10);
    }
    coinPrice = MoneyPanel::create(MoneyPanel::COIN, sellingCoins, MoneyPanel::RIGHT, false, "");
    if (coinPrice != nullptr) {
        coinPrice->setPosition(engine::Vec2(590.f, 70.f));
        coinPrice->setVisible(false);
        parts.addPerItem(this, coinPrice, 10);
    }
    pointPrice = MoneyPanel::create(MoneyPanel::BALL, sellingGachaPoints, MoneyPanel::RIGHT, false, "");
    if (pointPrice != nullptr) {
        pointPrice->setPosition(engine::Vec2(590.f, 33.f));
        pointPrice->setVisible(false);
        parts.addPerItem(this, pointPrice, 10);
    }

    UserDataManager* users = UserDataManager::getInstance();
    const std::vector<int> presets = users->getReservedEquipmentIdList(parts.userItemId);
    reserved = !presets.empty();
    if (reserved) {
        std::string numbers;
        // Presets 1 and 3 give "1,3", which replaces #1# in the text; the comma is put before each
        // number but the first.
        for (int preset : presets) {
            numbers += (numbers.empty() ? "" : ",") + std::to_string(preset);
        }
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_equip_preset_itemlist"));
        text->assign("#1#", numbers);
        if (DefaultLabel* label = DefaultLabel::create(text->toString(), 22.f)) {
            label->setColor(ColorCode::TEXT);
            label->setHorizontalAlignment(engine::TextHAlignment::Right);
            // The right edge is pinned at x 595, so the 120 wide label spans 475 to 595.
            label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            label->setDimensions(120.f, 0.f);
            label->setPosition(engine::Vec2(595.f, 105.f));
            presetNote = parts.addPerItem(this, label, 10);
        }
    }
    locked = users->isItemLocked(parts.userItemId);
    parts.lockIcon->setVisible(locked);
    // Asked last, once the master, reservation and lock flags have all been set for this item.
    if (sellButton != nullptr && unsellable()) {
        sellButton->setActive(false);
    }
}

// The caller supplies the lock state here, whereas initForBox looks it up itself. No buttons are
// created, so the row has only its lock icon to update.
void ItemListWideCell::initForEquip(bool isLocked) {
    locked = isLocked;
    parts.lockIcon->setVisible(isLocked);
}

// Switches the controls that initForBox made without building any. Each pointer is tested because
// its create call may have failed.
void ItemListWideCell::setMultiSellMode(bool on, bool checked) {
    if (powerUpButton != nullptr) powerUpButton->setVisible(!on && canPowerUp);
    if (sellButton != nullptr) sellButton->setVisible(!on);
    // While the mode is on, an unsellable item shows neither buttons nor check box nor prices.
    // With the mode off the sell button returns for every item, and the power-up button only if
    // canPowerUp was set.
    const bool offer = on && !unsellable();
    if (checkBox != nullptr) {
        checkBox->setVisible(offer);
        // Leaving the mode also clears the tick, whatever checked says.
        checkBox->setToggle(on && checked);
    }
    if (coinPrice != nullptr) coinPrice->setVisible(offer);
    if (pointPrice != nullptr) pointPrice->setVisible(offer);
}

}  // namespace tovra
