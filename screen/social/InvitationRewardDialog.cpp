/*
 * Holds what the reward dialogs share. A derived init calls build, adds its own nodes and then
 * calls open; afterwards update waits for the close event, plays the exit and pops the state.
 */
#include "screen/social/InvitationRewardDialog.h"

#include "Classes/Util/Converter.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterInvitationRewardModel.h"
#include "screen/social/FriendPickerState.h"
#include "ui/Dialog.h"
#include "ui/ScreenButton.h"

namespace tovra {

int InvitationRewardDialog::guardianIdOf(const Tier& tier) {
    return tier != nullptr ? Converter::toInt(tier->getGuardianId()) : 0;
}

bool InvitationRewardDialog::build(const Tier& tier, const std::string& rewardText, const engine::Vec2& position,
                                   bool panelIsWindow) {
    // The view is initialized before the tier is tested, and a null tier fails the build before
    // its norm is read.
    if (!State::initView(true) || tier == nullptr) return false;
    panel = Dialog::create(true);
    if (panel == nullptr) return false;
    panel->addText(FriendPickerState::filledText("txt_invite_count", tier->getNorm()));
    panel->addText(rewardText);
    panel->setTag(PANEL_TAG);
    panel->setPosition(position);
    addChild(panel);
    if (panelIsWindow) setWindow(panel);
    return true;
}

void InvitationRewardDialog::open() {
    SE::play("se_open", 0.2f);
    // The catcher turns a tap into EVENT_CLOSE, which update picks up.
    if (ScreenButton* catcher = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP,
                                                     ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0)) {
        addChild(catcher, 2);
    }
    AnimIn([] {});
}

void InvitationRewardDialog::update(float dt) {
    State::update(dt);
    // Once closing has begun no further event is taken, so a second tap cannot start another exit
    // or pop a second state.
    if (closing || popEvent().event != EVENT_CLOSE) return;
    closing = true;
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
