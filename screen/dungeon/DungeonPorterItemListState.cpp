/*
 * Lets the player tick carried items for the porter and ends the visit once they have been sent.
 * Rows post int values, and checkedItems stores these values, not the items' id texts; they are
 * turned back through the table when OK opens DungeonPorterConfirmDialog. Its answer reaches
 * onConfirmed, where success starts a timed exit through a black screen, the room's exit event and
 * a closing message. After any other answer the list and its ticks stay as they were.
 */
#include "screen/dungeon/DungeonPorterItemListState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "Classes/Util/Converter.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonPorterConfirmDialog.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemListTable.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"
#include "view/Room.h"

namespace tovra {

DungeonPorterItemListState* DungeonPorterItemListState::create()
{
    return engine::twoPhaseCreate(new DungeonPorterItemListState());
}

bool DungeonPorterItemListState::init()
{
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    listWindow = Window::createFullScreen();
    listWindow->setPosition(engine::Vec2(320.f, 455.f));
    listWindow->setTextHeader(MasterGameTextModel::get("txt_porter_list_title"), Window::CENTER, true);
    listWindow->addFooterLine();
    addChild(listWindow);

    scrollView = vantor::FastScrollView::create();
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(0.f, 96.f));
    scrollView->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, Window::DEFAULT_WINDOW_HEIGHT - 156));
    listWindow->addChild(scrollView);
    scrollView->scrollToTop();
    engine::Rect clip = scrollView->getSceneViewRect(StateManager::getInstance()->getScene());
    // Adds the side margin of the centred window, for example (640 - 620) / 2 = 10 for a width of
    // 620. createForPorter takes the clip as it is at that moment, so the correction cannot wait.
    clip.origin.x += (640.f - Window::DEFAULT_WINDOW_WIDTH) / 2.f;

    itemTable = ItemListTable::createForPorter(clip);
    if (!itemTable) return false;
    itemTable->setPosition(engine::Vec2(0.f, 0.f));
    itemTable->setScroll(scrollView);
    itemTable->prepare();
    scrollView->getScrollLayer()->addChild(itemTable);
    // The message for an empty list goes by this filtered result, so it can appear while the run
    // still carries items that the filter leaves out.
    const auto items = DungeonManager::getInstance()->getItemsWithoutSpecial();
    itemTable->setModel(items);
    itemTable->reload();
    // Read after reload, since the height depends on the rows just built.
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, itemTable->getContentSize().height));
    scrollView->scrollToTop();

    const float half = listWindow->getSize().width / 2.f;
    cancelButton = MessageButton::create(MasterGameTextModel::get("txt_cancel"), EVENT_CANCEL, engine::Size(170.f, 55.f));
    cancelButton->setPosition(engine::Vec2(half - 110.f, 48.f));
    listWindow->addChild(cancelButton);
    okButton = MessageButton::create(MasterGameTextModel::get("txt_ok"), EVENT_OK, engine::Size(170.f, 55.f));
    okButton->setPosition(engine::Vec2(half + 110.f, 48.f));
    okButton->setEnabled(!checkedItems.empty());
    listWindow->addChild(okButton);

    if (items.empty()) {
        auto* none = DefaultLabel::create(MasterGameTextModel::get("txt_porter_item_none"), 30.f);
        none->setColor(ColorCode::TEXT);
        none->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        none->setPosition(engine::Vec2(310.f, 500.f));
        listWindow->addChild(none);
    }
    setWindow(listWindow);
    AnimIn(nullptr);
    return true;
}

void DungeonPorterItemListState::update(float dt)
{
    State::update(dt);
    const auto pending = popEvent();
    switch (pending.event) {
    case EVENT_CANCEL:
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_OK: {
        if (checkedItems.empty()) break;
        // The checked rows' values back to their items' id texts (an id beyond the int range
        // posts a saturated value that no id text of its own reads back to).
        std::vector<std::string> ids;
        for (const int value : checkedItems) {
            if (const auto item = itemTable->findByEventValue(value)) ids.push_back(item->getUserItemId());
        }
        if (auto* confirm = DungeonPorterConfirmDialog::create(std::move(ids))) {
            // Keeps the list alive until the confirmation has answered.
            const engine::RefPtr<DungeonPorterItemListState> self(this);
            StateManager::getInstance()->pushState(confirm, [self](State::StateEvent answer) { self->onConfirmed(answer.event); });
        }
        break;
    }
    case EVENT_CHECK:
        // Only values that lead back to an item are stored, so a tick that could not be turned
        // into an id does not enable OK either.
        if (!itemTable->findByEventValue(pending.value)) break;  // no single listed item posts it
        checkedItems.insert(pending.value);
        itemTable->setCheckedItems(checkedItems);
        okButton->setEnabled(!checkedItems.empty());
        break;
    case EVENT_UNCHECK:
        // Needs no lookup: erasing a value that is not in the set changes nothing.
        checkedItems.erase(pending.value);
        itemTable->setCheckedItems(checkedItems);
        okButton->setEnabled(!checkedItems.empty());
        break;
    case EVENT_DETAIL:
        scrollView->resetTouch();
        // The table does the lookup because the value's digits need not be the item's id: a
        // saturated one reads differently.
        if (auto item = itemTable->findByEventValue(pending.value)) {
            if (auto* detail = ItemDetailDialog::create(item)) StateManager::getInstance()->pushState(detail, nullptr);
        }
        break;
    default:
        break;
    }
}

// Gets the event the confirmation closed with. PORTER_TOOK_ITEMS has to stay equal to
// DungeonPorterConfirmDialog::SENT, which is 3; if they drift apart, a successful dispatch is
// taken for a refusal and the list stays open over items that have left the run.
void DungeonPorterItemListState::onConfirmed(int answer)
{
    if (answer != PORTER_TOOK_ITEMS) return;
    auto* scene = dynamic_cast<DungeonScene*>(StateManager::getInstance()->getScene());
    // Plays the exit without popping the state. Without a dungeon scene the pop follows at once;
    // otherwise the list stays on the stack, hidden, until the success message is answered and
    // that callback pops it.
    AnimOut(nullptr);
    if (!scene) {
        StateManager::getInstance()->popState();
        return;
    }
    scene->blackIn();
    // The steps after the delay run a second later and reach the scene through this counted
    // reference.
    const engine::RefPtr<DungeonScene> keep(scene);
    // The one-second delay gives blackIn time before the room is left, so blackOut and exitEvent
    // belong after it. If there is no current room, only exitEvent is skipped and the message
    // still appears.
    scene->runAction(engine::act::sequence({engine::act::delay(1.0f), engine::act::call([keep] {
                                                keep->blackOut([] {});
                                                if (keep->getCurrentRoom()) keep->getCurrentRoom()->exitEvent();
                                                if (auto* done = MessageDialog::create(MasterGameTextModel::get("txt_porter_success"), false,
                                                                                       GRAVITY_DEFAULT))
                                                    StateManager::getInstance()->pushState(
                                                        done, [](State::StateEvent) { StateManager::getInstance()->popState(); });
                                            })}));
}

}  // namespace tovra
