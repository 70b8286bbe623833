/*
 * Runs the invitation screen in stages: init puts up a spinner, startingUp requests the friend
 * cache until it is ready, and initView then builds the window, the reward or feature part and the
 * paged list. Ticking a row adjusts the remaining count and the texts that show it. Sending goes
 * through a confirmation to the user data manager, whose reply decides between a reward dialog and
 * closing. Callbacks that outlive a call hold a weak handle to the screen, and the counts they
 * share are taken once, when the view is built.
 */
#include "screen/social/InvitationListState.h"

#include <algorithm>

#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterSharedSettingModel.h"
#include "model/FriendContainerModel.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "model/UserInvitationsModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/EquipmentState.h"
#include "screen/social/FriendListTable.h"
#include "screen/social/InvitationGemDialog.h"
#include "screen/social/InvitationGuardianDialog.h"
#include "screen/social/InvitationItemDialog.h"
#include "screen/social/SharingConfirmState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/FastScrollView.h"
#include "ui/InvitationRewardSlider.h"
#include "ui/ItemImage.h"
#include "ui/LoadingSpinner.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {

namespace act = engine::act;

constexpr float kFadeSeconds = 0.3f;
constexpr engine::Rgb kTitleColour{255, 240, 70};
constexpr engine::Rgb kTitleEdge{255, 120, 70};

UserDataManager* users() { return UserDataManager::getInstance(); }

// Centres the text both ways inside a fixed 612 by 360 box, so the given position places the box
// and not the text's own bounds. Returns null when the label cannot be created, which the callers
// test.
DefaultLabel* centredLabel(const std::string& text, float size, const engine::Vec2& at, const engine::Rgb& colour) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    if (label == nullptr) return nullptr;
    label->setPosition(at);
    label->setDimensions(612.f, 360.f);
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    label->setVerticalAlignment(engine::TextVAlignment::Center);
    label->setColor(colour);
    return label;
}

}  // namespace

InvitationListState* InvitationListState::make(bool feature, int serial, int norm) {
    return engine::twoPhaseCreate(new InvitationListState(),
                                  [&](InvitationListState* s) { return s->init(feature, serial, norm); });
}

InvitationListState* InvitationListState::create() { return make(false, 0, 0); }

InvitationListState* InvitationListState::createFeature(int serial, int norm) { return make(true, serial, norm); }

bool InvitationListState::init(bool feature, int serial, int norm) {
    // The qualified call is needed because this class has its own initView() without parameters,
    // which builds the window later and must not run before the friend cache is ready.
    if (!State::initView(true)) return false;
    feature_ = feature;
    if (feature_) {
        serial_ = serial;
        norm_ = norm;
        // The lookup covers the range from 0 to norm and may yield no tier, so later uses of
        // targetReward test for null.
        targetReward = MasterInvitationRewardModel::getByNormNearestCleared(0, norm);
    }
    guest = isGuestLogin();
    spinner = LoadingSpinner::create();
    if (spinner == nullptr) return false;
    spinner->setPosition(engine::Vec2(320.f, 480.f));
    spinner->setOpacity(0);
    spinner->runAction(act::fadeIn(kFadeSeconds));
    addChild(spinner);
    return true;
}

// Depends on invitedCount, which initView fills in; until then the count is 0.
bool InvitationListState::isRewardRendering() const { return invitedCount < Config::INVITE_MAX_REWARD_NORM; }

// ----- waiting for the friend cache ----------------------------------------------------------

void InvitationListState::markReady() {
    // Readiness can be reported by the direct check and again by one or more cache callbacks. The
    // flag lets the first report through, so the spinner fades out once.
    if (ready) return;
    ready = true;
    if (spinner != nullptr) spinner->runAction(act::fadeTo(kFadeSeconds, 0));
}

