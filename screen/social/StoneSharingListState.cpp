/*
 * Runs the stone sharing screen on top of the friend picker: it loads pages of friends, counts
 * what the ticked ones use up, and sends after a confirmation. The held sharing state, the
 * multiplier and the ticked ids are the source of the counts; recount derives them and the notify
 * and update methods draw them, so recount has to come first. A successful send replaces the
 * sharing state, clears the ticks and either reloads the page or closes the screen. Asynchronous
 * answers reach the screen through weak references, because it may be gone by then.
 */
#include "screen/social/StoneSharingListState.h"

#include <algorithm>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "asset/ImageCacheModel.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/FriendContainerModel.h"
#include "model/FriendModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/StoneSharingContainerModel.h"
#include "model/SupplyCampaignModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendListTable.h"
#include "screen/social/SharingConfirmState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/FastScrollView.h"
#include "ui/InviteAdvertisementPanel.h"
#include "ui/LineSprite.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

// A missing sharing state counts as no recipients, which leaves the full allowance.
int recipientCount(const std::shared_ptr<StoneSharingContainerModel>& model) {
    return model != nullptr ? int(model->getRecipients().size()) : 0;
}

}  // namespace

StoneSharingListState* StoneSharingListState::create(std::shared_ptr<StoneSharingContainerModel> model) {
    return engine::twoPhaseCreate(new StoneSharingListState(),
                                  [&](StoneSharingListState* s) { return s->init(std::move(model)); });
}

int StoneSharingListState::getSupplyMultiplier() {
    UserDataManager* users = UserDataManager::getInstance();
    std::shared_ptr<GameEnvironmentModel> environment = users->getGameEnvironmentModel();
    std::shared_ptr<SupplyCampaignModel> supply = environment != nullptr ? environment->getStoneSupply() : nullptr;
    // Without an environment or a supply campaign the factor is 1, so the products built on it
    // equal the plain number of friends.
    return supply != nullptr ? supply->getMultipler(users->getCurrentTimestamp()) : 1;
}

int StoneSharingListState::getRestShareCount() const {
    // With multiplier 2 and 5 recipients this is 2 x (20 - 5) = 30 stones. Ticked friends are not
    // taken off here; recount does that.
    return multiplier * (Config::STONE_SHARING_COUNT - recipientCount(sharingState));
}

int StoneSharingListState::getRestPeopleCount() const {
    // The smaller limit wins: 5 recipients give min(10, 15) = 10, and 13 recipients give min(10,
    // 7) = 7.
    return std::min(Config::ONCE_SHARING_KIVO_COUNT, Config::STONE_SHARING_COUNT - recipientCount(sharingState));
}

