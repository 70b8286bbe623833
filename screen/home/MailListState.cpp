/*
 * Shows the mails of three tabs in one scrolling table and reacts to taps through events that
 * update() pops one per call. The selected tab decides everything: selectedMails() picks the list
 * from it, and updateList() redraws the table, the footer and the empty notice. Mails of tab 0 are
 * marked read on the spot through UserDataManager, those of tabs 1 and 2 only after
 * UserMailManager has reported a status. Such replies may come late, so they hold the screen
 * weakly and compare the tab before they touch what is shown.
 */
#include "screen/home/MailListState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/AnimationFactory.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/MailCategoryStateModel.h"
#include "model/MailModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/MailDetailDialog.h"
#include "screen/social/MailListTable.h"
#include "screen/social/StoneSharingListState.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/TabBar.h"
#include "ui/Window.h"

namespace tovra {

namespace {

// The status of "mail/read" for a mail the server had marked read already.
constexpr int kAlreadyRead = 20810102;
// The x of each tab's mark in the tab bar's own coordinates, 193 apart.
constexpr float kMarkX[] = {-113.f, 80.f, 273.f};

UserDataManager* user() { return UserDataManager::getInstance(); }

// The dialog shares ownership of the mail, so it stays valid there even if the list is replaced
// meanwhile.
void pushDetail(const std::shared_ptr<MailModel>& mail) {
    if (MailDetailDialog* detail = MailDetailDialog::create(mail)) StateManager::getInstance()->pushState(detail, nullptr);
}

}  // namespace

MailListState* MailListState::create() {
    return engine::twoPhaseCreate(new MailListState(), [&](MailListState* s) { return s->init(); });
}

// Every index other than 1 and 2 counts as the message tab.
int MailListState::indexToCategory(int tabIndex) {
    switch (tabIndex) {
        case 1:
            return MailModel::CATEGORY_FRIEND;
        case 2:
            return MailModel::CATEGORY_NOTICE;
        default:
            return MailModel::CATEGORY_MESSAGE;
    }
}

// The window, tab bar, scroll view, table and the two footer buttons are required, and init()
// fails without them. The help button, marks, stone panel, plus button and empty notice are
// optional, which is why later code tests those it uses for null.
bool MailListState::init() {
    if (!initView(true)) return false;
    selectedTab_ = 0;
    SE::play("se_open", 0.2f);

    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    window_->setTextHeader(MasterGameTextModel::get("txt_mail"), Window::CENTER, false);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(window_);
    const float width = window_->getSize().width;

    if (CommonButton* help = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_help.png"), EVENT_HELP, 0,
                                                  false)) {
        help->setScale(0.8f);
        help->setPosition(578.f, 846.f);
        window_->addChild(help);
    }

