// The home controller's creation, lifecycle, mailbox and pending-event handling, bookmarks and
// the day-change reload.
#include "screen/home/HomeMainState.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/BGM.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include <algorithm>

#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/Config.h"
#include "manager/DuelManager.h"
#include "manager/GuardianDeckManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterTicketModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/GuardianDeckModel.h"
#include "model/UserTicketModel.h"
#include "model/UserTowerVisitsModel.h"
#include "model/UserTowersModel.h"
#include "platform/base/Log.h"
#include "manager/UserMailManager.h"
#include "bridge/device/OpenUrl.h"
#include "master/MasterAppUrlModel.h"
#include "model/MailModel.h"
#include "app/SE.h"
#include "screen/home/AchievementListState.h"
#include "screen/items/EquipmentState.h"
#include "screen/home/AddTowerState.h"
#include "screen/home/EnterTowerState.h"
#include "screen/home/EventScheduleListState.h"
#include "screen/home/HomeMenuWindow.h"
#include "screen/home/MailListState.h"
#include "screen/home/NoticeBoardState.h"
#include "screen/home/WarpzoneState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/ConfirmDialog.h"
#include "screen/home/GoGuardianSummonDialog.h"
#include "master/MasterInvitationRewardModel.h"
#include "screen/shop/ConfirmItemBoxMaxDialog.h"
#include "screen/social/InvitationListState.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopItemListState.h"
#include "screen/shop/ShopManager.h"
#include "model/ShopItemNormalModel.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/MessageDialog.h"
#include "view/Avatar.h"
#include "view/Balloon.h"
#include "view/NoticeBoard.h"

namespace tovra {

namespace act = engine::act;

namespace {
constexpr Easing QUAD_OUT = 12;
// The covering states under which the music keeps its volume (they play their own): the warp
// map and the add-floor drama (named, as the drama is built with the tower's growth).
bool keepsMusic(const State* covering) {
    if (!covering) return false;
    return dynamic_cast<const WarpzoneState*>(covering) != nullptr || covering->getName() == "tovra::AddTowerDramaState";
}
}  // namespace

// The other factories end here. The owner decides between the two kinds of player tower:
// TOWER_TYPE_PLAYER with a null owner is the user's own, with an owner it is a visit. The event id
// is 0 except for event towers.
HomeMainState* HomeMainState::create(LayerBase* layer, TowerType type, std::shared_ptr<TowerOwnerModel> owner,
                                     HomeScene::MoveType moveType, int eventId) {
    return engine::twoPhaseCreate(new HomeMainState(), [&](HomeMainState* s) {
        return s->init(layer, type, std::move(owner), moveType, eventId);
    });
}

HomeMainState* HomeMainState::createMyTower(LayerBase* layer, HomeScene::MoveType moveType) {
    return create(layer, TOWER_TYPE_PLAYER, nullptr, moveType, 0);
}
HomeMainState* HomeMainState::createOthersTower(std::shared_ptr<TowerOwnerModel> owner, HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_PLAYER, std::move(owner), moveType, 0);
}
HomeMainState* HomeMainState::createUnderground(HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_UNDERGROUND, nullptr, moveType, 0);
}
HomeMainState* HomeMainState::createCentralTower(HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_CENTRAL, nullptr, moveType, 0);
}
HomeMainState* HomeMainState::createEventTower(int eventId, HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_EVENT, nullptr, moveType, eventId);
}
HomeMainState* HomeMainState::createDuelTower(HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_DUEL, nullptr, moveType, 0);
}
HomeMainState* HomeMainState::createBonusTower(TowerType type, HomeScene::MoveType moveType) {
    return create(nullptr, type, nullptr, moveType, 0);
}

// visiting_ follows from the presence of an owner, not from the type, and stays fixed afterwards.
// Both hearts are made for a visit alone and share one position, with one visible at a time; on
// other towers both pointers stay null, which is why later code checks them.
bool HomeMainState::init(LayerBase* layer, TowerType type, std::shared_ptr<TowerOwnerModel> owner,
                         HomeScene::MoveType moveType, int eventId) {
    (void)layer;
    if (!initView(false)) return false;
    eventId_ = eventId;
    type_ = type;
    if (owner) {
        // An owner record without a player leaves the owner id empty.
        auto player = owner->getPlayer();
        ownerUserId_ = player ? player->getId() : "";
        visiting_ = true;
    } else {
        ownerUserId_ = "";
    }
    // Moved last, because the player id above is read through the same pointer.
    towerOwner_ = std::move(owner);
    moveType_ = moveType;
    if (visiting_) {
        const bool bookmarked = UserDataManager::getInstance()->getBookmarkPlayer(ownerUserId_) != nullptr;
        addBookmarkButton_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_heart0.png"), EVENT_ADD_BOOKMARK);
        if (addBookmarkButton_) {
            addBookmarkButton_->setPosition(engine::Vec2(HEART_X, 810.f));
            addBookmarkButton_->setVisible(!bookmarked);
            addBookmarkButton_->setScale(0.8f);
            addChild(addBookmarkButton_);
        }
        removeBookmarkButton_ =
            CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_heart1.png"), EVENT_REMOVE_BOOKMARK);
        if (removeBookmarkButton_) {
            removeBookmarkButton_->setPosition(engine::Vec2(HEART_X, 810.f));
            removeBookmarkButton_->setVisible(bookmarked);
            removeBookmarkButton_->setScale(0.8f);
            addChild(removeBookmarkButton_);
        }
    }
    return true;
}

