// The dungeon scene entering the stage (music, room view, minimap, listeners, allies, the
// room's event, the cover or the resume intro, the starting level) and the settling of a
// continue purchase that a killed process left pending.
#include <memory>
#include <string>

#include <jansson.h>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/EventManager.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterSharedSettingModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/FloorModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/StatusModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/FrameCache.h"
#include "platform/engine/KeyListener.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TouchListener.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/items/StatusUpState.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/DefaultLabel.h"
#include "ui/FloorMap.h"
#include "ui/MessageDialog.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "view/BalconyOutside.h"
#include "view/Room.h"

namespace tovra {

namespace {

// Brings the dungeon scene up when it enters the stage and takes its listeners down on exit.
// onEnter builds the room view and minimap from the run held by DungeonManager, lets the room's
// event start, then puts a black cover on top that either fades at once or stays for the resume
// intro. Notices such as the end of the run go through the EventManager mailbox, so the order of
// the checks decides which one is posted. recoverContinueRequest settles a stored purchase by
// comparing gem counts and writes the result into the run, the battle data or the mailbox.
DungeonManager* dungeon() { return DungeonManager::getInstance(); }

// Event codes for the EventManager mailbox. The room events define the end-of-run code 13 a second
// time, so a change of that number has to be made in both places.
constexpr int EVENT_OUT_OF_TURNS = 4;
constexpr int EVENT_END_OF_RUN = 13;
constexpr int EVENT_BACK_TO_FLOOR_START = 21;
// Tag of the tap blocker among the children of the cover, not of the scene; the end of the intro
// finds the blocker by it.
constexpr int TAG_INTRO_BUTTON = 1;

// The parsed JSON of a stored text; empty when it does not parse.
std::shared_ptr<json_t> parse(const std::string& text) { return adoptJson(json_loads(text.c_str(), 0, nullptr)); }

// The title of the resume intro by the run's tower.
std::string towerTitle() {
    DungeonManager* run = dungeon();
    switch (run->getTowerType()) {
    case TOWER_TYPE_UNDERGROUND: return MasterGameTextModel::get("txt_tower_underground");
    case TOWER_TYPE_DUEL: return MasterGameTextModel::get("txt_tower_duel");
    case TOWER_TYPE_CENTRAL: return MasterGameTextModel::get("txt_tower_central");
    case TOWER_TYPE_GOLDEN: return MasterGameTextModel::get("txt_tower_golden");
    case TOWER_TYPE_EVENT: {
        // For an event tower the tower id is the id of the event. An id without an event model
        // gives an empty title, and the intro still plays.
        auto event = MasterEventModel::create(Converter::toInt(run->getTowerId()));
        return event ? event->getName() : std::string();
    }
    default: {
        // Every remaining tower type shares one text whose #1# is replaced with the tower's player
        // name.
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_tower_other"));
        text->assign("#1#", run->getTowerPlayerName());
        return text->toString();
    }
    }
}

}  // namespace

// --- continue recovery -------------------------------------------------------------------------

void DungeonScene::recoverContinueRequest() {
    // Works from the JSON stored when the continue was requested: "before_gem" tells whether it
    // was paid, and "type" tells what the player gets back. A type other than turn, battle_tower
    // or boss only lifts the forced game over.
    DungeonManager* run = dungeon();
    const auto data = parse(run->getContinueRequestData());
    const json_t* root = data.get();
    const int beforeGem = LazyJSON::getIntegerByPath(root, "before_gem");
    const std::string type = LazyJSON::getStringByPath(root, "type");
    // Cleared before the outcome is known, so the paid and the unpaid path both leave no request
    // pending. The stored text has to be read before this call, which overwrites it with an empty
    // one.
    run->saveInContinueRequest(false, "");
    // Fewer gems than before the request: the purchase went through.
    if (UserDataManager::getInstance()->getTotalGems() >= beforeGem) return;
    // With before_gem 50 and 45 gems now, the purchase counts as paid and the run is freed here.
    // With 50 or 60 gems the method has already returned and the forced game over stays as it was.
    run->saveForceGameover(false);
    if (type == "turn") {
        run->plusTurn(MasterSharedSettingModel::get("retry_add_turn"));
        run->autoSave();
    } else if (type == "battle_tower") {
        // A battle tower restarts the floor: the unfinished battle is dropped, the player goes
        // back to the start position, and the event tells the scene. onEnter looks for this event
        // before it reports a lack of turns.
        BattleManager::getInstance()->clearBattleExpendition();
        run->setPosition(Config::BATTLE_TOWER_START_POS_X, Config::BATTLE_TOWER_START_POS_Y);
        EventManager::getInstance()->setEvent(EVENT_BACK_TO_FLOOR_START, 0);
    } else if (type == "boss") {
        using K = UserDefaultKeys;
        // A boss continue writes the interrupted battle back value by value, so that the battle
        // screen can pick it up where it stopped.
        BattleManager* battle = BattleManager::getInstance();
        // A missing player, or one without a battle status, counts as 0 HP, so the comparisons
        // below need no null checks of their own.
        auto hpOf = [](const std::shared_ptr<PlayerModel>& player) {
            return player && player->getBattleStatus() ? player->getBattleStatus()->getHp() : 0;
        };
        // The better of the stored HP and the ally's present HP. Stored 0 with an ally at 120
        // gives 120, stored 200 gives 200, and an empty slot gives 0 whatever was stored.
        auto keepHigher = [&](const char* key, const std::shared_ptr<PlayerModel>& player) {
            return player ? std::max(LazyJSON::getIntegerByPath(root, key), hpOf(player)) : 0;
        };
        battle->saveBattleExpenditionDataAt(K::KEY_BATTLE_IN_EXPENDITION, 1);
        // The enemy side takes the stored HP unchanged; only the player's side below is compared
        // with its present HP.
        battle->saveBattleExpenditionDataAt(K::KEY_BATTLE_BOSS_HP, LazyJSON::getIntegerByPath(root, "boss_hp"));
        battle->saveBattleExpenditionDataAt(K::KEY_BATTLE_FOLLOWER_HP_1,
                                            LazyJSON::getIntegerByPath(root, "boss_follower_hp_1"));
        battle->saveBattleExpenditionDataAt(K::KEY_BATTLE_FOLLOWER_HP_2,
                                            LazyJSON::getIntegerByPath(root, "boss_follower_hp_2"));
        battle->saveBattleExpenditionDataAt(K::KEY_BATTLE_CURE_COUNT, LazyJSON::getIntegerByPath(root, "cure_count"));
        battle->saveBattleExpenditionDataAt(K::KEY_BATTLE_MY_HP,
                                            std::max(LazyJSON::getIntegerByPath(root, "my_hp"), hpOf(run->getPlayer())));
        battle->saveBattleExpenditionDataAt(K::KEY_BATTLE_GUARDIAN_HP_1,
                                            keepHigher("guardian_hp_1", run->getAlly(ALLY_INDEX_LEFT)));
        battle->saveBattleExpenditionDataAt(K::KEY_BATTLE_GUARDIAN_HP_2,
                                            keepHigher("guardian_hp_2", run->getAlly(ALLY_INDEX_RIGHT)));
        // Conditions are stored as text, so they go through the string setter instead of the
        // integer one.
        battle->saveBattleExpenditionStringDataAt(K::KEY_BATTLE_ALLY_CONDITION,
                                                  LazyJSON::getStringByPath(root, "ally_condition"));
        battle->saveBattleExpenditionStringDataAt(K::KEY_BATTLE_ENEMY_CONDITION,
                                                  LazyJSON::getStringByPath(root, "enemy_condition"));
    }
}

// --- entering the stage ------------------------------------------------------------------------

void DungeonScene::onEnter() {
    // Unused textures and frames are dropped before the new room view and minimap are built. The
    // director may not exist yet, hence the lookup that can return null.
    if (engine::Director* director = engine::Director::existing()) {
        if (director->textureCache()) director->textureCache()->removeUnused();
        if (director->frameCache()) director->frameCache()->removeUnused();
    }
    SceneBase::onEnter();
    DungeonManager* run = dungeon();
    // The flag is read twice here and cleared only afterwards: the first entry passes 1.0 and
    // true, each later one 2.0 and false.
    run->playBGM(isFirstEntry ? 1.0f : 2.0f, isFirstEntry);
    isFirstEntry = false;

    placeCurrentRoom();
    placeMinimap();
    registerListeners();
    // The scene has two ally places, so the loop stops at slot 1 even if the run counts more
    // allies. A slot inside the count can still be empty and is skipped.
    for (int slot = 0; slot < run->getAlliesNum() && slot < 2; ++slot) {
        if (run->getAlly(static_cast<AllyIndex>(slot))) addAlly(static_cast<AllyIndex>(slot), GUARDIAN_ADD_MODE_FLOOR);
    }
    // A finished room is marked as reached and its event does not run again. The start room is
    // marked as reached in either case, and an unfinished one still goes through the event
    // dispatch.
    if (auto room = run->getCurrentRoom()) {
        if (room->getType() == ROOM_TYPE_START) room->setReached(true);
        if (room->getFinished()) {
            room->setReached(true);
        } else {
            triggerRoomEvent();
        }
    }
    updateFloorCount();

    // A cover left from an earlier stay is used again. Its actions are stopped first, because a
    // fade still running would undo the full opacity set on the next line.
    auto* cover = dynamic_cast<engine::Sprite*>(getChildByTag(TAG_COVER));
    if (cover) {
        cover->stopAllActions();
        cover->setOpacity(255);
        reorderChild(cover, isResumed ? OVERLAY_Z : COVER_Z);
    } else if ((cover = engine::Sprite::create())) {
        // A sprite without a picture serves as a plain black rectangle the size of the full
        // screen. On a resumed run it starts at OVERLAY_Z, the same level as the intro's title and
        // floor number.
        const engine::Rect screen = ScreenManager::getInstance()->getFullScreenRect();
        cover->setTextureRect(engine::Rect(0.f, 0.f, screen.size.width, screen.size.height));
        cover->setColor(ColorCode::BLACK);
        cover->setPosition(engine::Vec2(320.f, 480.f));
        addChild(cover, isResumed ? OVERLAY_Z : COVER_Z, TAG_COVER);
    }

    EventManager* mailbox = EventManager::getInstance();
    // One outcome is chosen in order of weight: a forced end first, then on a resumed run the
    // forced game over, and last the lack of turns. The balcony, the roof and a priority room
    // event hold the last one back.
    if (UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_FORCE_END_ASYNC, false)) {
        mailbox->setEvent(EVENT_END_OF_RUN, 0);
    } else if (isResumed) {
        if (run->isForceGameover()) {
            tryGameOver();
        } else if (run->getTurn() < 1 && !isPriorityRoomEvent() && !run->getIsInBalcony() && !run->getIsInRoof() &&
                   mailbox->getEvent().event != EVENT_BACK_TO_FLOOR_START) {
            // A recovered battle-tower continue waiting in the mailbox grants the turns; posting
            // "out of turns" over it would lose the paid continue.
            mailbox->setEvent(EVENT_OUT_OF_TURNS, 0);
        }
    }

