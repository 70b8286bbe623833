/*
 * Fetches the event schedule on the first frame and builds its window only when the answer
 * arrives; until then events are left unread. showRows() then settles the order of the entries and
 * updateView() hands them to the table. A tap on a row comes back to update() as an event with the
 * entry's id, and act() turns the entry's action type into a page, a further list or a result.
 * Results for the opener leave through closeWith(), after the closing animation.
 */
#include "screen/home/EventScheduleListState.h"

#include <algorithm>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "manager/UserEventPageManager.h"
#include "master/MasterGameTextModel.h"
#include "model/EventScheduleModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/EventScheduleListTable.h"
#include "screen/social/InvitationListState.h"
#include "screen/social/StoneSharingListState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"

namespace tovra {

namespace {
// Footer and contents are stacked from the window's bottom: the scroll area starts at 96 and ends
// at 96 + 724 = 820, where createView() draws the header line.
constexpr float kFooter = 96.f;
constexpr float kContents = 724.f;
}  // namespace

// `featuredId` names the entry to put first; 0 means none is asked for.
EventScheduleListState* EventScheduleListState::create(int featuredId) {
    return engine::twoPhaseCreate(new EventScheduleListState(),
                                  [&](EventScheduleListState* s) { return s->init(featuredId); });
}

// Prepares only the bare view. window_ stays null until the fetch is answered, which is why
// updateView() checks it.
bool EventScheduleListState::init(int featuredId) {
    if (!initView(true)) return false;
    featuredId_ = featuredId;
    return true;
}

void EventScheduleListState::update(float dt) {
    State::update(dt);
    if (!requested_) {
        // Both flags are set before the call, so the request goes out once, and an answer that
        // came during the call itself would still leave loading_ false.
        requested_ = true;
        loading_ = true;
        std::weak_ptr<bool> alive = alive_;
        // The captured reference keeps this state in existence until the callback is released, so
        // `this` can be used in it.
        engine::RefPtr<EventScheduleListState> keep(this);
        EventScheduleManager::getInstance()->updateEventScheduleListAsync([this, alive, keep](int) {
            // A list closed from outside before the answer builds nothing.
            if (alive.expired() || !isRunning()) return;
            // Built whatever the status: a failed fetch shows what the manager still holds.
            createView();
            loading_ = false;
            showRows();
        });
        return;
    }
    // Events are not popped while loading; they wait for the first frame after the answer.
    if (loading_) return;
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_CLOSE:
            SE::play("se_close", 0.2f);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_ROW:
            act(e.value);
            break;
        case EVENT_TICKET:
            closeWith(RESULT_TICKET, 0);
            break;
        default:
            break;
    }
}

// Puts one entry on top and the other visible ones after it in their given order. With visible ids
// 4, 7, 9 and 7 featured, the rows are 7, 4, 9.
void EventScheduleListState::showRows() {
    EventScheduleManager* schedule = EventScheduleManager::getInstance();
    const Rows visible = schedule->getVisibleModels();
    std::shared_ptr<EventScheduleModel> featured;
    if (featuredId_ != 0) {
        auto found = std::find_if(visible.begin(), visible.end(),
                                  [this](const auto& entry) { return entry && entry->getId() == featuredId_; });
        if (found != visible.end()) featured = *found;
    }
    // Reached without a featured id and also when that id is no longer visible; the manager's
    // popup entry then takes the top place, and may itself be null.
    if (!featured) featured = schedule->getPopupModel();
    rows_.clear();
    hasPopup_ = featured != nullptr;
    if (featured) {
        rows_.push_back(featured);
        for (const auto& entry : visible) {
            // Compared by id, so the top entry is not listed twice. A popup entry that is not
            // among the visible ones simply adds a row.
            if (entry && entry->getId() != featured->getId()) rows_.push_back(entry);
        }
    } else {
        rows_ = visible;
    }
    updateView(true);
}