// Null whenever the running scene is not a HomeScene, for example while none is set, so callers
// test the result before use.
HomeScene* HomeMainState::homeScene() { return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene()); }

// Locks input while the scene's buttons slide in and unlocks at the end of the same sequence.
// Without a home scene it returns before locking, as nothing would then release the lock.
void HomeMainState::runIn() {
    HomeScene* scene = homeScene();
    if (!scene) return;
    lockScreen(true);
    engine::Weak<HomeMainState> self(this);
    runAction(act::sequence({scene->getRunInAction(), act::call([self] {
                                 if (HomeMainState* s = self.get()) s->lockScreen(false);
                             })}));
}

void HomeMainState::onEnter() {
    State::onEnter();
    // A warp arrival animates the buttons itself.
    if (moveType_ != HomeScene::MOVE_TYPE_WARP) runIn();
    ResetSwallowTouch(false);
}

void HomeMainState::onExit() { State::onExit(); }

// Called when another state covers the home. The music drops to 0.25 over 0.3 seconds unless the
// covering state plays its own, the propeller falls silent and the buttons slide out; onResume()
// undoes each of these.
void HomeMainState::onPause(State* coveringState) {
    State::onPause(coveringState);
    if (!keepsMusic(coveringState)) BGM::setVolume(0.25f, 0.3f);
    if (HomeScene* scene = homeScene()) {
        scene->setPropellerVolume(0.f);
        scene->runOutAction();
        scene->setBalloonGuideCovered(true);
    }
}

void HomeMainState::onResume() {
    // While the add-floor flow is open, resuming is held back, including the base class's part.
    // onAddFloorClosed() clears the flag and then decides whether to resume at once or to let a
    // follow-up dialog come first.
    if (addFloorPending_) return;
    State::onResume();
    BGM::resumeVolume(0.3f);
    if (HomeScene* scene = homeScene()) {
        scene->setPropellerVolume(0.01f);
        scene->setMenuUpdateIconVisibility();
        scene->setBalloonGuideCovered(false);
    }
    runIn();
    // The user's own tower and the special towers have no hearts, so the rest is for visits.
    if (!visiting_) return;
    // The bookmark may have changed while another state covered this one, and hideBookMarkButton()
    // left both hearts invisible, so visibility is worked out again before they slide in.
    showBookmarkState();
    slideHearts("x:60", [](CommonButton* heart) { heart->setPositionX(HEART_X); });
}

// Moves both hearts together for 0.3 seconds, then runs `after` once for each heart that exists.
// The callers use it for the end state: pinning the x position after sliding in, or hiding after
// sliding out. The weak handle drops that step if the state has gone meanwhile.
void HomeMainState::slideHearts(const char* spec, std::function<void(CommonButton*)> after) {
    engine::Weak<HomeMainState> self(this);
    runAction(act::sequence({act::parallel({Between::to(addBookmarkButton_, spec, 0.3f, QUAD_OUT),
                                            Between::to(removeBookmarkButton_, spec, 0.3f, QUAD_OUT)}),
                             act::call([self, after = std::move(after)] {
                                 HomeMainState* s = self.get();
                                 if (!s) return;
                                 for (CommonButton* heart : {s->addBookmarkButton_, s->removeBookmarkButton_}) {
                                     if (heart) after(heart);
                                 }
                             })}));
}

void HomeMainState::showBookmarkState() {
    const bool bookmarked = UserDataManager::getInstance()->getBookmarkPlayer(ownerUserId_) != nullptr;
    if (addBookmarkButton_) addBookmarkButton_->setVisible(!bookmarked);
    if (removeBookmarkButton_) removeBookmarkButton_->setVisible(bookmarked);
}

// The shared mailbox is served before this state's own events. One own event is taken per frame,
// so an event set by a closing callback is handled in a later call.
void HomeMainState::update(float dt) {
    State::update(dt);
    handleGlobalEvent();
    handleEvent(popEvent());
}

