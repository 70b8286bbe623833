// The dungeon scene's room events: the dispatch by room type, meetings, the spa, the roof fog,
// the final room, the treasure box (and the mimic in it), the battle screen and its end, and
// the two tutorial guide buttons.
#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/EndingScene.h"
#include "screen/dungeon/EndingState.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/BGM.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/AchievementAggregateModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "screen/battle/BattleState.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/FindTreasureState.h"
#include "screen/dungeon/MeetsAvatarState.h"
#include "screen/home/SpaDialog.h"
#include "screen/items/EquipmentState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/FloorMap.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"
#include "view/FogEffect.h"
#include "view/Room.h"
#include "view/ShineEffect.h"

namespace tovra {

namespace {

// Runs what happens in the room where the player stands. triggerRoomEvent looks the room's type up
// in a table of member functions, and many of the handlers open a screen on the StateManager
// stack, whose callback restores the scene when it closes. The fights started here go through
// setBattleScene and end in onBattleEnd, which settles the room, pays the boss bonus and saves.
// The room view, the minimap, the input flag and the screen lock are shared state. The guide
// buttons share a single lock through holdsGuideLock, so it is taken and released once.
DungeonManager* dungeon() { return DungeonManager::getInstance(); }
StateManager* states() { return StateManager::getInstance(); }

constexpr int EVENT_END_OF_RUN = 13;
// The guide buttons post these codes when tapped. The code of the treasure guide is the 50 that
// onTreasureGuideTapped clears from the mailbox.
constexpr int EVENT_TREASURE_GUIDE = 50;
constexpr int EVENT_EQUIP_GUIDE = 51;
// Ten below the largest 32-bit signed integer, which leaves the guides above ordinary children and
// still some room over them.
constexpr int GUIDE_Z = 2147483637;
constexpr int MEET_Z = 20;
constexpr const char* FADE_LAYER = "fadeLayer";

// The other player of a meeting room, levelled to the room's "level".
std::shared_ptr<PlayerModel> roomPlayer(const RoomModel& room) {
    // A room whose stored player text gives no player returns null, and callers have to expect
    // that.
    auto player = PlayerModel::createOtherFromJsonString(room.getDumpData("player"), true);
    if (!player) return player;
    const int level = room.getIntData("level");
    // Level 1 and below keep the player as created. Level 2 adds getNextTotalExp(1), and the
    // status points are then spread automatically.
    if (level >= 2) {
        player->addExp(PlayerModel::getNextTotalExp(level - 1));
        player->addBaseStatusAutomatic();
    }
    return player;
}

}  // namespace

// Builds the player from the room's data on every call and keeps nothing in the scene, so a caller
// that needs the same player later has to hold on to the result.
std::shared_ptr<PlayerModel> DungeonScene::metPlayer() const {
    auto room = dungeon()->getCurrentRoom();
    return room ? roomPlayer(*room) : nullptr;
}

// --- dispatch ----------------------------------------------------------------------------------

// What arriving in a room of each type does; types without an entry only run the common start.
const DungeonScene::RoomEvent DungeonScene::ROOM_EVENTS[ROOM_EVENT_COUNT] = {
    nullptr,                           // 0
    nullptr,                           // 1 start
    &DungeonScene::roomEventGoal,      // 2
    &DungeonScene::roomEventMonster,   // 3
    &DungeonScene::roomEventMeet,      // 4
    &DungeonScene::roomEventOtherPlayer,  // 5
    &DungeonScene::roomEventItem,      // 6
    nullptr,                           // 7
    &DungeonScene::setBattleScene,     // 8 boss
    nullptr,                           // 9 board
    nullptr,                           // 10 key item
    &DungeonScene::roomEventMonster,   // 11 key monster
    &DungeonScene::setBattleScene,     // 12 boss with key
    &DungeonScene::roomEventSpent,     // 13
    &DungeonScene::setBattleScene,     // 14 battle
    &DungeonScene::setShopScene,       // 15
    &DungeonScene::roomEventSpa,       // 16
    nullptr,                           // 17 mural
    nullptr,                           // 18
    nullptr,                           // 19 decoration
    &DungeonScene::setPorterScene,     // 20
    &DungeonScene::setBattleScene,     // 21 battle-tower middle room
    &DungeonScene::roomEventRoofBoss,  // 22
    &DungeonScene::setBuyerScene,      // 23
    &DungeonScene::setBattleScene,     // 24 sequence boss
    &DungeonScene::setBattleScene,     // 25 sequence boss with key
    &DungeonScene::roomEventRoofBoss,  // 26
    nullptr,                           // 27 grave
    &DungeonScene::roomEventFinal,     // 28
};

void DungeonScene::triggerRoomEvent() {
    // Input is switched on before the dispatch, because handlers such as the goal or a battle
    // switch it off again. Doing it afterwards would cancel their choice.
    isInputEnabled = true;
    isSwipeArmed = false;
    if (currentRoom) currentRoom->enableTouch();
    auto room = dungeon()->getCurrentRoom();
    if (!room) return;
    const int type = room->getType();
    // The type comes from room data and is used as an index, so it is checked against both ends of
    // the table before the entry is read.
    if (type < 0 || type >= ROOM_EVENT_COUNT || !ROOM_EVENTS[type]) return;
    (this->*ROOM_EVENTS[type])();
}

void DungeonScene::roomEventGoal() {
    // The second argument is true on the top floor: floor 10 of 10 gives true, floor 9 of 10 gives
    // false. Input stays off while the goal is handled.
    DungeonManager* run = dungeon();
    isInputEnabled = false;
    eventGoal(run->getTowerType(), run->getFloorNum() == run->getFloorMaxNum());
}

void DungeonScene::roomEventMonster() {
    auto room = dungeon()->getCurrentRoom();
    // A mimic waits in its treasure box until the box is tapped.
    if (room && room->getBoolData("is_mimic")) return;
    setBattleScene();
}

void DungeonScene::roomEventItem() {
    // The box itself needs no event on arrival; only the treasure tutorial forces the tap with a
    // guide button.
    if (dungeon()->getIsTutorialTreasureOpen()) addForceTreasureOpenButton();
}

void DungeonScene::roomEventSpent() {
    // Changes the stored type of the room, so that a later visit no longer finds this event.
    if (auto room = dungeon()->getCurrentRoom()) room->setType(ROOM_TYPE_NONE);
}

// --- meetings ----------------------------------------------------------------------------------

void DungeonScene::setAllyAreaOperable(bool operable) {
    if (auto* area = dynamic_cast<ScreenButton*>(getChildByTag(TAG_ALLY_AREA))) area->setOperable(operable);
}

void DungeonScene::roomEventMeet() {
    // Hides the footer and the allies and opens the meeting screen: a plain meeting in towers
    // without avatar allies, otherwise one where the met player can join. Their closing callbacks
    // bring footer and allies back.
    DungeonManager* run = dungeon();
    hideFooter();
    setAllyHideMode();
    setAllyAreaOperable(false);
    auto met = metPlayer();
    // The meeting is counted before the screen opens, so it counts however the player leaves it.
    if (auto tally = run->getAchievementAggregator()) {
        tally->updateStoreCount(AchievementAggregateModel::OTHER_USER_MEET_COUNT, 1);
    }
    // Taken out here and copied into the callback, which runs after this method has ended. An
    // unknown player gives an empty id.
    const std::string socialId = met ? met->getSocialId() : std::string();
    auto config = run->getTowerConfig();
    DungeonScene* self = this;
    // Given to the meeting as its own callback, apart from the one that runs when the state
    // closes.
    auto reopenArea = [self] { self->setAllyAreaOperable(true); };
    if (!config || !config->getIsAvatarAlly()) {
        if (currentRoom) currentRoom->addSocialProfileBalloon(socialId);
        MeetsAvatarState* meeting = MeetsAvatarState::createMap(met);
        if (!meeting) return;
        meeting->setCallback(reopenArea);
        // Turns and items are looked at only after the footer is back, since checkTurn may start
        // something of its own.
        states()->pushState(meeting, MEET_Z, [self](State::StateEvent) {
            self->updateItemCount();
            self->setAllyDungeonMode(true);
            self->showFooter();
            if (self->currentRoom) self->currentRoom->addDetailGlass();
            self->checkTurn();
        });
        return;
    }
    MeetsAvatarState* meeting = MeetsAvatarState::createAlly(met);
    if (!meeting) return;
    meeting->setCallback(reopenArea);
    states()->pushState(meeting, MEET_Z, [self, socialId](State::StateEvent event) {
        self->showFooter();
        self->setAllyDungeonMode(true);
        // A player who joined gets neither the glass nor the balloon in the room; one who did not
        // join stays there and gets both.
        if (event.event == MeetsAvatarState::EVENT_JOINED || !self->currentRoom) return;
        self->currentRoom->addDetailGlass();
        self->currentRoom->addSocialProfileBalloon(socialId);
    });
}

void DungeonScene::roomEventOtherPlayer() {
    // Uses the room view alone and opens no screen, so input stays on as triggerRoomEvent left it.
    auto player = metPlayer();
    if (!currentRoom) return;
    currentRoom->actionAvatar();
    currentRoom->addDetailGlass();
    currentRoom->addSocialProfileBalloon(player ? player->getSocialId() : std::string());
}

// --- roof fog, spa ------------------------------------------------------------------------------

void DungeonScene::roomEventRoofBoss() {
    // The screen is locked while the fog blows away, and the fight callback unlocks it before it
    // opens the battle. Both ways of waiting below must end in that callback, or the lock would
    // remain.
    DungeonScene* self = this;
    auto fight = [self] {
        self->lockScreen(false);
        SE::play("se_boss", 0.7f);
        self->setBattleScene();
    };
    lockScreen(true);
    if (fogEffect) {
        fogEffect->play(engine::act::call(fight));
    } else {
        // No fog to blow away (a room view without one): the battle starts after the same wait.
        runAction(engine::act::sequence({engine::act::delay(FogEffect::CALLBACK_DELAY), engine::act::call(fight)}));
    }
}

void DungeonScene::roomEventSpa() {
    // Heals the whole party: the run's stamina is restored at once, while the sounds, the shine
    // and the health display only show it. The dialog is opened last, over the running effects.
    DungeonManager* run = dungeon();
    const int tags[] = {TAG_ALLY_LEFT, TAG_ALLY_RIGHT};
    for (int tag : tags) {
        // An empty ally place has no node under its tag and is passed over, here and in the loop
        // below.
        if (engine::Node* ally = getChildByTag(tag)) {
            if (ShineEffect* shine = ShineEffect::create(1)) {
                shine->setPosition(engine::Vec2(0.f, 120.f));
                ally->addChild(shine, 1);
            }
        }
    }
    SE::playStream("se_fx_aqua", 0.15f);
    runAction(engine::act::sequence({engine::act::delay(0.5f), engine::act::call([] { SE::play("se_hello", 0.5f); })}));
    run->recoveryAllStamina();
    for (int tag : tags) {
        if (auto* ally = dynamic_cast<Avatar*>(getChildByTag(tag))) ally->setHealthWithAction(0, 0.2f);
    }
    states()->pushState(SpaDialog::create(), nullptr);
}

// --- final room ----------------------------------------------------------------------------------

void DungeonScene::roomEventFinal() {
    // The final room is either the way back into an ending that was interrupted or the start of
    // the final battle.
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    if (settings->getBoolForKey(UserDefaultKeys::KEY_IS_IN_ENDING_SCENE, false)) {
        // The ending can only be shown again if the boss it belongs to is known. With an id of 0
        // the flag is taken back and the battle starts instead.
        const int bossId = settings->getIntegerForKey(UserDefaultKeys::KEY_ENDING_BOSS_ID, 0);
        if (bossId != 0) {
            DungeonManager* run = dungeon();
            // The order is player, left ally, right ally. Empty ally places stay in the list as
            // null, so the positions do not shift.
            std::vector<std::shared_ptr<PlayerModel>> party{run->getPlayer(), run->getAlly(ALLY_INDEX_LEFT),
                                                            run->getAlly(ALLY_INDEX_RIGHT)};
            const bool seen = settings->getBoolForKey(UserDefaultKeys::KEY_IS_SEE_ENDING, false);
            if (engine::Scene* ending = EndingScene::createScene(party, bossId, seen, 0, true)) {
                engine::Director::instance()->replaceScene(engine::FadeTransition::create(3.0f, ending));
            }
            return;
        }
        settings->setBoolForKey(UserDefaultKeys::KEY_IS_IN_ENDING_SCENE, false);
    }
    setFinalBattleScene();
}

// Puts the battle background behind the room at order -1, shows the room at full opacity, blackens
// the lower band and removes the normal backdrop of the last floor.
void DungeonScene::setUpFinalBattleBackground() {
    engine::Node* background = engine::Node::create();
    EndingState::createBattleBackground(background);
    addChild(background, -1, TAG_FINAL_BATTLE_BG);
    if (currentRoom) currentRoom->setOpacity(255);
    if (engine::Node* band = getChildByTag(TAG_BAND_BOTTOM)) band->setColor(ColorCode::BLACK);
    removeChildByTag(TAG_LAST_FLOOR_BG);
}

void DungeonScene::setFinalBattleScene() {
    // A count of 1 or more means that part of the sequence was already fought, so the silence, the
    // message and the slow fade are left out.
    if (UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 0) >= 1) {
        // A sequence battle is being resumed: straight back into it.
        setUpFinalBattleBackground();
        // The slow fade tints this strip black over time; without that fade it has to be set at
        // once.
        if (engine::Node* strip = getChildByTag(TAG_STRIP)) strip->setColor(ColorCode::BLACK);
        setBattleScene();
        return;
    }
    // The lock covers the 2.5 seconds in which the music, stopped over 1.5 seconds, dies away. It
    // is released before the message so that the message can be tapped.
    lockScreen(true);
    BGM::stop(1.5f);
    DungeonScene* self = this;
    runAction(engine::act::sequence({engine::act::delay(2.5f), engine::act::call([self] {
        self->setUpFinalBattleBackground();
        self->lockScreen(false);
        if (engine::LayerColor* white = ScreenManager::getInstance()->createLayerColor(engine::Rgba{255, 255, 255, 255})) {
            // The layer has a name instead of a tag, and fadeIntoFinalBattle finds it by that name
            // after the message closes.
            white->setName(FADE_LAYER);
            self->addChild(white, self->roomZOrder);
        }
        StateManager::getInstance()->pushState(
            MessageDialog::create(MasterGameTextModel::get("txt_final_battle_opening"), GRAVITY_DEFAULT),
            [self](State::StateEvent) { self->fadeIntoFinalBattle(); });
    })}));
}

