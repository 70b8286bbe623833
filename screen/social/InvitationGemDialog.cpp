/*
 * Fills a reward dialog with a gem counter: the base class builds the panel with its texts, the
 * counter is hung on that panel, and open() starts the entrance last, when the nodes are in place.
 */
#include "screen/social/InvitationGemDialog.h"

#include "master/MasterGameTextModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendPickerState.h"
#include "ui/Dialog.h"
#include "ui/MoneyPanel.h"

namespace tovra {

InvitationGemDialog* InvitationGemDialog::create(const Tier& tier) {
    return engine::twoPhaseCreate(new InvitationGemDialog(), [&](InvitationGemDialog* d) { return d->init(tier); });
}

bool InvitationGemDialog::init(const Tier& tier) {
    if (!build(tier, FriendPickerState::filledText("txt_invite_reward_body", MasterGameTextModel::get("txt_gem")),
               engine::Vec2(320.f, 410.f), true)) {
        return false;
    }
    // The counter is a child of the panel, so its position is relative to the panel and it moves
    // with it. If it cannot be created, the dialog still opens with the text alone.
    if (MoneyPanel* gems = MoneyPanel::create(MoneyPanel::GEM, tier->getRewardGems(), MoneyPanel::CENTER, true, "")) {
        gems->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        gems->setPosition(engine::Vec2(0.f, -100.f));
        gems->setIconSize(0.45f, -14, 0);
        gems->addTwinkle();
        panel->addChild(gems);
    }
    open();
    return true;
}

}  // namespace tovra