void HomeMainState::handleGlobalEvent() {
    EventManager* mailbox = EventManager::getInstance();
    // getEvent() leaves the entry in place, so each case handled here has to clear it; otherwise
    // the same event would be acted on again in the next frame.
    switch (int(mailbox->getEvent().event)) {
        case GLOBAL_FIRST_LAUNCH:
            mailbox->clear();
            push(NoticeBoardState::create(), [](StateEvent) {});
            break;
        case GLOBAL_REFRESH_BOARD: {
            HomeScene* scene = homeScene();
            // A missing scene or board skips the refresh, but the event is still cleared below and
            // does not come back.
            if (NoticeBoard* board = scene ? scene->getNoticeBoard() : nullptr) board->refreshNoticeBoard();
            mailbox->clear();
            break;
        }
        case GLOBAL_BALLOON_GUIDE:
            mailbox->clear();
            eventBalloon(createMailOpenCallback());
            break;
        case GLOBAL_FORCE_BOARD:
            mailbox->clear();
            // The guide is considered once the board has closed, and the scenario is asked at that
            // moment rather than when the board opened.
            push(NoticeBoardState::create(), [](StateEvent) {
                HomeScene* scene = homeScene();
                if (scene && ScenarioManager::getInstance()->checkVisibleForceAddTowerGuide()) scene->addForceAddTowerGuide();
            });
            break;
        default:
            // Left in the mailbox for the other pollers.
            break;
    }
}

// Ignores a null state, so callers can pass the result of a create() directly; when creation
// fails, the home simply stays in front and the callback is dropped.
void HomeMainState::push(State* state, State::Callback callback) {
    if (state) StateManager::getInstance()->pushState(state, std::move(callback));
}

// Plays the zoom towards the warp map before opening it. Input is locked for the whole animation
// and released before the map is pushed, so the home is not still locked when the user returns,
// even if the map could not be created.
void HomeMainState::openWarp(bool jumpToEvent) {
    HomeScene* scene = homeScene();
    if (!scene) return;
    lockScreen(true);
    scene->runOutAction();
    engine::Weak<HomeMainState> self(this);
    runAction(act::sequence({scene->getZoomInWarpAction(), act::call([self, jumpToEvent] {
                                 HomeMainState* s = self.get();
                                 if (!s) return;
                                 s->lockScreen(false);
                                 if (WarpzoneState* warp = WarpzoneState::create()) {
                                     if (jumpToEvent) warp->setJumpToEvent(true);
                                     s->push(warp, nullptr);
                                 }
                             })}));
}

// Opens the shop, optionally scrolled to a box. The box id counts only together with one of the
// two flags: a schedule result of (5, 12) becomes openShop(true, false, 12), while the plain shop
// button passes 0 and sets no jump.
void HomeMainState::openShop(bool luckyBox, bool guardianBox, int boxId) {
    ShopItemListState* shop = ShopItemListState::create();
    if (!shop) return;
    if (luckyBox || guardianBox) {
        if (luckyBox) shop->setJumpToLuckyBox(true);
        if (guardianBox) shop->setJumpToGuardianBox(true);
        shop->setJumpBoxId(boxId);
    }
    // Closing the shop starts the home track again.
    push(shop, [](StateEvent) { BGM::play("bgm_home", true, 0.5f); });
}