void InvitationListState::updateNonGameFriends() {
    SocialManager* social = SocialManager::getInstance();
    if (social->getIsNonGameFriendInitialized()) markReady();
    // The reply may arrive after the screen has gone, so the callback holds a weak handle and does
    // nothing when it is empty. A request is made even if the cache was already initialized.
    engine::Weak<InvitationListState> self(this);
    social->updateMyNonGameFriendsCache([self] {
        if (InvitationListState* s = self.get()) s->markReady();
    });
}

// ----- the view ------------------------------------------------------------------------------

void InvitationListState::initView() {
    SocialManager* social = SocialManager::getInstance();
    powerStoneInvite = ScenarioManager::getInstance()->checkVisiblePowerStoneInvite();
    selectedSocialIds.clear();
    total = social->getNonGameFriendsTotalCountCache();
    pageIndex = 0;
    // Index of the last page, rounding a partial page up: 45 friends give (45 + 19) / 20 - 1 = 2,
    // so pages 0 to 2, while exactly 20 give 0. Totals below one page, including zero, are set to
    // 0 directly.
    lastPageIndex = total < PAGE_SIZE ? 0 : (total + PAGE_SIZE - 1) / PAGE_SIZE - 1;
    invitedCount = users()->calcInvitedCount();
    inviteLimit = MasterSharedSettingModel::get("invite_limit_count");
    // The smaller of the allowance for one sending and what is left of the overall limit. With a
    // limit of 50 and 48 invited, at most 2 remain whatever the allowance for one sending. The
    // feature view may replace this value.
    restInviteCount = std::min(Config::ONCE_SHARING_KIVO_COUNT, inviteLimit - invitedCount);

    if (!buildWindow()) return;
    listWindow->addLine(Window::FOOTER_HEIGHT);
    buildSubtitle();
    // Hidden until the branches below decide: the reward view and the plain view show it again,
    // while the feature view leaves it hidden.
    subtitleLabel->setVisible(false);
    buildFooter(EVENT_CLOSE, EVENT_OK, EVENT_PREVIOUS, EVENT_NEXT);
    buildNoDataLabel(300.f);

    if (isRewardRendering() && !feature_) {
        buildRewardView();
    } else if (isRewardRendering()) {
        buildFeatureView();
    } else {
        listWindow->setTextHeader("", Window::LEFT, false);
        listWindow->addLine(Window::DEFAULT_WINDOW_HEIGHT - 90);
        subtitleLabel->setVisible(true);
    }

    const std::vector<FriendPtr> first = social->getMyNonGameFriendsCache(0, PAGE_SIZE);
    // The list gives up 300 units of height to the reward or feature part, but just 30 when
    // neither is shown. This must use the same condition as the branches above, or the list and
    // the upper part no longer fit together.
    const float height = float(Window::DEFAULT_WINDOW_HEIGHT - 156) - (isRewardRendering() ? 300.f : 30.f);
    const int type = powerStoneInvite ? FriendListTable::TYPE_INVITE_WITH_REWARD : FriendListTable::TYPE_INVITE;
    if (!buildList(height, type, 95.f)) return;
    Ids invited;
    for (const auto& invitation : users()->getUserInvitedList()) {
        // Expired invitations are left out, so the table is not told that those friends are
        // invited.
        if (invitation != nullptr && !invitation->getIsExpired()) invited.push_back(invitation->getInvitationId());
    }
    table->setSocialIds(invited);
    scrollView->setScrollSize(table->getContentSize());
    scrollView->scrollToTop();
    reload();

    // An empty cache gets its own message, which takes the place of both the list and the general
    // no-data label. A guest is excluded because the login prompt below is shown instead.
    if (first.empty() && !guest) {
        DefaultLabel* empty = DefaultLabel::create(MasterGameTextModel::get("txt_invitation_data_none"), 28.f);
        if (empty != nullptr) {
            empty->setColor(ColorCode::GRAY_TEXT);
            empty->setPosition(engine::Vec2(float(Window::DEFAULT_WINDOW_WIDTH) / 2.f, 292.f));
            listWindow->addChild(empty);
            emptyLabel = empty;
        }
        table->setVisible(false);
        scrollView->setVisible(false);
        if (noDataLabel != nullptr) noDataLabel->setVisible(false);
    }
    if (guest) buildGuestPrompt(EVENT_LOGIN, listWindow);

    updateInvitePersonNumber();
    AnimIn(nullptr);
    SE::play("se_open", 0.2f);
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_INVITATION,
                                                        users()->getCurrentTimestamp());
}

