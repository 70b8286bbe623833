/*
 * Builds a scrolling list of ticket towers and turns one tap into a result for the state below.
 * init() reads the entries, fills the table and routes row taps to pick(), while update() handles
 * the close and ticket-shop events from the mailbox. Both ways out share picked_: once it is set,
 * update() stops reading events and pick() ignores taps, so the state is popped once. Entries are
 * read again on each resume.
 */
#include "screen/home/EventTowerListState.h"

#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "model/EventTowerTicketStruct.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "rules/TowerType.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopManager.h"
#include "screen/shop/TicketListTable.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

EventTowerListState* EventTowerListState::create() { return engine::twoPhaseCreate(new EventTowerListState()); }

bool EventTowerListState::init() {
    if (!initView(true)) return false;
    window_ = Window::createFullScreen();
    if (!window_) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->setTextHeader(MasterGameTextModel::get("txt_event_list_title"), Window::LEFT, true);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(window_);

    scrollView_ = vantor::FastScrollView::create();
    if (!scrollView_) return false;
    scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView_->setPosition(engine::Vec2(0.f, 96.f));
    scrollView_->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, 724.f));
    window_->addChild(scrollView_);

    UserDataManager* user = UserDataManager::getInstance();
    const auto entries = user->getAvailableEvents();
    user->readAllEventTowerTicket();

    table_ = TicketListTable::create(ScrollViewClip::sceneRect(scrollView_));
    if (!table_) return false;
    table_->setScroll(scrollView_);
    table_->setData(entries);
    table_->prepare();
    // The table outlives no guarantee about this state, so the callback holds a weak handle and a
    // late tap finds null instead of a dead pointer.
    engine::Weak<EventTowerListState> self(this);
    table_->setOnTouchCallback([self](engine::Node*, std::shared_ptr<EventTowerTicketStruct> entry) {
        if (EventTowerListState* s = self.get()) s->pick(entry);
    });
    scrollView_->getScrollLayer()->addChild(table_);
    // The table's size is read after setData() and prepare(); the scroll range is a copy taken
    // here, and onResume() refills the table without setting it again.
    scrollView_->setScrollSize(table_->getContentSize());
    scrollView_->scrollToTop();

    setWindow(window_);
    AnimIn(nullptr);
    SE::play("se_open", 0.2f);
    return true;
}

void EventTowerListState::onResume() {
    State::onResume();
    if (table_) table_->setData(UserDataManager::getInstance()->getAvailableEvents());
}

void EventTowerListState::update(float dt) {
    State::update(dt);
    if (picked_) return;
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE:
        // Set before the close animation starts, so a row tapped while the window slides out
        // cannot start a second pop.
        picked_ = true;
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_TICKET_SHOP:
        buyTicket(pending.value);
        break;
    default:
        break;
    }
}

void EventTowerListState::buyTicket(int ticketId) {
    ShopManager::getInstance()->queryTicketPrice(ticketId, [](std::shared_ptr<ShopItemNormalModel> offer) {
        if (!offer) return;
        if (ShopItemBuyDialog* dialog = ShopItemBuyDialog::create(offer)) {
            StateManager::getInstance()->pushState(dialog, [](StateEvent) {});
        }
    });
}

void EventTowerListState::pick(const std::shared_ptr<EventTowerTicketStruct>& entry) {
    if (picked_ || !entry || isAnimating()) return;
    picked_ = true;
    SceneBase* scene = StateManager::getInstance()->getScene();
    // Two locks are taken: the scene's, which outlives this state, and this state's own, which
    // ends with it. That is why the closing callback deals with the scene's lock alone.
    if (scene) scene->lockScreen(true);
    lockScreen(true);
    SE::play("se_click", 0.3f);
    int event = 0;
    int value = 0;
    switch (entry->towerType) {
    case TOWER_TYPE_EVENT:
        event = WARP_EVENT_EVENT_TOWER;
        // An event tower without its master row still sends the event, with id 0.
        value = entry->masterEvent ? entry->masterEvent->getId() : 0;
        break;
    case TOWER_TYPE_GOLDEN:
        event = WARP_EVENT_BONUS_TOWER;
        value = TOWER_TYPE_GOLDEN;
        break;
    case TOWER_TYPE_DUEL:
        event = WARP_EVENT_BONUS_TOWER;
        value = TOWER_TYPE_DUEL;
        break;
    default:
        break;
    }
    engine::Weak<SceneBase> weakScene(scene);
    AnimOut([event, value, weakScene] {
        StateManager* states = StateManager::getInstance();
        // Popping comes first so that getCurrent() returns the state below, which is the receiver
        // of the choice. An event of 0 means the switch matched no known tower type.
        states->popState();
        if (event != 0) {
            if (State* below = states->getCurrent()) below->setEvent(event, value);
        } else if (SceneBase* s = weakScene.get()) {
            // No one below handles this kind: the lock taken for the pick goes back here.
            s->lockScreen(false);
        }
    });
}

}  // namespace tovra
