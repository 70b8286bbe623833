/*
 * Builds the pre-battle controls on the battle screen, animates them in, then polls the event
 * mailbox until a fight event arrives and animates them out. Nodes are found again by tag instead
 * of being held as members, because the buttons, labels and panels stay on the screen between
 * entries and are merely reset. The path to battle is onEnter, updateActive, onExit,
 * onExitComplete and startFight, and the base class completes the exit only in the last of these.
 * changeMember leaves that path alone and swaps a guardian while the phase stays active. Animation
 * lengths are scaled by ratio, the battle's fast-forward factor.
 */
#include "screen/battle/CommandPhase.h"

#include "Classes/Util/Animation/Between.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/DuelManager.h"
#include "manager/UserDataManager.h"
#include "model/DuelFighterInfoModel.h"
#include "model/DuelPartyModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "bridge/tracking/TrackingManager.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/items/EquipmentState.h"
#include "master/MasterBossScriptModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/FighterModel.h"
#include "model/GuardianRegularModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/DungeonScene.h"
#include "store/UserDefaultManager.h"
#include "ui/AllySlider.h"
#include "ui/CommonButton.h"
#include "ui/EdgeLabel.h"
#include "ui/FractionNumber.h"
#include "ui/MessageButton.h"
#include "ui/QuestDialog.h"
#include "ui/ScreenButton.h"
#include "ui/StaminaPanel.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {

constexpr int kQuadIn = 11;
constexpr int kQuadOut = 12;
constexpr int kQuadInOut = 13;

bool usesGuardianAllies()
{
    const auto config = DungeonManager::getInstance()->getTowerConfig();
    return config && config->getIsGuardianAlly();
}

bool isDuelTower() { return DungeonManager::getInstance()->getTowerType() == TOWER_TYPE_DUEL; }

ScreenButton* makeTapArea(BattleState* screen, int tag, int mode, const engine::Rect& rect, int event,
                          const engine::Vec2& at, const engine::Size& collider)
{
    // An earlier area with this tag is dropped, so a new entry starts with fresh touch settings
    // and no doubled area. The collider is given separately from rect: the enemy area has a 160 by
    // 120 rect but a collider 400 or 700 wide and 500 high.
    screen->removeChildByTag(tag);
    auto* area = ScreenButton::create(mode, rect, event, 0);
    area->setGlobal(true);
    area->setIsColliderFromParentPos(true);
    area->setColliderSize(collider);
    area->setPosition(at);
    area->setTag(tag);
    screen->addChild(area, 40);
    return area;
}

}  // namespace

