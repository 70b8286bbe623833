/*
 * Prices the ticked items in gems and, on yes, hands them to the run's porter request. init
 * settles the items and the price together, and update follows the gem balance and takes the
 * answers. send starts the exit animation only after the request has reported its status, so the
 * result is known before the dialog pops. closing stays set from the first accepted answer, while
 * sending covers just the time the request is under way.
 */
#include "screen/dungeon/DungeonPorterConfirmDialog.h"

#include "Classes/Util/Animation/Between.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterPriceModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/ItemStripConfirmWindow.h"
#include "ui/CircleButton.h"
#include "ui/MoneyPanel.h"
#include "ui/UseGemPanel.h"

namespace tovra {

namespace {
constexpr int kQuadOut = 12;
}

DungeonPorterConfirmDialog* DungeonPorterConfirmDialog::create(std::vector<std::string> ids) {
    return engine::twoPhaseCreate(new DungeonPorterConfirmDialog(),
                                  [&](DungeonPorterConfirmDialog* d) { return d->init(std::move(ids)); });
}

bool DungeonPorterConfirmDialog::init(std::vector<std::string> ids) {
    if (!initView(false)) return false;
    const int cost = MasterPriceModel::get("porter_cost");
    for (const std::string& id : ids) {
        auto item = DungeonManager::getInstance()->getItem(id);
        if (!item) continue;
        items.push_back(std::move(item));
        // The price grows only with items that were found: four ids, one of them no longer
        // carried, at a cost of 2 give 3 * 2 = 6.
        price += cost;
    }
    const ItemStripConfirmWindow parts = ItemStripConfirmWindow::build("txt_porter_confirm", MoneyPanel::GEM, price, items);
    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    yesButton = CircleButton::create(CircleButton::GEM, EVENT_YES, price, true);
    gemPanel = UseGemPanel::create();
    if (!parts.window || !noButton || !yesButton || !gemPanel) return false;
    scrollView = parts.scrollView;
    strip = parts.strip;
    if (!ItemStripConfirmWindow::addAnswerButtons(this, yesButton, noButton)) return false;

    shownGems = UserDataManager::getInstance()->getTotalGems();
    gemPanel->setGem(shownGems, false);
    // Waits at x 960, outside a 640 wide view, until the callback of AnimIn starts the slide.
    gemPanel->setPosition(engine::Vec2(960.f, 700.f));
    addChild(gemPanel, 2);

    addChild(parts.window, 0);
    setWindow(parts.window);
    UseGemPanel* panel = gemPanel;
    AnimIn([panel] { panel->runAction(Between::tween(panel, "x:600", "x:960", 0.3f, kQuadOut)); });
    return true;
}

void DungeonPorterConfirmDialog::buttonsOut() {
    yesButton->animOut();
    noButton->animOut();
    gemPanel->runAction(engine::act::fadeOut(0.2f));
}

void DungeonPorterConfirmDialog::send() {
    buttonsOut();
    sending = true;
    // The request may answer much later, so the callback holds a counted reference that keeps the
    // dialog alive until then.
    const engine::RefPtr<DungeonPorterConfirmDialog> self(this);
    DungeonManager::getInstance()->porterAsync(price, items, [self](int status) {
        self->sending = false;
        self->AnimOut([self, status] {
            // Posted before popState so that the opener's callback receives it; a status other
            // than 0 posts nothing.
            if (status == 0) self->setEvent(SENT, 0);
            // The exit's own pop: covered meanwhile, the dialog leaves once it is on top again.
            StateManager::getInstance()->popState();
        });
    });
}

void DungeonPorterConfirmDialog::update(float dt) {
    State::update(dt);
    const int gems = UserDataManager::getInstance()->getTotalGems();
    // The counting animation starts only when the balance has changed, not on each update.
    if (gems != shownGems) {
        gemPanel->setGem(gems, true);
        shownGems = gems;
    }
    const StateEvent pending = popEvent();
    // The event has already been popped, so presses made during the request or the exit are
    // dropped and not kept for later.
    if (closing) return;
    switch (pending.event) {
    case EVENT_NO:
        closing = true;
        buttonsOut();
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_YES:
        // closing stays false here, so the player can buy gems and press yes again. A balance
        // equal to the price is enough.
        if (gems < price) {
            EventManager::getInstance()->setEvent(GEM_PURCHASE_EVENT, 0);
            break;
        }
        closing = true;
        send();
        break;
    case EVENT_ITEM_DETAIL:
        ItemStripConfirmWindow::showCarriedItemDetail(pending.value);
        break;
    default: break;
    }
}

}  // namespace tovra
