/*
 * Shows what a combination will use up and asks yes or no. init first gathers the strip's entries,
 * owned items and then materials, and only then builds the window, buttons and strip around them.
 * update turns button taps into close and long presses into a detail dialog pushed on top. The
 * answer travels as this state's own event, set just before it is popped, and the combination
 * itself is left to whoever opened the dialog.
 */
#include "screen/items/RecipeConfirmListDialog.h"

#include "Classes/Util/Animation/Between.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterRecipeModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemHorizontalListCell.h"
#include "screen/items/RecipeHorizontalListMaterialCell.h"
#include "screen/items/RecipeHorizontalListTable.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"
#include "ui/WindowFactory.h"

namespace tovra {

RecipeConfirmListDialog* RecipeConfirmListDialog::create(std::shared_ptr<MasterRecipeModel> recipe) {
    return engine::twoPhaseCreate(new RecipeConfirmListDialog(),
                                  [&](RecipeConfirmListDialog* d) { return d->init(std::move(recipe)); });
}

// The recipe is used here and not kept. The window, both buttons, the scroll view and the strip
// are required, and init fails without them; the separator and the title are optional and are left
// out if they cannot be made.
bool RecipeConfirmListDialog::init(std::shared_ptr<MasterRecipeModel> recipe) {
    if (recipe == nullptr || !State::init()) {
        return false;
    }
    UserDataManager* users = UserDataManager::getInstance();
    // The ids are looked up one by one as strings, the form getUserItem takes. Each id becomes an
    // entry of its own, so two copies of an item with different ids fill two cells.
    for (int id : users->getIngredientUserItems(recipe)) {
        auto entry = std::make_shared<RecipeHorizontalTableStruct>();
        entry->ownedItem = users->getUserItem(std::to_string(id));
        if (entry->ownedItem == nullptr) {
            continue;  // gone meanwhile: nothing to show
        }
        entries.push_back(std::move(entry));
    }
    const int slots[3][2] = {
        {recipe->getIngredients1(), recipe->getIngredients1Count()},
        {recipe->getIngredients2(), recipe->getIngredients2Count()},
        {recipe->getIngredients3(), recipe->getIngredients3Count()},
    };
    // Only slots that name a material add an entry here, one per slot with its count: a material
    // needed 5 times is one cell with materialCount 5, not five cells. Other ingredients are shown
    // by the owned items gathered above.
    for (const auto& slot : slots) {
        if (!MasterItemModel::isMaterial(slot[0])) continue;
        auto entry = std::make_shared<RecipeHorizontalTableStruct>();
        entry->isMaterialEntry = true;
        entry->materialId = slot[0];
        entry->materialCount = slot[1];
        entries.push_back(std::move(entry));
    }

    engine::Node* window = WindowFactory::createGrayWindow(engine::Size(612.f, 250.f));
    if (window == nullptr) {
        return false;
    }
    window->setPosition(engine::Vec2(320.f, 458.f));
    if (engine::Node* line = WindowFactory::createLine(180)) window->addChild(line);
    if (DefaultLabel* title = DefaultLabel::create(MasterGameTextModel::get("txt_recipe_confirm"), 28.f)) {
        title->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        title->setPosition(engine::Vec2(20.f, 210.f));
        window->addChild(title);
    }

    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    yesButton = CircleButton::create(CircleButton::YES, EVENT_YES);
    scrollView = vantor::FastScrollView::create();
    strip = RecipeHorizontalListTable::create();
    if (noButton == nullptr || yesButton == nullptr || scrollView == nullptr || strip == nullptr) {
        return false;
    }
    noButton->setPosition(engine::Vec2(220.f, 150.f));
    yesButton->setPosition(engine::Vec2(420.f, 150.f));
    // Order 1 keeps the buttons above the window, which is added later but with order 0.
    addChild(noButton, 1);
    addChild(yesButton, 1);
    noButton->animIn();
    yesButton->animIn();

    scrollView->setScrollDirection(1);
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(3.f, 0.f));
    scrollView->setContentSize(engine::Size(606.f, RecipeHorizontalListTable::CELL_HEIGHT));
    window->addChild(scrollView);
    strip->setPosition(engine::Vec2(0.f, 0.f));
    strip->setScroll(scrollView);
    // The cells take touches only where the strip shows.
    strip->setClippingArea(ScrollViewClip::sceneRect(scrollView));
    strip->prepare();
    scrollView->getScrollLayer()->addChild(strip);
    strip->setModel(entries);
    // The range grows with the entries: two owned items and one material make it three cell
    // widths. The visible part stays 606 wide, so a longer strip scrolls sideways.
    scrollView->setScrollSize(engine::Size(RecipeHorizontalListTable::CELL_WIDTH * float(entries.size()),
                                           RecipeHorizontalListTable::CELL_HEIGHT));
    scrollView->scrollToTop();

    addChild(window, 0);
    setWindow(window);
    scrollView->runAction(Between::tween(scrollView, "alpha:1", "alpha:0", 0.7f, 11));
    AnimIn(nullptr);
    return true;
}

void RecipeConfirmListDialog::update(float dt) {
    (void)dt;
    // The event is taken even while closing, so a tap made during the closing animation is dropped
    // and cannot start a second close.
    const StateEvent pending = popEvent();
    if (closing) {
        return;
    }
    switch (pending.event) {
    case EVENT_NO: close(false); break;
    case EVENT_YES: close(true); break;
    // The value is the id of an owned item, so that very item is looked up for the detail. The
    // scroll view lets go of the touch first, as the press began on the strip and the detail is
    // about to cover it.
    case ItemHorizontalListCell::EVENT_LONG_PRESS: {
        scrollView->resetTouch();
        auto owned = UserDataManager::getInstance()->getUserItem(std::to_string(pending.value));
        if (ItemDetailDialog* detail = ItemDetailDialog::create(owned)) {
            StateManager::getInstance()->pushState(detail, nullptr);
        }
        break;
    }
    // Here the value is a master item id, since a material cell stands for no single owned item;
    // the detail is made from a fresh master record.
    case RecipeHorizontalListMaterialCell::EVENT_LONG_PRESS: {
        scrollView->resetTouch();
        if (ItemDetailDialog* detail = ItemDetailDialog::create(MasterItemModel::create(pending.value), false)) {
            StateManager::getInstance()->pushState(detail, nullptr);
        }
        break;
    }
    default: break;
    }
}

// Shared end of both answers. closing is set first, which makes update ignore further events while
// the buttons, the strip and the window animate out.
void RecipeConfirmListDialog::close(bool confirmed) {
    closing = true;
    noButton->animOut();
    yesButton->animOut();
    scrollView->runAction(Between::to(scrollView, "alpha:0", 0.05f, 12));
    AnimOut([this, confirmed] {
        // The event is set in the same callback as the pop, so no update runs in between to take
        // it away. After no, nothing is set here and the opener sees no EVENT_CONFIRMED.
        if (confirmed) {
            setEvent(EVENT_CONFIRMED, 0);
        }
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
