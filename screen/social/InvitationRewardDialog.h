// tovra::InvitationRewardDialog: the base of the three dialogs that announce the invitation
// reward tier an invitation has just reached (InvitationGemDialog, InvitationGuardianDialog,
// InvitationItemDialog). Each shows the invited count reached and the reward on a
// white dialog panel; a tap anywhere closes it (a tap during the entrance is handled once the
// entrance has ended). They only present the reward; they change no data. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"
#include "platform/engine/Types.h"

class Dialog;

namespace tovra {

class MasterInvitationRewardModel;

class InvitationRewardDialog : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int PANEL_TAG = 1;
    using Tier = std::shared_ptr<MasterInvitationRewardModel>;

    void update(float dt) override;
    Dialog* getPanel() const { return panel; }
    // The tier's guardian id text read as a number (0 for a text that is none).
    static int guardianIdOf(const Tier& tier);

protected:
    InvitationRewardDialog() = default;
    // The panel with the count reached and `rewardText` at `position`; with `panelIsWindow` the
    // panel plays the window animations, otherwise only the background fades.
    bool build(const Tier& tier, const std::string& rewardText, const engine::Vec2& position, bool panelIsWindow);
    // The sound, the full-screen tap catcher and the entrance, after the extra nodes.
    void open();

    Dialog* panel = nullptr;  // child

private:
    bool closing = false;
};

}  // namespace tovra
