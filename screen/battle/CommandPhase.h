// tovra::CommandPhase: battle phase 0, the moment before a battle (and before each wave of a
// sequential battle): the fight button, a tap area over the enemies, the member change buttons
// with the guardians' stamina, the boss label and, in the duel tower, a detail button over each
// opponent. The fight button or a tap on the enemies (global event 33) hides all of this,
// slides the HUD in, shows the boss's opening script when the room has one (never in an avatar
// battle), starts the battle manager and hands over to the phase it chooses.
//
// All its buttons post to the global event mailbox, read in updateActive; the events it does
// not handle stay there. A tap on the fight button during the entrance stays in the mailbox and
// starts the fight on the first active frame; the tap area over the enemies is dead until the
// entrance has ended. Main thread only.
#pragma once

#include <string>

#include "screen/battle/PhaseBase.h"

namespace tovra {

class CommandPhase final : public PhaseBase {
public:
    // Tags of its nodes on the battle screen.
    enum Tag : int {
        TAG_FIGHT_BUTTON = 30,
        TAG_BOSS_LABEL = 31,
        TAG_TAP_AREA = 32,
        TAG_LEFT_MEMBER_CHANGE = 421,
        TAG_RIGHT_MEMBER_CHANGE = 422,
        TAG_LEFT_STAMINA = 423,
        TAG_RIGHT_STAMINA = 424,
        TAG_DUEL_DETAIL_FIRST = 425,  // 425, 426, 427
        TAG_RIGHT_ALLY_AREA = 428,
        TAG_LEFT_ALLY_AREA = 429,
    };
    // Global events of its buttons.
    enum Event : int {
        EVENT_FIGHT = 33,
        EVENT_RIGHT_ALLY = 34,
        EVENT_LEFT_ALLY = 35,
        EVENT_LEFT_MEMBER_CHANGE = 40,
        EVENT_RIGHT_MEMBER_CHANGE = 41,
        EVENT_DUEL_DETAIL_FIRST = 45,  // 45, 46, 47
    };
    static constexpr const char* KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT = "key_boss_battle_command_count";

    using PhaseBase::PhaseBase;

    void onEnter() override;
    void onExit() override;
    void updateActive(float dt) override;
    void onExitComplete() override;
    // The HUD's HP bars brought up to date with the battle manager after a member change.
    void reloadSliders();

    // The deck list's choice for a slot (0 left, 1 right): the guardian joins the party there.
    void changeMember(int slot, const std::string& guardianId);

    bool getIsPrepared() const { return isPrepared; }

private:
    void buildNodes();
    // The fight starts for real: allies back to their z-order, the battle manager started.
    void startFight();

    bool isPrepared = false;
};

}  // namespace tovra
