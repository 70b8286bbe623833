/*
 * Books the rewards of a won battle and replays them on screen. onEnter adds the experience at
 * once and starts the opening animation; closingCall then adds the turns and completes the entry,
 * after which updateActive fills the experience bar level by level. The bar is a replay:
 * levelsLeft and shownLevel run from the old level to the one the player already has, at the speed
 * worked out by pace. When no level is left, onExit sets the bar to its exact value and charges
 * the guardians' stamina. The free functions at the top also serve the other result phases.
 */
#include "screen/battle/ResultWinPhase.h"

#include <jansson.h>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/TemplateModel.h"
#include "app/BGM.h"
#include "app/SE.h"
#include "manager/BattleManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "platform/engine/ActionRunner.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/DungeonScene.h"
#include "store/SharedJson.h"
#include "ui/EdgeLabel.h"
#include "ui/LevelUpPanel.h"
#include "ui/ScreenButton.h"
#include "ui/StaminaPanel.h"
#include "view/Avatar.h"
#include "view/Room.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {

constexpr int kQuadIn = 11;
constexpr int kQuadOut = 12;
// Lower limit in seconds for one step of the bar. pace raises several levels in one step before it
// goes below this.
constexpr float kShortestStep = 1.f / 30.f;

}  // namespace

// Gives null when there is no phase event or when the event carries no result, so callers have to
// check.
std::shared_ptr<BattleManager::ResultEvent> currentResultEvent()
{
    const auto event = BattleManager::getInstance()->getPhaseEvent();
    return event ? event->resultEvent : nullptr;
}

// Builds the animation of a guardian's stamina from before to its present value. The present value
// is read here, not when the action runs, so useStamina has to be called first. Returns null when
// the panel or the party is missing, and callers must leave that out of their action lists.
engine::Action* staminaCostAction(BattleState* screen, int side, int before)
{
    auto* panel = dynamic_cast<StaminaPanel*>(screen->getChildByTag(side == 0 ? 423 : 424));
    const auto party = DungeonManager::getInstance()->getGuardianParty(static_cast<AllyIndex>(side));
    if (!panel || !party) return nullptr;
    const int now = party->getStamina();
    return engine::act::sequence({panel->getUpdateAction(now, before), engine::act::call([screen, side, now] {
                                      auto* scene = screen->getDungeonScene();
                                      auto* avatar = scene ? scene->getAvatar(side) : nullptr;
                                      // A guardian whose stamina is used up gets health 1 and
                                      // another avatar state after the panel has been updated.
                                      if (now <= 0 && avatar) {
                                          avatar->setHealthWithAction(1, 0.2f);
                                          avatar->setState(side == 0 ? 12 : 13, false);
                                      }
                                  })});
}

// Takes the argument as the number left after the battle: with 5 in the dungeon and 3 left, 2 are
// removed. If the number left is equal or higher, the loop does not run.
void removeUsedPotions(int potionsLeft)
{
    auto* dungeon = DungeonManager::getInstance();
    const int used = dungeon->getPotions() - potionsLeft;
    for (int k = 0; k < used; ++k) dungeon->removeItemByMasterId(ResultWinPhase::POTION_ITEM_ID);
}

// Fits the level-ups into about 2 * r seconds. Few levels keep STEP_TIME; more levels shorten the
// step; when that falls below kShortestStep, several levels share one step. Example with r = 1,
// 200 levels and a STEP_TIME above 0.01: one level would get 0.01 s, 2 get 0.02, 3 get 0.03 and 4
// get 0.04, so it ends with 4 levels per step and 50 steps of 0.04 s. r must be above 0 for the
// search to end.
void ResultWinPhase::pace(int levels, float r, float& time, int& perStep)
{
    time = STEP_TIME;
    perStep = 1;
    // Zero levels leave here too, which keeps the divisions below from dividing by 0.
    if (levels < 1 || static_cast<float>(levels) * time <= 2.f * r) return;
    time = 2.f * r / static_cast<float>(levels);
    if (time >= kShortestStep) return;
    // Starts at 2 because one level per step has just been found too short.
    perStep = 2;
    while (2.f * r * static_cast<float>(perStep) / static_cast<float>(levels) < kShortestStep) ++perStep;
    time = 2.f * r * static_cast<float>(perStep) / static_cast<float>(levels);
}

