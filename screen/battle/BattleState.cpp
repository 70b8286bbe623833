/*
 * Sets up a battle from the current dungeon room and then drives it phase by phase. init() turns
 * the room's data into enemy fighters, hands them to BattleManager together with the allies, and
 * builds the phase objects and the HUD. From then on update() takes the next phase number from
 * BattleManager, keeps it in PhaseManager and enters the matching phase object once the running
 * one has exited. PHASE_END leads through endOfBattle() to pop(), and onExit() saves the ranking
 * scores before the battle is cleared. The managers are shared singletons, so the order of these
 * calls matters.
 */
#include "screen/battle/BattleState.h"

#include <jansson.h>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "app/BGM.h"
#include "app/EventManager.h"
#include "app/PhaseManager.h"
#include "app/StateManager.h"
#include "app/ViewBase.h"
#include "app/Config.h"
#include "bridge/tracking/TrackingManager.h"
#include "bridge/tracking/TrackingPartybattleModel.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterAvatarLevelModel.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterEventModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/DuelPartyModel.h"
#include "model/FighterModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/StatusModel.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/battle/AllyAttackPhase.h"
#include "screen/battle/BattleCureState.h"
#include "screen/battle/BossContinuePhase.h"
#include "screen/battle/CommandPhase.h"
#include "screen/battle/ConditionPhase.h"
#include "screen/battle/EnemyAttackPhase.h"
#include "screen/battle/EnemyCriticalAttackPhase.h"
#include "screen/battle/NextBattlePhase.h"
#include "screen/battle/ResultCompletePhase.h"
#include "screen/battle/ResultDefeatPhase.h"
#include "screen/battle/ResultWinPhase.h"
#include "screen/dungeon/DungeonScene.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "ui/AllySlider.h"
#include "ui/CureButton.h"
#include "ui/FractionNumber.h"
#include "ui/SkillWindow.h"
#include "view/Room.h"

