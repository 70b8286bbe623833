/*
 * Puts a sale before the player and carries it out on yes. update takes one event per call: yes
 * runs sell, which changes the run at once and then waits before calling close, while no calls
 * close directly. The closing flag makes the first answer final. The coin counter lifted in init
 * goes back in the callback of the exit animation, just before the state is popped.
 */
#include "screen/dungeon/DungeonBuyerConfirmDialog.h"

#include "app/StateManager.h"
#include "bridge/tracking/TrackingDungeonBuyerModel.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/ItemStripConfirmWindow.h"
#include "ui/CircleButton.h"
#include "ui/MoneyPanel.h"

namespace tovra {

DungeonBuyerConfirmDialog* DungeonBuyerConfirmDialog::create(int groupId, const Items& items, int totalCoins) {
    return engine::twoPhaseCreate(new DungeonBuyerConfirmDialog(),
                                  [&](DungeonBuyerConfirmDialog* d) { return d->init(groupId, items, totalCoins); });
}

bool DungeonBuyerConfirmDialog::init(int group, const Items& sold, int total) {
    if (!initView(true)) return false;
    items = sold;
    groupId = group;
    totalCoins = total;
    const ItemStripConfirmWindow parts =
        ItemStripConfirmWindow::build("txt_confirm_dungeon_buyer", MoneyPanel::COIN, totalCoins, items);
    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    yesButton = CircleButton::create(CircleButton::YES, EVENT_YES);
    if (!parts.window || !noButton || !yesButton) return false;
    scrollView = parts.scrollView;
    strip = parts.strip;
    if (!ItemStripConfirmWindow::addAnswerButtons(this, yesButton, noButton)) return false;
    addChild(parts.window, 0);
    // Lifted after the last check that can fail, so an init that returns false has not taken the
    // counter out of its place.
    coinCounter.lift(this);
    setWindow(parts.window);
    AnimIn(nullptr);
    return true;
}

void DungeonBuyerConfirmDialog::sell() {
    DungeonManager* run = DungeonManager::getInstance();
    auto record = TrackingDungeonBuyerModel::create(UserDataManager::getInstance()->getUid());
    record->updateTowerInfo(run->getTowerType(), run->getTowerId(), run->getFloorNum());
    record->updateDungeonBuyerInfo(groupId, items, totalCoins);
    // The record is filled and queued first, so it describes the run as it stood before the coins
    // came in and the items went.
    TrackingManager::getInstance()->addEvent(record);
    run->addCoins(totalCoins);
    // Walks the dialog's own copy of the list, so taking items out of the run cannot disturb the
    // loop.
    for (const auto& item : items)
        if (item) run->removeItem(item->getUserItemId());
    runAction(engine::act::sequence({engine::act::delay(SALE_CLOSE_DELAY), engine::act::call([this] { close(); })}));
}

void DungeonBuyerConfirmDialog::close() {
    yesButton->animOut();
    noButton->animOut();
    AnimOut([this] {
        coinCounter.giveBack();
        StateManager::getInstance()->popState();
    });
}

void DungeonBuyerConfirmDialog::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    // Without this test, a second yes in the half second before close would record and pay for the
    // same sale twice.
    if (closing && pending.event != EVENT_ITEM_DETAIL) return;
    switch (pending.event) {
    case EVENT_YES:
        closing = true;
        sell();
        break;
    case EVENT_NO:
        closing = true;
        close();
        break;
    case EVENT_ITEM_DETAIL:
        ItemStripConfirmWindow::showCarriedItemDetail(pending.value);
        break;
    default: break;
    }
}

}  // namespace tovra
