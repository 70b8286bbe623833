/*
 * Builds a card showing an ability's level, name and icon, with a power-up button below it. init
 * creates both buttons and puts the labels inside the card's window; reset then only rewrites the
 * two texts, so it needs a panel whose init succeeded. Both get the name through one lookup that
 * turns an unknown ability into an empty string and a warning.
 */
#include "ui/AbilityPanel.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "app/ColorCode.h"
#include "master/MasterAbilityModel.h"
#include "platform/base/Log.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"

namespace tovra {

namespace {

DefaultLabel* leftLabel(const std::string& text, float x, float y) {
    auto* label = DefaultLabel::create(text, 20.f);
    label->setColor(ColorCode::TEXT);
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    // The anchor sits at the left edge, so x stays the start of the text however long it grows.
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(x, y);
    return label;
}

std::string abilityName(int abilityId) {
    auto ability = MasterAbilityModel::get(abilityId);
    if (!ability) {
        platform::log(platform::Priority::Warn, "AbilityPanel", "no ability %d; its name is left empty", abilityId);
        return std::string();
    }
    return ability->getName();
}

}  // namespace

AbilityPanel* AbilityPanel::create(int abilityId, int level) {
    return engine::twoPhaseCreate(new AbilityPanel(), [&](AbilityPanel* p) { return p->init(abilityId, level); });
}

bool AbilityPanel::init(int abilityId, int level) {
    if (!ViewBase::init()) {
        return false;
    }
    card = MessageButton::create("", CARD_EVENT, 0, engine::Size(160.f, 110.f), false);
    if (card == nullptr) {
        return false;
    }
    card->setName("ability.card");
    addChild(card);
    levelLabel = leftLabel("Lv." + std::to_string(level), 20.f, 85.f);
    nameLabel = leftLabel(abilityName(abilityId), 20.f, 45.f);
    // From x 20 the name may use 130 px of the card's 160 px width.
    nameLabel->setDimensions(130.f, 0.f);
    icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ability.png"));
    icon->setScale(0.45f);
    icon->setPosition(130.f, 85.f);
    card->getWindow()->addChild(levelLabel);
    card->getWindow()->addChild(nameLabel);
    card->getWindow()->addChild(icon);

    powerUpButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_powerup.png"), POWER_UP_EVENT);
    // A failed button makes init fail too, even though the card is already a child.
    if (powerUpButton == nullptr) {
        return false;
    }
    auto* caption = DefaultLabel::create(MasterTextLookup::gameText("txt_power_up"), 24.f);
    caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    caption->setColor(ColorCode::ITEM_OPTION_BUTTON);
    powerUpButton->addChild(caption, 10);
    powerUpButton->setPosition(0.f, -60.f);
    addChild(powerUpButton);
    return true;
}

// The card's event number and the icon stay as init made them, whatever the new ability.
void AbilityPanel::reset(int abilityId, int level) {
    levelLabel->setString("Lv." + std::to_string(level));
    nameLabel->setString(abilityName(abilityId));
}

}  // namespace tovra