    tabBar_ = TabBar::create(580, 50);
    if (tabBar_ == nullptr) return false;
    tabBar_->setTag(TAB_BAR_TAG);
    tabBar_->addTab(DefaultLabel::create(MasterGameTextModel::get("txt_mail_message"), 28.f), 185);
    tabBar_->addTab(DefaultLabel::create(MasterGameTextModel::get("txt_friend"), 28.f), 193);
    tabBar_->addRightTab(DefaultLabel::create(MasterGameTextModel::get("txt_mail_notice"), 28.f));
    tabBar_->setPosition(306.f, 790.f);
    tabBar_->setSelectedIndex(selectedTab_);
    // Set after the initial selection, so that selection cannot run selectTab() before the table
    // exists. The tab bar lives in this state's own window, hence the plain this.
    tabBar_->setOnSelectCallback([this](int index) { selectTab(index); });
    window_->addChild(tabBar_);
    window_->addLine(736);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* mark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_update.png"));
        if (mark == nullptr) continue;
        mark->setScale(0.8f);
        mark->setAnchorPoint(engine::Vec2(0.348f, 0.289f));
        mark->setPosition(kMarkX[i], 8.f);
        // getMark() finds the mark again by this tag. It stays hidden until updateNotifyMark() has
        // looked at the unread counts.
        mark->setTag(MARK_TAG_FIRST + i);
        mark->setVisible(false);
        tabBar_->addChild(mark, 10);
        mark->runAction(AnimationFactory::notify());
    }

    scroll_ = vantor::FastScrollView::create();
    table_ = MailListTable::create();
    if (scroll_ == nullptr || table_ == nullptr) return false;
    scroll_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scroll_->setPosition(0.f, 96.f);
    // The view reaches from 96 to 96 + 640 = 736, the height of the line drawn under the tabs.
    scroll_->setContentSize(engine::Size(612.f, 640.f));
    window_->addChild(scroll_);
    table_->setTag(LIST_TAG);
    table_->setPosition(0.f, 0.f);
    table_->setScroll(scroll_);
    // The tap only posts an event to the current state; the work happens when update() pops it.
    // The row's tag travels as the event value, and rowTapped() uses it as an index into the
    // selected list, so the two must agree.
    table_->setOnTouchCallback([](engine::Node* row, std::shared_ptr<MailModel>) {
        if (State* current = StateManager::getInstance()->getCurrent(); current != nullptr && row != nullptr)
            current->setEvent(EVENT_ROW, row->getTag());
    });
    scroll_->getScrollLayer()->addChild(table_);
    scroll_->setScrollSize(engine::Size(scroll_->getContentSize().width, table_->getContentSize().height));
    scroll_->scrollToTop();

    // Both buttons share one place in the footer and are never visible together: updateList()
    // shows this one on tabs 1 and 2 and the other on tab 0.
    receiveAll_ = MessageButton::create(MasterGameTextModel::get("txt_mail_all_receive"), EVENT_RECEIVE_ALL, 0,
                                        engine::Size(170.f, 55.f), false);
    readAll_ = MessageButton::create(MasterGameTextModel::get("txt_mail_all_read"), EVENT_READ_ALL, 0,
                                     engine::Size(200.f, 55.f), false);
    if (receiveAll_ == nullptr || readAll_ == nullptr) return false;
    receiveAll_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    receiveAll_->setPosition(width / 2.f - 200.f, 48.f);
    receiveAll_->setVisible(false);
    window_->addChild(receiveAll_);
    readAll_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    readAll_->setPosition(width / 2.f - 185.f, 48.f);
    readAll_->setVisible(false);
    window_->addChild(readAll_);

    stones_ = MoneyPanel::create(MoneyPanel::POWER, 999, MoneyPanel::RIGHT, false, "");
    if (stones_ != nullptr) {
        stones_->setMoney(user()->getPowerStones());
        stones_->setPosition(530.f, 57.f);
        window_->addChild(stones_);
    }
    plus_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"), EVENT_PLUS);
    if (plus_ != nullptr) {
        plus_->setPosition(570.f, 50.f);
        plus_->setScale(0.9f);
        const auto environment = user()->getGameEnvironmentModel();
        // A missing environment model counts as invitations not being available.
        if (environment == nullptr || !environment->getIsInvitationAvailable()) plus_->setActive(false);
        window_->addChild(plus_);
    }

    noMail_ = DefaultLabel::create(MasterGameTextModel::get("txt_no_mail_message"), 30.f);
    if (noMail_ != nullptr) {
        noMail_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        noMail_->setDimensions(552.f, 250.f);
        noMail_->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        noMail_->setColor(ColorCode::GRAY_TEXT);
        // The middle of the list area: 612 / 2 = 306 and 96 + 640 / 2 = 416.
        noMail_->setPosition(306.f, 416.f);
        noMail_->setVisible(false);
        window_->addChild(noMail_);
    }

    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

void MailListState::onEnter() {
    State::onEnter();
    updateList(true);
    updateNotifyMark();
}

// Keeps the scroll position, unlike onEnter(), so the player returns to the same row. After init()
// this is the one place here that refreshes the stone amount.
void MailListState::onResume() {
    State::onResume();
    updateList(false);
    updateNotifyMark();
    if (stones_ != nullptr) stones_->setMoney(user()->getPowerStones());
}

// Null when the tab bar or the mark could not be made, so callers have to test the result.
engine::Sprite* MailListState::getMark(int tabIndex) const {
    return tabBar_ ? dynamic_cast<engine::Sprite*>(tabBar_->getChildByTag(MARK_TAG_FIRST + tabIndex)) : nullptr;
}

// Gives a reference into tabs_, keyed by category and not by tab index. It follows selectedTab_,
// so two calls can yield different lists if the player switched tabs in between.
const UserMailManager::Mails& MailListState::selectedMails() { return tabs_[indexToCategory(selectedTab_)]; }

void MailListState::selectTab(int index) {
    selectedTab_ = index;
    updateList(true);
}

void MailListState::updateList(bool scrollToTop) {
    const bool serverTab = selectedTab_ == 1 || selectedTab_ == 2;
    if (receiveAll_ != nullptr) receiveAll_->setVisible(serverTab);
    if (stones_ != nullptr) stones_->setVisible(serverTab);
    if (plus_ != nullptr) plus_->setVisible(serverTab);
    const auto state = user()->getMailCategoryState();
    const int unreadMessages = state ? state->getUnreadMessageCount() : 0;
    if (readAll_ != nullptr) readAll_->setVisible(selectedTab_ == 0 && unreadMessages >= READ_ALL_FROM);

    const UserMailManager::Mails& mails = selectedMails();
    // The table takes its mails first, because the scroll range below is read from the height it
    // has afterwards.
    if (table_ != nullptr) table_->setModel(mails);
    if (noMail_ != nullptr) noMail_->setVisible(mails.empty());
    if (scroll_ != nullptr && table_ != nullptr) {
        scroll_->setScrollSize(engine::Size(scroll_->getContentSize().width, table_->getContentSize().height));
        if (scrollToTop) scroll_->scrollToTop();
    }
}

