/*
 * Builds the item strip window used by confirmation dialogs and offers two helpers for them. build
 * creates the parts, places the question and total, then sets up a horizontally scrolling strip
 * and returns pointers to the pieces. The caller adds the window to its own tree, has
 * addAnswerButtons place the two buttons on the dialog, and can route a press on an item to
 * showCarriedItemDetail.
 */
#include "screen/dungeon/ItemStripConfirmWindow.h"

#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemHorizontalListTable.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

ItemStripConfirmWindow ItemStripConfirmWindow::build(const std::string& questionKey, int moneyType, int amount,
                                                     const std::vector<std::shared_ptr<UserItemModel>>& items) {
    ItemStripConfirmWindow parts;
    engine::Node* window = WindowFactory::createGrayWindow(engine::Size(612.f, 340.f));
    MoneyPanel* total = MoneyPanel::create(moneyType, amount, MoneyPanel::CENTER, false, "");
    vantor::FastScrollView* scrollView = vantor::FastScrollView::create();
    ItemHorizontalListTable* strip = ItemHorizontalListTable::create();
    // All four parts are created before the first is attached, and the result's fields are filled
    // at the very end, so a caller sees either a complete set or four nulls. Testing window is
    // enough.
    if (!window || !total || !scrollView || !strip) return parts;
    window->setPosition(engine::Vec2(320.f, 458.f));
    for (int y : {270, 90})
        if (engine::Node* line = WindowFactory::createLine(y)) window->addChild(line);
    // The question is optional: without its label the window is still built and returned.
    if (DefaultLabel* text = DefaultLabel::create(MasterGameTextModel::get(questionKey), 28.f)) {
        text->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        text->setPosition(engine::Vec2(20.f, 300.f));
        window->addChild(text);
    }
    total->setPosition(engine::Vec2(300.f, 50.f));
    window->addChild(total);

    // Asked before the strip has its items, so it must not depend on the model. The same value is
    // used for the view and the scroll size, which leaves no vertical travel.
    const float height = strip->getItemHeight(0);
    scrollView->setScrollDirection(1);
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(3.f, 90.f));
    // 3 + 606 + 3 = 612: the strip stays three units inside the window on both sides.
    scrollView->setContentSize(engine::Size(606.f, height));
    window->addChild(scrollView);
    strip->setPosition(engine::Vec2(0.f, 0.f));
    strip->setScroll(scrollView);
    // Needs the positions of the window and the view set above. The window has no parent yet, so
    // an offset the caller's parent adds later is not part of this rectangle.
    strip->setClippingArea(ScrollViewClip::sceneRect(scrollView));
    strip->prepare();
    scrollView->getScrollLayer()->addChild(strip);
    strip->setModel(items);
    // One item width per entry. Were an item 150 wide, five would give 750 in a view of 606,
    // leaving 144 to scroll; an empty list gives width 0.
    scrollView->setScrollSize(engine::Size(strip->getItemWidth() * static_cast<float>(items.size()), height));
    scrollView->getScrollLayer()->setPosition(engine::Vec2(0.f, 0.f));
    parts.window = window;
    parts.total = total;
    parts.scrollView = scrollView;
    parts.strip = strip;
    return parts;
}

bool ItemStripConfirmWindow::addAnswerButtons(engine::Node* dialog, CircleButton* yesButton, CircleButton* noButton) {
    // Checked before anything is touched, so on false no button has been moved or added.
    if (!dialog || !yesButton || !noButton) return false;
    // The buttons lie 100 to either side of x = 320, the window's centre, with no on the left.
    noButton->setPosition(engine::Vec2(220.f, 150.f));
    yesButton->setPosition(engine::Vec2(420.f, 150.f));
    dialog->addChild(noButton, 1);
    dialog->addChild(yesButton, 1);
    noButton->animIn();
    yesButton->animIn();
    return true;
}

void ItemStripConfirmWindow::showCarriedItemDetail(int userItemId) {
    // The carried items are looked up by the id as decimal text. An item no longer carried gives
    // null, and the press then does nothing.
    auto item = DungeonManager::getInstance()->getItem(std::to_string(userItemId));
    if (!item) return;
    if (auto* detail = ItemDetailDialog::create(MasterItemModel::create(item), false))
        StateManager::getInstance()->pushState(detail, nullptr);
}

}  // namespace tovra