    // The resume intro fades the cover itself, so the short fade is only for a normal entry.
    // Running both would uncover the room during the intro.
    if (isResumed) {
        playResumeIntro();
    } else if (cover) {
        cover->runAction(engine::act::fadeTo(0.1f, 0));
    }

    // applyStartLevel has to run before the hints, since it reports through this flag whether the
    // level dialog is coming. The smell hint is then left out, so the two dialogs do not pile up.
    bool shownDialog = false;
    applyStartLevel(shownDialog);
    if (run->getTowerType() != TOWER_TYPE_DUEL) {
        // The forced-equip tutorial waits for its tap once the treasure tutorial is done.
        if (!run->getIsTutorialTreasureOpen() && run->getIsTutorialForceEquip()) addForceEquipGuideButton();
        if (!shownDialog) showTanuponHint();
    }
}

// Undoes registerListeners: both listeners leave the dispatcher and the per-frame update stops.
// The pointers are cleared so that the next onEnter does not try to remove them a second time.
void DungeonScene::onExit() {
    SceneBase::onExit();
    if (touchListener) eventDispatcher()->removeListener(touchListener.get());
    if (keyListener) eventDispatcher()->removeListener(keyListener.get());
    touchListener = nullptr;
    keyListener = nullptr;
    unscheduleUpdate();
}