void ResultWinPhase::onEnter()
{
    // Reset before the first possible return, so no counts of an earlier battle remain. levelsLeft
    // stays 0 in a duel or without a player, and closingCall relies on that.
    hopDone = 0;
    activeTime = 0.f;
    elapsed = 0.f;
    levelsLeft = 0;
    stepTime = STEP_TIME;
    levelsPerStep = 1;
    const auto result = currentResultEvent();
    PhaseBase::onEnter();
    auto* scene = battleState->getDungeonScene();
    if (!scene) {
        onExit();
        return;
    }
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();
    ratio = battle->getFastForwardRatio();
    const int turns = result ? result->getRewardTurn() : 0;
    const int experience = result ? result->getRewardExp() : 0;
    const int coins = result ? result->getRewardCoin() : 0;
    if (battle->isBossBattle()) {
        BGM::stop(0.f);
        dungeon->playBGM(8.0f, false);
        SE::playStream("me_win", 0.8f);
    }

    std::string key;
    engine::Rgb colour{255, 255, 255};
    // Reward types 2 to 4 choose a bonus text, with its own colour for 3 and 4. Other types, or no
    // result, leave the key empty; the label is still made, without text, so the animation has its
    // node.
    switch (result ? static_cast<int>(result->getRewardType()) : 0) {
    case 2: key = "txt_turn_bonus1"; break;
    case 3: key = "txt_turn_bonus2"; colour = engine::Rgb{255, 153, 68}; break;
    case 4: key = "txt_turn_bonus3"; colour = engine::Rgb{255, 233, 0}; break;
    default: break;
    }
    std::string bonusText;
    if (!key.empty()) {
        auto text = TemplateModel::create(MasterGameTextModel::get(key));
        text->assign("#1#", turns);
        bonusText = text->toString();
    }
    battleState->removeChildByTag(TAG_BONUS);
    auto* bonus = EdgeLabel::create(bonusText, 36);
    bonus->setMainColor(colour);
    bonus->setPosition(engine::Vec2(320.f, 592.f));
    bonus->setTag(TAG_BONUS);
    const auto config = dungeon->getTowerConfig();
    if (config && config->getIsFreeTurn()) bonus->setVisible(false);
    battleState->addChild(bonus);

    removeUsedPotions(result ? result->getPosions() : dungeon->getPotions());

    // A single battle takes the defeated ids from the result. A sequence takes them from the
    // room's data, which lists them wave by wave: [[11,12],[13]] adds 11, 12 and 13.
    if (!battle->getIsSequentialBattle()) {
        if (result) for (const int id : result->getEnemies()) dungeon->addDefeated(id);
    } else if (const auto room = dungeon->getCurrentRoom()) {
        // waves and wave are borrowed from root and are valid as long as it lives. If the data
        // can't be parsed or has no such list, the array checks fail and nothing is added.
        const auto root = adoptJson(json_loads(room->getData().c_str(), 0, nullptr));
        const json_t* waves = json_object_get(root.get(), "seq_monster_ids");
        for (std::size_t w = 0; json_is_array(waves) && w < json_array_size(waves); ++w) {
            const json_t* wave = json_array_get(waves, w);
            for (std::size_t k = 0; json_is_array(wave) && k < json_array_size(wave); ++k)
                dungeon->addDefeated(static_cast<int>(json_integer_value(json_array_get(wave, k))));
        }
    }
    // Ends the run of defeats that ResultDefeatPhase counts before it suggests retiring.
    dungeon->setConsecutiveDefeatCount(0);

    battleState->removeChildByTag(TAG_TAP_CATCHER);
    auto* catcher = ScreenButton::create(0, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, 20, 0);
    catcher->setGlobal(true);
    catcher->setTag(TAG_TAP_CATCHER);
    catcher->setName("tap");
    battleState->addChild(catcher, 200);
    battleState->removeChildByTag(TAG_LABEL_WIN);
    auto* youWin = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_youwin.png"));
    youWin->setPosition(engine::Vec2(320.f, 680.f));
    youWin->setTag(TAG_LABEL_WIN);
    battleState->addChild(youWin, 90);

    // tween takes the end state first and the start state second, so the win label shrinks from
    // scale 3 to 1 while it appears.
    std::vector<engine::Action*> together{
        Between::to(battleState->getChildByTag(BattleState::TAG_HUD), "y:-20, alpha:0", 0.5f, kQuadOut),
        Between::tween(youWin, "scale:1, alpha:1", "scale:3, alpha:0", 0.2f, kQuadIn),
        Between::tween(bonus, "scale:1, alpha:1", "scale:4", 0.2f, kQuadIn),
        Between::tween(battleState->getChildByTag(423), "alpha:1,y:112", "alpha:0,y:42", 0.5f, kQuadIn),
        Between::tween(battleState->getChildByTag(424), "alpha:1,y:112", "alpha:0,y:42", 0.5f, kQuadIn),
    };
    battleState->removeChildByTag(TAG_EXP_BAR);
    const auto player = dungeon->getPlayer();
    // A duel gives no experience and gets no bar; updateActive then just waits before leaving.
    if (!DuelManager::getInstance()->isDuel() && player) {
        // The old experience and level must be read before addExp, because the bar starts from
        // them.
        const int before = player->getExp();
        shownLevel = player->getLevel();
        // The player and the allies get equal shares, rounded down: 100 for a player with 2 allies
        // is 33 each, and the last point is dropped.
        const int share = experience / (dungeon->getAlliesNum() + 1);
        player->addExp(share);
        const auto lock = dungeon->loadStatusLockModel();
        for (int k = 0; k < 2; ++k) {
            if (dungeon->getAlliesNum() <= k) continue;
            if (const auto ally = dungeon->getAlly(static_cast<AllyIndex>(k))) {
                ally->addExp(share);
                ally->addBaseStatusAutomatic(lock);
            }
        }
        // Read after addExp, so it includes the levels this battle has brought. It sets the number
        // of bar steps, and pace their length.
        levelsLeft = player->getDiffLevel();
        pace(levelsLeft, ratio, stepTime, levelsPerStep);
        auto* bar = LevelUpPanel::create(false, false);
        bar->setTag(TAG_EXP_BAR);
        bar->initExp(shownLevel, PlayerModel::getNextDiffExp(shownLevel), stepTime);
        // The bar counts within a level, while the player's experience is a running total. If the
        // levels up to 4 take 500 and the player has 530 at level 5, it starts at 30.
        bar->setCurrentExp(before - PlayerModel::getNextTotalExp(shownLevel - 1));
        battleState->addChild(bar, 50);
        together.push_back(Between::tween(bar, "y:0, alpha:1", "y:-70, alpha:0", 0.5f, kQuadIn));
    }
    runAction(engine::act::sequence({engine::act::parallel(together), engine::act::call([this, turns] { closingCall(turns); })}));

    if (auto* room = scene->getCurrentRoom()) room->dropCoins(coins);
    for (int position = 1; position <= 2; ++position) {
        if (battle->getAlly(position)) scene->allyGetup(position - 1);
    }
    // Runs on the scene, not on this phase, and holds the number of coins as a copy. The coins are
    // credited 1.5 seconds later, apart from the bar's progress.
    scene->runAction(engine::act::sequence(
        {engine::act::delay(1.5f), engine::act::call([coins] { DungeonManager::getInstance()->addCoins(coins); })}));
}

