/*
 * Lets the player tick friends, confirm the choice and send them a support request for one floor
 * block. Two counters drive the screen: what is left for the floor block and what is left for this
 * request, both already reduced by the friends ticked. setTowerInfo sets them from the support
 * list, eventToggle moves them together, and the header, subtitle and row locking follow. It must
 * be called after init, since it uses the window and the table.
 */
#include "screen/social/RequestFriendListState.h"

#include <algorithm>

#include "app/Config.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/SocialManager.h"
#include "model/FriendModel.h"
#include "model/UserTowerSupportContainerModel.h"
#include "model/UserTowerSupportModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendListTable.h"
#include "screen/social/SharingConfirmState.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

RequestFriendListState* RequestFriendListState::create() {
    return engine::twoPhaseCreate(new RequestFriendListState());
}

bool RequestFriendListState::init() {
    if (!State::initView(true)) return false;
    guest = isGuestLogin();
    if (!buildWindow()) return false;
    listWindow->setTextHeader("title", Window::LEFT, false);
    listWindow->addLine(Window::DEFAULT_WINDOW_HEIGHT - 90);
    listWindow->addLine(Window::FOOTER_HEIGHT);
    buildSubtitle();
    if (!buildList(float(Window::DEFAULT_WINDOW_HEIGHT - 186), FriendListTable::TYPE_REQUEST)) return false;
    buildNoDataLabel(400.f);
    buildFooter(EVENT_CANCEL, EVENT_OK, EVENT_PREVIOUS, EVENT_NEXT);
    AnimIn(nullptr);
    SE::play("se_open", 0.2f);
    // Both counters are still 0 here, so the header shows the completed text until setTowerInfo
    // supplies a support list.
    updateRestCount();
    if (guest) buildGuestPrompt(EVENT_LOGIN, scrollView->getScrollLayer());
    return true;
}

int RequestFriendListState::getRestShareCount() const {
    return REQUEST_LIMIT - (supportList != nullptr ? int(supportList->getRecipients().size()) : 0);
}

// With 5 friends already asked, 15 remain and the per-request cap of 10 applies; with 13 asked, 7
// remain and that is the smaller value.
int RequestFriendListState::getRestPeopleCount() const {
    return std::min(Config::ONCE_SHARING_KIVO_COUNT, getRestShareCount());
}

void RequestFriendListState::setTowerInfo(int type, int blockIndex,
                                          std::shared_ptr<UserTowerSupportContainerModel> supports) {
    towerType = type;
    floorBlockIndex = blockIndex;
    supportList = std::move(supports);
    // Without a list the counters are left alone. On a new screen they stay 0 and block asking,
    // although getRestShareCount() would return 20.
    if (supportList == nullptr) return;
    const int ticked = int(selectedSocialIds.size());
    // Friends already ticked use up both allowances: 13 asked and 2 ticked give 20 - 13 - 2 = 5,
    // and min(10, 7) - 2 = 5.
    restRequestCount = getRestShareCount() - ticked;
    restPeopleCount = getRestPeopleCount() - ticked;
    updateRestCount();
    // The recipients are added to the ids the table already holds, not put in their place.
    Ids asked = table->getSocialIds();
    for (const auto& recipient : supportList->getRecipients()) {
        if (recipient != nullptr) asked.push_back(recipient->getSocialId());
    }
    table->setSocialIds(asked);
}

void RequestFriendListState::updateRestCount() {
    if (restRequestCount < 1) {
        listWindow->setTextHeader(filledText("txt_request_completed", REQUEST_LIMIT), Window::LEFT, false);
    } else {
        listWindow->setTextHeader(filledText("txt_request_progress", restRequestCount), Window::LEFT, false);
    }
    if (subtitleLabel != nullptr) subtitleLabel->setString(filledText("txt_stone_share_subtitle", restPeopleCount));
}

void RequestFriendListState::updateList(const std::vector<FriendPtr>& friends) {
    showPage(friends, restPeopleCount < 1);
}

// The change from tickRow goes to both counters, which keeps them in step with the ticks that
// setTowerInfo subtracts.
void RequestFriendListState::eventToggle(int row, bool on) {
    const int delta = tickRow(row, on);
    restRequestCount += delta;
    restPeopleCount += delta;
    disableWhenFull(delta, restPeopleCount);
    updateOkButton();
    updateRestCount();
}

void RequestFriendListState::send() {
    SharingConfirmState* confirm = SharingConfirmState::create(selectedFriends(), false, 0);
    if (confirm == nullptr) return;
    // Both the dialog answer and the server reply can come after this screen is gone, so each
    // callback checks the weak reference first.
    engine::Weak<RequestFriendListState> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent e) {
        RequestFriendListState* s = self.get();
        if (s == nullptr || e.event != SharingConfirmState::EVENT_YES) return;
        SocialManager::getInstance()->towerSupportRequest(s->towerType, s->floorBlockIndex, s->selectedSocialIds,
                                                          [self](int status) {
                                                              if (RequestFriendListState* t = self.get()) {
                                                                  t->onRequested(status);
                                                              }
                                                          });
    });
}

void RequestFriendListState::onRequested(int status) {
    if (status == 0) {
        SocialManager* social = SocialManager::getInstance();
        // The block index counts from 0, so index 2 names floor 3 * FLOOR_SEPARATE_NORMAL.
        // Messages go out only after status 0, while the screen closes either way.
        social->sendMessageAddFloor(selectedSocialIds, social->getCachedDisplayName(),
                                    (floorBlockIndex + 1) * Config::FLOOR_SEPARATE_NORMAL);
    }
    close(0.2f);
}

}  // namespace tovra