// Each button, label and panel is created only if its tag is absent; the lines after each such
// block run on every entry and undo what the last exit animation left behind, such as scale 0 or a
// position moved up by 30. A property that an animation changes and nothing here or in onEnter
// resets would carry over into the next wave.
void CommandPhase::buildNodes()
{
    auto* screen = battleState;
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();

    auto* fight = dynamic_cast<CommonButton*>(screen->getChildByTag(TAG_FIGHT_BUTTON));
    if (!fight) {
        fight = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_fight.png"), EVENT_FIGHT, 0, false);
        fight->setTouchMode(1);
        fight->setSwallow(false);
        fight->setGlobal(true);
        auto* label = EdgeLabel::create(MasterGameTextModel::get("txt_fight"), 48);
        label->setEdgeColor(engine::Rgb{128, 0, 0});
        fight->addChild(label);
        fight->setTag(TAG_FIGHT_BUTTON);
        fight->setName("battle.fight");
        fight->setPosition(engine::Vec2(320.f, -160.f));
        screen->addChild(fight, 40);
    }
    // updateActive fades this button out when the fight starts, so a reused one has to be made
    // opaque again.
    fight->setOpacity(255);

    auto* tap = makeTapArea(screen, TAG_TAP_AREA, ScreenButton::TOUCH_MODE_PRESS, engine::Rect(0, 0, 160, 120),
                            EVENT_FIGHT, engine::Vec2(320.f, 550.f),
                            engine::Size(battle->getEnemyCount() >= 2 ? 700.f : 400.f, 500.f));
    // The press that starts the fight also reaches the battle screen (a held finger speeds the
    // fight up); the ally areas keep their presses.
    tap->setSwallow(false);
    // The last step of onEnter's sequence finds this area by its tag and switches it on.
    tap->setOperable(false);
    const bool guardians = usesGuardianAllies();
    makeTapArea(screen, TAG_RIGHT_ALLY_AREA, ScreenButton::TOUCH_MODE_TAP, engine::Rect(0, 0, 90, 140),
                EVENT_RIGHT_ALLY, engine::Vec2(550.f, 190.f), engine::Size(90.f, 140.f))
        ->setVisible(guardians);
    makeTapArea(screen, TAG_LEFT_ALLY_AREA, ScreenButton::TOUCH_MODE_TAP, engine::Rect(0, 0, 90, 140),
                EVENT_LEFT_ALLY, engine::Vec2(90.f, 190.f), engine::Size(90.f, 140.f))
        ->setVisible(guardians);

    for (int side = 0; side < 2; ++side) {
        const int panelTag = side == 0 ? TAG_LEFT_STAMINA : TAG_RIGHT_STAMINA;
        // side doubles as the AllyIndex, 0 left and 1 right. An empty guardian slot shows 0 of 0,
        // and a tower without guardian allies gets 1 of 1 on a panel that stays hidden.
        const auto party = guardians ? dungeon->getGuardianParty(static_cast<AllyIndex>(side)) : nullptr;
        const int stamina = guardians ? (party ? party->getStamina() : 0) : 1;
        const int maximum = guardians ? (party ? party->getMaxStamina() : 0) : 1;
        auto* panel = dynamic_cast<StaminaPanel*>(screen->getChildByTag(panelTag));
        if (!panel) {
            panel = StaminaPanel::create(stamina, maximum, StaminaPanel::CENTER);
            panel->setTag(panelTag);
            panel->setScale(0.9f);
            screen->addChild(panel, 21);
        } else {
            panel->setMaxStamina(maximum);
            panel->setStamina(stamina);
        }
        panel->setPosition(engine::Vec2(side == 0 ? 90.f : 550.f, 112.f));
        panel->setVisible(guardians);

        const int buttonTag = side == 0 ? TAG_LEFT_MEMBER_CHANGE : TAG_RIGHT_MEMBER_CHANGE;
        auto* change = dynamic_cast<MessageButton*>(screen->getChildByTag(buttonTag));
        if (!change) {
            change = MessageButton::create(MasterGameTextModel::get("txt_member_change"),
                                           side == 0 ? EVENT_LEFT_MEMBER_CHANGE : EVENT_RIGHT_MEMBER_CHANGE,
                                           engine::Size(120.f, 60.f));
            change->setGlobal(true);
            change->setTag(buttonTag);
            screen->addChild(change, 40);
        }
        change->setPosition(engine::Vec2(side == 0 ? 90.f : 550.f, 65.f));
        change->setScale(1.f);
        change->setVisible(guardians);
        change->setEnabled(!battle->isBattleExpendition());
    }

    // The label is created for ordinary battles too and merely hidden, because onEnter and onExit
    // move it without checking for a boss.
    auto* boss = screen->getChildByTag(TAG_BOSS_LABEL);
    if (!boss) {
        boss = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_boss.png"));
        boss->setTag(TAG_BOSS_LABEL);
        screen->addChild(boss, 40);
    }
    boss->setPosition(engine::Vec2(320.f, battle->getIsAvatarBattle() ? 728.f : 530.f));
    boss->setVisible(battle->isBossBattle());

    const engine::Vec2 detailAt[3] = {{197.f, 572.f}, {397.f, 572.f}, {597.f, 572.f}};
    for (int k = 0; k < 3; ++k) {
        auto* detail = screen->getChildByTag(TAG_DUEL_DETAIL_FIRST + k);
        if (!detail) {
            auto* button = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DUEL_DETAIL_FIRST + k);
            button->setGlobal(true);
            button->setTag(TAG_DUEL_DETAIL_FIRST + k);
            button->setPosition(detailAt[k]);
            screen->addChild(button, 40);
            detail = button;
        }
        detail->setScale(1.f);
        detail->setVisible(isDuelTower());
    }
}