void InvitationListState::buildRewardView() {
    if (engine::Label* header = listWindow->getHeader()) header->setVisible(false);
    if (EdgeLabel* title = EdgeLabel::create(MasterGameTextModel::get("txt_invite_reward_title"), 30.f)) {
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(engine::Vec2(320.f, 840.f));
        title->setMainColor(kTitleColour);
        title->setEdgeColor(kTitleEdge);
        listWindow->addChild(title, 101);
    }
    if (DefaultLabel* text = DefaultLabel::create(MasterGameTextModel::get("txt_invite_reward_description"), 24.f)) {
        text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        text->setHorizontalAlignment(engine::TextHAlignment::Left);
        text->setPosition(engine::Vec2(316.f, 765.f));
        text->setDimensions(572.f, 100.f);
        text->setColor(ColorCode::TEXT);
        listWindow->addChild(text, 101);
    }
    subtitleLabel->setPosition(engine::Vec2(30.f, 755.f));
    subtitleLabel->setVisible(true);
    if (InvitationRewardSlider* slider =
            InvitationRewardSlider::create(int(float(Window::DEFAULT_WINDOW_WIDTH) / 1.3f))) {
        slider->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        slider->setPosition(engine::Vec2(306.f, 570.f));
        slider->setTag(SLIDER_TAG);
        slider->setProgress(users()->calcInvitedCount());
        // Each reward tier is handed to the slider, which is told the progress first.
        for (const auto& reward : MasterInvitationRewardModel::getAll()) slider->setRewardData(reward);
        listWindow->addChild(slider);
    }
    listWindow->addLine(520);
}

// For a tier of 10 invitations and 3 friends already invited, the remaining count becomes 7 and
// replaces the one initView worked out. It falls to zero or less once the invited count reaches
// the tier, and updateList then disables the toggles that are not ticked.
void InvitationListState::buildFeatureView() {
    // Without a tier the screen keeps the normal counts and shows only its title and text.
    if (targetReward != nullptr) restInviteCount = targetReward->getNorm() - invitedCount;
    if (engine::Label* header = listWindow->getHeader()) header->setVisible(false);
    const std::string titleKey = "txt_invite_reward_feature_title_" + std::to_string(serial_);
    if (EdgeLabel* title = EdgeLabel::create(MasterGameTextModel::get(titleKey), 30.f)) {
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(engine::Vec2(320.f, 840.f));
        title->setMainColor(kTitleColour);
        title->setEdgeColor(kTitleEdge);
        listWindow->addChild(title, 101);
    }
    // Zero stands for no item, so a missing tier or a tier without an item skips both the picture
    // and the name.
    const int itemId = targetReward != nullptr ? targetReward->getItemId() : 0;
    if (itemId > 0) {
        if (ItemImage* image = ItemImage::create(itemId)) {
            image->setPosition(engine::Vec2(320.f, 720.f));
            listWindow->addChild(image);
            image->animIn(7.f, false);
            if (TwinkleEffect* twinkle = TwinkleEffect::create()) {
                const engine::Size size = image->getContentSize();
                twinkle->setPosition(engine::Vec2(0.f, 0.f));
                image->addChild(twinkle);
                // The twinkles cover three quarters of the picture each way: a 200 by 120 picture
                // gives an area of 150 by 90.
                twinkle->reset(int(0.75f * size.width), int(0.75f * size.height), 2, 0.15f, 0.5f);
                twinkle->play();
            }
        }
        std::shared_ptr<MasterItemModel> item = MasterItemModel::create(itemId);
        if (DefaultLabel* name = centredLabel(item != nullptr ? item->getName() : std::string(), 30.f,
                                              engine::Vec2(306.f, 590.f), ColorCode::RED)) {
            listWindow->addChild(name);
        }
    }
    // Without a tier the text falls back to the number the screen was opened with.
    const int targetNorm = targetReward != nullptr ? targetReward->getNorm() : norm_;
    if (DefaultLabel* text = centredLabel(filledText("txt_invite_reward_feature", targetNorm), 28.f,
                                          engine::Vec2(306.f, 550.f), ColorCode::TEXT)) {
        listWindow->addChild(text, 101);
    }
    listWindow->addLine(520);
}