void DungeonScene::fadeIntoFinalBattle() {
    // Locks the screen again for the whole transition: 1.0 second of waiting and 5.0 of fading, so
    // the battle opens about 6 seconds after the message.
    lockScreen(true);
    engine::Node* white = getChildByName(FADE_LAYER);
    engine::Node* strip = getChildByTag(TAG_STRIP);
    std::vector<engine::Action*> fades;
    // The sequence runs on the scene, so each fade is bound to its own node; otherwise it would
    // act on the scene.
    if (white) fades.push_back(engine::act::onTarget(white, Between::tween(white, "alpha:0", "alpha:1", 5.0f, 0)));
    if (strip) fades.push_back(engine::act::onTarget(strip, Between::tintTo(strip, 5.0f, 0, 0, 0)));
    // With neither node present a plain wait of the same length keeps the list from being empty
    // and the timing equal.
    if (fades.empty()) fades.push_back(engine::act::delay(5.0f));
    DungeonScene* self = this;
    runAction(engine::act::sequence({engine::act::delay(1.0f), engine::act::parallel(fades), engine::act::call([self] {
        self->lockScreen(false);
        self->setBattleScene();
        // The layer goes only after the battle screen is open, so the room does not flash up in
        // between.
        if (engine::Node* layer = self->getChildByName(FADE_LAYER)) layer->removeFromParent(true);
    })}));
}