// Works in two passes: the first switch checks some events for a new game day, the second carries
// out the action. A new event that opens dated content belongs in both; the bookmark and add-floor
// events, for instance, go straight to the second.
void HomeMainState::handleEvent(StateEvent event) {
    // Events whose tap first checks for a change of the game day.
    switch (event.event) {
        case EVENT_MENU:
        case EVENT_SCHEDULE:
        case EVENT_MAIL_BALLOON:
        case EVENT_ENTER_TOWER:
        case EVENT_SHOP:
        case EVENT_WARP:
        case EVENT_BOARD:
        case EVENT_ACHIEVEMENT_BALLOON:
            // When the reload dialog opens, the tap is used up and the action below does not run.
            if (reloadOnDateChange()) return;
            break;
        default:
            break;
    }
    engine::Weak<HomeMainState> self(this);
    switch (event.event) {
        case EVENT_MENU:
            push(HomeMenuWindow::create(), [self](StateEvent closed) {
                // Result 7 from the menu is turned into a schedule event with value 0, meaning no
                // featured entry. It goes through the mailbox, so the date check runs for it
                // again.
                if (HomeMainState* s = self.get(); s && closed.event == 7) s->setEvent(EVENT_SCHEDULE, 0);
            });
            hideBookMarkButton();
            break;
        case EVENT_SCHEDULE:
            // The event's value is the id of the entry to feature as the large first row.
            push(EventScheduleListState::create(event.value), [self](StateEvent closed) {
                if (HomeMainState* s = self.get()) s->onScheduleClosed(closed);
            });
            break;
        case EVENT_MAIL_BALLOON:
            eventBalloon(createMailOpenCallback());
            break;
        case EVENT_ENTER_TOWER:
            eventEnterTower(event.value);
            hideBookMarkButton();
            break;
        case EVENT_ADD_FLOOR:
            // Set before the push, so a resume that comes when the add-floor state closes is
            // already held back.
            addFloorPending_ = true;
            push(AddTowerState::create(1), [self](StateEvent closed) {
                if (HomeMainState* s = self.get()) s->onAddFloorClosed(closed);
            });
            break;
        case EVENT_SHOP:
            openShop(false, false, 0);
            hideBookMarkButton();
            break;
        case EVENT_WARP:
            openWarp(false);
            hideBookMarkButton();
            break;
        case EVENT_BOARD:
            push(NoticeBoardState::create(), nullptr);
            hideBookMarkButton();
            break;
        case EVENT_ADD_BOOKMARK:
            eventAddBookmark();
            break;
        case EVENT_REMOVE_BOOKMARK:
            eventRemoveBookmark();
            break;
        case EVENT_ACHIEVEMENT_BALLOON:
            // Runs after the balloon's explosion. eventBalloon() took the lock, so this action has
            // to release it before the list is pushed.
            eventBalloon(act::call([self] {
                HomeMainState* s = self.get();
                if (!s) return;
                s->lockScreen(false);
                HomeScene* scene = homeScene();
                if (Balloon* balloon = scene ? scene->getBalloon() : nullptr) balloon->setVisible(false);
                s->push(AchievementListState::create(), nullptr);
            }));
            break;
        case EVENT_OWNER_FIGURE:
            // Only a visited tower has another player's figure to open; elsewhere the tap does
            // nothing, not even a sound.
            if (!visiting_ || !towerOwner_) break;
            SE::play("se_click", 0.3f);
            push(EquipmentState::createOther(towerOwner_->getPlayer()), nullptr);
            break;
        case EVENT_BOSS_FIGURE: {
            SE::play("se_click", 0.3f);
            // Missing event or character rows give the default figure.
            auto row = MasterEventModel::create(eventId_);
            push(EquipmentState::createForEventTowerBoss(HomeScene::characterPlayer(row ? row->getCharacterId() : 0)),
                 nullptr);
            break;
        }
        case EVENT_TICKET_SHOP:
            ShopManager::getInstance()->queryTicketPrice(event.value, [self](std::shared_ptr<ShopItemNormalModel> offer) {
                // The answer arrives later, so the state may be gone by then; a null offer opens
                // nothing.
                HomeMainState* s = self.get();
                if (s && offer) s->push(ShopItemBuyDialog::create(std::move(offer)), nullptr);
            });
            break;
        case EVENT_INVITATION:
            // Locked until the server answers, so that a second tap cannot send the request twice.
            // The callback unlocks before it looks at the status, so a failed request also gives
            // the screen back.
            lockScreen(true);
            UserDataManager::getInstance()->getInvitedListAsync([self](int status) {
                HomeMainState* s = self.get();
                if (!s) return;
                s->lockScreen(false);
                if (status != 0) return;
                s->push(InvitationListState::create(), [](StateEvent) {
                    if (HomeScene* scene = homeScene()) scene->walkOutGuardian();
                });
            });
            break;
        default:
            break;
    }
}

// Translates the schedule list's results: 6 opens the warp map at the events, 5 the shop at a
// lucky box and 4 the shop at a guardian box, the value being the box id. Any other result, such
// as a plain close, returns early and leaves the hearts where they are.
void HomeMainState::onScheduleClosed(StateEvent closed) {
    switch (closed.event) {
        case 6:
            openWarp(true);
            break;
        case 5:
            openShop(true, false, closed.value);
            break;
        case 4:
            openShop(false, true, closed.value);
            break;
        default:
            return;
    }
    hideBookMarkButton();
}

// Finishes the add-floor flow. The flag is cleared first, since onResume() would otherwise return
// at once. A cancel just resumes. After a floor was added, the review request or the invitation
// feature may open; if either does, resuming and the scenario update are left to its closing,
// otherwise both happen here.
void HomeMainState::onAddFloorClosed(StateEvent closed) {
    addFloorPending_ = false;
    if (closed.event == AddTowerState::EVENT_CANCEL) {
        onResume();
        return;
    }
    if (HomeScene* scene = homeScene()) scene->removeForceAddTowerGuide();
    // Both calls are made before the results are combined; writing them directly into the || would
    // skip the second whenever the first opened a dialog.
    const bool review = tryReviewRequest();
    const bool incentive = tryIncentiveFeature();
    if (review || incentive) return;
    onResume();
    if (HomeScene* scene = homeScene()) scene->updateScenario();
}

// Index and value are filled in by the scenario check and pick the reward row. True means a state
// was pushed; a failed check, a missing row or a failed creation gives false, and the caller then
// resumes the home itself.
bool HomeMainState::tryIncentiveFeature() {
    int index = 0;
    int value = 0;
    if (!ScenarioManager::getInstance()->checkInvitationFeature(index, value)) return false;
    if (!MasterInvitationRewardModel::getByNormNearestCleared(index, value)) return false;
    InvitationListState* feature = InvitationListState::createFeature(index, value);
    if (!feature) return false;
    push(feature, [](StateEvent) {
        if (HomeScene* scene = homeScene()) scene->updateScenario();
    });
    return true;
}

