/*
 * Lays reward badges along a progress bar and fills the bar to a given count. init must succeed
 * first: it adds the bar and sets the length and invited count that setRewardData uses to place
 * and grey each badge. The stored count does not move the fill; that happens only through
 * setProgress.
 */
#include "ui/InvitationRewardSlider.h"

#include "Classes/Util/Converter.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "master/MasterInvitationRewardModel.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/BarParts.h"
#include "ui/InvitationRewardPanel.h"
#include "ui/Number.h"

namespace tovra {

InvitationRewardSlider* InvitationRewardSlider::create(int width) {
    return engine::twoPhaseCreate(new InvitationRewardSlider(), [&](InvitationRewardSlider* s) { return s->init(width); });
}

bool InvitationRewardSlider::init(int width) {
    if (!ViewBase::init()) {
        return false;
    }
    const float w = float(width);
    engine::ProgressBar* fill = BarParts::addPlainBar(this, w, FRAME_TAG, FILL_TAG, STRIP_TAG);
    if (fill == nullptr) {
        return false;
    }
    barLength = w - 6.f;
    invitedCount = UserDataManager::getInstance()->calcInvitedCount();
    return true;
}

engine::ProgressBar* InvitationRewardSlider::getFill() const {
    return static_cast<engine::ProgressBar*>(getChildByTag(FILL_TAG));
}

void InvitationRewardSlider::setRewardData(const std::shared_ptr<MasterInvitationRewardModel>& reward) {
    if (!reward) {
        return;
    }
    const int norm = reward->getNorm();
    const int maxNorm = Config::INVITE_MAX_REWARD_NORM;
    // A norm above the maximum would land beyond the right end of the bar, so such a reward gets
    // no mark.
    if (norm > maxNorm) {
        return;
    }
    // The first match wins: a guardian goes before an item, and gems are what remains when neither
    // id is at least 1.
    int kind = InvitationRewardPanel::GEMS;
    if (Converter::toInt(reward->getGuardianId()) >= 1) {
        kind = InvitationRewardPanel::GUARDIAN;
    } else if (reward->getItemId() >= 1) {
        kind = InvitationRewardPanel::ITEM;
    }
    InvitationRewardPanel* panel = InvitationRewardPanel::create(kind, reward);
    if (panel == nullptr) {
        return;
    }
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Maps 0..maxNorm onto a bar centred on x 0, shifted 4 to the left. With a width of 306,
    // barLength is 300: norm 0 gives -154, half the maximum gives -4 and the maximum gives 146.
    panel->setPosition(barLength * float(norm) / float(maxNorm) - barLength / 2.f - 4.f, 60.f);
    // A norm equal to the invited count already counts as earned. Guardian badges keep their
    // colours either way.
    if (invitedCount >= norm && kind != InvitationRewardPanel::GUARDIAN) {
        panel->setDisableColor();
    }
    addChild(panel, 3);
    Number* number = Number::create();
    if (number != nullptr) {
        number->setString(std::to_string(norm));
        number->setPosition(panel->getPositionX(), panel->getPositionY() - 70.f);
        number->setScale(0.95f);
        addChild(number, 4);
    }
}

void InvitationRewardSlider::setProgress(int count) {
    const int maxNorm = Config::INVITE_MAX_REWARD_NORM;
    // The cast to float keeps the fraction: a quarter of the maximum gives 25. Counts at or above
    // the maximum are held at 100.
    getFill()->setPercentage(count < maxNorm ? float(count) * 100.f / float(maxNorm) : 100.f);
}

}  // namespace tovra
