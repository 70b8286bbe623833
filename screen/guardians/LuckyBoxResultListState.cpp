/*
 * Shows the results of a draw in a scrolling grid and opens the detail of a tapped item. init
 * builds the window, fills the table and sets the scroll range from it. The cells' tap areas post
 * the record's index as an event, which update turns back into a record through the table.
 */
#include "screen/guardians/LuckyBoxResultListState.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/DrawBoxParts.h"
#include "screen/guardians/LuckyBoxResultStruct.h"
#include "screen/guardians/LuckyBoxResultTable.h"
#include "screen/items/ItemDetailDialog.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

LuckyBoxResultListState* LuckyBoxResultListState::create(const std::vector<std::shared_ptr<LuckyBoxResultStruct>>& records) {
    return engine::twoPhaseCreate(new LuckyBoxResultListState(),
                                  [&](LuckyBoxResultListState* s) { return s->init(records); });
}

bool LuckyBoxResultListState::init(const std::vector<std::shared_ptr<LuckyBoxResultStruct>>& drawn) {
    if (!State::initView(true)) return false;
    records = drawn;
    engine::Rect clip;
    // Fills window, scrollView and clip, so it has to succeed before the table is created over
    // that clip and attached to the view.
    if (!DrawBoxParts::buildResultWindow(this, "txt_sequential_gacha_lucky_result", window, scrollView, clip)) return false;
    table = LuckyBoxResultTable::create(clip);
    if (table == nullptr) return false;
    table->setPosition(engine::Vec2(0.f, 0.f));
    table->setScroll(scrollView);
    scrollView->getScrollLayer()->addChild(table);
    table->prepare();
    table->setData(records);
    // The grid's own touch callback is left empty on purpose: taps reach update as EVENT_ITEM from
    // each cell's button, and handling them here too would open the detail twice.
    table->setOnTouchCallback([](engine::Node*, std::shared_ptr<LuckyBoxResultStruct>) {});
    // Takes the width from the view and the height from the table, so the content is no wider than
    // the view and scrolls vertically.
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, table->getContentSize().height));
    scrollView->scrollToTop();
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void LuckyBoxResultListState::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    if (e.event == EVENT_CLOSE) {
        DrawBoxParts::closeList(this, closing);
    } else if (e.event == EVENT_ITEM) {
        // recordAt gives null for an index outside the list, and the tap is then ignored.
        const std::shared_ptr<LuckyBoxResultStruct> record = table->recordAt(e.value);
        if (record == nullptr) return;
        // The owned item is preferred because its detail shows the player's own copy; without one
        // the master item stands in and no lock view is added.
        ItemDetailDialog* detail = record->userItem != nullptr ? ItemDetailDialog::create(record->userItem)
                                                               : ItemDetailDialog::create(record->masterItem, false);
        if (detail == nullptr) return;
        // The item the draw gave the player is theirs: its detail carries the lock toggle.
        if (record->userItem != nullptr) detail->addLockView(record->userItem->getUserItemId());
        StateManager::getInstance()->pushState(detail, State::Callback());
    }
}

}  // namespace tovra