// --- treasure box --------------------------------------------------------------------------------

void DungeonScene::onTreasureTapped() {
    // The tap's own event is taken out of the mailbox first, so it is not handled again on a later
    // frame. Input stays off until the treasure screen closes or, for a mimic, until the battle
    // ends.
    EventManager::getInstance()->clear();
    isInputEnabled = false;
    isSwipeArmed = false;
    DungeonManager* run = dungeon();
    auto room = run->getCurrentRoom();
    // A room of item type is a real box even if its mimic flag is set; only another type together
    // with the flag hides a monster.
    const bool mimic = room && room->getType() != ROOM_TYPE_ITEM && room->getBoolData("is_mimic");
    if (mimic) {
        revealMimic();
        return;
    }
    DungeonScene* self = this;
    states()->pushState(FindTreasureState::create(), [self](State::StateEvent event) {
        DungeonManager* r = dungeon();
        self->isInputEnabled = true;
        // A box left shut is only closed in the view. The minimap mark and the room stay, so it
        // can be tapped again.
        if (event.event == FindTreasureState::EVENT_LEFT_SHUT) {
            if (self->currentRoom) self->currentRoom->closeTreasureBox();
            return;
        }
        // Other results change nothing besides input; the map mark, the tracking and the guides
        // belong to a box that was really opened.
        if (event.event != FindTreasureState::EVENT_OPENED) return;
        if (FloorMap* map = self->getFloorMap()) map->detachEvent(r->getPlayerX(), r->getPlayerY());
        TrackingManager::getInstance()->trackTreasureBox();
        const bool tutorial = UserDataManager::getInstance()->isTutorial();
        // The equipment guide comes in two cases: the run's forced-equip tutorial once the
        // treasure step is done, or floor 2 of the user's tutorial.
        if ((!r->getIsTutorialTreasureOpen() && r->getIsTutorialForceEquip()) || (tutorial && r->getFloorNum() == 2)) {
            self->addForceEquipGuideButton();
        }
        if (tutorial && self->currentRoom) self->currentRoom->addSuggestEquipLabel();
    });
}