// Called when the opening animation is over. The turns are added first, then the entry is
// completed; the allies hop here only if a level was gained.
void ResultWinPhase::closingCall(int turns)
{
    DungeonManager::getInstance()->plusTurn(turns);
    onEnterComplete();
    if (levelsLeft < 1) return;
    auto* battle = BattleManager::getInstance();
    auto* scene = battleState->getDungeonScene();
    if (!scene) return;
    if (battle->getAlly(2)) scene->allyHopRight();
    if (battle->getAlly(1)) scene->allyHopLeft();
}

// elapsed is the time within the current step, activeTime the time since the phase became active.
void ResultWinPhase::updateActive(float dt)
{
    elapsed += dt;
    activeTime += dt;
    auto* bar = dynamic_cast<LevelUpPanel*>(battleState->getChildByTag(TAG_EXP_BAR));
    const auto player = DungeonManager::getInstance()->getPlayer();
    if (!bar || !player) {
        // This branch is reached on each update while there is no bar, so the tag is used to find
        // a wait that is already running and not start a second one.
        if (!battleState->getActionByTag(ACTION_TAG_WAIT)) {
            auto* wait = engine::act::sequence({engine::act::delay(1.0f), engine::act::call([this] { onExit(); })});
            wait->setTag(ACTION_TAG_WAIT);
            runAction(wait);
        }
    } else if (elapsed > stepTime) {
        // One step raises up to levelsPerStep levels and leaves the phase as soon as none is left.
        // With 3 levels and 2 per step, the first step leaves 1, and the second raises that one
        // and exits on its next pass.
        for (int k = 0; k < levelsPerStep; ++k) {
            if (levelsLeft < 1) {
                onExit();
                return;
            }
            --levelsLeft;
            ++shownLevel;
            bar->initExp(shownLevel, PlayerModel::getNextDiffExp(shownLevel), stepTime * 0.5f);
            bar->setCurrentExp(0);
        }
        // Subtracting the step instead of setting 0 keeps the surplus: 0.25 s against a step of
        // 0.2 carries 0.05 over, so uneven frames don't slow the count.
        elapsed -= stepTime;
        SE::play("se_levelup", 0.2f);
        bar->levelUp();
    } else if (levelsLeft < 1) {
        // No level is left to gain, so the bar grows towards the experience the player has within
        // this level.
        bar->setCurrentExp(static_cast<int>(elapsed * static_cast<float>(player->getExp() - PlayerModel::getNextTotalExp(shownLevel - 1)) / stepTime));
    } else {
        // A level is still to come, so the bar heads for the full width: halfway through the step,
        // a level that needs 200 shows 100.
        bar->setCurrentExp(static_cast<int>(elapsed * static_cast<float>(PlayerModel::getNextDiffExp(shownLevel)) / stepTime));
    }
    // Both hops are called once, a second into the active time, with or without a level gained.
    if (hopDone == 0 && activeTime > 1.0f) {
        hopDone = 1;
        if (auto* scene = battleState->getDungeonScene()) {
            scene->allyHopLeft();
            scene->allyHopRight();
        }
    }
}