// Replaces the room view with one for the player's present position. The old views are removed and
// their pointers cleared first, so if createRoom gives nothing, currentRoom is null and the other
// methods skip their work on it.
void DungeonScene::placeCurrentRoom() {
    DungeonManager* run = dungeon();
    // The player's row is the drawing order of the room; the white layer before the final battle
    // is added at the same order.
    roomZOrder = run->getPlayerY();
    if (currentRoom) {
        currentRoom->removeFromParent(true);
        currentRoom = nullptr;
    }
    if (run->getIsInBalcony() || run->getIsInRoof() || run->isEndingFloor()) showTurn(false);
    if (balconyOutside) {
        balconyOutside->removeFromParent(true);
        balconyOutside = nullptr;
    }
    currentRoom = createRoom();
    if (!currentRoom) return;
    addChild(currentRoom, roomZOrder);
    auto room = run->getCurrentRoom();
    // Only a resumed run gets the detail glass here; on a normal arrival roomEventOtherPlayer adds
    // it.
    if (isResumed && room && room->getType() == ROOM_TYPE_OTHER_PLAYER) currentRoom->addDetailGlass();
}

// Keeps one minimap in the header. The first call creates it with the size of the floor and the
// tower's two display settings, and later calls only give it the new size before the rooms and the
// player are set again.
void DungeonScene::placeMinimap() {
    DungeonManager* run = dungeon();
    auto floor = run->getFloorData();
    engine::Node* header = getHeader();
    if (!floor || !header) return;
    FloorMap* map = getFloorMap();
    if (!map) {
        // A tower without a config gets false for both display settings.
        auto config = run->getTowerConfig();
        map = FloorMap::create(floor->getWidth(), floor->getHeight(), config && config->getShowMapStencil(),
                               config && config->getShowMapAll());
        if (!map) return;
        map->setPosition(engine::Vec2(468.f, 788.f));
        header->addChild(map, 90, TAG_MINIMAP);
    } else {
        map->configure(floor->getWidth(), floor->getHeight());
    }
    map->setModel(floor->getRooms());
    map->initPlayer(run->getPlayerX(), run->getPlayerY());
    // The ending floor keeps its map object but hides it, so getFloorMap still finds it.
    map->setVisible(!run->isEndingFloor());
}

