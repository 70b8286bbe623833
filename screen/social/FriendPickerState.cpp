/*
 * Runs a screen where the player ticks friends page by page and then sends to them. A derived
 * screen builds the window first, as the list, labels and footer are added to it. The first update
 * then loads a page through reload, loadGameFriends and takePage, and updateList shows it. Ticks
 * are kept by social id, apart from the page, and friendsBySocialId keeps the friends of earlier
 * pages, so a selection survives paging and selectedFriends can still turn it into models. Later
 * frames pop one event each and route it, and while closing is set nothing is routed.
 */
#include "screen/social/FriendPickerState.h"

#include <algorithm>

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/FriendContainerModel.h"
#include "model/FriendModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "screen/social/FriendListCell.h"
#include "screen/social/FriendListTable.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/SocialLoginButton.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

// With the value 5, a master text "#1# left" comes out as "5 left". The int overload converts its
// number and ends up here too.
std::string FriendPickerState::filledText(const std::string& key, const std::string& value) {
    auto model = TemplateModel::create(MasterGameTextModel::get(key));
    model->assign("#1#", value);
    return model->toString();
}

std::string FriendPickerState::filledText(const std::string& key, int value) {
    return filledText(key, std::to_string(value));
}

// ----- building ----------------------------------------------------------------------------

bool FriendPickerState::buildWindow() {
    // The other build methods add to listWindow without testing it, so a screen must call this
    // first and stop when it returns false.
    listWindow = Window::createFullScreen();
    if (listWindow == nullptr) return false;
    listWindow->setPosition(engine::Vec2(320.f, 455.f));
    addChild(listWindow);
    setWindow(listWindow);
    return true;
}

bool FriendPickerState::buildList(float height, int listType, float y) {
    scrollView = vantor::FastScrollView::create();
    if (scrollView == nullptr) return false;
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(0.f, y));
    scrollView->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), height));
    // The scroll view gets its parent before the clip rectangle is taken, because its place on the
    // scene depends on where the window stands.
    listWindow->addChild(scrollView);
    // The rows' clipping area: the list's visible rectangle in scene coordinates.
    engine::Rect clip = ScrollViewClip::sceneRect(scrollView);
    table = FriendListTable::create(clip, listType);
    if (table == nullptr) return false;
    table->setPosition(engine::Vec2(0.f, 0.f));
    table->setScroll(scrollView);
    scrollView->getScrollLayer()->addChild(table);
    scrollView->scrollToTop();
    return true;
}

void FriendPickerState::buildNoDataLabel(float y) {
    noDataLabel = DefaultLabel::create(MasterGameTextModel::get("txt_invitation_data_none"), 24.f);
    if (noDataLabel == nullptr) return;
    noDataLabel->setPosition(engine::Vec2(306.f, y));
    noDataLabel->setDimensions(612.f, 360.f);
    noDataLabel->setHorizontalAlignment(engine::TextHAlignment::Center);
    noDataLabel->setVerticalAlignment(engine::TextVAlignment::Center);
    noDataLabel->setColor(ColorCode::TEXT);
    // Hidden until showFriends is handed an empty list, so the text does not appear while the
    // first page is still loading.
    noDataLabel->setVisible(false);
    listWindow->addChild(noDataLabel);
}

void FriendPickerState::buildSubtitle() {
    subtitleLabel = DefaultLabel::create("", 22.f);
    if (subtitleLabel == nullptr) return;
    subtitleLabel->setPosition(engine::Vec2(20.f, 815.f));
    subtitleLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    subtitleLabel->setHorizontalAlignment(engine::TextHAlignment::Left);
    subtitleLabel->setColor(ColorCode::GRAY_TEXT);
    listWindow->addChild(subtitleLabel);
}

