// The run road's battles: the fight button pressed in each command phase, the results' catchers
// tapped, and each battle's end counted (a key monster, a key boss and a sequence boss answered by
// the battle won).
#include "road/RunRoad.h"

#include <jansson.h>

#include <algorithm>
#include <type_traits>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "model/FighterModel.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Node.h"
#include "platform/files/Files.h"
#include "road/HostFinger.h"
#include "road/RoadTap.h"
#include "road/RunRoadShared.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/CommandPhase.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/CommonButton.h"
#include "ui/ScreenButton.h"

namespace tovra::host_road {

// Follows one battle across calls, told apart by its pointer, and makes at most one press per
// call: the fight button in the command phase, a full-screen catcher in any other active phase. A
// successful press sets the cooldown and holds settle_.
void RunRoad::onBattle(BattleState* battle) {
    BattleManager* fight = BattleManager::getInstance();
    if (!inBattle_ || battle != battle_.get()) {
        // One battle can follow another directly: the old one is counted here, before its room,
        // kind and command count are overwritten below.
        if (inBattle_) noteBattleEnd();
        battle_ = battle;
        inBattle_ = true;
        battleCommands_ = 0;
        battleRoom_ = where();
        auto room = run()->getCurrentRoom();
        // The kind is taken at the start and kept for noteBattleEnd; with no current room it is
        // that of type 0.
        battleKind_ = roomKind(room ? room->getType() : 0);
        std::string enemies;
        for (int e = 0; e < fight->getEnemyCount(); ++e) {
            auto enemy = fight->getEnemy(e);
            enemies += (e ? " " : "") + std::to_string(enemy ? enemy->getId() : 0);
        }
        say(battleRoom_ + ": battle against " + std::to_string(fight->getEnemyCount()) + " (monsters " + enemies + ")");
    }
    // The outcome is noted ahead of the early returns, so a result phase counts even while the
    // screen is unsettled. Other phases leave it alone, and the last outcome seen stands: a win
    // after PHASE_BOSS_CONTINUE is a win.
    if (fight->getPhase() == PHASE_WIN || fight->getPhase() == PHASE_COMPLETE) battleWon_ = true;
    if (fight->getPhase() == PHASE_DEFEAT || fight->getPhase() == PHASE_BOSS_CONTINUE) battleWon_ = false;
    if (!settled(battle) || introCovers(dynamic_cast<DungeonScene*>(StateManager::getInstance()->getScene()))) return;
    auto phase = battle->getCurrentPhase();
    if (!phase || !phase->isActive()) return;
    if (phase.get() == battle->getCommandPhase().get()) {
        Button* fightButton = tovra::RoadTap::findButton(battle, [](Button* b) {
            auto* c = dynamic_cast<CommonButton*>(b);
            return c && c->getEvent() == CommandPhase::EVENT_FIGHT;
        });
        if (!fightButton) return;  // the command phase is still laying out its buttons
        // The counters below move only once the finger has taken the press; a refused one leaves
        // them as they were for the next call.
        if (!mayPress(battle->getName(), fightButton) || !finger()->press(fightButton)) return;
        ++idlePresses_;
        ++battleCommands_;
        ++commands_;
        cooldown_ = kPressFrames;
        settle_.hold();
        std::string hp = "party hp";
        for (int a = 0; a < 3; ++a) hp += " " + std::to_string(fight->getAllyHp(a)) + "/" + std::to_string(fight->getAllyMaxHp(a));
        hp += ", enemy hp";
        for (int e = 0; e < fight->getEnemyCount(); ++e) hp += " " + std::to_string(fight->getEnemyHp(e));
        say(battleRoom_ + ": pressed fight (command " + std::to_string(battleCommands_) + "; " + hp + ")");
        return;
    }
    // Results and summaries wait for a tap anywhere: their full-screen catcher.
    Button* catcher = tovra::RoadTap::findButton(battle, [](Button* b) {
        auto* s = dynamic_cast<ScreenButton*>(b);
        if (!s) return false;
        const engine::Rect r = s->getCollider();
        // Both sides must reach the limit: a 640 by 200 button is passed over, a 640 by 960 one is
        // taken.
        return r.size.width >= 600.f && r.size.height >= 900.f;
    });
    if (!catcher || !finger()->press(catcher)) return;
    cooldown_ = kPressFrames;
    settle_.hold();
}

// Closes the battle's count from what onBattle stored. A battle that showed no winning phase
// counts as lost.
void RunRoad::noteBattleEnd() {
    auto room = run()->getCurrentRoom();
    const bool won = battleWon_;
    // Cleared for the next battle, since onBattle doesn't reset it at a start; the local copy
    // serves the rest of this method.
    battleWon_ = false;
    if (won)
        ++battlesWon_;
    else
        ++battlesLost_;
    // A key monster, a key boss and a sequence boss are answered by the battle won.
    if (won && (battleKind_ == "key monster" || battleKind_ == "key boss" || battleKind_ == "sequence boss"))
        ++roomsAnswered_[battleKind_];
    // Cleared only after the comparisons above; battleRoom_ and battleCommands_ stay, as the line
    // below still reads them.
    battleKind_.clear();
    say(battleRoom_ + ": battle " + (won ? "won" : "lost") + " after " + std::to_string(battleCommands_) +
        " command" + (battleCommands_ == 1 ? "" : "s") + "; " + std::to_string(run()->getCoins()) + " coins, " +
        carried());
    battle_ = nullptr;
    // With this false, the next onBattle call starts a new battle whatever pointer it gets.
    inBattle_ = false;
}

}  // namespace tovra::host_road