// Earlier listeners are removed first, so calling this again does not make one touch arrive twice.
void DungeonScene::registerListeners() {
    engine::EventDispatcher* dispatcher = eventDispatcher();
    if (touchListener) dispatcher->removeListener(touchListener.get());
    if (keyListener) dispatcher->removeListener(keyListener.get());
    engine::TouchListener* touch = engine::TouchListener::create();
    touch->setSwallow(true);
    // The callbacks hold a bare pointer to the scene, which is why onExit takes the listener out
    // of the dispatcher.
    touch->onBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    touch->onMoved = [this](engine::Touch& t) { onTouchMoved(t); };
    dispatcher->addListener(touch, this);
    touchListener = touch;
    // The device keys do nothing on the floor.
    engine::KeyListener* keys = engine::KeyListener::create();
    dispatcher->addListener(keys, this);
    keyListener = keys;
    // A swipe begun before the scene was entered again must not be carried on.
    isSwipeArmed = false;
    scheduleUpdate();
}

// --- resume intro ------------------------------------------------------------------------------

void DungeonScene::playResumeIntro() {
    // Shows the tower's title and the floor number on the black cover, then uncovers the room.
    // Without a cover it does nothing, and the dungeon time is left untouched.
    DungeonManager* run = dungeon();
    engine::Node* cover = getChildByTag(TAG_COVER);
    if (!cover) return;
    // Dungeon time is ignored from here until the last step of the sequence, so both calls have to
    // stay together.
    run->setIgnoreDungeonTime(true);
    // The blocker hangs on the cover, so it lies over the room for as long as the intro runs and
    // is removed by its tag at the end.
    if (ScreenButton* blocker = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP,
                                                     ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, 0, 0)) {
        cover->addChild(blocker, 0, TAG_INTRO_BUTTON);
    }
    DefaultLabel* title = DefaultLabel::create(towerTitle(), 32.f);
    if (title) {
        title->setPosition(engine::Vec2(320.f, 530.f));
        title->setColor(ColorCode::WHITE);
        title->setOpacity(0);
        addChild(title, OVERLAY_Z);
    }
    Number* floor = Number::createWithBorder(true);
    if (floor) {
        floor->setString(floorText(run->getFloorNum()));
        floor->setPosition(engine::Vec2(320.f, 480.f));
        floor->setScale(2.5f);
        floor->setOpacity(0);
        // On the ending floor the number is still animated but stays invisible, so the sequence
        // needs no second form.
        floor->setVisible(!run->isEndingFloor());
        addChild(floor, OVERLAY_Z);
    }
    DungeonScene* self = this;
    // Takes 2.0 seconds in all: 0.1 of waiting, 0.4 fading the texts in, 1.0 of standing, 0.5
    // fading everything out. The last step looks the cover up by tag and moves it from OVERLAY_Z
    // back to its normal order.
    runAction(engine::act::sequence({
        engine::act::delay(0.1f),
        engine::act::parallel({Between::to(title, "alpha:1", 0.4f, 12), Between::to(floor, "alpha:1", 0.4f, 12)}),
        engine::act::delay(1.0f),
        engine::act::parallel({Between::to(cover, "alpha:0", 0.5f, 12), Between::to(floor, "alpha:0", 0.5f, 12),
                               Between::to(title, "alpha:0", 0.5f, 12)}),
        engine::act::call([self] {
            if (engine::Node* c = self->getChildByTag(TAG_COVER)) {
                self->reorderChild(c, COVER_Z);
                c->removeChildByTag(TAG_INTRO_BUTTON);
            }
            dungeon()->setIgnoreDungeonTime(false);
        }),
    }));
}