void FriendPickerState::buildFooter(int cancelEvent, int okEvent, int leftEvent, int rightEvent) {
    const float half = float(Window::DEFAULT_WINDOW_WIDTH) / 2.f;
    const float y = float(Window::FOOTER_HEIGHT) / 2.f;
    // The buttons stand 200 apart, so a width of 170 leaves a gap of 30 between them.
    const engine::Size size(170.f, 55.f);
    cancelButton = MessageButton::create(MasterGameTextModel::get("txt_cancel"), cancelEvent, size);
    okButton = MessageButton::create(MasterGameTextModel::get("txt_ok"), okEvent, size);
    if (cancelButton != nullptr) cancelButton->setName("cancel");
    if (okButton != nullptr) okButton->setName("ok");
    if (cancelButton != nullptr) {
        cancelButton->setPosition(engine::Vec2(half - 100.f, y));
        listWindow->addChild(cancelButton);
    }
    if (okButton != nullptr) {
        okButton->setPosition(engine::Vec2(half + 100.f, y));
        // Nothing is ticked yet. tick does not touch this button, so a screen has to call
        // updateOkButton after the selection changes.
        okButton->setEnabled(false);
        listWindow->addChild(okButton);
    }
    leftArrow = listWindow->addPagingLeftButton(leftEvent, -170, 0);
    rightArrow = listWindow->addPagingRightButton(rightEvent, 170, 0);
    setArrowsActive(false, false);
}

// Builds the prompt but does not set the guest flag. reload tests that flag, so it must be set
// separately for the friend request to be skipped.
void FriendPickerState::buildGuestPrompt(int loginEvent, engine::Node* buttonParent) {
    if (DefaultLabel* prompt = DefaultLabel::create(MasterGameTextModel::get("txt_need_login_for_friend_list"), 24.f)) {
        prompt->setPosition(engine::Vec2(306.f, 400.f));
        prompt->setDimensions(612.f, 360.f);
        prompt->setHorizontalAlignment(engine::TextHAlignment::Center);
        prompt->setVerticalAlignment(engine::TextVAlignment::Center);
        prompt->setColor(ColorCode::TEXT);
        listWindow->addChild(prompt);
    }
    if (SocialLoginButton* login = SocialLoginButton::create(loginEvent)) {
        login->setPosition(engine::Vec2(306.f, 312.f));
        (buttonParent != nullptr ? buttonParent : listWindow)->addChild(login);
    }
    setArrowsActive(false, false);
}

void FriendPickerState::setArrowsActive(bool left, bool right) {
    if (leftArrow != nullptr) leftArrow->setActive(left);
    if (rightArrow != nullptr) rightArrow->setActive(right);
}

// ----- pages -------------------------------------------------------------------------------

std::vector<FriendPickerState::FriendPtr> FriendPickerState::getContacts() const {
    return friendPage != nullptr ? friendPage->getContacts() : std::vector<FriendPtr>();
}

void FriendPickerState::rememberFriends(const std::vector<FriendPtr>& friends) {
    for (const FriendPtr& f : friends) {
        // A friend met again replaces the earlier model under the same id, so a selection resolves
        // to the data loaded last.
        if (f != nullptr) friendsBySocialId[f->getSocialId()] = f;
    }
}

void FriendPickerState::takePage(const std::string& text) {
    friendPage = FriendContainerModel::createFromJsonString(text);
    // Text that gives no model becomes an empty page, so friendPage can be used below and by the
    // callers without a further test.
    if (friendPage == nullptr) friendPage = FriendContainerModel::create();
    // A contact without a platform user id can be neither ticked nor sent to.
    std::vector<FriendPtr> contacts = friendPage->getContacts();
    std::erase_if(contacts, [](const FriendPtr& f) { return f == nullptr || f->getSocialId().empty(); });
    // The filtered list is written back so that row numbers and contactAt count alike: from A, a
    // contact without an id, and C, row 1 is C.
    friendPage->setContacts(contacts);
}