// Builds the window once; a second call returns at the check. The table is still empty here and
// gets its rows from updateView().
void EventScheduleListState::createView() {
    if (window_ != nullptr) return;
    SE::play("se_open", 0.2f);
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return;
    window_->setPosition(320.f, 455.f);
    window_->setTextHeader(MasterGameTextModel::get("txt_event_schedule_btn"), Window::LEFT, false);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->addLine(int(kFooter + kContents));
    addChild(window_);

    scrollView_ = vantor::FastScrollView::create();
    if (scrollView_ != nullptr) {
        scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
        scrollView_->setPosition(0.f, kFooter);
        scrollView_->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), kContents));
        window_->addChild(scrollView_);
        table_ = EventScheduleListTable::create();
        if (table_ != nullptr) {
            // The rows' new marks compare with the time stored before this opening.
            table_->setLastViewTime(UserDefaultManager::getInstance()->getIntegerForKey(
                UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE, 0));
            table_->setPosition(0.f, 0.f);
            table_->setScroll(scrollView_);
            // The tap carries only the id; act() looks the entry up again in rows_, so no entry
            // pointer has to travel through the event.
            table_->setOnTouchCallback([this](engine::Node*, std::shared_ptr<EventScheduleModel> entry) {
                if (entry) setEvent(EVENT_ROW, entry->getId());
            });
            scrollView_->getScrollLayer()->addChild(table_);
            // A first size taken from the empty table; updateView() sets it again once the rows
            // are in.
            scrollView_->setScrollSize(
                engine::Size(scrollView_->getContentSize().width, table_->getContentSize().height));
            scrollView_->scrollToTop();
        }
    }

    if (DefaultLabel* empty = DefaultLabel::create(MasterGameTextModel::get("txt_no_event_message"), 30.f)) {
        empty->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        empty->setPosition(292.f, 458.f);
        empty->setDimensions(584.f, 455.f);
        empty->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        empty->setColor(ColorCode::GRAY_TEXT);
        // Hidden at first; updateView() shows it when there are no rows.
        empty->setVisible(false);
        window_->addChild(empty);
        emptyLabel_ = empty;
    }

    // The ticket button exists only while an event tower is visible, and the update mark beside it
    // only if one of those towers is new.
    if (ScenarioManager::getInstance()->checkVisibleEventTower()) {
        ticketButton_ = MessageButton::create(MasterGameTextModel::get("txt_enter_tower_ticket"), EVENT_TICKET,
                                              engine::Size(180, 55));
        if (ticketButton_ != nullptr) {
            ticketButton_->setPosition(507.f, 48.f);
            window_->addChild(ticketButton_);
        }
        if (UserDataManager::getInstance()->hasNewEventTower()) {
            if (engine::Sprite* mark =
                    engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_update.png"))) {
                mark->setAnchorPoint(engine::Vec2(0.348f, 0.289f));
                mark->setPosition(582.f, 60.f);
                mark->runAction(AnimationFactory::notify());
                window_->addChild(mark, 10);
                ticketMark_ = mark;
            }
        }
    }

    if (EventScheduleManager::getInstance()->getHasEnablePackage()) {
        packageButton_ =
            CommonButton::create(AssetPathLookup::getAssetPath("image/ui/pack_baloon.png"), GLOBAL_EVENT_GEM_LIST);
        if (packageButton_ != nullptr) {
            // The tap raises the gem list event globally; update() has no case for it.
            packageButton_->setGlobal(true);
            // 115 below the top of the full screen, in the window's frame (its lower left corner
            // stands at the window's position less half its size).
            const float frameBottom = 455.f - float(Window::DEFAULT_WINDOW_HEIGHT) / 2.f;
            const float top = ScreenManager::getInstance()->getFullScreenRect().maxY();
            // The button is a child of the window, so the screen height must be turned into the
            // window's frame. With a window height of 900, say, frameBottom is 455 - 450 = 5, and
            // a screen top of 1136 gives y = 1136 - 5 - 115 = 1016.
            packageButton_->setPosition(512.f, top - frameBottom - 115.f);
            if (DefaultLabel* sale = DefaultLabel::create(MasterGameTextModel::get("txt_package_on_sale"), 30.f)) {
                sale->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                sale->setDimensions(200.f, 78.f);
                sale->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
                sale->setColor(ColorCode::WHITE);
                sale->setPosition(0.f, -10.f);
                packageButton_->addChild(sale);
            }
            window_->addChild(packageButton_, 100);
        }
    }

    // Must stay after the table has been given the old time. Stored earlier, the current time
    // would be read back and entries added since the last visit would lose their marks.
    UserDefaultManager::getInstance()->setIntegerForKey(
        UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE,
        static_cast<int>(UserDataManager::getInstance()->getCurrentTimestamp()));
    setWindow(window_);
    AnimIn({});
}