// --- starting level ----------------------------------------------------------------------------

void DungeonScene::applyStartLevel(bool& shownDialog) {
    // Raises the player once to the run's start level and, if that gained levels, shows a message
    // followed by the status screen. shownDialog tells onEnter whether to leave its own hint out.
    DungeonManager* run = dungeon();
    shownDialog = false;
    if (run->getIsEnterLevelAlreadySet()) return;
    if (run->getTowerType() == TOWER_TYPE_DUEL) {
        DuelManager::getInstance()->setReboot(true);
        shownDialog = true;  // the duel floor shows no hints either
        return;
    }
    auto player = run->getPlayer();
    // shownDialog is still false here, so onEnter may show its hint.
    if (!player) return;
    player->initStatus();
    player->updateStatus();
    // The experience asked for is that of the level below: start level 5 adds getNextTotalExp(4),
    // start level 1 adds getNextTotalExp(0).
    player->addExp(PlayerModel::getNextTotalExp(run->getStartLevel() - 1));
    // No level gained means no dialogs, and the flag is not stored on this path.
    if (player->getDiffLevel() <= 0) return;
    shownDialog = true;
    // Input is locked only for the second before the message; the first thing the delayed call
    // does is to unlock it.
    lockScreen(true);
    DungeonScene* self = this;
    // The player is captured as a shared pointer and handed on to the inner callback, so the model
    // outlives the delay and the dialog.
    runAction(engine::act::sequence({engine::act::delay(1.0f), engine::act::call([self, player] {
        self->lockScreen(false);
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_dungeon_init_lv"));
        text->assign("#1#", dungeon()->getStartLevel());
        StateManager::getInstance()->pushState(MessageDialog::create(text->toString(), true, GRAVITY_DEFAULT), [player](State::StateEvent) {
            StatusUpState* status = StatusUpState::create(dungeon()->loadStatusLockModel());
            if (!status) return;
            // The points gained by the level-up are taken from the player and given to the status
            // screen, which deals them out.
            status->setDealPoint(player->popStatusPoint());
            status->setBattleStatus(player->getBattleStatus());
            StateManager::getInstance()->pushState(status, [](State::StateEvent) {
                // Stored only now: a run killed before this shows the dialogs again.
                dungeon()->setIsEnterLevelAlreadySet(true);
                dungeon()->autoSave();
            });
        });
    })}));
}

void DungeonScene::showTanuponHint() {
    DungeonManager* run = dungeon();
    auto floor = run->getFloorData();
    auto room = run->getCurrentRoom();
    // The room is asked last, so showTanuponSmellDialog is only called when turns are left and the
    // floor has such a room.
    if (run->getTurn() > 0 && floor && floor->existTanuponRoom() && room && room->showTanuponSmellDialog()) {
        StateManager::getInstance()->pushState(MessageDialog::create(MasterGameTextModel::get("txt_tanupon_smell"), GRAVITY_DEFAULT),
                                               nullptr);
    }
}

}  // namespace tovra