// ----- pages ---------------------------------------------------------------------------------

void InvitationListState::reload() {
    // A guest sees the login prompt, so no page is read from the cache.
    if (guest) return;
    const std::vector<FriendPtr> friends =
        SocialManager::getInstance()->getMyNonGameFriendsCache(pageIndex * PAGE_SIZE, PAGE_SIZE);
    rememberFriends(friends);
    onReload(friends);
}

void InvitationListState::onReload(const std::vector<FriendPtr>& friends) {
    friendPage = FriendContainerModel::create();
    friendPage->setContacts(friends);
    // The count is that of this page and the total that of the whole cache: on page 2 of 45
    // friends the page starts at 40, holds up to 5 and has a total of 45.
    friendPage->setCount(int(friends.size()));
    friendPage->setTotal(total);
    friendPage->setStart(pageIndex * PAGE_SIZE);
    updateList(friends);
    if (rightArrow != nullptr && pageIndex < lastPageIndex) rightArrow->setActive(true);
}

void InvitationListState::updateList(const std::vector<FriendPtr>& friends) {
    showFriends(friends);
    // With no invitations left, ticked rows must stay usable so that the player can untick one, so
    // the unticked ones alone are disabled.
    if (restInviteCount < 1) table->disableWithoutSelectedToggle();
    // Restores the arrows that paging switched off, each one only where a page exists in its
    // direction.
    setArrowsActive(pageIndex > 0, pageIndex < lastPageIndex);
}

void InvitationListState::updateInvitePersonNumber() {
    // The header counts down the overall limit including the current ticks: a limit of 50 with 12
    // invited and 3 ticked shows 35. The subtitle shows the remaining count for this screen, which
    // eventToggle has already adjusted.
    listWindow->setTextHeader(
        filledText("txt_gift_progress", inviteLimit - invitedCount - int(selectedSocialIds.size())), Window::LEFT,
        false);
    if (subtitleLabel != nullptr) subtitleLabel->setString(filledText("txt_stone_share_subtitle", restInviteCount));
}

void InvitationListState::onOtherEvent(const StateEvent& e) {
    if (e.event != EVENT_GUARDIAN) return;
    // A guardian tier of the reward bar: the sheet of the guardian it gives.
    std::shared_ptr<MasterCharactorModel> character = MasterCharactorModel::create(e.value);
    if (character == nullptr) return;
    std::shared_ptr<PlayerModel> figure = PlayerModel::createFromCharactorModel(character);
    if (figure == nullptr) return;
    figure->updateStatus();
    // The figure's status is updated before the sheet receives it. A null character, figure or
    // sheet ends the event without opening anything.
    if (EquipmentState* sheet = EquipmentState::createOtherGuardian(figure, character, character->getType() == 0)) {
        StateManager::getInstance()->pushState(sheet, nullptr);
    }
}

void InvitationListState::renderLimitWarningDialog() {
    MessageDialog* dialog = MessageDialog::create(filledText("txt_invite_limit", inviteLimit), true, GRAVITY_DEFAULT);
    if (dialog == nullptr) return;
    engine::Weak<InvitationListState> self(this);
    StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
        if (InvitationListState* s = self.get()) s->updateList(s->getContacts());
    });
}

// ----- ticking and inviting ------------------------------------------------------------------

