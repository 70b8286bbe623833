/*
 * Carries out a lost battle in two parts. onEnter first books the loss (turns, potions, guardian
 * stamina, defeat counters) and then starts one chain of animations that shows it. The chain ends
 * in afterPenalty, which may open a dialog and in each case goes on to closing; closing calls
 * clearRoom and then finishStamina, which calls onExit. These three functions are built in onEnter
 * and kept as members because they run long after it has returned, and they carry the values they
 * need as copies.
 */
#include "screen/battle/ResultDefeatPhase.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/BGM.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterMonsterLoseTipsModel.h"
#include "master/MasterTipsTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/GuardianRegularModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "screen/battle/BattleState.h"
#include "screen/battle/ResultWinPhase.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/ConfirmDialog.h"
#include "ui/EdgeLabel.h"
#include "ui/MessageDialog.h"
#include "ui/StaminaPanel.h"
#include "view/Avatar.h"
#include "view/Room.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {

constexpr int kQuadOut = 12;

}  // namespace

void ResultDefeatPhase::onEnter()
{
    PhaseBase::onEnter();
    const auto result = currentResultEvent();
    auto* scene = battleState->getDungeonScene();
    // Without a dungeon scene the phase ends here, before a penalty, potion or defeat is booked.
    if (!scene) {
        onExit();
        return;
    }
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();
    const auto room = dungeon->getCurrentRoom();
    // The two parts are added, and a missing room or result counts as 0. With 2 in the room's data
    // and 3 from the battle the penalty is 5.
    const int penalty = (room ? room->getIntData("penalty_turns") : 0) + (result ? result->getRewardTurn() : 0);
    const bool boss = battle->isBossBattle();
    if (boss) {
        dungeon->saveForceGameover(true);
        BGM::stop(0.3f);
        SE::playStream("me_lose", 0.8f);
    }
    // A lost duel stores the flag too, but leaves the music alone unless it is also a boss battle.
    if (dungeon->getTowerType() == TOWER_TYPE_DUEL) dungeon->saveForceGameover(true);

    battleState->removeChildByTag(TAG_LABEL_LOSE);
    auto* youLose = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_youlose.png"));
    youLose->setPosition(engine::Vec2(320.f, 460.f));
    youLose->setOpacity(0);
    youLose->setTag(TAG_LABEL_LOSE);
    battleState->addChild(youLose, 200);

    // The result holds the number of potions left. Without a result the current number is passed,
    // the difference is 0 and no potion is taken.
    removeUsedPotions(result ? result->getPosions() : dungeon->getPotions());

    std::string text;
    if (boss) {
        text = MasterGameTextModel::get("txt_lose_boss");
    } else {
        auto model = TemplateModel::create(MasterGameTextModel::get("txt_penalty"));
        model->assign("#1#", penalty);
        text = model->toString();
    }
    battleState->removeChildByTag(TAG_PENALTY);
    auto* label = EdgeLabel::create(text, 36);
    label->setMainColor(engine::Rgb{0, 204, 255});
    label->setPosition(engine::Vec2(320.f, 360.f));
    label->setOpacity(0);
    label->setTag(TAG_PENALTY);
    const auto config = dungeon->getTowerConfig();
    // The label is hidden, not left out, so the animation below and closing still find a node to
    // work on.
    if ((config && config->getIsFreeTurn()) || penalty < 1) label->setVisible(false);
    battleState->addChild(label);

    // Holds back the turn display before the turns are taken off. It is released later in the
    // chain, once the penalty label has come up, so the number changes after the player has seen
    // the reason.
    scene->setSuppressUpdateTurnView(true);
    dungeon->minusTurn(penalty);

    bool fought = false;
    int before[2] = {0, 0};
    const bool guardians = config && config->getIsGuardianAlly();
    if (guardians) {
        // The stamina has to be read before useStamina changes it, because finishStamina animates
        // from these old values to the new ones.
        for (int index : {0, 1}) {
            const auto party = dungeon->getGuardianParty(static_cast<AllyIndex>(index));
            before[index] = party ? party->getStamina() : 0;
        }
        for (int index : {1, 0}) {
            // The battle counts these allies from 1 and the dungeon from 0, so guardian 0 is
            // battle ally 1. A side without an ally pays nothing, and fought stays false if both
            // are empty.
            if (!battle->getAlly(index + 1)) continue;
            dungeon->useStamina(static_cast<AllyIndex>(index), battle->isDeadAlly(index + 1) ? 1 : 0);
            fought = true;
        }
    }
    scene->changeAlliesZOrder(100);
    dungeon->setDefeatCount(dungeon->getDefeatCount() + 1);
    // Raised before afterPenalty reads it, so the present defeat is included. A won battle sets
    // this counter back to 0, but not the total above.
    dungeon->setConsecutiveDefeatCount(dungeon->getConsecutiveDefeatCount() + 1);
    for (int i = 0; i < battle->getEnemyCount(); ++i) {
        if (auto* bar = battleState->getChildByTag(BattleState::TAG_ENEMY_BAR + i))
            bar->runAction(Between::to(bar, "+y:30,alpha:0", 0.5f, kQuadOut));
    }

    clearRoom = [this] {
        auto* d = DungeonManager::getInstance();
        if (d->getTowerType() == TOWER_TYPE_DUEL) return;
        auto* s = battleState->getDungeonScene();
        if (s) {
            s->blackOut([] {});
            if (s->getCurrentRoom()) s->getCurrentRoom()->exitEvent();
        }
        // The room's type and finished flag are changed before autoSave runs, so the save is made
        // after the battle room has been cleared.
        if (const auto r = d->getCurrentRoom()) {
            r->setType(ROOM_TYPE_NONE);
            r->setFinished(true);
        }
        d->autoSave();
    };
    // The array is captured by value and copied whole, so the old stamina values outlive onEnter.
    finishStamina = [this, fought, before, guardians] {
        auto* s = battleState->getDungeonScene();
        if (s) s->changeAlliesZOrder(500);
        if (!fought) {
            onExit();
            return;
        }
        auto* d = DungeonManager::getInstance();
        std::vector<engine::Action*> sequences;
        const auto r = d->getCurrentRoom();
        // A room that still has the battle type shows no stamina animation. clearRoom removes that
        // type outside the duel tower, so closing has to call it first.
        if (!(r && r->getType() == ROOM_TYPE_BATTLE) && guardians) {
            for (int index : {0, 1}) {
                // A null action means that the panel or the party is missing, and that side is
                // skipped. The remaining actions run one after the other, with onExit as the last
                // link.
                if (auto* action = staminaCostAction(battleState, index, before[index])) sequences.push_back(action);
            }
        }
        if (s) s->changeAlliesZOrder(50);
        if (sequences.empty()) {
            onExit();
            return;
        }
        sequences.push_back(engine::act::call([this] { onExit(); }));
        runAction(engine::act::sequence(sequences));
    };
    afterPenalty = [this, boss] {
        auto* d = DungeonManager::getInstance();
        auto* b = BattleManager::getInstance();
        // The counter already includes this defeat: 2 earlier ones in a row make 3, which is above
        // 2. Turns are checked after the penalty was taken, so a player left with none is not
        // asked.
        if (!boss && d->getTurn() > 0 && d->getConsecutiveDefeatCount() > 2 && !d->isForceGameover()) {
            StateManager::getInstance()->pushState(
                ConfirmDialog::create(MasterGameTextModel::get("txt_suggest_retire"), true, GRAVITY_DEFAULT),
                [this](State::StateEvent answer) {
                    if (answer.event == ConfirmDialog::EVENT_CONFIRM_YES) {
                        if (auto* s = battleState->getDungeonScene()) s->setShowForceEscapeGuide(true);
                    }
                    // Both answers go on to closing; yes merely sets the guide first.
                    closing();
                });
            return;
        }
        if (!boss && !b->getIsAvatarBattle()) {
            // The integer division puts three floors into one group: floors 1 to 3 give 0, floors
            // 4 to 6 give 1. The defeat count is the total, not the row of defeats, and includes
            // this one.
            const auto row = MasterMonsterLoseTipsModel::get(d->getTowerType(), Converter::toInt(d->getTowerId()),
                                                             (d->getFloorNum() - 1) / 3, d->getDefeatCount());
            if (row) {
                StateManager::getInstance()->pushState(
                    MessageDialog::create(MasterTipsTextModel::get(row->getMessageId()), GRAVITY_BOTTOM),
                    [this](State::StateEvent) { closing(); });
                return;
            }
        }
        // With no dialog to wait for, a short pause takes its place. Each path through
        // afterPenalty leads to closing once.
        runAction(engine::act::sequence({engine::act::delay(0.5f), engine::act::call([this] { closing(); })}));
    };

    const float d = 0.5f;
    std::vector<engine::Action*> together{Between::to(youLose, "+y:40,alpha:1", d, kQuadOut)};
    for (int index : {0, 1}) {
        if (auto* avatar = scene->getAvatar(index)) together.push_back(Between::to(avatar, "+y:25", d, kQuadOut));
    }
    // The parts run in this order: the HUD fades, the lose label and avatars rise, the scene's
    // blackIn is called, the penalty label and the stamina panels (tags 423 and 424) come in, and
    // the turn display is released. The callbacks ask for the scene again and accept that there is
    // none.
    runAction(engine::act::sequence({
        Between::to(battleState->getChildByTag(BattleState::TAG_HUD), "y:-20, alpha:0", d, kQuadOut),
        engine::act::parallel(together),
        engine::act::call([this] {
            if (auto* s = battleState->getDungeonScene()) s->blackIn();
        }),
        engine::act::parallel({Between::to(label, "+y:40,alpha:1", d, kQuadOut),
                               Between::tween(battleState->getChildByTag(423), "alpha:1,y:112", "alpha:0,y:42", d, kQuadOut),
                               Between::tween(battleState->getChildByTag(424), "alpha:1,y:112", "alpha:0,y:42", d, kQuadOut)}),
        engine::act::call([this] {
            if (auto* s = battleState->getDungeonScene()) s->setSuppressUpdateTurnView(false);
        }),
        engine::act::delay(0.5f),
        engine::act::call([this] { afterPenalty(); }),
    }));
}

void ResultDefeatPhase::closing()
{
    clearRoom();
    auto* label = battleState->getChildByTag(TAG_PENALTY);
    auto* youLose = battleState->getChildByTag(TAG_LABEL_LOSE);
    // The fade is started but not waited for. If there is no stamina to show, finishStamina leaves
    // the phase while the labels are still fading.
    runAction(engine::act::parallel({Between::to(label, "alpha:0", 0.5f, kQuadOut), Between::to(youLose, "alpha:0", 0.5f, kQuadOut)}));
    finishStamina();
}

// Completion follows directly, since the animations have been played before this is called.
void ResultDefeatPhase::onExit()
{
    PhaseBase::onExit();
    onExitComplete();
}

void ResultDefeatPhase::onExitComplete()
{
    PhaseBase::onExitComplete();
    BattleManager::getInstance()->sync();
}

}  // namespace tovra