void CommandPhase::onEnter()
{
    PhaseBase::onEnter();
    isPrepared = false;
    ratio = BattleManager::getInstance()->getFastForwardRatio();
    buildNodes();
    auto* screen = battleState;
    if (auto* scene = screen->getDungeonScene()) scene->setAllyBattleMode();

    auto* battle = BattleManager::getInstance();
    auto* boss = screen->getChildByTag(TAG_BOSS_LABEL);
    std::vector<engine::Action*> steps;
    if (battle->isBossBattle()) {
        // Between::tween takes the end values first and the start values second: the label shrinks
        // from scale 3 to 1 while it fades in. This also restores the alpha that onExit took to 0.
        // In a boss battle the entrance lasts 0.2 + 0.5 + 0.3 = 1 second at ratio 1, otherwise
        // 0.3.
        steps.push_back(Between::tween(boss, "scale:1,alpha:1", "scale:3,alpha:0", 0.2f * ratio, kQuadIn));
        steps.push_back(engine::act::delay(0.5f * ratio));
    }
    const float d = 0.3f * ratio;
    std::vector<engine::Action*> together{
        Between::to(boss, battle->getIsAvatarBattle() ? "y:848,scale:0.6" : "y:410,scale:0.6", d, kQuadOut),
        Between::tween(screen->getChildByTag(TAG_FIGHT_BUTTON), "y:96", "x:320,y:-160", d, kQuadIn),
        Between::tween(screen->getChildByTag(TAG_LEFT_MEMBER_CHANGE), "scale:1", "scale:0", d, kQuadIn),
        Between::tween(screen->getChildByTag(TAG_RIGHT_MEMBER_CHANGE), "scale:1", "scale:0", d, kQuadIn),
        Between::tween(screen->getChildByTag(TAG_LEFT_STAMINA), "alpha:1,y:112", "alpha:0,y:82", d, kQuadOut),
        Between::tween(screen->getChildByTag(TAG_RIGHT_STAMINA), "alpha:1,y:112", "alpha:0,y:82", d, kQuadOut),
    };
    steps.push_back(engine::act::parallel(together));
    steps.push_back(engine::act::call([this] {
        if (auto* tap = dynamic_cast<ScreenButton*>(battleState->getChildByTag(TAG_TAP_AREA))) tap->setOperable(true);
        onEnterComplete();
    }));
    runAction(engine::act::sequence(steps));
}