// Returns true once the dialog is pushed, whatever the user answers later.
bool HomeMainState::tryReviewRequest() {
    if (!ScenarioManager::getInstance()->checkReviewRequest()) return false;
    ConfirmDialog* dialog = ConfirmDialog::create(MasterGameTextModel::get("txt_review_request_dialog"), true, GRAVITY_DEFAULT);
    if (!dialog) return false;
    engine::Weak<HomeMainState> self(this);
    push(dialog, [self](StateEvent closed) {
        // Runs for either answer, because onAddFloorClosed() left the scenario update to this
        // callback.
        if (HomeScene* scene = homeScene()) scene->updateScenario();
        if (closed.event != ConfirmDialog::EVENT_CONFIRM_YES) return;
        const std::string url = MasterAppUrlModel::get("tovra");
        if (isStoreUrl(url)) OpenUrl::getInstance()->lanuch(url);
    });
    // Stored as soon as the question is shown, so declining counts as asked too. It is not stored
    // when the dialog could not be created.
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::IS_REVIEW_REQUESTED, true);
    return true;
}

// A search limited to position 0 can match at the very start alone, which makes this a prefix
// test. An empty text, another scheme or a prefix written in capitals gives false, and the caller
// then opens nothing.
bool HomeMainState::isStoreUrl(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("market://", 0) == 0;
}

// Returns an action rather than opening the list, so that eventBalloon() can run it after the
// explosion. It hides the balloon, releases the lock taken there and then asks for the mails; the
// list opens when a status of 0 comes back, and any other status leaves the home as it is.
engine::Action* HomeMainState::createMailOpenCallback() {
    engine::Weak<HomeMainState> self(this);
    return act::call([self] {
        HomeMainState* s = self.get();
        if (!s) return;
        HomeScene* scene = homeScene();
        if (Balloon* balloon = scene ? scene->getBalloon() : nullptr) balloon->setVisible(false);
        s->lockScreen(false);
        UserMailManager::getInstance()->getAll([self](int status, UserMailManager::MailMap mails) {
            HomeMainState* state = self.get();
            if (!state || status != 0) return;
            // The message tab is filled from the list kept on the device, replacing whatever the
            // answer held under that category.
            mails[int(MailModel::CATEGORY_MESSAGE)] = UserDataManager::getInstance()->getLocalMailList();
            if (MailListState* list = MailListState::create()) {
                list->setMailTabs(std::move(mails));
                state->push(list, nullptr);
            }
        });
    });
}

// True means the caller must drop its action, since the game is about to return to the title. With
// no day change, or when the dialog cannot be created, it returns false and the action goes on.
bool HomeMainState::reloadOnDateChange() {
    if (!UserDataManager::getInstance()->shouldReload()) return false;
    MessageDialog* dialog = MessageDialog::create(MasterGameTextModel::get("txt_date_changed"), true, GRAVITY_DEFAULT);
    if (!dialog) return false;
    dialog->setScreenButtonGlobalZOrder(1);
    StateManager::getInstance()->pushState(dialog, [](StateEvent) {
        if (HomeScene* scene = homeScene()) {
            // The buttons are hidden and the scene locked before the one-second fade, so nothing
            // can be tapped while the title replaces it.
            scene->showUI(false);
            scene->lockScreen(true);
        }
        if (engine::Scene* title = TitleScene::createScene()) {
            engine::Director::instance()->replaceScene(engine::FadeTransition::create(1.0f, title));
        }
    });
    return true;
}

// Slides the hearts out to x -160 and then makes them invisible. The next onResume() brings back
// the one that fits the bookmark state.
void HomeMainState::hideBookMarkButton() {
    if (!visiting_) return;
    slideHearts("x:-160", [](CommonButton* heart) { heart->setVisible(false); });
}

// The hearts are swapped after the server has confirmed with status 0; on failure the add heart
// stays, so the user can tap it again.
void HomeMainState::eventAddBookmark() {
    engine::Weak<HomeMainState> self(this);
    UserDataManager::getInstance()->addBookmarkUserAsync(ownerUserId_, [self](int status) {
        HomeMainState* s = self.get();
        if (!s || status != 0) return;
        if (s->addBookmarkButton_) s->addBookmarkButton_->setVisible(false);
        if (s->removeBookmarkButton_) s->removeBookmarkButton_->setVisible(true);
        HomeScene* scene = homeScene();
        if (Avatar* avatar = scene ? scene->getTowerAvatar() : nullptr) avatar->setState(16, false);
    });
}

// The reverse of eventAddBookmark(): the hearts change places on status 0 and stay as they are
// otherwise.
void HomeMainState::eventRemoveBookmark() {
    engine::Weak<HomeMainState> self(this);
    UserDataManager::getInstance()->removeBookmarkUserAsync(ownerUserId_, [self](int status) {
        HomeMainState* s = self.get();
        if (!s || status != 0) return;
        if (s->addBookmarkButton_) s->addBookmarkButton_->setVisible(true);
        if (s->removeBookmarkButton_) s->removeBookmarkButton_->setVisible(false);
    });
}