bool StoneSharingListState::init(std::shared_ptr<StoneSharingContainerModel> model) {
    if (!State::initView(true)) return false;
    guest = isGuestLogin();
    if (!buildWindow()) return false;
    listWindow->setTextHeader(MasterGameTextModel::get("txt_get_with_friend"), Window::LEFT, false);
    listWindow->addLine(Window::DEFAULT_WINDOW_HEIGHT - 90);
    listWindow->addLine(Window::FOOTER_HEIGHT);

    // Falls back to a new container, since the code below and the later callbacks use sharingState
    // without a null check.
    sharingState = model != nullptr ? std::move(model) : StoneSharingContainerModel::create();
    if (!buildList(float(Window::DEFAULT_WINDOW_HEIGHT - 276), FriendListTable::TYPE_GIFT)) return false;
    table->setVisible(false);
    table->setSocialIds(sharingState->getRecipients());
    buildSubtitle();

    ScenarioManager* scenario = ScenarioManager::getInstance();
    if (scenario->checkUnlockInvitation() && UserDataManager::getInstance()->hasInviteRewards() &&
        !scenario->checkHideInviteRewardGuardian()) {
        advertisementPanel = InviteAdvertisementPanel::create();
        if (advertisementPanel != nullptr) {
            advertisementPanel->setVisible(false);
            scrollView->getScrollLayer()->addChild(advertisementPanel);
            // Room below the rows is reserved only when the panel exists; updateList later shows
            // the panel for a page that has friends.
            table->setOffsetBottom(ADVERTISEMENT_HEIGHT);
        }
    }
    // Needs the sharing state for its addresses, and the scroll view and table from buildList to
    // attach to.
    buildBanner();
    buildNoDataLabel(400.f);
    buildFooter(EVENT_CANCEL, EVENT_OK, EVENT_PREVIOUS, EVENT_NEXT);

    // recount multiplies by this value, and the counters created further down show its results, so
    // the order matters.
    multiplier = getSupplyMultiplier();
    recount();

    listWindow->addLine(700);
    restLabel = DefaultLabel::create(MasterGameTextModel::get("txt_rest"), 22.f);
    if (restLabel != nullptr) {
        restLabel->setPosition(engine::Vec2(306.f, 770.f));
        restLabel->setColor(ColorCode::TEXT);
        listWindow->addChild(restLabel);
    }
    restCounter = MoneyPanel::create(MoneyPanel::POWER, 999, MoneyPanel::CENTER, false, "");
    if (restCounter != nullptr) {
        restCounter->setMoney(restShareCount);
        restCounter->setPosition(engine::Vec2(306.f, 740.f));
        restCounter->setScale(1.4f);
        listWindow->addChild(restCounter);
    }
    campaignLabel = EdgeLabel::create("", 22.f);
    if (campaignLabel != nullptr) {
        campaignLabel->setPosition(engine::Vec2(306.f, 700.f));
        campaignLabel->setMainColor(ColorCode::STONE_CAMPAIGN_TEXT);
        campaignLabel->setEdgeColor(ColorCode::BLACK);
        listWindow->addChild(campaignLabel, 99);
    }
    updateCampaignLabel();
    // The balance is read once, here. updatePowerStoneCounter adds the ticked stones to this
    // figure, so it must be set before that first call.
    ownedPowerStones = UserDataManager::getInstance()->getPowerStones();
    powerStoneCounter = MoneyPanel::create(MoneyPanel::POWER, 999, MoneyPanel::RIGHT, false, "");
    if (powerStoneCounter != nullptr) {
        powerStoneCounter->setPosition(engine::Vec2(588.f, 845.f));
        listWindow->addChild(powerStoneCounter);
    }
    updatePowerStoneCounter();
    // The counts are redrawn with each page loaded: a guest, who loads none, has no subtitle.

    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_POWER_STONE,
                                                        UserDataManager::getInstance()->getCurrentTimestamp());
    if (guest) buildGuestPrompt(EVENT_LOGIN, scrollView->getScrollLayer());
    AnimIn(nullptr);
    SE::play("se_open", 0.2f);
    return true;
}

void StoneSharingListState::buildBanner() {
    const std::string url = sharingState->getJumpURL();
    const std::string path = sharingState->getBannerPath();
    // Both the target and the picture are needed. Without them bannerButton stays null, no room is
    // reserved above the rows, and placeBanner has nothing to move.
    if (url.empty() || path.empty()) return;
    bannerButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/banner_dummy_m.png"), EVENT_BANNER);
    if (bannerButton == nullptr) return;
    bannerButton->setScaleAnim(false);
    bannerButton->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // Stays hidden until placeBanner knows the height of the filled table.
    bannerButton->setVisible(false);
    // It scrolls with the rows: it takes touches only where the list shows.
    bannerButton->setClippingArea(ScrollViewClip::sceneRect(scrollView));
    scrollView->getScrollLayer()->addChild(bannerButton);
    if (AsyncSpriteHandler* loader = AsyncSpriteHandler::create()) {
        addChild(loader);
        engine::Weak<CommonButton> button(bannerButton);
        loader->getAsync(path, ImageCacheModel::THREE_WEEKS, [button](const std::string& local) {
            // The picture may arrive after the button is gone, hence the weak reference. An empty
            // path leaves the dummy image in place.
            if (CommonButton* b = button.get(); b != nullptr && !local.empty()) b->setTexture(local);
        });
    }
    bannerSeparator = LineSprite::create(engine::Size(608.f, 2.f), engine::Rgb(96, 96, 96));
    if (bannerSeparator != nullptr) {
        bannerSeparator->setVisible(false);
        scrollView->getScrollLayer()->addChild(bannerSeparator);
    }
    // Uses the size of the dummy image, as the real one is loaded separately. The extra 60 is
    // split by placeBanner: 30 between separator and banner, 30 above the banner. An image 100
    // high reserves 160.
    table->setOffsetTop(bannerButton->getMainTextureSize().height + 60.f);
}

