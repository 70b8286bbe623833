/*
 * Runs the summary after a won battle as a step machine. onEnter puts the window and a tap catcher
 * on the battle screen and sets step to 0; updateActive then looks at step on each call. Step 0
 * waits for the tap and picks one of steps 1 to 3, or 4 directly; steps 1 to 3 push at most one
 * follow-up screen and lead to 4, which moves the battle screen out. Step 6, set when that
 * animation ends, leaves the phase. The animations report back through isReady and step, so the
 * callbacks and the update loop share these fields.
 */
#include "screen/battle/ResultCompletePhase.h"

#include <cstdio>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterPhotoshootModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/FighterModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Actions.h"
#include "platform/files/Files.h"
#include "screen/battle/BattleResultDialog.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/ResultWinPhase.h"
#include "screen/items/StatusUpState.h"
#include "screen/battle/PhotoShootDialog.h"
#include "ui/Dialog.h"
#include "ui/ScreenButton.h"

namespace tovra {

namespace {

// The index counts from 0. An index at or past the enemy count gives an empty name instead of
// reaching into the battle's list, so a duel with a single enemy, which asks for index 1, gets an
// empty name.
std::string enemyName(int index)
{
    auto* battle = BattleManager::getInstance();
    if (index >= battle->getEnemyCount()) return std::string();  // a battle without enemies names nobody
    return battle->getEnemy(index)->getName();
}

// Puts value in the place of "#1#" in the game text stored under key. The result is plain text, so
// calls can be nested, as the duel line does.
std::string fill(const std::string& key, const std::string& value)
{
    auto text = TemplateModel::create(MasterGameTextModel::get(key));
    text->assign("#1#", value);
    return text->toString();
}

}  // namespace

std::string ResultCompletePhase::summaryText(int turns, int experience, int coins, int levels)
{
    auto* dungeon = DungeonManager::getInstance();
    auto* battle = BattleManager::getInstance();
    // A duel ends here with one line that names the team of enemy 1; the reward lines below are
    // left out. The inner fill builds the team's phrase, and the outer one sets it into the defeat
    // text.
    if (dungeon->getTowerType() == TOWER_TYPE_DUEL) return fill("txt_defeated1", fill("txt_whose_team", enemyName(1)));
    // With 0 or 1 enemies the first text is used, from 2 on the second. Both are filled with the
    // name of enemy 0, the other enemies are not named.
    const std::string defeated = fill(battle->getEnemyCount() < 2 ? "txt_defeated1" : "txt_defeated2", enemyName(0));
    std::string text = defeated + "\n" + MasterGameTextModel::get("txt_coins") + ": " + std::to_string(coins) + "\n" +
                       MasterGameTextModel::get("txt_exp") + ": " + std::to_string(experience) + "\n" +
                       MasterGameTextModel::get("txt_level") + ": +" + std::to_string(levels);
    const auto config = dungeon->getTowerConfig();
    // A missing config counts as a tower where turns are not free. With turns at 0 the line is
    // dropped, so the summary never says "+0" for turns, while coins, experience and levels are
    // printed even at 0.
    if (!(config && config->getIsFreeTurn()) && turns >= 1)
        text += "\n" + MasterGameTextModel::get("txt_turns") + ": +" + std::to_string(turns);
    return text;
}

void ResultCompletePhase::onEnter()
{
    // The result may be null. The three rewards then count as 0 and the summary is still shown.
    const auto result = currentResultEvent();
    const int turns = result ? result->getRewardTurn() : 0;
    const int experience = result ? result->getRewardExp() : 0;
    const int coins = result ? result->getRewardCoin() : 0;
    PhaseBase::onEnter();
    isClosing = false;
    isReady = false;
    // The win phase's catcher may have left its 20; only this phase's own catcher closes it.
    auto* mailbox = EventManager::getInstance();
    if (mailbox->getEvent().event == EVENT_TAP) mailbox->clear();

    const auto player = DungeonManager::getInstance()->getPlayer();
    const int levels = player ? player->getDiffLevel() : 0;
    auto* window = Dialog::create(true);
    window->addText(summaryText(turns, experience, coins, levels));
    window->setPosition(engine::Vec2(320.f, 410.f));
    window->setTag(TAG_WINDOW);
    // The window is found again by its tag when it is closed, so an older child with the same tag
    // has to go before the new one is added.
    battleState->removeChildByTag(TAG_WINDOW);
    battleState->addChild(window, 100);
    auto* catcher = ScreenButton::create(0, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    catcher->setTag(TAG_TAP_CATCHER);
    catcher->setName("tap");
    catcher->setGlobal(true);
    battleState->removeChildByTag(TAG_TAP_CATCHER);
    battleState->addChild(catcher, 200);
    step = 0;
    // isReady turns true after the window has come in. Until then step 0 returns without clearing
    // the mailbox.
    runAction(engine::act::sequence({AnimationFactory::windowInQuick(window), engine::act::call([this] { isReady = true; })}));
    onEnterComplete();
}

void ResultCompletePhase::updateActive(float dt)
{
    (void)dt;
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();
    switch (step) {
    case 0: {
        auto* mailbox = EventManager::getInstance();
        // step stays 0 while the window fades out, so isClosing is what keeps a second tap from
        // starting the closing animation again.
        if (!isReady || isClosing || mailbox->getEvent().event != EVENT_TAP) return;
        mailbox->clear();
        isClosing = true;
        auto* window = battleState->getChildByTag(TAG_WINDOW);
        runAction(engine::act::sequence(
            {engine::act::parallel({AnimationFactory::windowOut(window), AnimationFactory::fadeOut(window)}),
             engine::act::call([this] {
                 auto* b = BattleManager::getInstance();
                 const TowerType tower = DungeonManager::getInstance()->getTowerType();
                 // The order decides: a battle against another tower's owner goes to step 3 even
                 // if it is also a boss battle. A boss leads to step 2 in an event tower and to
                 // step 1 in the central tower; the rest go straight to step 4.
                 if (b->getIsOtherTowerOwnerBattle()) step = 3;
                 else if (b->isBossBattle() && tower == TOWER_TYPE_EVENT) step = 2;
                 else if (b->isBossBattle() && tower == TOWER_TYPE_CENTRAL) step = 1;
                 else step = 4;
             })}));
        return;
    }
    case 1: {
        // The next step is set before the early return and before a screen is pushed, so this step
        // runs once whichever way it ends. Steps 2 and 3 do the same.
        step = 4;
        if (battle->getEnemyCount() < 1) return;  // no enemy, no photo
        const int id = battle->getEnemy(0)->getId();
        const std::string path = PhotoShootDialog::getPathEnemyPhoto(id);
        // The photo screen is opened if the enemy's picture file exists; otherwise the next update
        // goes on with step 4.
        if (engine::Files::instance().isFileExist(engine::Files::instance().fullPath(path)))
            StateManager::getInstance()->pushState(PhotoShootDialog::createForCentral(id), [](State::StateEvent) {});
        return;
    }
    case 2: {
        step = 4;
        // The photo shoot is looked up by tower id and floor number. Without a row for this floor,
        // or without an enemy, nothing is pushed.
        const auto row = MasterPhotoshootModel::get(Converter::toInt(dungeon->getTowerId()), dungeon->getFloorNum());
        if (row && battle->getEnemyCount() >= 1)
            StateManager::getInstance()->pushState(PhotoShootDialog::createForEvent(battle->getEnemy(0)->getId(), row),
                                                   [](State::StateEvent) {});
        return;
    }
    case 3:
        step = 4;
        StateManager::getInstance()->pushState(
            BattleResultDialog::createWin(dungeon->getPlayer(), dungeon->getOtherTowerOwner(), dungeon->getFloorNum(),
                                          battle->getElapse(), -1),
            [](State::StateEvent) {});
        return;
    case 4: {
        // Step 5 has no case of its own and falls to the default, so updates do nothing until the
        // animation's callback sets 6.
        step = 5;
        runAction(engine::act::sequence({AnimationFactory::windowOut(battleState), engine::act::call([this] { step = 6; })}));
        const auto player = dungeon->getPlayer();
        // The status screen is pushed in the same call that starts the animation, and needs at
        // least one level gained.
        if (player && player->getDiffLevel() >= 1) {
            auto* status = StatusUpState::create(dungeon->loadStatusLockModel());
            status->setDealPoint(player->popStatusPoint());
            status->setBattleStatus(player->getBattleStatus());
            StateManager::getInstance()->pushState(status, [](State::StateEvent) {});
        }
        return;
    }
    case 6:
        onExit();
        return;
    default:
        return;
    }
}

// Leaving takes no time of its own, as step 4 has already played the animation, so completion
// follows at once.
void ResultCompletePhase::onExit()
{
    PhaseBase::onExit();
    onExitComplete();
}

void ResultCompletePhase::onExitComplete()
{
    PhaseBase::onExitComplete();
    BattleManager::getInstance()->sync();
}

}  // namespace tovra