void DungeonScene::revealMimic() {
    engine::Node* cover = getChildByTag(TAG_COVER);
    if (cover) {
        reorderChild(cover, OVERLAY_Z);
        cover->setColor(ColorCode::WHITE);
    }
    DungeonScene* self = this;
    // The delay is as long as the flash, so the step keeps its 0.2 seconds even without a cover.
    std::vector<engine::Action*> flash{engine::act::delay(0.2f)};
    if (cover) flash.push_back(engine::act::onTarget(cover, engine::act::ease(engine::EaseKind::QuartOut, engine::act::fadeTo(0.2f, 255))));
    runAction(engine::act::sequence({engine::act::delay(0.4f), engine::act::parallel(flash), engine::act::call([self] {
        DungeonManager* run = dungeon();
        auto room = run->getCurrentRoom();
        // The box view has to go before the enemy is added, since both belong to the room's event.
        if (self->currentRoom) self->currentRoom->exitEvent();
        if (FloorMap* map = self->getFloorMap()) map->detachEvent(run->getPlayerX(), run->getPlayerY());
        if (room) {
            // Type and flag change together and before the save. A run loaded later then meets an
            // ordinary monster, and roomEventMonster no longer waits for a tap.
            room->setType(ROOM_TYPE_MONSTER);
            room->setBoolData("is_mimic", false);
            if (self->currentRoom) self->currentRoom->addEnemyEvent(room);
        }
        SE::play("se_encounter", 0.5f);
        run->autoSave();
        self->setBattleScene();
        // The scene jumps to double size behind the white and shrinks back to 1.0 while the cover
        // fades.
        self->setScale(2.0f);
        engine::Node* c = self->getChildByTag(TAG_COVER);
        std::vector<engine::Action*> back{engine::act::onTarget(self, engine::act::ease(engine::EaseKind::QuartIn, engine::act::scaleTo(0.3f, 1.0f)))};
        if (c) back.push_back(engine::act::onTarget(c, engine::act::ease(engine::EaseKind::QuartIn, engine::act::fadeTo(0.3f, 0))));
        self->runAction(engine::act::sequence({engine::act::parallel(back), engine::act::call([self] {
            // Returns the shared cover to its normal order and to black, as onEnter and the resume
            // intro expect it.
            if (engine::Node* cv = self->getChildByTag(TAG_COVER)) {
                self->reorderChild(cv, COVER_Z);
                cv->setColor(ColorCode::BLACK);
            }
        })}));
    })}));
}

