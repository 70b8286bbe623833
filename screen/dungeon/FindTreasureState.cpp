/*
 * Plays the finding of a room's treasure as a chain of dialogs over this state. After a short
 * delay it reads the item from the current room, fixes the item's level and notes whether the bag
 * is full; the later steps share these values. Tickets first pass a check of the holding limit,
 * then every item comes to the same notice. Its answer takes the item, opens the sack to make
 * room, or leaves the treasure. The outcome goes back to the opener as an event when the state
 * closes.
 */
#include "screen/dungeon/FindTreasureState.h"

#include "app/Config.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterTicketModel.h"
#include "model/AchievementAggregateModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "model/UserTicketModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/items/ItemListState.h"

namespace tovra {

namespace {
DungeonManager* run() { return DungeonManager::getInstance(); }
StateManager* states() { return StateManager::getInstance(); }
// Counts afresh on each call, which openSack needs after the player may have thrown items away.
bool bagFull() { return static_cast<int>(run()->getItems().size()) >= Config::DUNGEON_ITEM_SIZE; }
}  // namespace

FindTreasureState* FindTreasureState::create() {
    return engine::twoPhaseCreate(new FindTreasureState(), [](FindTreasureState* s) { return s->init(); });
}

bool FindTreasureState::init() { return initView(false); }

void FindTreasureState::onEnter() {
    State::onEnter();
    // The action belongs to this state, so the plain this in the callback cannot outlive it.
    runAction(engine::act::sequence({engine::act::delay(NOTICE_DELAY), engine::act::call([this] { findItem(); })}));
}

void FindTreasureState::findItem() {
    // Kept for the notice, which is built and answered by this value. Without a room the item id
    // is 0.
    full = bagFull();
    auto room = run()->getCurrentRoom();
    itemId = room ? room->getIntData("item_id") : 0;
    run()->updateGatherCountByItemType(itemId, 1);
    if (auto tally = run()->getAchievementAggregator()) tally->updateEnemyTrasureData(1);
    if (MasterItemModel::canLevelUpFromId(itemId)) {
        if (auto master = MasterItemModel::create(itemId)) {
            // The level is read back after setting it, so the item gets what the model kept, not
            // the raw loop count. Items that cannot level up keep the level they had.
            master->setLevel(run()->getTowerLoopCount());
            level = master->getLevel();
        }
    }
    if (MasterItemModel::isTicket(itemId)) {
        onGetTicket();
    } else {
        showItemGetDialog();
    }
}

void FindTreasureState::onGetTicket() {
    auto ticket = MasterTicketModel::getFromItemId(itemId);
    if (!ticket) {
        showItemGetDialog();
        return;
    }
    auto owned = UserDataManager::getInstance()->getUserTicket(ticket->getTowerType(), ticket->getTowerId());
    const int held = owned ? owned->getQuantity() : 0;
    // With a limit of 5, holding 4 goes on to the usual notice and holding 5 asks first.
    if (held < ticket->getHoldLimit()) {
        showItemGetDialog();
        return;
    }
    ItemGetDialog* limit = ItemGetDialog::create(itemId, 1, true, ItemGetDialog::TYPE_TICKET_LIMIT, true, false, 1);
    if (!limit) return;
    // The answer holds a counted reference, so this state stays alive until the dialog has been
    // answered.
    const engine::RefPtr<FindTreasureState> self(this);
    states()->pushState(limit, [self](State::StateEvent answer) {
        if (answer.event == YesNoDialog::EVENT_NO) {
            self->closeWith(EVENT_LEFT_SHUT);
        } else if (answer.event == YesNoDialog::EVENT_YES) {
            self->showItemGetDialog();
        }
    });
}

void FindTreasureState::showItemGetDialog() {
    ItemGetDialog* notice = ItemGetDialog::create(itemId, level, full, ItemGetDialog::TYPE_TREASURE, false, false, 1);
    if (!notice) return;
    const engine::RefPtr<FindTreasureState> self(this);
    const bool wasFull = full;
    states()->pushState(notice, [self, wasFull](State::StateEvent answer) {
        // With room in the bag, any answer takes the item; only a full bag gives the player a
        // choice.
        if (!wasFull) {
            self->gainItem();
            self->closeWith(EVENT_OPENED);
        } else if (answer.event == YesNoDialog::EVENT_YES) {
            self->openSack();
        } else {
            self->closeWith(EVENT_LEFT_SHUT);
        }
    });
}

void FindTreasureState::openSack() {
    ItemListState* sack = ItemListState::createSackForTrash();
    if (!sack) {
        closeWith(EVENT_LEFT_SHUT);
        return;
    }
    sack->setOnSelectCallback([](ItemListState*, std::shared_ptr<UserItemModel> item) {
        if (!item) return;
        if (auto* detail = ItemDetailDialog::create(item)) states()->pushState(detail, nullptr);
    });
    const engine::RefPtr<FindTreasureState> self(this);
    states()->pushState(sack, [self](State::StateEvent) {
        // The sack's own answer is ignored; what counts is whether a place is free now.
        if (bagFull()) {
            self->closeWith(EVENT_LEFT_SHUT);
            return;
        }
        self->gainItem();
        self->closeWith(EVENT_OPENED);
    });
}

void FindTreasureState::gainItem() {
    DungeonManager* r = run();
    const std::string time = std::to_string(UserDataManager::getInstance()->getCurrentTimestamp());
    r->addItem(UserItemModel::create(r->getNewUserItemID(), itemId, level, false, time, false));
    EventManager::getInstance()->setEvent(ITEMS_CHANGED_EVENT, 0);
    r->setIsTutorialTreasureOpen(false);
    if (auto room = r->getCurrentRoom()) {
        room->setType(ROOM_TYPE_ITEM_UNNAMED);
        room->setFinished(true);
    }
    // Saved last, so that the item and the finished room go into the same save; an earlier save
    // could hold the item beside a treasure still to be found.
    r->autoSave();
}

void FindTreasureState::closeWith(int event) {
    // Set before closing, so the event is in place when the opener gets its answer.
    setEvent(event, 0);
    // Called from the answers of the dialogs it opened: it closes itself, not a state pushed
    // over it meanwhile.
    states()->closeState(this);
}

}  // namespace tovra