// Bursts the balloon and then runs `after`. The lock taken here is not released here: the action
// passed in has to do it, as the mail and achievement actions do.
void HomeMainState::eventBalloon(engine::Action* after) {
    HomeScene* scene = homeScene();
    if (scene) scene->removeForceBalloonTapGuide();
    Balloon* balloon = scene ? scene->getBalloon() : nullptr;
    lockScreen(true);
    // A missing balloon is replaced by a delay of 0, so `after` still runs and the lock is still
    // given back.
    runAction(act::sequence({balloon ? balloon->getExplosionAction() : act::delay(0.f), after ? after : act::delay(0.f)}));
}

namespace {

int asInt(const std::string& text) { return int(HomeScene::ownerNumber(text)); }

std::string gameText(const char* key) { return MasterGameTextModel::get(key); }

std::string period(std::int64_t seconds) { return Converter::getTimestampBetween(seconds); }

// Enter and potion coins of the floor-entry row in force; a missing row gives 0 coins (the
// server's start answer decides).
struct Coins {
    int enter = 0;
    int potion = 0;
};
Coins coinsOf(TowerType type, const std::string& towerId, int floor) {
    auto row = ScenarioManager::getInstance()->getCurrentFloorEnterModel(type, towerId, floor);
    if (!row) {
        platform::log(platform::Priority::Warn, "HomeMainState", "no floor-entry row for tower %d/%s floor %d", int(type), towerId.c_str(), floor);
        return {};
    }
    return {row->getEnterCoins(), row->getPotionCoins()};
}

// A tower without a stored record counts as height 0.
int currentHeight(TowerType type, int id) {
    auto towers = UserDataManager::getInstance()->getUserTowersModel(type, id);
    return towers ? towers->getCurrentHeight() : 0;
}

}  // namespace

// Shows why the tower cannot be entered. Callers return right after it, so no entry window is
// created and the camera does not move.
void HomeMainState::refuse(const std::string& text) {
    if (MessageDialog* dialog = MessageDialog::create(text, GRAVITY_DEFAULT)) {
        StateManager::getInstance()->pushState(dialog, nullptr);
    }
}

// Looks for the visited player in the owner record first, then among the bookmarks, then among the
// players of the map. The result can be null when none of them knows the id.
std::shared_ptr<PlayerModel> HomeMainState::visitedPlayer() const {
    if (towerOwner_ && towerOwner_->getPlayer()) return towerOwner_->getPlayer();
    UserDataManager* user = UserDataManager::getInstance();
    if (auto bookmarked = user->getBookmarkPlayer(ownerUserId_)) return bookmarked;
    return user->getMapPlayer(ownerUserId_);
}

// Pushes the entry window and moves the camera towards the tapped block beneath it, with this
// state locked for the 0.3-second zoom. A null window or a missing home scene ends the call before
// anything is pushed or locked.
void HomeMainState::zoomIn(State* window, int block, bool memorize) {
    HomeScene* scene = homeScene();
    if (!window || !scene) return;
    StateManager::getInstance()->pushState(window, [](StateEvent) {});
    lockScreen(true);
    // Has to come before the zoom, which changes the very position being stored.
    if (memorize) scene->memorizeScrollPosition();
    engine::Weak<HomeMainState> self(this);
    runAction(act::sequence({scene->getZoomInTowerAction(block, 0.3f), act::call([self] {
                                 if (HomeMainState* s = self.get()) s->lockScreen(false);
                             })}));
}