// --- battle screen -------------------------------------------------------------------------------

void DungeonScene::setBattleScene() {
    // A run that is already lost starts no battle. The check comes first, so header, footer and
    // input are untouched in that case.
    if (dungeon()->isForceGameover()) return;
    isInputEnabled = false;
    hideHeader();
    hideFooter();
    DungeonScene* self = this;
    // The scene stays below the battle on the stack, and onBattleEnd gets the result when the
    // battle closes.
    states()->pushState(BattleState::create(), [self](State::StateEvent result) { self->onBattleEnd(result); });
}

void DungeonScene::onBattleEnd(State::StateEvent result) {
    DungeonManager* run = dungeon();
    // The duel state is set after every battle, whatever the tower; the tower type read here
    // decides only about the win counter at the end.
    const TowerType tower = run->getTowerType();
    DuelManager::getInstance()->setState(DuelManager::DUEL_STATE_BATTLE_OVER);
    isInputEnabled = true;
    // The battle reports a win as event 1 and a boss as value 1; the two are independent, and the
    // bonus below needs both.
    const bool won = result.event == 1;
    const bool boss = result.value == 1;
    auto room = run->getCurrentRoom();
    FloorMap* map = getFloorMap();
    // A won battle that left a treasure makes the room an item room. It then stays unfinished and
    // gets a mark on the map, so the box can still be opened.
    if (won && room && room->getType() == ROOM_TYPE_ITEM) {
        if (map) map->attachEvent(run->getPlayerX(), run->getPlayerY(), ROOM_TYPE_ITEM);
        if (boss && run->isDazideveTutorial()) {
            if (currentRoom) currentRoom->addForceTreasureOpenGuide();
            addForceTreasureOpenButton();
        }
    } else {
        // With no treasure to collect the room is emptied and marked as finished, which keeps
        // onEnter from starting its event again.
        if (currentRoom) currentRoom->exitEvent();
        if (room) {
            room->setType(ROOM_TYPE_NONE);
            room->setFinished(true);
        }
    }
    if (won && boss && !run->getIsInRoof()) {
        // A boss on a normal floor gives the bonus turns and opens the way on. Waiting events are
        // dropped before the turns are added.
        EventManager::getInstance()->clear();
        run->plusTurn(Config::BOSS_BONUS_TURN);
        // A missing room gives an empty list, so inside the following block the room is known to
        // exist. Only the first door is considered.
        const auto doors = room ? room->getDoorDirection() : std::vector<Direction>{};
        if (!doors.empty()) {
            const Direction door = doors.front();
            auto next = run->getNextRoom(door);
            // The gate opens by itself only if the door can be opened and the next room's key_id
            // is 0; with another key_id it stays as it is.
            if (room->isOpenable(door) && next && next->getIntData("key_id") == 0) {
                room->setGate(door, 1);
                if (map) map->removeDoor(door, run->getPlayerX(), run->getPlayerY());
                // Input is off while the door opens and comes back through the callback of
                // openSesame, or at once when there is no room view to animate.
                isInputEnabled = false;
                checkTurn();
                DungeonScene* self = this;
                if (currentRoom) {
                    currentRoom->openSesame(door, [self] { self->isInputEnabled = true; });
                } else {
                    isInputEnabled = true;
                }
            }
        }
    } else if (won && boss) {
        // The roof boss ends the run. The mailbox is cleared before the end event is posted; the
        // other way round would wipe that event.
        EventManager::getInstance()->clear();
        run->plusTurn(Config::BOSS_BONUS_TURN);
        run->setIsRoofBossWin(true);
        EventManager::getInstance()->setEvent(EVENT_END_OF_RUN, 0);
    }
    updateItemCount();
    if (engine::Node* footer = getFooter()) {
        // The footer slides back in 0.2 seconds, and the final step sets the exact position so
        // that no rounding remains.
        footer->runAction(engine::act::sequence(
            {engine::act::moveTo(0.2f, engine::Vec2(0.f, 0.f)), engine::act::setPosition(engine::Vec2(0.f, 0.f))}));
    }
    // Saved after the room, the gate and the turns have been settled, so a run loaded later does
    // not repeat the battle.
    run->autoSave();
    setAllyDungeonMode(true);
    if (showForceEscapeGuide) addForceEquipGuideButton();
    if (tower == TOWER_TYPE_DUEL) updateBattleTowerWinFloor();
}