// Handles at most one event per frame. A handled event is cleared from the mailbox before it is
// acted on, since getEvent only reads it and the same press would otherwise count again in the
// next frame. All cases except EVENT_FIGHT return from inside the switch, so the code below it
// belongs to the fight alone.
void CommandPhase::updateActive(float dt)
{
    (void)dt;
    auto* dungeon = DungeonManager::getInstance();
    auto* battle = BattleManager::getInstance();
    auto* scene = battleState->getDungeonScene();
    if (!isPrepared) {
        if (scene) scene->changeAlliesZOrder(200);
        isPrepared = true;
        for (int k = 0; k < 2; ++k) {
            // The scene counts allies from 0 and the battle manager from 1, because its position 0
            // is the avatar: the left ally is k 0 here and getAllyHp(1) there. An ally that comes
            // in with no HP is shown fallen from the first active frame.
            if (!dungeon->getAlly(static_cast<AllyIndex>(k)) || !scene) continue;
            if (battle->getAllyHp(k + 1) <= 0) {
                if (k == 0) scene->allyDeadLeft();
                else scene->allyDeadRight();
            }
        }
    }
    auto* mailbox = EventManager::getInstance();
    const int event = static_cast<int>(mailbox->getEvent().event);
    switch (event) {
    case EVENT_FIGHT:
        break;
    case EVENT_LEFT_MEMBER_CHANGE:
    case EVENT_RIGHT_MEMBER_CHANGE: {
        mailbox->clear();
        auto idOf = [](const std::shared_ptr<PlayerModel>& player) { return player ? player->getId() : std::string(); };
        auto* list = GuardianListState::createBattleDeck(
            {idOf(dungeon->getAlly(ALLY_INDEX_LEFT)), idOf(dungeon->getAlly(ALLY_INDEX_RIGHT))});
        const int slot = event == EVENT_LEFT_MEMBER_CHANGE ? 0 : 1;
        list->setOnSelectCallback([this, slot](std::string id) { changeMember(slot, id); });
        StateManager::getInstance()->pushState(list, [](State::StateEvent) {});
        return;
    }
    case EVENT_RIGHT_ALLY:
    case EVENT_LEFT_ALLY: {
        mailbox->clear();
        const AllyIndex index = event == EVENT_RIGHT_ALLY ? ALLY_INDEX_RIGHT : ALLY_INDEX_LEFT;
        const auto party = dungeon->getGuardianParty(index);
        const auto info = party ? UserDataManager::getInstance()->getGuardianInfo(party->getGuardianId()) : nullptr;
        StateManager::getInstance()->pushState(
            EquipmentState::createDungeonGuardian(dungeon->getAlly(index), party ? party->getStamina() : 0,
                                                  info ? info->getUniqueId() : std::string()),
            [](State::StateEvent) {});
        return;
    }
    case EVENT_DUEL_DETAIL_FIRST:
    case EVENT_DUEL_DETAIL_FIRST + 1:
    case EVENT_DUEL_DETAIL_FIRST + 2: {
        mailbox->clear();
        if (!isDuelTower()) return;  // consumed without effect
        const auto duel = DuelManager::getInstance()->getCurrentDuelParty();
        const auto fighters = duel ? duel->getFighters() : DuelPartyModel::Fighters{};
        // The buttons run left to right but the fighters do not: the left button shows fighter 1,
        // the middle one fighter 0 and the right one fighter 2. A smaller party or an empty entry
        // opens nothing, though the press is already used up.
        const std::size_t which = event == EVENT_DUEL_DETAIL_FIRST ? 1 : event == EVENT_DUEL_DETAIL_FIRST + 1 ? 0 : 2;
        if (which >= fighters.size() || !fighters[which]) return;
        StateManager::getInstance()->pushState(
            EquipmentState::createDuelFighter(fighters[which]->getPlayerModel(), fighters[which]->getMasterCharacterModel()),
            [](State::StateEvent) {});
        return;
    }
    default:
        return;  // not this phase's event: it stays in the mailbox
    }
    mailbox->clear();
    // Read again because the speed may have changed since onEnter; onExit times its animation with
    // this value.
    ratio = battle->getFastForwardRatio();
    SE::play("se_yes", 0.5f);
    if (isDuelTower()) dungeon->addUsedAllyIds();
    if (auto* fight = battleState->getChildByTag(TAG_FIGHT_BUTTON)) fight->runAction(engine::act::fadeOut(1.5f * ratio));
    // Counts only boss battles on the highest floor, once for every fight started there; the first
    // one takes the absent key from 0 to 1.
    if (battle->isBossBattle() && dungeon->getFloorMaxNum() == dungeon->getFloorNum()) {
        auto* settings = UserDefaultManager::getInstance();
        settings->setIntegerForKey(KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT,
                                   settings->getIntegerForKey(KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, 0) + 1);
    }
    onExit();
}

