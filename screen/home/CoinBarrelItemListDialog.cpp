/*
 * Lists the items of one coin barrel level in a scrolling window and opens a detail dialog for a
 * row. init builds the window, sorts the level's rows and fills a table that sits in the scroll
 * view's layer; update handles the events of the close button and of a row's long press. The table
 * must have its rows before the scroll range is set, as the range is taken from the table's
 * height.
 */
#include "screen/home/CoinBarrelItemListDialog.h"

#include <algorithm>

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterCoinBarrelItemModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/shop/CoinBarrelItemListTable.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

CoinBarrelItemListDialog* CoinBarrelItemListDialog::create(int level) {
    return engine::twoPhaseCreate(new CoinBarrelItemListDialog(),
                                  [&](CoinBarrelItemListDialog* d) { return d->init(level); });
}

bool CoinBarrelItemListDialog::init(int level) {
    if (!initDialog(true)) return false;
    SE::play("se_open", 0.2f);
    windowHeight = Window::DEFAULT_WINDOW_HEIGHT;
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    auto title = TemplateModel::create(MasterGameTextModel::get("txt_coinbarrel_item_list_title"));
    title->assign("#1#", level);
    window_->setTextHeader(title->toString(), Window::LEFT, false);
    // Header positions count from the top edge: the line lies 90 below it and the label's centre
    // 65 below it, so 25 above the line.
    window_->addLine(windowHeight - 90);
    addChild(window_);

    if (DefaultLabel* gettable = DefaultLabel::create(MasterGameTextModel::get("txt_gacha_gettable"), 24.f)) {
        gettable->setColor(ColorCode::GRAY_TEXT);
        gettable->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        gettable->setPosition(22.f, float(windowHeight - 65));
        window_->addChild(gettable);
    }

    auto rows = MasterCoinBarrelItemModel::getByLevel(level);
    // Stable, so rows with the same order value keep the sequence in which getByLevel returned
    // them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->getOrder() < b->getOrder(); });

    scrollView = vantor::FastScrollView::create();
    itemTable = CoinBarrelItemListTable::create();
    if (scrollView == nullptr || itemTable == nullptr) return false;
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(windowHeight - 186)));
    scrollView->setPosition(0.f, float(Window::FOOTER_HEIGHT));
    window_->addChild(scrollView, 10);
    itemTable->setPosition(0.f, 0.f);
    itemTable->setScroll(scrollView);
    itemTable->prepare();
    itemTable->setModel(rows);
    // A tap on a row does nothing; its long press posts the detail event.
    itemTable->setOnTouchCallback([](engine::Node*, std::shared_ptr<MasterCoinBarrelItemModel>) {});
    scrollView->getScrollLayer()->addChild(itemTable);
    // Comes after setModel, which supplies the rows, and before scrollToTop, because where the top
    // lies depends on this size.
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, itemTable->getContentSize().height));
    scrollView->scrollToTop();

    setWindow(window_);
    AnimIn({});
    return true;
}

void CoinBarrelItemListDialog::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_CLOSE:
            SE::play("se_close", 0.2f);
            // The pop waits for the end of the closing animation; popping at once would cut it
            // off.
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_ITEM_DETAIL: {
            // Drops the list's current touch before the detail dialog covers it, as the press that
            // posted this event may still be down.
            if (scrollView != nullptr) scrollView->resetTouch();
            SE::play("se_click", 0.3f);
            // The event's value is the id of a barrel row, not of an item, so the row is looked up
            // first to get the item id.
            auto item = MasterItemModel::create(MasterCoinBarrelItemModel::get(e.value)->getItemId());
            if (ItemDetailDialog* detail = ItemDetailDialog::create(item, false)) {
                StateManager::getInstance()->pushState(detail, nullptr);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace tovra