// --- tutorial guides -----------------------------------------------------------------------------

void DungeonScene::removeGuideButton() {
    // The pointer is cleared with the node, so the method can be called when no guide is shown, as
    // the add methods do.
    if (forceGuideButton) {
        forceGuideButton->removeFromParent(true);
        forceGuideButton = nullptr;
    }
}

void DungeonScene::removeGuideFinger() {
    if (forceGuideFinger) {
        forceGuideFinger->removeFromParent(true);
        forceGuideFinger = nullptr;
    }
}

void DungeonScene::takeGuideLock() {
    // One guide holds one lock: a guide that replaces another takes over its lock.
    if (holdsGuideLock) return;
    // If the treasure guide is replaced by the equipment guide, lockScreen(true) still runs once,
    // and the single release at the tap is enough.
    holdsGuideLock = true;
    lockScreen(true);
}

void DungeonScene::releaseGuideLock() {
    // Does nothing without a held lock, so it cannot release a lock taken by a battle opening or
    // another sequence.
    if (!holdsGuideLock) return;
    holdsGuideLock = false;
    lockScreen(false);
}

// Makes the invisible part of a guide: a tap area of the given size that posts the given event. It
// returns null if the button cannot be created.
ScreenButton* DungeonScene::makeGuideButton(int event, const engine::Size& collider, const engine::Vec2& at) {
    ScreenButton* button = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, event, 0);
    if (!button) return nullptr;
    button->setGlobal(true);
    button->setIsColliderFromParentPos(true);
    button->setColliderSize(collider);
    button->setPosition(at);
    addChild(button, GUIDE_Z);
    // The guide sits above the lock's blocker and must answer while the lock holds.
    eventDispatcher()->setEnabled(true);
    return button;
}