void CommandPhase::onExit()
{
    PhaseBase::onExit();
    auto* screen = battleState;
    auto* battle = BattleManager::getInstance();
    // The touch areas go at once instead of moving away, so they cannot be pressed while the rest
    // is still leaving.
    screen->removeChildByTag(TAG_TAP_AREA);
    screen->removeChildByTag(TAG_LEFT_ALLY_AREA);
    screen->removeChildByTag(TAG_RIGHT_ALLY_AREA);
    const float fade = 0.5f * ratio;
    for (int i = 0; i < battle->getEnemyCount(); ++i) {
        auto* name = screen->getChildByTag(BattleState::TAG_ENEMY_NAME + i);
        auto* bar = screen->getChildByTag(BattleState::TAG_ENEMY_BAR + i);
        if (name && bar) {
            // The name's action also carries the bar's move, then removes the name alone: the bar
            // rises by 30 and stays on the screen. The level label below is removed in the same
            // way as the name.
            name->runAction(engine::act::sequence({engine::act::parallel({Between::to(name, "alpha:0,+y:30", fade, kQuadOut),
                                                                          Between::to(bar, "+y:30", fade, kQuadOut)}),
                                                   engine::act::removeNode()}));
        }
        if (auto* level = screen->getChildByTag(BattleState::TAG_ENEMY_LEVEL + i)) {
            level->runAction(engine::act::sequence({Between::to(level, "alpha:0,+y:30", fade, kQuadOut),
                                                    engine::act::removeNode()}));
        }
    }
    screen->hideSocialBaloon();

    std::vector<engine::Action*> together{
        Between::to(screen->getChildByTag(TAG_FIGHT_BUTTON), "y:-160", fade, kQuadOut),
        Between::to(screen->getChildByTag(TAG_LEFT_MEMBER_CHANGE), "scale:0", fade, kQuadOut),
        Between::to(screen->getChildByTag(TAG_RIGHT_MEMBER_CHANGE), "scale:0", fade, kQuadOut),
        Between::to(screen->getChildByTag(TAG_BOSS_LABEL), "alpha:0,+y:30", fade, kQuadOut),
        Between::to(screen->getChildByTag(TAG_LEFT_STAMINA), "alpha:0,+y:30", fade, kQuadOut),
        Between::to(screen->getChildByTag(TAG_RIGHT_STAMINA), "alpha:0,+y:30", fade, kQuadOut),
    };
    for (int k = 0; k < 3; ++k)
        together.push_back(Between::to(screen->getChildByTag(TAG_DUEL_DETAIL_FIRST + k), "scale:0", 0.2f * ratio, kQuadOut));
    // The HUD comes in from y -400 only after the parallel group, so at ratio 1 onExitComplete is
    // reached after 0.5 + 0.15 = 0.65 seconds.
    runAction(engine::act::sequence(
        {engine::act::parallel(together),
         Between::tween(screen->getChildByTag(BattleState::TAG_HUD), "y:0", "y:-400", 0.15f * ratio, kQuadInOut),
         engine::act::call([this] {
             auto* s = battleState;
             // Fixes the HUD at its resting place and parks the three buttons below the screen,
             // keeping their x; buildNodes and the entrance bring them back.
             if (auto* hud = s->getChildByTag(BattleState::TAG_HUD)) hud->setPosition(engine::Vec2(0.f, 0.f));
             for (int tag : {TAG_FIGHT_BUTTON, TAG_LEFT_MEMBER_CHANGE, TAG_RIGHT_MEMBER_CHANGE}) {
                 if (auto* node = s->getChildByTag(tag)) node->setPosition(engine::Vec2(node->getPosition().x, -160.f));
             }
             onExitComplete();
         })}));
    battle->sync();
}

// Script id 0 or an empty script means no dialog. When there is one, nothing more happens until
// the dialog answers, so the fight waits for the player to finish reading.
void CommandPhase::onExitComplete()
{
    auto* battle = BattleManager::getInstance();
    if (!battle->getIsAvatarBattle()) {
        const int id = battleState->getScriptId();
        const std::string text = id != 0 ? MasterBossScriptModel::getPreScript(id) : std::string();
        if (!text.empty()) {
            StateManager::getInstance()->pushState(QuestDialog::create(text, GRAVITY_BOTTOM, QuestDialog::SPEED_NORMAL),
                                                   [this](State::StateEvent) { startFight(); });
            return;
        }
    }
    startFight();
}

// start has to come before the base class completes the exit, because the hand-over goes to the
// phase that the battle manager has chosen by then. The z-order drops from the 200 that
// updateActive and changeMember set.
void CommandPhase::startFight()
{
    if (auto* scene = battleState->getDungeonScene()) scene->changeAlliesZOrder(50);
    BattleManager::getInstance()->start();
    PhaseBase::onExitComplete();
}