// ----- counts ------------------------------------------------------------------------------

void StoneSharingListState::recount() {
    // From the held sharing state, less what the friends still ticked take.
    const int ticked = int(selectedSocialIds.size());
    // All three counts are derived afresh instead of being adjusted per tick, so they cannot
    // drift. With multiplier 2, 5 recipients and 3 ticked: 6 stones selected, 30 - 6 = 24 stones
    // left, 10 - 3 = 7 people left.
    selectedStones = multiplier * ticked;
    restShareCount = getRestShareCount() - selectedStones;
    restPeopleCount = getRestPeopleCount() - ticked;
}

void StoneSharingListState::updateCampaignLabel() {
    if (campaignLabel == nullptr) return;
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_stone_supply_campaign"));
    text->assign("#1#", multiplier);
    text->assign("#2#", multiplier);
    campaignLabel->setString(text->toString());
    // A multiplier of 1 is no bonus, so the label is shown only from 2 upwards.
    campaignLabel->setVisible(multiplier >= 2);
}

void StoneSharingListState::notifyUpdateRestShareCount() {
    if (subtitleLabel != nullptr) subtitleLabel->setString(filledText("txt_stone_share_subtitle", restPeopleCount));
    if (restCounter != nullptr) restCounter->setMoney(restShareCount);
    if (restLabel == nullptr) return;
    // With no stones left the label gives the time of the next share, counted from the last one;
    // otherwise it returns to the plain caption, which matters when a tick is taken back.
    if (restShareCount < 1) {
        const std::time_t next = std::time_t(sharingState->getLastSharedAt()) + Config::STONE_SHARING_NEXT_SECONDS;
        restLabel->setString(filledText("txt_next_share", Converter::getFormattedDateStringForLimit(next)));
    } else {
        restLabel->setString(MasterGameTextModel::get("txt_rest"));
    }
}

void StoneSharingListState::updatePowerStoneCounter() {
    if (powerStoneCounter != nullptr) {
        // Shows the balance as it would be after sending, capped at the maximum: 50 owned and 3
        // ticked at multiplier 2 show 56.
        powerStoneCounter->setMoney(std::min(Config::MAX_POWER_STONES, ownedPowerStones + selectedStones));
    }
}

// ----- pages -------------------------------------------------------------------------------

void StoneSharingListState::reload() {
    if (guest) return;
    engine::Weak<StoneSharingListState> self(this);
    loadGameFriends([self](const std::vector<FriendPtr>& contacts, bool arrived) {
        StoneSharingListState* s = self.get();
        if (s == nullptr) return true;
        // A loaded page asks which of its friends come back, an empty one too; a failed one does not.
        if (arrived && s->sharingState->getIsComebackCampaignOpen()) {
            std::vector<std::string> ids;
            for (const FriendPtr& f : contacts) ids.push_back(f->getSocialId());
            s->finishLoading();
            SocialManager::getInstance()->getComebackStatusAsync(
                ids, [self, contacts](int, std::vector<std::string> comebacks) {
                    StoneSharingListState* t = self.get();
                    if (t == nullptr) return;
                    // The new ids are added to those already held, so friends found on earlier
                    // pages keep their comeback mark. They are stored before updateList, which
                    // passes the held list to the table.
                    std::vector<std::string> all = t->sharingState->getComeBacks();
                    all.insert(all.end(), comebacks.begin(), comebacks.end());
                    t->sharingState->setComeBacks(all);
                    t->updateList(contacts);
                });
            // Unlike the other paths this one returns false: the rows are not filled yet, as
            // updateList waits for the comeback answer.
            return false;
        }
        s->updateList(contacts);
        return true;
    });
    // Stands outside the callback, so the counts are redrawn even if the page fails to load.
    notifyUpdateRestShareCount();
}

void StoneSharingListState::updateList(const std::vector<FriendPtr>& friends) {
    table->setComebackSocialIds(sharingState->getComeBacks());
    // The count already excludes ticked friends: with 5 recipients and 10 ticked it is 0, and the
    // table is then told to disable the toggles that are not selected.
    if (restPeopleCount < 1) {
        table->disableWithoutSelectedToggle();
    } else {
        table->setDisabledWithoutSelectedToggle(false);
    }
    showFriends(friends);
    if (advertisementPanel != nullptr) advertisementPanel->setVisible(!friends.empty());
    // Must follow showFriends, because the banner is placed from the table's content height, which
    // depends on the rows.
    placeBanner();
    updateArrows();
}

