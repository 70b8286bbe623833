// The run road's continue offers: paid or given up as the host chose, each paid one followed until
// it has gone and then seen applied (the turns given, or the battle gone on with the party revived
// and the enemies at their hit points).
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
#include "screen/dungeon/ContinueDialog.h"
#include "screen/dungeon/DungeonScene.h"

namespace tovra::host_road {

bool RunRoad::paysContinue(State* top) const {
    auto* offer = dynamic_cast<ContinueDialog*>(top);
    if (!offer) return options_.acceptContinue;
    return options_.acceptContinue && continuesPaid_ + continuesPaidBefore_ == 0 &&
           UserDataManager::getInstance()->getTotalGems() >= offer->getPayingGems();
}

void RunRoad::notePress(State* top, Button* button) {
    auto* offer = dynamic_cast<ContinueDialog*>(top);
    if (!offer || tovra::RoadTap::eventOf(button) != ContinueDialog::EVENT_PAY) return;
    offerPaid_ = true;
    offerPrice_ = offer->getPayingGems();
}

void RunRoad::noteContinue(DungeonScene* scene, State* top) {
    UserDataManager* user = UserDataManager::getInstance();
    if (auto* offer = dynamic_cast<ContinueDialog*>(top); offer && offer != offer_.get()) {
        offer_ = offer;
        offerPaid_ = false;
        ++continuesOffered_;
        gemsAtOffer_ = user->getTotalGems();
        // What the continue must give back: the turns, or the battle at the enemies' hit points.
        offerForTurns_ = offer->getType() == CONTINUE_TYPE_TURN;
        turnsAtOffer_ = run()->getTurn();
        enemyHpAtOffer_.clear();
        BattleManager* fight = BattleManager::getInstance();
        if (!offerForTurns_)
            for (int e = 0; e < fight->getEnemyCount(); ++e) enemyHpAtOffer_.push_back(fight->getEnemyHp(e));
        const char* form = offer->getType() == CONTINUE_TYPE_TURN ? "the turns ran out" : "a lost boss battle";
        say("continue offer " + std::to_string(continuesOffered_) + " (" + form + "): " +
            std::to_string(offer->getPayingGems()) + " gems, the player holds " + std::to_string(gemsAtOffer_) +
            "; the road " + (paysContinue(offer) ? "pays" : "gives up"));
    }
    if (!offerPaid_) return;
    // A paid offer stays (on top, or under the loading screen) while its retry is out, and
    // again after a refused one.
    if (offer_.get() && scene->getCurrentState() == offer_.get()) return;
    for (State* state : scene->getStack())
        if (state == offer_.get()) return;
    offerPaid_ = false;
    ++continuesPaid_;
    continueGemsPaid_ += offerPrice_;
    BattleManager* fight = BattleManager::getInstance();
    std::string goesOn = std::to_string(run()->getTurn()) + " turns";
    if (inBattle_) {
        goesOn = "the battle goes on, party hp";
        for (int a = 0; a < 3; ++a)
            goesOn += " " + std::to_string(fight->getAllyHp(a)) + "/" + std::to_string(fight->getAllyMaxHp(a));
    }
    say("continue paid: " + std::to_string(offerPrice_) + " gems (gems " + std::to_string(gemsAtOffer_) + " -> " +
        std::to_string(user->getTotalGems()) + "); " + goesOn);
    awaitingContinue_ = true;
}

void RunRoad::noteContinueApplied(State* top) {
    // A paid continue goes on as the game promises: the turns given, or the battle fought on
    // with the party revived and the enemies at the hit points they had (also after a cut
    // answer, once the resumed scene has settled the pending continue).
    if (!awaitingContinue_) return;
    if (offerForTurns_) {
        if (run()->getTurn() <= turnsAtOffer_) return;
        awaitingContinue_ = false;
        ++continuesApplied_;
        say("continue applied: " + std::to_string(turnsAtOffer_) + " -> " + std::to_string(run()->getTurn()) + " turns");
        return;
    }
    BattleManager* fight = BattleManager::getInstance();
    if (!dynamic_cast<BattleState*>(top) || fight->getEnemyCount() == 0) return;
    awaitingContinue_ = false;
    std::string party, enemies, wanted;
    bool revived = true;
    for (int a = 0; a < 3; ++a) {
        party += " " + std::to_string(fight->getAllyHp(a)) + "/" + std::to_string(fight->getAllyMaxHp(a));
        revived = revived && fight->getAllyHp(a) == fight->getAllyMaxHp(a);
    }
    std::vector<int> hp;
    for (int e = 0; e < fight->getEnemyCount(); ++e) hp.push_back(fight->getEnemyHp(e));
    for (int v : hp) enemies += " " + std::to_string(v);
    for (int v : enemyHpAtOffer_) wanted += " " + std::to_string(v);
    if (revived && hp == enemyHpAtOffer_) {
        ++continuesApplied_;
        say("continue applied: the battle goes on, party hp" + party + ", enemy hp" + enemies + " as at the offer");
    } else {
        say("continue not applied: party hp" + party + ", enemy hp" + enemies + " (at the offer" + wanted + ")");
    }
}

}  // namespace tovra::host_road
