// The dungeon scene's per-frame step: the clocks, the state stack, the header's counters and
// the pending global event, handled through one table of codes; room arrival, the turn checks,
// the simple handlers and the battle-tower continue.
#include <jansson.h>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Actions.h"
#include "screen/dungeon/ContinueDialog.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/FreeTurnDialog.h"
#include "screen/dungeon/GameOverState.h"
#include "screen/dungeon/SelectAvatarDialog.h"
#include "screen/dungeon/SelectGuardianDialog.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemListState.h"
#include "screen/shop/GemListState.h"
#include "store/SharedJson.h"
#include "ui/FloorMap.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "view/Avatar.h"
#include "view/BalconyOutside.h"
#include "view/Room.h"

namespace tovra {

namespace {

DungeonManager* dungeon() { return DungeonManager::getInstance(); }
EventManager* mailbox() { return EventManager::getInstance(); }
StateManager* states() { return StateManager::getInstance(); }

// These two values are posted by checkTurn(), roomArrival() and tryGameOver() and must equal the
// literal 3 and 4 in EVENT_HANDLERS, because the table is what leads them to onGameOver() and
// onOutOfTurns().
constexpr int EVENT_GAME_OVER = 3;
constexpr int EVENT_OUT_OF_TURNS = 4;

}  // namespace

// The codes the scene handles, in the order the step tests them. A handler clears the mailbox
// itself (50 does not); codes not listed stay in the mailbox.
const DungeonScene::EventHandler DungeonScene::EVENT_HANDLERS[] = {
    {39, &DungeonScene::onCoinCountUp},
    {49, &DungeonScene::onBuyGems},
    {51, &DungeonScene::onEquipGuideTapped},
    {50, &DungeonScene::onTreasureGuideTapped},
    {27, &DungeonScene::onTreasureTapped},
    {4, &DungeonScene::onOutOfTurns},
    {3, &DungeonScene::onGameOver},
    {13, &DungeonScene::onEndOfRun},
    {10, &DungeonScene::onItemCountChanged},
    {15, &DungeonScene::onJoinLeft},
    {16, &DungeonScene::onJoinRight},
    {17, &DungeonScene::onRemoveLeftAlly},
    {18, &DungeonScene::onRemoveRightAlly},
    {19, &DungeonScene::onNoAction},
    {14, &DungeonScene::onGoUpstairs},
    {21, &DungeonScene::eventBackFloorStart},
    {23, &DungeonScene::roomArrival},
    {25, &DungeonScene::onBoardZoom},
    {31, &DungeonScene::onSack},
    {32, &DungeonScene::onEquipment},
    {30, &DungeonScene::onAllyArea},
    {12, &DungeonScene::onRoomEventAgain},
    {24, &DungeonScene::onOtherPlayerSheet},
    {42, &DungeonScene::onRoomEventAgain},
    {43, &DungeonScene::onRoomEventAgain},
    {48, &DungeonScene::eventGoldenTicketSharing},
    {55, &DungeonScene::onGraveText},
};

// The order matters: the states run before the mailbox is read, so an event posted while they
// update is handled in the same frame. An event that a handler posts is read on the next step.
void DungeonScene::update(float dt) {
    SceneBase::update(dt);
    const float sum = secondTick + dt;
    // The sum must exceed 1.0, and the excess is dropped. With secondTick at 0.98 and dt 0.03 the
    // sum is 1.01, so tick is true and counting restarts at 0, not 0.01. A long frame, say dt 3.5,
    // still gives one tick.
    const bool tick = sum > 1.0f;
    secondTick = tick ? 0.f : sum;
    DungeonManager* run = dungeon();
    if (run->getTowerType() == TOWER_TYPE_DUEL) duelStep(dt, tick);
    run->updateDungeonTime(dt, tick);
    states()->update(dt);
    if (balconyOutside) balconyOutside->updateDelta(dt);
    // While the view is suppressed the difference is left standing, so the first frame after the
    // flag drops picks it up if the two numbers still differ.
    if (!suppressUpdateTurnView && run->getTurn() != shownTurn) updateTurn();
    if (run->getCoins() != shownCoins) {
        // Recorded before the panel is looked up, so the count starts once per change instead of
        // every frame, and a missing panel does not cause retries.
        shownCoins = run->getCoins();
        if (MoneyPanel* coins = getCoinPanel()) coins->countTo(shownCoins);
    }
    handleGlobalEvent();
}

void DungeonScene::handleGlobalEvent() {
    // The slot is copied, so the loop keeps comparing the code it started with. One event at most
    // is handled per call.
    const EventManager::Slot pending = mailbox()->getEvent();
    if (pending.event == GlobalEvent::NONE) return;
    for (const EventHandler& handler : EVENT_HANDLERS) {
        if (handler.code != pending.event) continue;
        (this->*handler.handle)();
        return;
    }
}

// --- room arrival ------------------------------------------------------------------------------

void DungeonScene::roomArrival() {
    // Only the lock the step took is given back: an arrival from elsewhere unlocks nothing.
    if (holdsMoveLock) {
        holdsMoveLock = false;
        lockScreen(false);
    }
    DungeonManager* run = dungeon();
    // Once the player has left row 0 the outside view is dropped. The pointer must be nulled with
    // it, since update() calls through balconyOutside each frame while it is set.
    if (run->getIsInBalcony() && run->getPlayerY() != 0 && balconyOutside) {
        balconyOutside->removeFromParent(true);
        balconyOutside = nullptr;
    }
    // Clearing has to come before the branch below, which may post a new event into the same
    // mailbox; a later clear would wipe it.
    mailbox()->clear();
    // With 0 turns left, a ROOM_TYPE_MONSTER room still runs its event, while a room outside the
    // priority list and off the balcony posts code 4 instead.
    if (isPriorityRoomEvent() || run->getIsInBalcony() || run->getTurn() != 0) {
        triggerRoomEvent();
    } else {
        mailbox()->setEvent(EVENT_OUT_OF_TURNS, 0);
        // Input goes off here already because onOutOfTurns() runs only when the mailbox is next
        // read.
        isInputEnabled = false;
    }
}

// Lists the room types whose event runs on arrival even with no turns left. A type not named here
// counts as ordinary and yields to the out-of-turns event.
bool DungeonScene::isPriorityRoomType(int type) {
    switch (type) {
    case ROOM_TYPE_GOAL:
    case ROOM_TYPE_MONSTER:
    case ROOM_TYPE_MEET:
    case ROOM_TYPE_BOSS:
    case ROOM_TYPE_KEY_MONSTER:
    case ROOM_TYPE_KEY_BOSS:
    case ROOM_TYPE_BATTLE:
    case ROOM_TYPE_ROOF_BOSS:
    case ROOM_TYPE_SEQ_BOSS:
    case ROOM_TYPE_KEY_SEQ_BOSS:
    case ROOM_TYPE_ROOF_SEQ_BOSS:
        return true;
    default:
        return false;
    }
}

bool DungeonScene::isPriorityRoomEvent() const {
    auto room = dungeon()->getCurrentRoom();
    // With no current room the answer is false, so the turn count and the balcony decide.
    return room && isPriorityRoomType(room->getType());
}

void DungeonScene::checkTurn() {
    if (dungeon()->getTurn() <= 0) mailbox()->setEvent(EVENT_OUT_OF_TURNS, 0);
}

// A duel opens the defeat screen at once and leaves the mailbox alone. Other towers go through
// code 3, and onGameOver() opens the same screen when the event is handled.
void DungeonScene::tryGameOver() {
    if (dungeon()->getTowerType() == TOWER_TYPE_DUEL) {
        states()->pushState(GameOverState::create(GameOverState::GAME_OVER_TYPE_DEFEAT), nullptr);
        return;
    }
    mailbox()->setEvent(EVENT_GAME_OVER, 0);
}

// --- simple handlers ---------------------------------------------------------------------------

void DungeonScene::onCoinCountUp() {
    // The value has to be read before the mailbox is cleared.
    const int value = mailbox()->getEvent().value;
    mailbox()->clear();
    // Counts to a target ahead of the run's own total: shownCoins 100 and value 30 give 130.
    // shownCoins itself stays 100, so update() still starts its own count when the run's coins
    // change. The cast widens before the addition.
    if (MoneyPanel* coins = getCoinPanel()) coins->countTo(static_cast<long long>(shownCoins) + value);
}

void DungeonScene::onBuyGems() {
    mailbox()->clear();
    GemListState::showBuyGem([] {});
}

void DungeonScene::onGameOver() {
    mailbox()->clear();
    states()->pushState(GameOverState::create(GameOverState::GAME_OVER_TYPE_DEFEAT), nullptr);
}

void DungeonScene::onItemCountChanged() {
    mailbox()->clear();
    updateItemCount();
}

void DungeonScene::joinAlly(AllyIndex index) {
    mailbox()->clear();
    addAlly(index, GUARDIAN_ADD_MODE_FLOOR);
    // The ally is added first, then the room's event is ended. Without a current room only the
    // ally is added.
    if (currentRoom) currentRoom->exitEvent();
}

void DungeonScene::onJoinLeft() { joinAlly(ALLY_INDEX_LEFT); }
void DungeonScene::onJoinRight() { joinAlly(ALLY_INDEX_RIGHT); }

void DungeonScene::removeAllyFigure(AllyIndex index) {
    mailbox()->clear();
    // The ally leaves the run's data whether or not a figure is on screen; the figure is looked up
    // by tag and may be absent.
    dungeon()->removeAllyAt(index);
    if (engine::Node* figure = getChildByTag(index == ALLY_INDEX_LEFT ? TAG_ALLY_LEFT : TAG_ALLY_RIGHT)) {
        figure->removeFromParent(true);
    }
}

void DungeonScene::onRemoveLeftAlly() { removeAllyFigure(ALLY_INDEX_LEFT); }
void DungeonScene::onRemoveRightAlly() { removeAllyFigure(ALLY_INDEX_RIGHT); }
// Consuming the code is the whole job: left in the mailbox, it would be found again on every step.
void DungeonScene::onNoAction() { mailbox()->clear(); }

void DungeonScene::onRoomEventAgain() {
    // Cleared first so that an event posted while the room event runs is not lost.
    mailbox()->clear();
    triggerRoomEvent();
}

// --- out of turns, go upstairs -----------------------------------------------------------------

void DungeonScene::onOutOfTurns() {
    isInputEnabled = false;
    isSwipeArmed = false;
    mailbox()->clear();
    DungeonManager* run = dungeon();
    // Raised before either dialog is made, so the first time out of turns, going from 0 to 1,
    // hands 1 to FreeTurnDialog.
    run->setTurnZeroCount(run->getTurnZeroCount() + 1);
    DungeonScene* self = this;
    if (ScenarioManager::getInstance()->checkEnableFreeTurnTutorial()) {
        states()->pushState(FreeTurnDialog::create(run->getTurnZeroCount()),
                            [self](State::StateEvent) { self->isInputEnabled = true; });
        return;
    }
    // Any answer other than ANSWER_REFUSED runs the room event, the one roomArrival() held back
    // when it posted the out-of-turns code. A refusal ends in the turn variant of the game-over
    // screen, not the defeat one.
    states()->pushState(ContinueDialog::createFromTurn(), [self](State::StateEvent event) {
        if (event.event == ContinueDialog::ANSWER_REFUSED) {
            states()->pushState(GameOverState::create(GameOverState::GAME_OVER_TYPE_TURN), nullptr);
            return;
        }
        self->triggerRoomEvent();
    });
}

void DungeonScene::onGoUpstairs() {
    mailbox()->clear();
    isInputEnabled = false;
    DungeonScene* self = this;
    dungeon()->goUpstairsAsync([self](int status) {
        // Zero means success. On any other status nothing has moved on screen, so giving input
        // back is enough.
        if (status != 0) {
            self->isInputEnabled = true;
            return;
        }
        if (self->currentRoom) self->currentRoom->circleOn(false);
        SE::play("se_warp1", 0.4f);
        // The warp waits 0.4 after the sound starts, and input stays off throughout.
        self->runAction(engine::act::sequence({engine::act::delay(0.4f), engine::act::call([self] { self->eventWarp(); })}));
    });
}

// --- board zoom --------------------------------------------------------------------------------

void DungeonScene::onBoardZoom() {
    mailbox()->clear();
    DungeonScene* self = this;
    // Two flags drive the toggle: isBoardZoomIn is the settled state, isBoardZooming marks a
    // running animation. As (in, zooming), a full round goes (false, false), (false, true), (true,
    // false), (true, true) and back to (false, false).
    if (isBoardZoomIn) {
        if (isBoardZooming) return;
        isBoardZooming = true;
        setMenuBoardZoomMode(false);
        if (currentRoom) currentRoom->setOperable(false);
        lockScreen(true);
        // The flags and the lock change only in the sequence's last step, so taps during the
        // animation are consumed without starting a second one.
        runAction(engine::act::sequence({getZoomOutAction(), engine::act::delay(0.2f), engine::act::call([self] {
            self->lockScreen(false);
            if (self->currentRoom) self->currentRoom->setOperable(true);
            self->isBoardZoomIn = false;
            self->isBoardZooming = false;
            // Input was switched off when zooming in and stays off while the board is enlarged;
            // this is where it returns. That is why the zoom-out branch must not test
            // isInputEnabled, or the board could not be closed.
            self->isInputEnabled = true;
        })}));
        return;
    }
    // A tap during the zoom-in lands here too, since isBoardZoomIn is still false until that
    // animation ends.
    if (isBoardZooming || !isInputEnabled) return;
    if (currentRoom) currentRoom->hideNaviFinger();
    dungeon()->setIsTutorialBoardReach(false);
    isBoardZooming = true;
    isInputEnabled = false;
    if (currentRoom) currentRoom->setOperable(false);
    setMenuBoardZoomMode(true);
    lockScreen(true);
    runAction(engine::act::sequence({getZoomInBoardAction(), engine::act::call([self] {
        self->lockScreen(false);
        if (self->currentRoom) self->currentRoom->setOperable(true);
        self->isBoardZooming = false;
        self->isBoardZoomIn = true;
    })}));
}

// --- screens opened from the floor -------------------------------------------------------------

void DungeonScene::onSack() {
    mailbox()->clear();
    // The mailbox is already empty at this point, so a tap made while input is off is dropped, not
    // kept for later.
    if (!isInputEnabled) return;
    ItemListState* sack = ItemListState::createSack();
    if (!sack) return;
    sack->setOnSelectCallback([](ItemListState*, std::shared_ptr<UserItemModel> item) {
        if (item) states()->pushState(ItemDetailDialog::create(item), nullptr);
    });
    states()->pushState(sack, nullptr);
}

void DungeonScene::onEquipment() {
    mailbox()->clear();
    // The equip hint goes away even when the screen itself is not opened, as in a duel or with
    // input off.
    if (currentRoom) currentRoom->removeSuggestEquipLabel();
    if (!isInputEnabled || dungeon()->getTowerType() == TOWER_TYPE_DUEL) return;
    states()->pushState(EquipmentState::createDungeonPlayer(dungeon()->getPlayer()), nullptr);
}

void DungeonScene::onAllyArea() {
    mailbox()->clear();
    if (!isInputEnabled) return;
    DungeonManager* run = dungeon();
    // These checks must precede switching input off, because only the dialog's callback switches
    // it back on.
    if (run->getAlliesNum() < 1) return;
    isInputEnabled = false;
    DungeonScene* self = this;
    auto giveInputBack = [self](State::StateEvent) { self->isInputEnabled = true; };
    auto config = run->getTowerConfig();
    // A tower without a config falls through to the avatar dialog. The footer is hidden for the
    // guardian dialog only.
    if (config && config->getIsGuardianAlly()) {
        states()->pushState(SelectGuardianDialog::create(), giveInputBack);
        hideFooter();
    } else {
        states()->pushState(SelectAvatarDialog::create(1), giveInputBack);
    }
    setAllyDialogMode(true);
}

void DungeonScene::onOtherPlayerSheet() {
    mailbox()->clear();
    if (auto player = metPlayer()) states()->pushState(EquipmentState::createOther(player), nullptr);
}

void DungeonScene::onGraveText() {
    mailbox()->clear();
    auto room = dungeon()->getCurrentRoom();
    if (!room) return;
    // json_loads gives null for text that does not parse, including an empty string, so such a
    // room opens no dialog.
    const auto current = adoptJson(json_loads(room->getDumpData("current").c_str(), 0, nullptr));
    if (!current) return;
    const std::string id = LazyJSON::getStringByPath(current.get(), "pre_game_text_id");
    if (id.empty()) return;
    states()->pushState(MessageDialog::create(MasterGameTextModel::get(id), false, GRAVITY_DEFAULT), nullptr);
}

// --- battle-tower continue ---------------------------------------------------------------------

void DungeonScene::eventBackFloorStart() {
    mailbox()->clear();
    DungeonManager* run = dungeon();
    run->setPosition(Config::BATTLE_TOWER_START_POS_X, Config::BATTLE_TOWER_START_POS_Y);
    run->plusTurn(Config::BATTLE_TOWER_CONTINUE_BONUS_TURN);
    // Saved after the move and the bonus turns so that the save holds both.
    run->autoSave();
    // The old room is kept in previousRoom because it is still animating out while its successor
    // is created and brought in.
    previousRoom = currentRoom;
    if (previousRoom) previousRoom->animOut(2, [] {});
    currentRoom = createRoom();
    // The player's row sets the drawing order. The position was changed above, so this is the
    // start row, not the row the run ended on.
    roomZOrder = run->getPlayerY();
    if (currentRoom) {
        addChild(currentRoom, roomZOrder);
        currentRoom->animIn(2);
    }
    if (FloorMap* map = getFloorMap()) map->initPlayer(Config::BATTLE_TOWER_START_POS_X, Config::BATTLE_TOWER_START_POS_Y);
    const AllyIndex slots[] = {ALLY_INDEX_LEFT, ALLY_INDEX_RIGHT};
    for (AllyIndex slot : slots) {
        auto* figure = dynamic_cast<Avatar*>(getChildByTag(slot == ALLY_INDEX_LEFT ? TAG_ALLY_LEFT : TAG_ALLY_RIGHT));
        auto guardian = run->getGuardianParty(slot);
        // Only a figure on screen whose guardian has at least 1 stamina changes state; at stamina
        // 0 it is left as it is.
        if (figure && guardian && guardian->getStamina() >= 1) figure->setState(static_cast<Avatar::State>(4), true);
    }
    // The cover is faded to 0 but stays a child of the scene, so it can still be found by its tag.
    if (engine::Node* cover = getChildByTag(TAG_COVER)) {
        cover->runAction(engine::act::ease(engine::EaseKind::QuartIn, engine::act::fadeTo(0.5f, 0)));
    }
}

}  // namespace tovra