// Order matters here: the old figure leaves, the dungeon party changes, the new figure is added,
// and then the battle manager reloads its allies from that party. Only after the reload do the HP
// and death state belong to the new guardian, which is why the bars come last.
void CommandPhase::changeMember(int slot, const std::string& guardianId)
{
    auto* dungeon = DungeonManager::getInstance();
    auto* battle = BattleManager::getInstance();
    auto* scene = battleState->getDungeonScene();
    const auto guardian = UserDataManager::getInstance()->getPlayerGuardianModel(guardianId);
    if (!guardian) return;  // an id the player does not own: nothing changes
    const auto regular = dungeon->getGuardianRegular(guardian->getId());
    const auto player = dungeon->getPlayer();
    // The status is computed from the player's experience before the guardian joins, so the
    // dungeon party and the battle work with the updated values.
    guardian->updateGuardianStatus(player ? player->getExp() : 0);
    const int stamina = regular ? regular->getStamina() : 0;
    if (auto* panel = dynamic_cast<StaminaPanel*>(battleState->getChildByTag(slot == 0 ? TAG_LEFT_STAMINA : TAG_RIGHT_STAMINA))) {
        panel->setMaxStamina(regular ? regular->getMaxStamina() : 0);
        panel->setStamina(stamina);
    }
    auto pose = [scene, slot](bool down) {
        if (!scene) return;
        if (down) {
            if (slot == 0) scene->allyDeadLeft();
            else scene->allyDeadRight();
        } else if (slot == 0) {
            scene->allyLeftStandby();
        } else {
            scene->allyRightStandby();
        }
    };
    if (scene) {
        if (slot == 0) scene->allyRemoveLeft();
        else scene->allyRemoveRight();
    }
    // The dungeon manager must know the guardian first, since scene->addAlly is given the slot but
    // not the guardian.
    dungeon->addAlly(guardian);
    if (scene) scene->addAlly(static_cast<AllyIndex>(slot), DungeonScene::GUARDIAN_ADD_MODE_BATTLE);
    dungeon->saveGuardianChange();
    // The new figure was not there when updateActive raised the allies on the first frame.
    if (scene) scene->changeAlliesZOrder(200);
    // The first pose goes by stamina; once the battle has reloaded, its own view of position slot
    // + 1 decides. A guardian with stamina 0 lies down, then stands up again if the battle reports
    // it alive.
    pose(stamina < 1);
    battle->resetAllies(battle->loadDungeonAllies());
    if (battle->getAlly(slot + 1)) pose(battle->isDeadAlly(slot + 1));
    reloadSliders();
    TrackingManager::getInstance()->trackExchangeGuardian();
}

// The avatar's bar and number are refreshed as well as the allies', from what the battle manager
// holds after the reload. A position without a fighter has its bar hidden, not removed, so a later
// change can show it again.
void CommandPhase::reloadSliders()
{
    auto* battle = BattleManager::getInstance();
    auto* hud = battleState->getChildByTag(BattleState::TAG_HUD);
    if (!hud) return;
    const auto avatar = battle->getAlly(0);
    const int maxHp = avatar ? avatar->getMaxHp() : 0;
    if (auto* bar = dynamic_cast<AllySlider*>(hud->getChildByTag(BattleState::TAG_AVATAR_BAR)))
        bar->resetMaxHp(maxHp, battle->getAllyHp(0));
    if (auto* number = dynamic_cast<FractionNumber*>(hud->getChildByTag(BattleState::TAG_AVATAR_HP))) {
        number->setMax(maxHp);
        number->setCountImmidiately(battle->getAllyHp(0));
    }
    for (int position = 1; position <= 2; ++position) {
        auto* bar = dynamic_cast<AllySlider*>(
            hud->getChildByTag(position == 1 ? BattleState::TAG_LEFT_ALLY_BAR : BattleState::TAG_RIGHT_ALLY_BAR));
        if (!bar) continue;
        const auto fighter = battle->getAlly(position);
        if (fighter) {
            bar->resetMaxHp(fighter->getMaxHp(), battle->getAllyHp(position));
            bar->setVisible(true);
        } else {
            bar->setVisible(false);
        }
    }
}

}  // namespace tovra