// The counts stand in tab order: messages, friends, notices. They come from the category state and
// not from the lists in tabs_; without that state all marks are hidden.
void MailListState::updateNotifyMark() {
    const auto state = user()->getMailCategoryState();
    const int counts[] = {state ? state->getUnreadMessageCount() : 0, state ? state->getUnreadFriendCount() : 0,
                          state ? state->getUnreadNoticeCount() : 0};
    for (int i = 0; i < 3; ++i)
        if (engine::Sprite* mark = getMark(i)) mark->setVisible(counts[i] != 0);
}

void MailListState::updateReadMail(int index) {
    const UserMailManager::Mails& mails = selectedMails();
    if (index >= 0 && index < static_cast<int>(mails.size()) && mails[static_cast<size_t>(index)] != nullptr)
        mails[static_cast<size_t>(index)]->setRead(true);
}

void MailListState::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_CLOSE:
            if (closing_) break;
            // Set before the animation starts, so a second close event cannot pop another state.
            closing_ = true;
            SE::play("se_close", 0.2f);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_ROW:
            rowTapped(e.value);
            break;
        case EVENT_RECEIVE_ALL:
            receiveAll();
            break;
        case EVENT_READ_ALL:
            readAllMessages();
            break;
        case EVENT_PLUS:
            openStoneSharing();
            break;
        case EVENT_HELP:
            if (MessageDialog* help = MessageDialog::create(
                    MasterGameTextModel::get("txt_help_mail_dialog"), true,
                    engine::Size(float(MessageDialog::DIALOG_DEFAULT_WIDTH), 400.f), GRAVITY_DEFAULT)) {
                StateManager::getInstance()->pushState(help, nullptr);
            }
            break;
        default:
            break;
    }
}

void MailListState::rowTapped(int index) {
    const UserMailManager::Mails& mails = selectedMails();
    // The index comes from an event that may have been posted before the list changed, so it is
    // checked against the list as it is now.
    if (index < 0 || index >= static_cast<int>(mails.size()) || mails[static_cast<size_t>(index)] == nullptr) return;
    const std::shared_ptr<MailModel> mail = mails[static_cast<size_t>(index)];
    SE::play("se_click", 0.3f);
    if (mail->getRead()) {
        pushDetail(mail);
        return;
    }
    if (selectedTab_ != 1 && selectedTab_ != 2) {
        // Local mails need no request. The same index addresses the shown list and the player
        // data, so both must keep the same order.
        updateReadMail(index);
        user()->readLocalMailAt(index, true);
        pushDetail(mail);
        return;
    }
    engine::Weak<MailListState> self(this);
    const int tab = selectedTab_;
    UserMailManager::getInstance()->read(mail->getId(), [self, index, tab](int status) {
        MailListState* s = self.get();
        // An already read mail counts as success and opens too. On another status, or when the
        // player has changed tabs, the reply is dropped and this screen neither marks nor opens
        // the mail.
        if (s == nullptr || (status != 0 && status != kAlreadyRead) || s->selectedTab_ != tab) return;
        s->updateReadMail(index);
        const UserMailManager::Mails& shown = s->selectedMails();
        if (index < static_cast<int>(shown.size())) pushDetail(shown[static_cast<size_t>(index)]);
    });
}

void MailListState::receiveAll() {
    const int category = indexToCategory(selectedTab_);
    if (category == MailModel::CATEGORY_MESSAGE) return;
    engine::Weak<MailListState> self(this);
    UserMailManager::getInstance()->readAll(static_cast<MailModel::Category>(category), [self, category](int status) {
        MailListState* s = self.get();
        if (s == nullptr || status != 0) return;
        // The category captured at the request decides which mails are marked, whatever tab is
        // open now. If the player asked on tab 1 and moved to tab 2, the friend mails are still
        // marked, but the visible list is not redrawn.
        for (const auto& mail : s->tabs_[category])
            if (mail != nullptr) mail->setRead(true);
        if (indexToCategory(s->selectedTab_) == category) s->updateList(true);
    });
}

void MailListState::readAllMessages() {
    if (readAll_ != nullptr) readAll_->setVisible(false);
    const UserMailManager::Mails& mails = selectedMails();
    for (size_t i = 0; i < mails.size(); ++i) {
        // Skipped entries still count in i, so the index handed to the player data keeps matching
        // the list.
        if (mails[i] == nullptr || mails[i]->getRead()) continue;
        mails[i]->setRead(true);
        user()->readLocalMailAt(static_cast<int>(i), true);
    }
    // Both refreshes read the unread counts, so they come after the loop. updateList() also
    // decides anew whether the button hidden above is shown.
    updateNotifyMark();
    updateList(false);
}

// The list opens only once the answer is there; a failed or empty answer leaves the screen as it
// is.
void MailListState::openStoneSharing() {
    SocialManager::getInstance()->stoneSharedListAsync(
        [](int status, std::shared_ptr<StoneSharingContainerModel> result) {
            if (status != 0 || result == nullptr) return;
            if (StoneSharingListState* list = StoneSharingListState::create(result))
                StateManager::getInstance()->pushState(list, nullptr);
        });
}

}  // namespace tovra