// Decides whether the tower may be entered and with which figures. The checks run in a fixed
// order: full item box, required guardians, then the rules of the tower's type, such as waiting
// time, tickets or an ended event. A failed check returns before the entry window is built. The
// value passed in is the tapped block of floors, not a floor number.
void HomeMainState::eventEnterTower(int floorBlock) {
    UserDataManager* user = UserDataManager::getInstance();
    ScenarioManager* scenario = ScenarioManager::getInstance();
    engine::Weak<HomeMainState> self(this);

    // Both conditions are needed: too many items alone does not stop the entry when the box cannot
    // be enlarged any further.
    if (user->isOverItemPossession() && user->isAvailableItemQuota()) {
        if (ConfirmItemBoxMaxDialog* dialog = ConfirmItemBoxMaxDialog::create()) {
            StateManager::getInstance()->pushState(dialog, [self, floorBlock](StateEvent closed) {
                HomeMainState* s = self.get();
                if (!s || closed.event != ConfirmItemBoxMaxDialog::EVENT_EXPANDED) return;
                // An enlarged box can still be too small, so the count is checked again. Once it
                // fits, the whole method starts over and the remaining checks are applied as for a
                // fresh tap.
                if (UserDataManager::getInstance()->isOverItemPossession()) return;
                s->eventEnterTower(floorBlock);
                // Returning from the dialog goes through onResume(), which slides the home buttons
                // in; they are sent out again 0.4 seconds later, as the entry window is now in
                // front.
                s->runAction(act::sequence({act::delay(0.4f), act::call([] {
                                                if (HomeScene* scene = homeScene()) scene->runOutAction();
                                            })}));
            });
        }
        return;
    }

    const std::string uid = user->getUid();
    auto config = MasterTowerConfigModel::get(asInt(uid), type_, eventId_);
    if (config && config->getIsGuardianAlly()) {
        auto deck = GuardianDeckManager::getInstance()->getGuardianDeckModel(1);
        // A missing deck is treated like one without the needed guardians.
        if (!deck || !deck->canEnterTowerWithGuardian()) {
            if (GoGuardianSummonDialog* dialog = GoGuardianSummonDialog::create()) {
                StateManager::getInstance()->pushState(dialog, [self](StateEvent closed) {
                    HomeMainState* s = self.get();
                    // Goes through the mailbox, so the shop opens by the same path as its button,
                    // date check included.
                    if (s && closed.event == GoGuardianSummonDialog::EVENT_GO_SHOP) s->setEvent(EVENT_SHOP, 0);
                });
            }
            return;
        }
    }

    const std::int32_t now = user->getCurrentTimestamp();
    // Turns the tapped block into the floor to start from. Were the separation 5, block 3 would
    // give 5 x 3 - 2 = 13. Towers that begin at the bottom pass 1 instead.
    const int startFloor = Config::FLOOR_SEPARATE_NORMAL * floorBlock - 2;
    auto own = user->getPlayerModel(-1);
    if (type_ == TOWER_TYPE_CENTRAL) {
        HomeScene* scene = homeScene();
        if (engine::Node* finger = scene ? scene->getNaviFinger() : nullptr) finger->setVisible(false);
        if (!scenario->checkAlreadyEntryCentralTowers()) scenario->updateAlreadyEntryCentralTowers();
        const int height = scenario->getCentralTowerHeight();
        // The tapped block is limited to what the tower's height contains, by whole-number
        // division. Were the separation 5 and the height 12, a tap on block 4 would give min(4, 2)
        // = 2 and a start at floor 8.
        const int block = std::min(floorBlock, height / Config::FLOOR_SEPARATE_NORMAL);
        const int start = Config::FLOOR_SEPARATE_NORMAL * block - 2;
        const Coins coins = coinsOf(TOWER_TYPE_CENTRAL, ownerUserId_, height);
        zoomIn(EnterTowerState::create(own, TOWER_TYPE_CENTRAL, height, coins.enter, coins.potion, start, false, "0"),
               block, true);
    } else if (type_ == TOWER_TYPE_PLAYER && !visiting_) {
        const int limit = user->getMyTowerVisitLimitTime();
        // The tutorial may enter during the waiting time. At the limit itself the entry is open
        // again; with a limit of 1000 and a time of 940, the message shows a period of 60 seconds.
        if (now < limit && !user->isTutorial()) {
            auto text = TemplateModel::create(gameText("txt_entrance_my_tower_alert"));
            text->assign("#1#", period(std::int64_t(limit) - now));
            refuse(text->toString());
            return;
        }
        const int height = user->getTowerHeight();
        // When the scenario does not want the entry view shown, the state is still created, with
        // the flag set that says so, and is pushed without zoom or stored scroll position.
        const bool showWindow = scenario->checkVisibleEnterTowerView();
        const Coins coins = coinsOf(TOWER_TYPE_PLAYER, std::to_string(eventId_), height);
        // The user's own tower costs nothing to enter: 0 is passed in place of the row's enter
        // coins, and the potion price is kept.
        EnterTowerState* window =
            EnterTowerState::create(own, TOWER_TYPE_PLAYER, height, 0, coins.potion, startFloor, !showWindow, uid);
        if (showWindow) {
            zoomIn(window, floorBlock, true);
        } else if (window) {
            StateManager::getInstance()->pushState(window, [](StateEvent) {});
        }
    } else if (type_ == TOWER_TYPE_PLAYER) {
        const int height = towerOwner_ ? towerOwner_->getMaxHeight() : 0;
        // The window and the refusal text both need the player, so without one the tap ends here.
        auto player = visitedPlayer();
        if (!player) return;
        if (towerOwner_ && now < towerOwner_->getAvailableAt()) {
            // The configuration row supplies two figures of the message, the waiting period and
            // the visit limit; a missing row shows both as 0. The refusal itself depends on the
            // owner record's time.
            auto visits = MasterTowerConfigModel::get(asInt(uid), TOWER_TYPE_PLAYER, asInt(player->getId()));
            auto text = TemplateModel::create(gameText("txt_entrance_alert2"));
            text->assign("#1#", player->getName());
            text->assign("#2#", period(visits ? visits->getRevisitCoolDownSeconds() : 0));
            text->assign("#3#", visits ? visits->getRevisitLimitCount() : 0);
            text->assign("#4#", period(std::int64_t(towerOwner_->getAvailableAt()) - now));
            refuse(text->toString());
            return;
        }
        const Coins coins = coinsOf(TOWER_TYPE_PLAYER, ownerUserId_, height);
        EnterTowerState* window = EnterTowerState::create(player, TOWER_TYPE_PLAYER, height, coins.enter, coins.potion,
                                                          startFloor, false, player->getId());
        // Passes the owner record on to the window, which was created from the player alone; it
        // may be null.
        if (window) window->setTowerOwner(towerOwner_);
        zoomIn(window, floorBlock, true);
    } else if (type_ == TOWER_TYPE_GOLDEN) {
        auto ticket = user->getUserTicket(TOWER_TYPE_GOLDEN, 0);
        // A missing ticket record does not refuse the entry; a known count below 1 does.
        if (ticket && ticket->getQuantity() < 1) {
            refuse(gameText("txt_not_enough_ticket"));
            return;
        }
        const Coins coins = coinsOf(TOWER_TYPE_GOLDEN, ownerUserId_, 0);
        zoomIn(EnterTowerState::create(own, TOWER_TYPE_GOLDEN, currentHeight(TOWER_TYPE_GOLDEN, 0), 0, coins.potion, 1,
                                       false, "0"),
               floorBlock, true);
    } else if (type_ == TOWER_TYPE_UNDERGROUND) {
        auto towers = user->getUserTowersModel(TOWER_TYPE_UNDERGROUND, 0);
        const Coins coins = coinsOf(TOWER_TYPE_UNDERGROUND, ownerUserId_, 0);
        // Uses the greatest height reached, where the golden, duel and event towers use the
        // current one. The camera goes to block 1 whatever was tapped, and the scroll position is
        // not stored.
        zoomIn(EnterTowerState::create(own, TOWER_TYPE_UNDERGROUND, towers ? towers->getMaxHeight() : 0, coins.enter,
                                       coins.potion, 1, false, "0"),
               1, false);
    } else if (type_ == TOWER_TYPE_DUEL) {
        auto duelConfig = MasterTowerConfigModel::get(0, TOWER_TYPE_DUEL, eventId_);
        DuelManager* duel = DuelManager::getInstance();
        // The time of the last entry is loaded again before it is read just below, so the limit
        // does not rest on an older value.
        duel->reloadLastInTime();
        // Added in 64 bits, so a late time plus a long period cannot overflow. A last entry at
        // 1000 with a period of 300 gives 1300; at 1200 the entry is refused with 100 seconds
        // left. A missing configuration row means no waiting time.
        const std::int64_t limit =
            std::int64_t(duel->getLastInTime()) + (duelConfig ? duelConfig->getRevisitCoolDownSeconds() : 0);
        if (now < limit) {
            auto text = TemplateModel::create(gameText("txt_duel_tower_enter_limit"));
            text->assign("#1#", gameText("txt_tower_duel"));
            text->assign("#2#", period(limit - now));
            refuse(text->toString());
            return;
        }
        auto ticket = user->getUserTicket(TOWER_TYPE_DUEL, 0);
        // Checked after the waiting time, so a user who fails both tests is told about the time.
        // The refusal adds a second line naming the ticket count of the login bonus.
        if (ticket && ticket->getQuantity() < 1) {
            auto again = TemplateModel::create(gameText("txt_battle_tower_visit_again"));
            again->assign("#1#", MasterTicketModel::TICKET_COUNT_AS_LOGIN_BONUS);
            refuse(gameText("txt_not_enough_ticket") + "\n" + again->toString());
            return;
        }
        // The duel tower takes no coins, neither for entering nor for potions, so no floor-entry
        // row is looked up.
        zoomIn(EnterTowerState::create(own, TOWER_TYPE_DUEL, currentHeight(TOWER_TYPE_DUEL, 0), 0, 0, 1, false, "0"), 1,
               true);
    } else if (type_ == TOWER_TYPE_EVENT) {
        auto event = MasterEventModel::create(eventId_);
        if (!event) return;
        const std::int32_t end = event->getActualEndTime();
        // An end of 0 means the event has no end. The end time itself already counts as over.
        if (end != 0 && now >= end) {
            refuse(gameText("txt_event_tower_expired"));
            return;
        }
        if (event->getIsForOnce()) {
            auto visits = user->getUserTowerVisitsModel(TOWER_TYPE_EVENT, std::to_string(event->getId()));
            // A tower meant for one clear is closed once its top floor has been cleared. A lower
            // cleared floor, or no visit record at all, still allows another try.
            if (visits && visits->getMaxClearedFloor() == event->getMaxTowerHeight()) {
                refuse(gameText("txt_event_tower_for_once"));
                return;
            }
        }
        const int height = currentHeight(TOWER_TYPE_EVENT, eventId_);
        const Coins coins = coinsOf(TOWER_TYPE_EVENT, std::to_string(eventId_), height);
        zoomIn(EnterTowerState::create(own, TOWER_TYPE_EVENT, height, 0, coins.potion, startFloor, false,
                                       std::to_string(eventId_)),
               floorBlock, true);
    }
    // Bonus towers above the golden one have no entry.
}

}  // namespace tovra