// Does nothing before the window exists. Without rows only the empty message is switched on and
// the table is left alone.
void EventScheduleListState::updateView(bool scrollToTop) {
    if (window_ == nullptr) return;
    if (rows_.empty()) {
        if (emptyLabel_ != nullptr) emptyLabel_->setVisible(true);
        return;
    }
    if (emptyLabel_ != nullptr) emptyLabel_->setVisible(false);
    if (table_ == nullptr || scrollView_ == nullptr) return;
    table_->setHasPopup(hasPopup_);
    table_->setModel(rows_);
    // Read after setModel(), because the table's height depends on the rows it now holds.
    scrollView_->setScrollSize(engine::Size(scrollView_->getContentSize().width, table_->getContentSize().height));
    if (scrollToTop) scrollView_->scrollToTop();
}

// Draws the rows already held, without a new fetch, and returns to the top of the list. A resume
// before the first answer has no effect.
void EventScheduleListState::onResume() {
    State::onResume();
    updateView(true);
}

void EventScheduleListState::act(int entryId) {
    auto found = std::find_if(rows_.begin(), rows_.end(),
                              [entryId](const auto& entry) { return entry && entry->getId() == entryId; });
    // While a sharing or invitation request is open, further row taps are dropped, so two requests
    // cannot overlap.
    if (found == rows_.end() || waiting_) return;
    const std::shared_ptr<EventScheduleModel> entry = *found;
    // Type 0 leaves this list open, 1 and 2 close it with the entry's parameter as the result, and
    // 3 and 4 fetch data and push a list over it. An unknown type makes the tap do nothing.
    switch (static_cast<int>(entry->getActionType())) {
        case 0:
            UserEventPageManager::getInstance()->openEventPage(entry);
            break;
        case 1:
            closeWith(RESULT_LUCKY_BOX, entry->getActionParam());
            break;
        case 2:
            closeWith(RESULT_GUARDIAN_BOX, entry->getActionParam());
            break;
        case 3:
            requestStoneSharing();
            break;
        case 4:
            requestInvitations();
            break;
        case 5:
            // closeWith() does not fit here, since the gem list is asked for through the global
            // event manager; the event is raised after this state has been popped.
            AnimOut([] {
                StateManager::getInstance()->popState();
                EventManager::getInstance()->setEvent(GLOBAL_EVENT_GEM_LIST, 0);
            });
            break;
        default:
            break;
    }
}

// The event is set after the animation and directly before the pop. Set at the start, it could be
// taken by this state's own popEvent() in update() and be lost to the opener.
void EventScheduleListState::closeWith(int event, int value) {
    AnimOut([this, event, value] {
        setEvent(event, value);
        StateManager::getInstance()->popState();
    });
}

// Locks the screen, fetches the shared stones and pushes their list over this one. waiting_ goes
// up before the call, so the answer can clear it whenever it comes.
void EventScheduleListState::requestStoneSharing() {
    waiting_ = true;
    lockScreen(true);
    std::weak_ptr<bool> alive = alive_;
    engine::RefPtr<EventScheduleListState> keep(this);
    SocialManager::getInstance()->stoneSharedListAsync(
        [this, alive, keep](int status, std::shared_ptr<StoneSharingContainerModel> container) {
            if (alive.expired()) return;
            // Released before the status is looked at, so a failed or empty answer leaves the list
            // usable; it just opens nothing.
            waiting_ = false;
            lockScreen(false);
            if (status != 0 || !container || !isRunning()) return;
            if (StoneSharingListState* list = StoneSharingListState::create(container)) {
                StateManager::getInstance()->pushState(list, nullptr);
            }
        });
}

// Follows the same steps as requestStoneSharing(), but the answer brings only a status, and the
// pushed list is created without data.
void EventScheduleListState::requestInvitations() {
    waiting_ = true;
    lockScreen(true);
    std::weak_ptr<bool> alive = alive_;
    engine::RefPtr<EventScheduleListState> keep(this);
    UserDataManager::getInstance()->getInvitedListAsync([this, alive, keep](int status) {
        if (alive.expired()) return;
        waiting_ = false;
        lockScreen(false);
        if (status != 0 || !isRunning()) return;
        // The first-show flag is cleared only after a successful answer with this list still
        // running; after a failure it keeps its value for the next attempt.
        UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::IS_FIRST_SHOW_INVITATION_WINDOW, false);
        if (InvitationListState* list = InvitationListState::create()) {
            StateManager::getInstance()->pushState(list, nullptr);
        }
    });
}

}  // namespace tovra