void InvitationListState::eventToggle(int row, bool on) {
    FriendPtr contact = contactAt(row);
    // Rows that no longer map to a friend, and friends already invited, are ignored before any
    // count changes.
    if (contact == nullptr || users()->isInvitedFriend(contact->getSocialId())) return;
    const int delta = tickRow(row, on);
    // The count is adjusted first because disableWhenFull and the texts below read the new value.
    restInviteCount += delta;
    disableWhenFull(delta, restInviteCount);
    updateOkButton();
    updateInvitePersonNumber();
}

void InvitationListState::send() {
    const std::vector<FriendPtr> friends = selectedFriends();
    // The stones shown scale with the ticks: 3 friends give three times REWARD_POWER_STONE_NUM.
    const int stones = int(friends.size()) * MasterInvitationRewardModel::REWARD_POWER_STONE_NUM;
    SharingConfirmState* confirm = SharingConfirmState::create(friends, powerStoneInvite, stones);
    if (confirm == nullptr) return;
    engine::Weak<InvitationListState> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent e) {
        InvitationListState* s = self.get();
        if (s == nullptr || e.event != SharingConfirmState::EVENT_YES) return;
        // Taken before the request so that onInvited can compare the old count with the new one
        // and find a tier crossed by this sending. Answers other than yes leave the selection as
        // it is.
        const int before = s->invitedCount;
        users()->inviteUsersAsync(s->selectedSocialIds, [self, before](int status) {
            if (InvitationListState* t = self.get()) t->onInvited(status, before);
        });
    });
}

// A nonzero status closes the screen without sending messages or looking for a reward. On success
// the range from the old to the new count is searched, for example 4 to 10 after six new
// invitations.
void InvitationListState::onInvited(int status, int countBefore) {
    if (status != 0) {
        setEvent(EVENT_CLOSE, 0);
        return;
    }
    SocialManager* social = SocialManager::getInstance();
    social->sendMessageInvite(selectedSocialIds, social->getCachedDisplayName());
    auto tier = MasterInvitationRewardModel::getByNormNearestCleared(countBefore, users()->calcInvitedCount());
    State* dialog = nullptr;
    if (tier != nullptr) {
        // The order of these tests matters when a tier carries several rewards. The feature screen
        // prefers the item, with its own suffix; otherwise a guardian comes before gems, and gems
        // before an item.
        if (feature_ && tier->getItemId() > 0) {
            dialog = InvitationItemDialog::create(tier, MasterGameTextModel::get("txt_invite_reward_feature_suffix_item"));
        } else if (InvitationRewardDialog::guardianIdOf(tier) > 0) {
            dialog = InvitationGuardianDialog::create(tier);
        } else if (tier->getRewardGems() > 0) {
            dialog = InvitationGemDialog::create(tier);
        } else if (tier->getItemId() > 0) {
            dialog = InvitationItemDialog::create(tier, "");
        }
    }
    if (dialog == nullptr) {
        setEvent(EVENT_CLOSE, 0);
        return;
    }
    engine::Weak<InvitationListState> self(this);
    // Closing waits for the reward dialog to finish; closing at once would compete with the dialog
    // just pushed.
    StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
        if (InvitationListState* s = self.get()) s->setEvent(EVENT_CLOSE, 0);
    });
}

// True means the screen is still starting. Readiness is checked first, so the view is built on a
// later call than the one that makes it ready.
bool InvitationListState::startingUp() {
    if (!ready) {
        updateNonGameFriends();
        return true;
    }
    if (!built) {
        // Set before the build, so an initView that returns early because the window or list
        // failed is not run again on the next call.
        built = true;
        initView();
        return true;
    }
    return false;
}

void InvitationListState::pageBack() {
    if (pageIndex <= 0) return;
    // Both arrows go off before the index changes, and the reload turns back on those that apply
    // to the new page. The check above keeps the index from going below 0, as its counterpart
    // keeps it within lastPageIndex.
    setArrowsActive(false, false);
    --pageIndex;
    reload();
}

void InvitationListState::pageForward() {
    if (pageIndex >= lastPageIndex) return;
    setArrowsActive(false, false);
    ++pageIndex;
    reload();
}

}  // namespace tovra
