/*
 * Draws one reward as a background with content chosen by type: a gem icon with its amount, a
 * guardian figure that can be tapped, or an item picture. init builds the children once and keeps
 * pointers to the background, gem icon, number and item image, so the pointers of the types not
 * drawn stay null. setDisableColor relies on this and recolours whatever exists.
 */
#include "ui/InvitationRewardPanel.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "master/MasterInvitationRewardModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ExpandedSprite.h"
#include "ui/InviteAdvertisementPanel.h"
#include "ui/ItemImage.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"

namespace tovra {

InvitationRewardPanel* InvitationRewardPanel::create(int type,
                                                     const std::shared_ptr<MasterInvitationRewardModel>& reward) {
    return engine::twoPhaseCreate(new InvitationRewardPanel(),
                                  [&](InvitationRewardPanel* p) { return p->init(type, reward); });
}

// A missing reward fails before anything is read from it. A type outside the three known values
// still succeeds and shows the background alone at its full scale.
bool InvitationRewardPanel::init(int rewardType, const std::shared_ptr<MasterInvitationRewardModel>& reward) {
    if (!ViewBase::init() || !reward) {
        return false;
    }
    type = rewardType;
    background = ExpandedSprite::create(AssetPathLookup::getAssetPath("image/ui/btn_select.png"));
    if (background == nullptr) {
        return false;
    }
    background->setTag(3);
    background->setPosition(0.f, 0.f);
    background->setRotationX(180.f);

    if (type == GEMS) {
        gemIcon = ExpandedSprite::create(AssetPathLookup::getAssetPath("image/ui/icon_gem.png"));
        number = Number::create();
        if (gemIcon == nullptr || number == nullptr) {
            return false;
        }
        gemIcon->setScale(0.25f);
        gemIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        gemIcon->setPosition(0.f, 15.f);
        gemIcon->setOperable(false);
        addChild(gemIcon, 1, 1);
        number->setAlign(Number::CENTER);
        number->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        number->setScale(0.63f);
        number->setColor(ColorCode::WHITE, engine::Rgb::Black);
        number->setString("+" + Converter::toMoney(reward->getRewardGems()));
        // Placed relative to the icon: with the icon at y 15 the amount sits at 15 - 17.5 = -2.5,
        // so moving the icon moves the amount too.
        number->setPosition(gemIcon->getPositionX(), gemIcon->getPositionY() - 17.5f);
        addChild(number, 2, 2);
        background->setScale(0.3f);
    } else if (type == GUARDIAN) {
        background->setPositionY(20.f);
        background->setScale(0.5f);
        int characterId = 0;
        // The call fills characterId before the tap button below uses it. When no figure comes
        // back, the label and the button are left out as well, but the panel is still created with
        // its background.
        if (Avatar* figure = InviteAdvertisementPanel::createGuardianFigure(reward->getGuardianId(), &characterId)) {
            figure->setPosition(0.f, -10.f);
            figure->setScale(0.38f);
            addChild(figure, 1);
            ExpandedSprite* label = ExpandedSprite::create(AssetPathLookup::getAssetPath("image/ui/label_special.png"));
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // The figure stands at y -10, so the label lands at y 0; its z of 2 puts it over the
            // figure at z 1.
            label->setPosition(0.f, figure->getPositionY() + 10.f);
            label->setScale(0.4f);
            addChild(label, 2, 2);
            ScreenButton* tap = ScreenButton::create(0, engine::Rect(0.f, 0.f, 200.f, 120.f), GUARDIAN_TAP_EVENT, characterId);
            if (tap != nullptr) {
                tap->setSwallow(false);
                tap->setIsColliderFromParentPos(true);
                tap->setColliderSize(engine::Size(150.f, 150.f));
                tap->setPosition(0.f, 0.f);
                // The high z keeps the tap area above the figure and the label.
                addChild(tap, 51);
            }
        }
    } else if (type == ITEM) {
        // Unlike a guardian without a figure, an item without an image makes the whole panel fail.
        itemImage = ItemImage::create(reward->getItemId());
        if (itemImage == nullptr) {
            return false;
        }
        itemImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        itemImage->setScale(2.f);
        itemImage->setPosition(0.f, 5.f);
        addChild(itemImage, 1);
        background->setScale(0.3f);
    }
    // Added last, yet z 0 keeps it behind the content, which uses z 1 and up.
    addChild(background, 0);
    return true;
}

// Needs a panel whose init succeeded, because the background is used without a check. The guardian
// figure, its label and the button are not stored, so for that type only the background changes
// colour.
void InvitationRewardPanel::setDisableColor() {
    background->setColor(ColorCode::DISABLE);
    if (number != nullptr) {
        number->setColor(ColorCode::DISABLE);
    }
    if (gemIcon != nullptr) {
        gemIcon->setColor(ColorCode::DISABLE);
    }
    if (itemImage != nullptr) {
        itemImage->setColor(ColorCode::DISABLE);
    }
}

}  // namespace tovra