void DungeonScene::addForceEquipGuideButton() {
    // The lock is taken before the old guide goes, so input is not open for a moment between two
    // guides. The finger is only a pointer to look at; the tap is caught by the button.
    takeGuideLock();
    removeGuideButton();
    removeGuideFinger();
    forceGuideFinger = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/navi_finger.png"));
    if (forceGuideFinger) {
        forceGuideFinger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
        forceGuideFinger->setScale(0.7f);
        forceGuideFinger->setRotation(160.f);
        forceGuideFinger->setPosition(engine::Vec2(520.f, 130.f));
        // The finger moves by (5, -10) in half a second and jumps back by the opposite amount in
        // no time. The two moves cancel out, so it does not drift however often it repeats.
        forceGuideFinger->runAction(engine::act::repeatForever(engine::act::sequence(
            {engine::act::ease(engine::EaseKind::QuadOut, engine::act::moveBy(0.5f, engine::Vec2(5.f, -10.f))),
             engine::act::moveBy(0.f, engine::Vec2(-5.f, 10.f))})));
        addChild(forceGuideFinger, GUIDE_Z);
    }
    forceGuideButton = makeGuideButton(EVENT_EQUIP_GUIDE, engine::Size(170.f, 170.f), engine::Vec2(570.f, 70.f));
}

void DungeonScene::addForceTreasureOpenButton() {
    // Needs no finger of its own here: the room view shows one, which onTreasureGuideTapped hides.
    takeGuideLock();
    removeGuideButton();
    forceGuideButton = makeGuideButton(EVENT_TREASURE_GUIDE, engine::Size(300.f, 240.f), engine::Vec2(320.f, 400.f));
}

void DungeonScene::onEquipGuideTapped() {
    // The event is cleared first so that one tap opens one sheet, and the lock is released before
    // the sheet opens so that it can be used.
    EventManager::getInstance()->clear();
    removeGuideButton();
    removeGuideFinger();
    if (currentRoom) currentRoom->removeSuggestEquipLabel();
    SE::play("se_click", 0.3f);
    releaseGuideLock();
    EquipmentState* sheet = EquipmentState::createDungeonPlayer(dungeon()->getPlayer());
    if (!sheet) return;
    states()->pushState(sheet, nullptr);
    // The escape hint is added to this sheet once and the flag is then cleared, so onBattleEnd
    // does not bring the guide back after the next battle.
    if (showForceEscapeGuide) {
        sheet->addForceEscape();
        showForceEscapeGuide = false;
    }
}

void DungeonScene::onTreasureGuideTapped() {
    releaseGuideLock();
    if (currentRoom) currentRoom->hideNaviFinger();
    // A second tap event finds no button and stops here, so the box is not opened twice.
    if (!forceGuideButton) return;
    removeGuideButton();
    // The mailbox is cleared before the box opens: the box posts 27, which must survive, and a
    // 50 left behind would be handled again every frame.
    EventManager::getInstance()->clear();
    if (currentRoom) currentRoom->openTreasureBox();
}

}  // namespace tovra
