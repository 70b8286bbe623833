/*
 * Lays out one deck row in two stages. init builds the lasting views once: the border lines, the
 * name label and four slots whose figures start hidden. reload replaces what depends on the deck
 * id, namely both buttons and the tint of the current deck. The name and the guardians are set by
 * the caller through their own setters, and setDeckId leaves them alone, so a row given another
 * deck needs all three calls.
 */
#include "screen/guardians/GuardianDeckCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "manager/GuardianDeckManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianInfoModel.h"
#include "model/UserInfoModel.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"

namespace tovra {

GuardianDeckCell* GuardianDeckCell::create(int deckId, const engine::Rect& clip) {
    return engine::twoPhaseCreate(new GuardianDeckCell(), [&](GuardianDeckCell* c) { return c->init(deckId, clip); });
}

bool GuardianDeckCell::init(int deckId, const engine::Rect& clip) {
    if (!ViewBase::init()) return false;
    deckId_ = deckId;
    clip_ = clip;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    // One line on the lower and one on the upper edge, at 0 and 180, drawn over everything else in
    // the row.
    for (int y : {0, static_cast<int>(HEIGHT)}) {
        if (engine::Sprite* line = WindowFactory::createLine(y)) addChild(line, 100);
    }
    name_ = DefaultLabel::create("", 30.f);
    if (!name_) return false;
    name_->setDimensions(120.f, 0.f);
    name_->setWrapAnywhere(true);  // a long name breaks wherever the box ends, not only at spaces
    name_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name_->setPosition(engine::Vec2(30.f, 90.f));
    name_->setColor(ColorCode::TEXT);
    addChild(name_, 50);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Slot& slot = slots_[static_cast<size_t>(i)];
        // The slots stand 105 apart, at x 225, 330, 435 and 540.
        const engine::Vec2 at(225.f + 105.f * static_cast<float>(i), 60.f);
        slot.figure = Avatar::create();
        slot.button = ScreenButton::create(ScreenButton::TOUCH_MODE_LONG_PRESS, engine::Rect(0.f, 0.f, 115.f, 240.f), 0, 0,
                                           EVENT_NONE, 0);
        // Figure and button are mandatory because setGuardianInfoModels uses them unchecked; the
        // ability mark may be missing and is tested wherever it is used.
        if (!slot.figure || !slot.button) return false;
        slot.figure->showShadow(false);
        slot.figure->setScale(0.4f);
        slot.figure->setPosition(at);
        slot.figure->setState(3, false);
        slot.figure->setVisible(false);
        addChild(slot.figure, 10);
        slot.ability = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ability.png"));
        if (slot.ability) {
            slot.ability->setPosition(engine::Vec2(115.f, 240.f));
            slot.ability->setVisible(false);
            // As a child of the figure the mark shares its 0.4 scale, so its offset of 115 by 240
            // comes to 46 by 96 in the row, and it disappears whenever the figure is hidden.
            slot.figure->addChild(slot.ability, 10);
        }
        slot.button->setPosition(at);
        slot.button->setIsColliderFromParentPos(true);
        slot.button->setColliderSize(engine::Size(115.f, 240.f));
        // The catchers lie above the select and edit buttons (20 over 10), so a touch has to pass
        // through to reach those.
        slot.button->setSwallow(false);
        slot.button->setClippingArea(clip_);
        addChild(slot.button, 20);
    }
    // Comes after deckId_ and clip_ are set, as the buttons take both.
    reload();
    return true;
}

CommonButton* GuardianDeckCell::button(const char* texture, int event, const char* caption, float x) {
    // The deck id is fixed into the button's event here, which is why a new id means new buttons
    // rather than an update of the old ones.
    CommonButton* made = CommonButton::create(AssetPathLookup::getAssetPath(texture), event, deckId_);
    if (!made) return nullptr;
    made->setClippingArea(clip_);
    made->setPosition(engine::Vec2(x, 32.f));
    if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get(caption), 24.f)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setColor(ColorCode::ITEM_OPTION_BUTTON);
        made->addChild(label, 10);
    }
    addChild(made, 10);
    return made;
}

void GuardianDeckCell::reload() {
    // On the first call, from init, all three are still null and nothing is removed.
    for (engine::Node* node : {static_cast<engine::Node*>(select_), static_cast<engine::Node*>(edit_),
                               static_cast<engine::Node*>(highlight_)}) {
        if (node) node->removeFromParent();
    }
    select_ = edit_ = nullptr;
    highlight_ = nullptr;
    select_ = button("image/ui/btn_powerup.png", EVENT_SELECT, "txt_equip_preset_select_button", 408.f);
    const auto info = UserDataManager::getInstance()->getUserInfo();
    // Without user info no deck counts as current, and the select button then depends on
    // availability alone.
    const bool current = info && info->getCurrentGuardianDeckId() == deckId_;
    if (current) {
        if (select_) select_->setActive(false);
        highlight_ = engine::LayerColor::create(engine::Rgba(0, 147, 0, 100), WIDTH, HEIGHT);
        if (highlight_) addChild(highlight_, 1);
    } else if (select_) {
        select_->setActive(GuardianDeckManager::getInstance()->isAvailableDeck(deckId_));
    }
    edit_ = button("image/ui/btn_sell.png", EVENT_EDIT, "txt_equip_preset_edit_button", 540.f);
    if (edit_) edit_->setName("deck.edit");
}

void GuardianDeckCell::setDeckId(int deckId) {
    deckId_ = deckId;
    reload();
}

void GuardianDeckCell::setGuardianDeckName(const std::string& name) { name_->setString(name); }

void GuardianDeckCell::setGuardianInfoModels(const std::vector<std::shared_ptr<GuardianInfoModel>>& guardians) {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Slot& slot = slots_[static_cast<size_t>(i)];
        // A short list leaves the remaining slots empty: with two guardians, slots 2 and 3 are
        // cleared. Entries past the fourth are ignored.
        const auto guardian = i < static_cast<int>(guardians.size()) ? guardians[static_cast<size_t>(i)] : nullptr;
        if (guardian && !guardian->getGuardianId().empty()) {
            if (auto player = guardian->getPlayerModel()) slot.figure->setModel(player, true);
            slot.figure->setVisible(true);
            // An ability id below 1 means the guardian has no ability to mark.
            if (slot.ability) slot.ability->setVisible(guardian->getAbilityId() >= 1);
            slot.button->setLongPressEvent(EVENT_SHEET);
            slot.button->setLongPressParam(Converter::toInt(guardian->getGuardianId()));
        } else {
            slot.figure->setVisible(false);
            if (slot.ability) slot.ability->setVisible(false);
            // An emptied slot must also lose its event and id, or a long press would still open
            // the sheet of the guardian shown there before.
            slot.button->setLongPressEvent(EVENT_NONE);
            slot.button->setLongPressParam(0);
        }
    }
}

}  // namespace tovra