void StoneSharingListState::placeBanner() {
    const float height = table->getContentSize().height;
    const float top = table->getOffsetTop();
    if (bannerButton != nullptr) {
        // Measured down from the top of the content: at height 1000 with an offset of 160, the
        // separator lies at 840 and the banner's lower edge at 870.
        bannerButton->setPosition(engine::Vec2(306.f, height - top + 30.f));
        bannerButton->setVisible(true);
    }
    if (bannerSeparator != nullptr) {
        bannerSeparator->setPosition(engine::Vec2(304.f, height - top));
        bannerSeparator->setVisible(true);
    }
}

// ----- ticking and sending -----------------------------------------------------------------

void StoneSharingListState::eventToggle(int row, bool on) {
    const int delta = tickRow(row, on);
    // A zero delta means the tick changed nothing, so the counts stand. Otherwise recount goes
    // first, as the redraw and disableWhenFull both read its results.
    if (delta != 0) {
        recount();
        notifyUpdateRestShareCount();
        disableWhenFull(delta, restPeopleCount);
    }
    updateOkButton();
    updatePowerStoneCounter();
}

void StoneSharingListState::send() {
    SharingConfirmState* confirm = SharingConfirmState::create(selectedFriends(), true, selectedStones);
    if (confirm == nullptr) return;
    engine::Weak<StoneSharingListState> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent e) {
        StoneSharingListState* s = self.get();
        // Any event other than yes ends here with the selection untouched, as does a screen that
        // no longer exists.
        if (s == nullptr || e.event != SharingConfirmState::EVENT_YES) return;
        SocialManager::getInstance()->stoneShareAsync(
            s->selectedSocialIds, [self](int status, std::shared_ptr<StoneSharingContainerModel> model) {
                if (StoneSharingListState* t = self.get()) t->onShared(status, std::move(model));
            });
    });
}

void StoneSharingListState::onShared(int status, std::shared_ptr<StoneSharingContainerModel> model) {
    if (status == 0 && model != nullptr) {
        sharingState = std::move(model);
        // Read again because the campaign depends on the current time and may have started or
        // ended while the screen was open.
        multiplier = getSupplyMultiplier();
        updateCampaignLabel();
        const std::vector<std::string> comebacks = sharingState->getSendComebackMessageTarget();
        std::vector<std::string> power;
        for (const std::string& id : selectedSocialIds) {
            // Splits the ticked ids so that nobody gets both messages: with A, B and C ticked and
            // B among the comeback targets, A and C get the power message.
            if (std::find(comebacks.begin(), comebacks.end(), id) == comebacks.end()) power.push_back(id);
        }
        SocialManager* social = SocialManager::getInstance();
        const std::string name = social->getCachedDisplayName();
        // A message goes out only to someone.
        if (!comebacks.empty()) social->sendMessageComeback(comebacks, name, multiplier);
        if (!power.empty()) social->sendMessagePower(power, name, multiplier);
        // The ids may be cleared only now, since the split above reads them. The table then
        // receives the empty selection and the new recipients.
        selectedSocialIds.clear();
        table->setCheckSocialIds(selectedSocialIds);
        table->setSocialIds(sharingState->getRecipients());
        // Works from the new state and no ticks: if the answer lists 8 recipients at multiplier 2,
        // 24 stones remain and the people count is back at 10.
        recount();
        updatePowerStoneCounter();
        // Nothing more can be shared in this period, so the screen closes. The redraw is called
        // directly because reload, which would otherwise do it, is skipped.
        if (restShareCount < 1) {
            notifyUpdateRestShareCount();
            close(0.2f);
            return;
        }
        reload();
        updateOkButton();
        return;
    }
    // Nothing was sent: the selection stays ticked and the counts keep to the held state.
    recount();
    reload();
}

void StoneSharingListState::onOtherEvent(const StateEvent& e) {
    // The address is checked again because a send may have replaced the sharing state since the
    // banner was built.
    if (e.event == EVENT_BANNER && !sharingState->getJumpURL().empty()) {
        WebViewState::pushWebViewState(sharingState->getJumpURL());
    }
}

}  // namespace tovra