void ResultWinPhase::onExit()
{
    auto* scene = battleState->getDungeonScene();
    // Without a scene the stamina is not charged, and the phase goes straight to its completion.
    if (!scene) {
        onExitComplete();
        return;
    }
    PhaseBase::onExit();
    auto* dungeon = DungeonManager::getInstance();
    auto* battle = BattleManager::getInstance();
    const auto player = dungeon->getPlayer();
    // The steps end between frames, so the bar is set to the exact rest within the last level
    // shown.
    if (auto* bar = dynamic_cast<LevelUpPanel*>(battleState->getChildByTag(TAG_EXP_BAR)); bar && player)
        bar->setCurrentExp(player->getExp() - PlayerModel::getNextTotalExp(shownLevel - 1));

    std::vector<engine::Action*> sequences;
    const auto config = dungeon->getTowerConfig();
    if (config && config->getIsGuardianAlly()) {
        int before[2] = {0, 0};
        for (int index : {1, 0}) {
            const auto party = dungeon->getGuardianParty(static_cast<AllyIndex>(index));
            // The old value is kept before useStamina lowers it; the second loop then builds the
            // animations from old to new. Battle positions are one higher than the guardian index.
            before[index] = party ? party->getStamina() : 0;
            if (battle->getAlly(index + 1)) dungeon->useStamina(static_cast<AllyIndex>(index), battle->isDeadAlly(index + 1) ? 1 : 0);
        }
        for (int index : {0, 1}) {
            if (auto* action = staminaCostAction(battleState, index, before[index])) sequences.push_back(action);
        }
    }
    // The battle goes on before the stamina animations start, so nothing waits for them.
    // ResultDefeatPhase does the reverse and exits after its own.
    onExitComplete();
    if (!sequences.empty()) runAction(engine::act::parallel(sequences));
}

void ResultWinPhase::onExitComplete()
{
    PhaseBase::onExitComplete();
    // Comes after the base class has completed the exit, as in the other two result phases.
    BattleManager::getInstance()->sync();
}

}  // namespace tovra
