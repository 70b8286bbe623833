/*
 * Carries one round of sharing from the friend list to the server and back. The window and list
 * are built first, then the pattern is set, which turns its friend count into restCount; ticking
 * rows moves that count, and the header, the list and the OK button are refreshed from the new
 * state. Sending goes through a confirm screen and an asynchronous server call, whose status
 * either sends the platform message and closes the screen or replaces it. Both callbacks reach the
 * screen through a weak reference, since it may be gone when they run.
 */
#include "screen/social/ItemSharingListState.h"

#include "Classes/Util/Converter.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/SocialManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterSharingPatternModel.h"
#include "master/MasterTicketModel.h"
#include "model/FriendModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "rules/TowerType.h"
#include "screen/social/FriendListTable.h"
#include "screen/social/SharingConfirmState.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

ItemSharingListState* ItemSharingListState::create() { return engine::twoPhaseCreate(new ItemSharingListState()); }

bool ItemSharingListState::init() {
    if (!State::initView(true)) return false;
    guest = isGuestLogin();
    // One is a stand-by count until a pattern is set: updateList treats a count below 1 as a full
    // selection, so 0 here would show the first page as full.
    restCount = 1;
    if (!buildWindow()) return false;
    listWindow->setTextHeader("title", Window::LEFT, true);
    listWindow->addLine(Window::FOOTER_HEIGHT);
    if (!buildList(float(Window::DEFAULT_WINDOW_HEIGHT - 156), FriendListTable::TYPE_GIFT)) return false;
    buildNoDataLabel(400.f);
    buildFooter(EVENT_CANCEL, EVENT_OK, EVENT_PREVIOUS, EVENT_NEXT);
    AnimIn(nullptr);
    if (guest) buildGuestPrompt(EVENT_LOGIN, scrollView->getScrollLayer());
    SE::play("se_open", 0.2f);
    return true;
}

// Call after init, because the header is written to listWindow. A null pattern clears the event
// name but leaves the count and the header as they were, and send then does nothing.
void ItemSharingListState::setSharingPatternModel(std::shared_ptr<MasterSharingPatternModel> model, int end) {
    pattern = std::move(model);
    endTime = end;
    eventName.clear();
    if (pattern == nullptr) return;
    // Friends already ticked count against the pattern: with 3 friends asked for and 1 ticked, 2
    // remain.
    restCount = pattern->getFriendCount() - int(selectedSocialIds.size());
    // Only a ticket of an event tower names its event in the message.
    std::shared_ptr<MasterTicketModel> ticket = MasterTicketModel::getFromItemId(pattern->getItemId());
    if (ticket != nullptr && ticket->getTowerType() == TOWER_TYPE_EVENT) {
        if (auto event = MasterEventModel::create(ticket->getTowerId())) eventName = event->getName();
    }
    updateHeader();
}

void ItemSharingListState::updateHeader() {
    // The rule under the header was laid once, with the first header.
    listWindow->setTextHeader(filledText("txt_gift_progress", restCount), Window::LEFT, false);
}

void ItemSharingListState::updateList(const std::vector<FriendPtr>& friends) { showPage(friends, restCount < 1); }

// tickRow returns the change to apply to the remaining count. The count must be updated before the
// calls below, since disableWhenFull and the header both take the new value.
void ItemSharingListState::eventToggle(int row, bool on) {
    const int delta = tickRow(row, on);
    restCount += delta;
    disableWhenFull(delta, restCount);
    updateHeader();
    updateOkButton();
}

void ItemSharingListState::send() {
    if (pattern == nullptr) return;
    SharingConfirmState* confirm = SharingConfirmState::create(selectedFriends(), false, 0);
    if (confirm == nullptr) return;
    engine::Weak<ItemSharingListState> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent e) {
        ItemSharingListState* s = self.get();
        // Any answer but yes leaves the selection as it is. The ids, pattern and end time are read
        // here, when the player confirms, not when the confirm screen was opened.
        if (s == nullptr || e.event != SharingConfirmState::EVENT_YES) return;
        SocialManager::getInstance()->itemShareAsync(s->selectedSocialIds, s->pattern->getId(), s->endTime,
                                                     [self](int status) {
                                                         if (ItemSharingListState* t = self.get()) t->onShared(status);
                                                     });
    });
}

void ItemSharingListState::onShared(int status) {
    // Once the failure path below has set closing, a further reply changes nothing.
    if (closing) return;
    if (status == 0) {
        SocialManager* social = SocialManager::getInstance();
        std::shared_ptr<MasterItemModel> item = MasterItemModel::create(pattern->getItemId());
        social->sendMessagePresent(selectedSocialIds, pattern->getKivoMessage(), social->getCachedDisplayName(),
                                   item != nullptr ? item->getName() : std::string(), eventName,
                                   Converter::getFormattedDateString(std::time_t(endTime)));
        close(0.2f);
        return;
    }
    // The player starts again on a fresh selection of the same pattern.
    closing = true;
    // The callback runs after this screen is popped, so it works on its own copies and does not
    // capture this.
    std::shared_ptr<MasterSharingPatternModel> samePattern = pattern;
    const int sameEnd = endTime;
    AnimOut([samePattern, sameEnd] {
        StateManager::getInstance()->popState();
        if (ItemSharingListState* fresh = ItemSharingListState::create()) {
            // The pattern is set between create and pushState: init has built the window by then,
            // and the header is right before the screen is shown.
            fresh->setSharingPatternModel(samePattern, sameEnd);
            StateManager::getInstance()->pushState(fresh, nullptr);
        }
    });
}

}  // namespace tovra
