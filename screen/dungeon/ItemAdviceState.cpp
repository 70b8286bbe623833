/*
 * Shows a scrolling list of recommended items in a full-screen window. init turns the ids into
 * item models, builds the frame and its texts, then fits a table into a scroll view and sizes the
 * scroll range from the filled table. After that update handles one event per call: the close
 * event animates out and pops, an item event pushes that item's detail window on top.
 */
#include "screen/dungeon/ItemAdviceState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterType.h"
#include "master/MasterItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemAdviceTable.h"
#include "screen/items/ItemDetailDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

ItemAdviceState* ItemAdviceState::create(const std::vector<int>& itemIds) {
    return engine::twoPhaseCreate(new ItemAdviceState(), [&](ItemAdviceState* s) { return s->init(itemIds); });
}

bool ItemAdviceState::init(const std::vector<int>& itemIds) {
    if (!initView(true)) return false;
    // The list keeps the order of the ids, and a repeated id gives a repeated row. If no id has a
    // master row, the window still opens with an empty list.
    for (int id : itemIds) {
        // An id without a master row is skipped.
        if (MasterDataManager::getInstance()->load(MASTER_ITEM, id).empty()) continue;
        if (auto item = MasterItemModel::create(id)) items.push_back(std::move(item));
    }

    SE::play("se_open", 0.2f);
    frame = Window::createFullScreen();
    if (!frame) return false;
    frame->setPosition(engine::Vec2(320.f, 455.f));
    // The two rules split the window: the heading at 845 sits above 816, the note hangs between
    // 816 and 596, and the list fills the part below 596.
    frame->addLine(596);
    frame->addLine(816);
    frame->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(frame);

    if (DefaultLabel* heading = DefaultLabel::create(MasterGameTextModel::get("txt_boss_lose_tips_title"), 30.f)) {
        heading->setColor(ColorCode::WHITE);
        heading->setPosition(engine::Vec2(306.f, 845.f));
        frame->addChild(heading);
    }
    if (DefaultLabel* note = DefaultLabel::create(MasterGameTextModel::get("txt_boss_lose_tips_description"), 28.f)) {
        note->setColor(ColorCode::GRAY_TEXT);
        // Anchored at its top edge, so a translation that wraps to more lines grows downwards from
        // 780 and not up into the heading.
        note->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        note->setDimensions(530.f, 0.f);
        note->setPosition(engine::Vec2(320.f, 780.f));
        frame->addChild(note);
    }

    scrollView = vantor::FastScrollView::create();
    if (!scrollView) return false;
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(0.f, 96.f));
    // 96 + 500 = 596, so the view's top edge meets the lower rule; move one and the other has to
    // follow.
    scrollView->setContentSize(engine::Size(612.f, 500.f));
    frame->addChild(scrollView);
    // Taken once the view has its position, size and parent, because the rectangle is in scene
    // coordinates. The table gets it at creation, so moving the view later would leave the clip
    // behind.
    engine::Rect clip = ScrollViewClip::sceneRect(scrollView);
    table = ItemAdviceTable::create(clip);
    if (!table) return false;
    table->setPosition(engine::Vec2(0.f, 0.f));
    table->setScroll(scrollView);
    table->prepare();
    scrollView->getScrollLayer()->addChild(table);
    table->setModel(items);
    table->reload();
    // The table's height is read after setModel and reload, so that it reflects the rows just
    // given; scrollToTop in turn comes after the new scroll size.
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, table->getContentSize().height));
    scrollView->scrollToTop();

    setWindow(frame);
    AnimIn(nullptr);
    return true;
}

void ItemAdviceState::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE:
        // A second close event during the out-animation is dropped, otherwise it would pop the
        // state underneath as well.
        if (closing) break;
        closing = true;
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_ITEM: {
        // Clears the view's touch state before another state covers it, so the drag or press does
        // not carry on once the detail window closes.
        if (scrollView) scrollView->resetTouch();
        // The event value is a master item id, not a row index. An id without a master row opens
        // nothing.
        if (MasterDataManager::getInstance()->load(MASTER_ITEM, pending.value).empty()) break;
        if (auto item = MasterItemModel::create(pending.value))
            StateManager::getInstance()->pushState(ItemDetailDialog::create(item, false), nullptr);
        break;
    }
    default:
        break;
    }
}

}  // namespace tovra