void FriendPickerState::loadGameFriends(PageShown shown) {
    // Also set here, so a screen that loads before its first update does not have startingUp
    // request the page a second time.
    loaded = true;
    LoadingState* overlay = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
    if (overlay != nullptr) StateManager::getInstance()->pushState(overlay, nullptr);
    loading = overlay;
    // The request can outlive the screen, so the callbacks hold a weak reference and test it
    // before touching any member.
    engine::Weak<FriendPickerState> self(this);
    SocialManager::getInstance()->getMyGameFriends(
        pageStart, 20,
        [self, shown](std::string text) {
            FriendPickerState* s = self.get();
            if (s == nullptr) return;
            // A page after a failed one shows again what the failure hid.
            if (s->scrollView != nullptr) s->scrollView->getScrollLayer()->setVisible(true);
            s->takePage(text);
            const std::vector<FriendPtr> contacts = s->getContacts();
            // Friends are entered before shown runs, so a callback that restores or reads a
            // selection can already resolve the ids of this page.
            s->rememberFriends(contacts);
            // shown runs while the overlay is still up. True, or no callback at all, closes the
            // overlay here; false leaves that to a later finishLoading by the screen.
            if (!shown || shown(contacts, true)) s->finishLoading();
        },
        [self, shown](int, std::string) {
            FriendPickerState* s = self.get();
            if (s == nullptr) return;
            if (s->scrollView != nullptr) s->scrollView->getScrollLayer()->setVisible(false);
            // Replaces the previous page, so contactAt cannot return a friend whose row the
            // failure has hidden. Friends remembered from earlier pages and the ticks stay.
            s->takePage("");
            if (!shown || shown({}, false)) s->finishLoading();
        });
}

void FriendPickerState::finishLoading() {
    // The weak reference is null when no overlay was created or it has already gone, so a repeated
    // call does nothing.
    if (LoadingState* overlay = loading.get()) overlay->done();
    loading = nullptr;
}

void FriendPickerState::showFriends(const std::vector<FriendPtr>& friends) {
    table->setVisible(!friends.empty());
    if (noDataLabel != nullptr) noDataLabel->setVisible(friends.empty());
    table->setData(friends);
    // Read after setData so that the scroll range follows the new rows and not those of the
    // previous page.
    scrollView->setScrollSize(table->getContentSize());
    scrollView->scrollToTop();
}

std::vector<FriendPickerState::FriendPtr> FriendPickerState::selectedFriends() const {
    std::vector<FriendPtr> friends;
    for (const std::string& id : selectedSocialIds) {
        auto found = friendsBySocialId.find(id);
        // An id without a remembered friend is skipped, so the result can be shorter than the
        // selection.
        if (found != friendsBySocialId.end()) friends.push_back(found->second);
    }
    return friends;
}

FriendPickerState::FriendPtr FriendPickerState::contactAt(int row) const {
    const std::vector<FriendPtr> contacts = getContacts();
    return row >= 0 && row < int(contacts.size()) ? contacts[size_t(row)] : nullptr;
}

bool FriendPickerState::tick(const std::string& socialId, bool on) {
    auto found = std::find(selectedSocialIds.begin(), selectedSocialIds.end(), socialId);
    if (on) {
        // Reporting a repeated tick as no change keeps the ids unique, and through tickRow it
        // keeps the remaining count from moving twice.
        if (found != selectedSocialIds.end()) return false;
        selectedSocialIds.push_back(socialId);
        table->setCheckSocialIds(selectedSocialIds);
        return true;
    }
    if (found == selectedSocialIds.end()) return false;
    selectedSocialIds.erase(found);
    // Removing a tick frees a place, so the unticked rows must become available again before the
    // list is refreshed.
    table->setDisabledWithoutSelectedToggle(false);
    table->setCheckSocialIds(selectedSocialIds);
    table->refresh();
    return true;
}

void FriendPickerState::updateOkButton() {
    if (okButton != nullptr) okButton->setEnabled(!selectedSocialIds.empty());
}

