/*
 * Sets a money counter beside a plus button and forwards gem amounts and the enabled state to
 * them. The children are found by tag instead of being held in fields, so the getters and setters
 * need an init that has succeeded.
 */
#include "ui/UseGemPanel.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/MoneyPanel.h"

namespace tovra {

UseGemPanel* UseGemPanel::create() { return engine::twoPhaseCreate(new UseGemPanel()); }

bool UseGemPanel::init() {
    if (!ViewBase::init()) {
        return false;
    }
    MoneyPanel* gem = MoneyPanel::create(MoneyPanel::GEM, 0, MoneyPanel::RIGHT, false, "");
    CommonButton* plus = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"), 49);
    if (gem == nullptr || plus == nullptr) {
        return false;
    }
    plus->setGlobal(true);
    plus->setScale(0.9f);
    plus->setName("gems.buy");
    plus->setPosition(0.f, 0.f);
    addChild(plus, 0, PLUS_TAG);
    // Half the button's width plus 40, cut to whole units and negated: a width of 65 gives 72.5,
    // then 72, so x is -72.
    gem->setPosition(-float(int(plus->getMainTextureSize().width * 0.5f + 40.f)), 5.f);
    addChild(gem, 0, GEM_TAG);
    return true;
}

MoneyPanel* UseGemPanel::getGemPanel() const { return static_cast<MoneyPanel*>(getChildByTag(GEM_TAG)); }

CommonButton* UseGemPanel::getPlusButton() const { return static_cast<CommonButton*>(getChildByTag(PLUS_TAG)); }

void UseGemPanel::setGem(int gems, bool animate) {
    if (animate) {
        getGemPanel()->countTo(gems);
    } else {
        getGemPanel()->setMoney(gems);
    }
}

void UseGemPanel::setEnablePlusButton(bool enabled) { getPlusButton()->setActive(enabled); }

}  // namespace tovra