namespace tovra {

namespace {

// The mailbox event that update() takes as a request to open the potion overlay.
constexpr int kPotionEvent = 5;

// Decides the boss music, the boss flag in BattleManager and the value pop() answers with. A new
// boss room type has to be listed here, or it is fought as an ordinary room.
bool isBossRoomType(int type)
{
    switch (type) {
    case ROOM_TYPE_BOSS:
    case ROOM_TYPE_KEY_BOSS:
    case ROOM_TYPE_ROOF_BOSS:
    case ROOM_TYPE_SEQ_BOSS:
    case ROOM_TYPE_KEY_SEQ_BOSS:
    case ROOM_TYPE_ROOF_SEQ_BOSS:
    case ROOM_TYPE_FINAL_BOSS:
        return true;
    default:
        return false;
    }
}

// The boss types fought in several waves. They must also be in isBossRoomType(), because init()
// combines both tests.
bool isSequentialRoomType(int type)
{
    return type == ROOM_TYPE_SEQ_BOSS || type == ROOM_TYPE_KEY_SEQ_BOSS || type == ROOM_TYPE_ROOF_SEQ_BOSS ||
           type == ROOM_TYPE_FINAL_BOSS;
}

// The event row of an event tower's battle, or null outside one.
std::shared_ptr<MasterEventModel> eventRow()
{
    auto* dungeon = DungeonManager::getInstance();
    if (dungeon->getTowerType() != TOWER_TYPE_EVENT) return nullptr;
    return MasterEventModel::create(Converter::toInt(dungeon->getTowerId()));
}

// A null player gives an empty id, so callers can pass an empty ally slot straight in.
std::string playerId(const std::shared_ptr<PlayerModel>& player) { return player ? player->getId() : std::string(); }

}  // namespace

BattleState* BattleState::create() { return engine::twoPhaseCreate(new BattleState()); }

engine::Scene* BattleState::createScene()
{
    // When the state cannot be created the scene is still returned, just without it.
    auto* scene = engine::Scene::create();
    if (auto* state = create()) scene->addChild(state);
    return scene;
}

BattleState::~BattleState() = default;

// Runs in a fixed order: read the room, pick the enemies, start BattleManager with them, set the
// battle's flags, then build phases and HUD, which read the started battle.
bool BattleState::init()
{
    if (!State::init()) return false;
    partyBattleModel.reset();
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();
    battle->setFastForwardRatio(BattleManager::FAST_FORWARD_RATIO_DEFAULT);
    const auto allies = battle->loadDungeonAllies();

    const auto room = dungeon->getCurrentRoom();
    // Without a room the type is 0 and the data empty, and the branches below still run on these
    // values.
    const int type = room ? static_cast<int>(room->getType()) : 0;
    const std::string data = room ? room->getData() : std::string();
    isBoss = isBossRoomType(type);
    isSequential = isBoss && isSequentialRoomType(type);
    int waveCount = 1;

    // The owner defends only the top floor's boss room of someone else's tower. This case is
    // tested first, so it wins over the room's own boss type when the enemies are chosen.
    const bool ownerBattle =
        dungeon->isOtherTower(UserDataManager::getInstance()->getUid()) && isBoss && dungeon->isTopFloor();
    const auto event = isBoss ? eventRow() : nullptr;
    // On the event tower's highest floor a character id of 1 or more lends its name to the enemies
    // further down.
    const bool eventCharacter =
        event && event->getMaxTowerHeight() == dungeon->getFloorNum() && event->getCharacterId() >= 1;

    Fighters enemies;
    if (ownerBattle) {
        int coins = 0;
        const auto root = adoptJson(json_loads(data.c_str(), 0, nullptr));
        // Adds up the coins of the array: [10, 20, 5] gives the owner 35. Data that cannot be
        // parsed gives a null root, in which jansson finds no array, so the sum stays 0.
        if (json_t* drops = json_object_get(root.get(), "drop_coins"); json_is_array(drops)) {
            for (std::size_t k = 0; k < json_array_size(drops); ++k)
                coins += static_cast<int>(json_integer_value(json_array_get(drops, k)));
        }
        auto owner = dungeon->getOtherTowerOwner();
        const auto player = dungeon->getPlayer();
        // The owner's status is brought to this tower and floor before the fighter takes the
        // model.
        if (owner) owner->updateStatusFromTowerInfo(dungeon->getTowerType(), dungeon->getFloorNum(), player ? player->getLevel() : 1);
        auto fighter = FighterModel::create();
        if (owner) fighter->setEnemyPlayerModel(owner);
        fighter->setCoin(coins);
        enemies.push_back(fighter);
    } else if (type == ROOM_TYPE_BATTLE) {
        const auto player = dungeon->getPlayer();
        int level = MasterAvatarLevelModel::get(dungeon->getTowerType(), dungeon->getFloorNum());
        // A floor with no usable level in the table falls back to the player's level, or to 1
        // without a player.
        if (level < 1) level = player ? player->getLevel() : 1;
        const auto root = adoptJson(json_loads(data.c_str(), 0, nullptr));
        partyBattleModel = PartyBattleModel::create(root.get(), PlayerModel::getNextTotalExp(level - 1));
        const auto guardians = partyBattleModel ? partyBattleModel->getGuardians() : std::vector<std::shared_ptr<PlayerModel>>{};
        // A null model still adds a fighter, so the three enemy slots keep their order when a
        // guardian is missing.
        auto add = [&](const std::shared_ptr<PlayerModel>& model, int coin) {
            auto fighter = FighterModel::create();
            if (model) fighter->setEnemyPlayerModel(model);
            fighter->setCoin(coin);
            enemies.push_back(fighter);
        };
        // The opposing player goes in the middle, at index 1, between the two guardians, and alone
        // carries the coins.
        add(guardians.size() > 0 ? guardians[0] : nullptr, 0);
        add(partyBattleModel ? partyBattleModel->getPlayer() : nullptr, partyBattleModel ? partyBattleModel->getCoins() : 0);
        add(guardians.size() > 1 ? guardians[1] : nullptr, 0);
        // Has to follow the creation of partyBattleModel, since the balloon takes its social id
        // from there.
        showSocialBaloon();
        // Only filled here; endOfBattle() adds the outcome and sends it.
        trackingPartyBattle = TrackingPartybattleModel::create(UserDataManager::getInstance()->getUid());
        trackingPartyBattle->setTowerInfo(TrackingManager::getInstance()->getExploreId(), dungeon->getTowerType(),
                                          dungeon->getFloorNum());
        auto stamina = [&](AllyIndex index) {
            const auto party = dungeon->getGuardianParty(index);
            return party ? party->getStamina() : 0;
        };
        trackingPartyBattle->setAllies({player, dungeon->getAlly(ALLY_INDEX_LEFT), dungeon->getAlly(ALLY_INDEX_RIGHT)},
                                       stamina(ALLY_INDEX_LEFT), stamina(ALLY_INDEX_RIGHT));
        trackingPartyBattle->setEnemies(partyBattleModel);
    } else if (DuelManager::getInstance()->isDuel()) {
        // Three empty fighters come first, so the indexing below works even when the party lists
        // fewer, or when there is no party.
        for (int k = 0; k < 3; ++k) enemies.push_back(FighterModel::create());
        if (const auto party = DuelManager::getInstance()->getCurrentDuelParty()) {
            for (const auto& info : party->getFighters()) {
                if (!info) continue;
                // Fighter id 0 goes to the middle slot 1, id 2 to slot 2 and any other id to slot
                // 0, so ids 0, 1, 2 land in slots 1, 0, 2.
                const int index = info->getFighterId() == 0 ? 1 : info->getFighterId() == 2 ? 2 : 0;
                if (info->getPlayerModel()) enemies[static_cast<std::size_t>(index)]->setEnemyPlayerModel(info->getPlayerModel());
                enemies[static_cast<std::size_t>(index)]->setCoin(0);
            }
        }
    } else if (isSequential) {
        enemies = getAggregatedSeqentialMonsters(data, waveCount, 0);
    } else {
        enemies = getAggregatedMonsters(data);
    }

    // An enemy with a level below 1 is recorded as level 1.
    for (const auto& enemy : enemies) dungeon->addEncountered(enemy->getId(), std::max(1, enemy->getLevel()));
    if (eventCharacter) {
        const auto character = MasterCharactorModel::create(event->getCharacterId());
        if (character) {
            for (const auto& enemy : enemies) enemy->setName(character->getName());
        }
    }

    // Needs the finished enemy list and wave count. The flags, the reward and the wave reset below
    // act on the battle started here, so they come after it.
    battle->init(allies, enemies, dungeon->getPotions(), waveCount);
    PhaseManager::getInstance()->init();
    battle->setIsSequentialBattle(isSequential);
    if (isBoss) battle->setBossBattle();
    if (ownerBattle) {
        battle->setIsAvatarBattle(true);
        battle->setIsOtherTowerOwnerBattle(true);
    }
    if (type == ROOM_TYPE_BATTLE) {
        const auto player = dungeon->getPlayer();
        const int level = player ? player->getLevel() : 1;
        // The experience between the player's level and Config::PARTYBATTLE_REWARD_LEVEL levels
        // higher, times the party size: a gap of 100 with two allies gives 100 * 3 = 300.
        battle->setFixedRewardExp((PlayerModel::getNextTotalExp(level + Config::PARTYBATTLE_REWARD_LEVEL) -
                                   PlayerModel::getNextTotalExp(level)) *
                                  (dungeon->getAlliesNum() + 1));
    }
    if (isSequential) {
        const int won = battle->getWinSeqBattleCount();
        // Waves already won are skipped. The first wave is index 0, so with 2 won the enemies of
        // index 2, the third wave, replace the ones set above, and the room's view gets the
        // matching event.
        if (won >= 1) {
            // Takes the count this call wants to write; the battle already has its wave count.
            int scratch = 0;
            battle->resetEnemies(getAggregatedSeqentialMonsters(data, scratch, won));
            if (auto* scene = getDungeonScene(); scene && scene->getCurrentRoom())
                scene->getCurrentRoom()->addSequentialEnemyEvent(room, won);
        }
    }
    hideDeadEnemyNode();

    // The phases are made once and entered again and again. They hold a plain pointer to this
    // screen, which owns them in turn.
    commandPhase = std::make_shared<CommandPhase>(this);
    allyAttackPhase = std::make_shared<AllyAttackPhase>(this);
    enemyAttackPhase = std::make_shared<EnemyAttackPhase>(this);
    enemyCriticalAttackPhase = std::make_shared<EnemyCriticalAttackPhase>(this);
    resultWinPhase = std::make_shared<ResultWinPhase>(this);
    resultDefeatPhase = std::make_shared<ResultDefeatPhase>(this);
    resultCompletePhase = std::make_shared<ResultCompletePhase>(this);
    bossContinuePhase = std::make_shared<BossContinuePhase>(this);
    conditionPhase = std::make_shared<ConditionPhase>(this);
    nextBattlePhase = std::make_shared<NextBattlePhase>(this);
    // Only chosen here; onEnter() of the screen enters it.
    currentPhase = commandPhase;

    buildHud();
    createMonsterUI();
    auto* skillWindow = SkillWindow::create("");
    skillWindow->setPosition(engine::Vec2(320.f, 912.f));
    skillWindow->setTag(TAG_SKILL_WINDOW);
    addChild(skillWindow, 40);
    // The counterpart endBattle() is called in enterNextPhase() on a return to the command phase,
    // and in endOfBattle().
    conditionPhase->startBattle();
    return true;
}

// Builds the party bars, the HP number and the potion button from BattleManager's current values,
// so the battle must have been started. Other code finds these nodes by their tags.
void BattleState::buildHud()
{
    auto* battle = BattleManager::getInstance();
    auto* dungeon = DungeonManager::getInstance();
    auto* hud = ViewBase::create();
    hud->setTag(TAG_HUD);
    // Starts out of view: even the highest bars, at y 130, end up at -270.
    hud->setPosition(engine::Vec2(0.f, -400.f));
    const bool potionShown = ScenarioManager::getInstance()->checkVisblePotion();
    // Makes room for the potion button: the avatar's bar moves from x 320 to 370 and its number
    // from 561 to 611. Without the button both stay put.
    const float shift = potionShown ? 50.f : 0.f;

    const auto player = dungeon->getPlayer();
    const int maxHp = player && player->getBattleStatus() ? player->getBattleStatus()->getHp() : 0;
    auto* avatarBar = AllySlider::create(battle->getAllyHp(0), maxHp, true);
    avatarBar->setTag(TAG_AVATAR_BAR);
    avatarBar->setPosition(engine::Vec2(320.f + shift, 65.f));
    hud->addChild(avatarBar, 3);
    auto* number = FractionNumber::create();
    number->setMax(maxHp);
    number->setCountImmidiately(battle->getAllyHp(0));
    number->setTag(TAG_AVATAR_HP);
    number->setPosition(engine::Vec2(561.f + shift, 56.f));
    hud->addChild(number, 3);

    if (potionShown) {
        auto* cure = CureButton::create();
        cure->setTag(TAG_CURE_BUTTON);
        cure->setPosition(engine::Vec2(70.f, 60.f));
        cure->setCount(battle->getPotions());
        // With no potions the button remains visible, but disabled.
        if (dungeon->getPotions() < 1) cure->setEnabled(false);
        hud->addChild(cure, 2);
    }
    for (int k = 0; k < 2; ++k) {
        // An empty ally slot gets no bar at all, so a lookup by its tag finds nothing. An ally
        // without a fighter in this battle gets a hidden bar instead. Slot k is battle position k
        // + 1, because position 0 is the avatar.
        if (!dungeon->getAlly(static_cast<AllyIndex>(k))) continue;
        const auto fighter = battle->getAlly(k + 1);
        auto* bar = AllySlider::create(fighter ? battle->getAllyHp(k + 1) : 0, fighter ? fighter->getMaxHp() : 0, false);
        bar->setTag(k == 0 ? TAG_LEFT_ALLY_BAR : TAG_RIGHT_ALLY_BAR);
        bar->setPosition(k == 0 ? engine::Vec2(92.f, 130.f) : engine::Vec2(548.f, 130.f));
        bar->setVisible(fighter != nullptr);
        hud->addChild(bar, k == 0 ? 3 : 2);
    }
    addChild(hud, 20);
}

void BattleState::onEnter()
{
    State::onEnter();
    // Only a boss changes the music; in other battles the current track goes on and just its
    // volume is set.
    if (isBoss) BGM::play("bgm_battle", true, 0.f);
    BGM::resumeVolume(0.4f);
    if (currentPhase) currentPhase->onEnter();
}

void BattleState::onResume()
{
    State::onResume();
    // After an overlay has closed, a phase that is not active is left alone; update() deals with
    // an exited one.
    if (currentPhase && currentPhase->isActive()) currentPhase->onResume();
    BGM::resumeVolume(0.4f);
}

void BattleState::onExit()
{
    // Must come before clear(), because the scores are read from BattleManager.
    storeRankingRecord();
    BattleManager::getInstance()->clear();
    State::onExit();
}

bool BattleState::onTouchBegan(engine::Touch& touch)
{
    State::onTouchBegan(touch);
    // Holding the first finger down speeds the battle up, and lifting it returns to the default
    // ratio. Further fingers have no effect.
    if (getOperable() && isVisible() && touch.getId() == 0) {
        BattleManager::getInstance()->setFastForwardRatio(BattleManager::FAST_FORWARD_RATIO_L1);
        return true;
    }
    return false;
}

void BattleState::onTouchEnded(engine::Touch& touch)
{
    State::onTouchEnded(touch);
    if (getOperable() && isVisible() && touch.getId() == 0)
        BattleManager::getInstance()->setFastForwardRatio(BattleManager::FAST_FORWARD_RATIO_DEFAULT);
}

bool BattleState::pop()
{
    // The answer for whoever pushed the screen: event 1 for a win or 2 otherwise, with value 1 for
    // a boss battle. It is set before popState() so that it is there when the screen leaves.
    setEvent(isWin ? 1 : 2, isBoss ? 1 : 0);
    StateManager::getInstance()->popState();
    return true;
}

// One frame of the battle: at a sync point BattleManager takes its next step, then an exited phase
// is replaced, then the active phase runs. Outside sync points BattleManager is not stepped, which
// gives the phases time to play.
void BattleState::update(float dt)
{
    auto* battle = BattleManager::getInstance();
    auto* phases = PhaseManager::getInstance();
    if (battle->isNeedSync()) {
        auto* mailbox = EventManager::getInstance();
        if (mailbox->getEvent().event == kPotionEvent && battle->getPotions() >= 1) {
            mailbox->clear();
            // A request that arrives when one side is already beaten is dropped, and the battle
            // moves on to its result.
            if (!battle->isDestroyedAllEnemy() && !battle->isDestroyedAllAlly()) {
                StateManager::getInstance()->pushState(BattleCureState::create(this), [](StateEvent) {});
                // Leaves before battle->update(), so the battle's step is not taken in the frame
                // that opens the overlay.
                return;
            }
        }
        battle->update();
        phases->setNextPhase(battle->getPhase());
    }
    // The number in PhaseManager may run ahead of currentPhase: the phase object goes on until it
    // has exited, and only then is the next one entered.
    if (phases->getCurrentPhase() != phases->getNextPhase()) phases->setCurrentPhase(phases->getNextPhase());
    if (currentPhase && currentPhase->isExited()) {
        const int next = phases->getNextPhase();
        if (next == PHASE_END) {
            endOfBattle();
            // The screen has been popped, so no phase may be entered or updated after this.
            return;
        }
        enterNextPhase(next);
    }
    // A phase entered just above gets its first update in the same frame if it is active.
    if (currentPhase && currentPhase->isActive()) currentPhase->update(dt);
}

void BattleState::enterNextPhase(int next)
{
    auto disableCure = [this] {
        if (auto* hud = getChildByTag(TAG_HUD)) {
            if (auto* cure = dynamic_cast<CureButton*>(hud->getChildByTag(TAG_CURE_BUTTON))) cure->setOperable(false);
        }
    };
    switch (next) {
    case PHASE_COMMAND:
        // The first command phase is entered by onEnter(), so this preparation for the next round
        // runs only when play comes back to it.
        BattleManager::getInstance()->prepareNextBattle();
        conditionPhase->endBattle();
        isShownPostScript = false;
        currentPhase = commandPhase;
        break;
    case PHASE_ALLY_ATTACK: currentPhase = allyAttackPhase; break;
    case PHASE_ENEMY_ATTACK: currentPhase = enemyAttackPhase; break;
    case PHASE_ENEMY_HEAVY_ATTACK: currentPhase = enemyCriticalAttackPhase; break;
    case PHASE_COMPLETE: currentPhase = resultCompletePhase; break;
    case PHASE_BOSS_CONTINUE: currentPhase = bossContinuePhase; break;
    case PHASE_CONDITIONS: currentPhase = conditionPhase; break;
    case PHASE_NEXT_WAVE: currentPhase = nextBattlePhase; break;
    case PHASE_WIN:
        // The potion button is blocked on both outcomes, so no healing can be asked for while a
        // result is playing.
        disableCure();
        showDungeonHeader();
        // Read later by endOfBattle() and pop(); a defeat does not set it.
        isWin = true;
        currentPhase = resultWinPhase;
        break;
    case PHASE_DEFEAT:
        disableCure();
        showDungeonHeader();
        currentPhase = resultDefeatPhase;
        break;
    default:
        break;  // an unknown number enters the exited phase again
    }
    // The phase has to leave its exited state here, or update() would enter it again on the next
    // frame.
    currentPhase->onEnter();
}

// Reports the outcome while the battle's data is still there. pop() comes last, because leaving
// the screen clears BattleManager in onExit().
void BattleState::endOfBattle()
{
    auto* dungeon = DungeonManager::getInstance();
    DuelManager::getInstance()->setState(DuelManager::DUEL_STATE_BATTLE_OVER);
    conditionPhase->endBattle();
    isShownPostScript = false;
    // Set only in a ROOM_TYPE_BATTLE room, so other battles write no party log and send no party
    // tracking.
    if (partyBattleModel) {
        const auto log = partyBattleModel->getLog(playerId(dungeon->getAlly(ALLY_INDEX_LEFT)),
                                                  playerId(dungeon->getAlly(ALLY_INDEX_RIGHT)), isWin);
        dungeon->addPartyBattleLog(log);
        dungeon->addPartyBattleResult(isWin);
        if (trackingPartyBattle) {
            trackingPartyBattle->setIsWin(isWin);
            TrackingManager::getInstance()->addEvent(trackingPartyBattle);
        }
    }
    TrackingManager::getInstance()->trackBattle(isWin);
    pop();
}

// True only for the boss on the highest floor of an event tower whose ranking type is 2. Each
// condition guards the record, which would otherwise be overwritten by an ordinary battle.
bool BattleState::isRankingBattle() const
{
    if (!isBoss) return false;
    const auto event = eventRow();
    return event && static_cast<int>(event->getRankingType()) == 2 &&
           event->getMaxTowerHeight() == DungeonManager::getInstance()->getFloorNum();
}

// Copies the scores to the user defaults, where they outlast the battle. Nothing here looks at
// isWin, so a lost ranking battle is recorded too, and a new one replaces the last.
void BattleState::storeRankingRecord()
{
    if (!isRankingBattle()) return;
    auto* battle = BattleManager::getInstance();
    auto* settings = UserDefaultManager::getInstance();
    settings->setIntegerForKey(KEY_RANKING_ATTACK_SCORE, battle->getAttackScore());
    settings->setIntegerForKey(KEY_RANKING_ATTACK_SCORE_BASE_HP, battle->getAttackScoreBaseHp());
    settings->setIntegerForKey(KEY_RANKING_GUARD_SCORE, battle->getGuardScore());
    settings->setIntegerForKey(KEY_RANKING_TURN_SCORE, battle->getElapse());
    settings->setIntegerForKey(KEY_RANKING_DAMAGE_SUM, battle->getDamageSum());
    settings->setIntegerForKey(KEY_RANKING_BOSS_ID, bossMonsterId);
    auto* dungeon = DungeonManager::getInstance();
    const auto config = dungeon->getTowerConfig();
    if (config && config->getIsGuardianAlly()) {
        // Written as one bracketed string: allies 12 and 34 give "[12, 34]".
        settings->setStringForKey(KEY_RANKING_GUARDIAN_IDS, "[" + playerId(dungeon->getAlly(ALLY_INDEX_LEFT)) + ", " +
                                                                playerId(dungeon->getAlly(ALLY_INDEX_RIGHT)) + "]");
    }
}

// Null when the running scene is not a dungeon. The view helpers below check for it and then do
// nothing or return null.
DungeonScene* BattleState::getDungeonScene() const
{
    return dynamic_cast<DungeonScene*>(StateManager::getInstance()->getScene());
}

// Position 1 is the left ally and 2 the right one; any other number gives the avatar's node.
engine::Node* BattleState::getAttackerNode(int position) const
{
    auto* scene = getDungeonScene();
    if (!scene) return nullptr;
    return scene->getChildByTag(position == 1 ? DungeonScene::TAG_ALLY_LEFT
                                : position == 2 ? DungeonScene::TAG_ALLY_RIGHT
                                                : DungeonScene::TAG_PLAYER);
}

engine::Node* BattleState::getEventNode() const
{
    auto* scene = getDungeonScene();
    return scene && scene->getCurrentRoom() ? scene->getCurrentRoom()->getEnemyEvent() : nullptr;
}

void BattleState::marshalEnemyOrder(int index)
{
    if (auto* scene = getDungeonScene(); scene && scene->getCurrentRoom()) scene->getCurrentRoom()->marshalEnemyNode(index);
}

void BattleState::changeDropItemEventNode()
{
    if (auto* scene = getDungeonScene(); scene && scene->getCurrentRoom())
        scene->getCurrentRoom()->changeEnemyToDropTreasureEvent(DungeonManager::getInstance()->getCurrentRoom());
}

void BattleState::showDungeonHeader()
{
    if (auto* scene = getDungeonScene()) scene->showHeader();
}

void BattleState::showSocialBaloon()
{
    auto* scene = getDungeonScene();
    // Does nothing without an opposing player, whose social id the balloon needs.
    if (!scene || !scene->getCurrentRoom() || !partyBattleModel || !partyBattleModel->getPlayer()) return;
    scene->getCurrentRoom()->addSocialProfileBalloon(partyBattleModel->getPlayer()->getSocialId());
}

void BattleState::hideSocialBaloon()
{
    if (auto* scene = getDungeonScene(); scene && scene->getCurrentRoom()) scene->getCurrentRoom()->removeSocialProfileBalloon();
}

void BattleState::shineCureButton(bool shine)
{
    if (auto* hud = getChildByTag(TAG_HUD)) {
        // The button is missing when the scenario hides potions, and the call then has no effect.
        if (auto* cure = dynamic_cast<CureButton*>(hud->getChildByTag(TAG_CURE_BUTTON))) cure->setShine(shine);
    }
}

// Only notes the number. update() enters the phase once the current one has exited, and a sync
// step before that replaces the number with BattleManager's own.
void BattleState::setPhase(BattlePhase phase) { PhaseManager::getInstance()->setNextPhase(phase); }

}  // namespace tovra