void FriendPickerState::close(float volume) {
    // A second cancel during the out animation stops here; otherwise the pop would run twice and
    // take away the state below as well.
    if (closing) return;
    closing = true;
    SE::play("se_close", volume);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void FriendPickerState::update(float dt) {
    State::update(dt);
    // The closing test comes first, so a screen on its way out neither starts a load nor pops an
    // event.
    if (closing || startingUp()) return;
    const StateEvent e = popEvent();
    // Zero means no event. A member of Events left at 0 therefore matches nothing further down.
    if (e.event == 0) return;
    const Events ev = events();
    if (e.event == ev.cancel) {
        close(ev.closeVolume);
    } else if (e.event == ev.ok) {
        if (!selectedSocialIds.empty()) send();
    } else if (e.event == ev.login) {
        leadLoginAndRestart();
    } else if (e.event == ev.previous) {
        pageBack();
    } else if (e.event == ev.next) {
        pageForward();
    } else if (e.event == FriendListCell::EVENT_TICKED || e.event == FriendListCell::EVENT_UNTICKED) {
        eventToggle(e.value, e.event == FriendListCell::EVENT_TICKED);
    } else {
        onOtherEvent(e);
    }
}

bool FriendPickerState::startingUp() {
    if (loaded) return false;
    // Set before reload because a guest's reload returns without loading; without this line a
    // guest screen would stay in start-up on each frame and handle no event.
    loaded = true;
    reload();
    return true;
}

void FriendPickerState::reload() {
    if (guest) return;
    engine::Weak<FriendPickerState> self(this);
    // A failed load arrives here with an empty list, so updateList also has to cope with no
    // friends. Returning true lets loadGameFriends close the overlay.
    loadGameFriends([self](const std::vector<FriendPtr>& contacts, bool) {
        if (FriendPickerState* s = self.get()) s->updateList(contacts);
        return true;
    });
}

void FriendPickerState::showPage(const std::vector<FriendPtr>& friends, bool full) {
    showFriends(friends);
    if (full) table->disableWithoutSelectedToggle();
    updateArrows();
}

int FriendPickerState::tickRow(int row, bool on) {
    FriendPtr contact = contactAt(row);
    if (contact == nullptr || !tick(contact->getSocialId(), on)) return 0;
    // The value is what to add to the places left: with 3 left, a tick gives 2 and an untick gives
    // 4.
    return on ? -1 : 1;
}

void FriendPickerState::disableWhenFull(int delta, int remaining) {
    // With one place left, a tick gives delta -1 and remaining 0, and the unticked rows are
    // disabled. An untick has delta 1 and passes by, as tick has already lifted the mode.
    if (delta < 0 && remaining <= 0) table->disableWithoutSelectedToggle();
}

void FriendPickerState::pageBack() {
    // Both arrows stay off until updateArrows runs for the new page, so quick taps cannot move
    // pageStart past the page being requested.
    setArrowsActive(false, false);
    // The step must equal the 20 passed to getMyGameFriends, or pages would overlap or leave
    // friends out. From 40 this goes to 20, and from 0 it stays at 0.
    pageStart = std::max(0, pageStart - 20);
    reload();
}

void FriendPickerState::pageForward() {
    setArrowsActive(false, false);
    pageStart += 20;
    reload();
}

void FriendPickerState::updateArrows() {
    // Until a page has been taken friendPage is null, and both arrows are inactive.
    setArrowsActive(friendPage != nullptr && friendPage->hasPrevPage(), friendPage != nullptr && friendPage->hasNextPage());
}

bool FriendPickerState::isGuestLogin() {
    auto provider = vek::KivoAuthProvider::getKivoProvider();
    // Without a provider the answer is false, so the player is not treated as a guest.
    return provider != nullptr && provider->isGuestLogin();
}

void FriendPickerState::leadLoginAndRestart() {
    SocialManager::getInstance()->leadLogin([] {
        // Both resets come before the title scene is created, so that it starts without the
        // guest's data and settings.
        UserDataManager::getInstance()->reset();
        UserDefaultManager::getInstance()->reset();
        if (engine::Scene* title = TitleScene::createScene()) engine::Director::instance()->replaceScene(title);
    });
}

}  // namespace tovra
