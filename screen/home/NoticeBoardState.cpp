/*
 * Runs the home scene's notice board while it is zoomed in: onEnter() wakes it, update() turns its
 * events into lists, coin collection or closing, and onExit() puts it back to sleep. The board
 * belongs to the scene, so it is looked up at each use and may be null. Two guards work side by
 * side: a counted screen lock for animations and the coin confirmation, and the board's own taps,
 * off while another screen covers it. Collecting coins is a chain of callbacks: confirmation, coin
 * flight, result screen, then the dialog for a won item.
 */
#include "screen/home/NoticeBoardState.h"

#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/AssetPathLookup.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/device/LocalNotificationManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "model/RankingPlayerModel.h"
#include "model/VisitorSummaryModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/CoinBarrelResultState.h"
#include "screen/home/HomeScene.h"
#include "screen/home/MyNoticeBoardDetailState.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/social/CentralTowerRankingState.h"
#include "screen/social/StoneSharingListState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "view/CoinBarrel.h"
#include "view/NoticeBoard.h"

namespace tovra {

namespace act = engine::act;

NoticeBoardState* NoticeBoardState::create() { return engine::twoPhaseCreate(new NoticeBoardState()); }

bool NoticeBoardState::init() {
    if (!State::init()) return false;
    close_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (!close_) return false;
    close_->setPosition(engine::Vec2(320.f, 100.f));
    close_->setName("close");
    // onEnter() shows the button and grows it from scale 0 to 1, but only if it finds a board.
    close_->setVisible(false);
    addChild(close_, 0, TAG_CLOSE);
    return true;
}

// Looks at the parent first, then at the current scene. Null when neither is a HomeScene, so
// callers test the result.
HomeScene* NoticeBoardState::getHomeScene() const {
    if (auto* parent = dynamic_cast<HomeScene*>(getParent())) return parent;
    return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene());
}

NoticeBoard* NoticeBoardState::board() const {
    HomeScene* home = getHomeScene();
    return home ? home->getNoticeBoard() : nullptr;
}

void NoticeBoardState::setBoardTaps(bool enabled) {
    if (NoticeBoard* b = board()) b->setEnableTap(enabled);
}

void NoticeBoardState::onEnter() {
    State::onEnter();
    HomeScene* home = getHomeScene();
    if (NoticeBoard* b = board()) {
        b->awakeCoinBarrel();
        b->setEnableTap(true);
        close_->setScale(0.f);
        close_->setVisible(true);
        b->checkUnRead(false);
        b->showUpdateMark(false);
        if (EventScheduleManager::getInstance()->hasNewPowerStoneEvent() &&
            ScenarioManager::getInstance()->checkVisiblePowerStoneInvite()) {
            b->showPowerStoneUnreadIcon();
        }
    }
    lockScreen(true);
    engine::Weak<NoticeBoardState> self(this);
    // Without a home scene a delay of 0 takes the place of the zoom, so the sequence stays the
    // same and the lock taken above is still released by its second step.
    engine::Action* zoom = home ? home->getZoomInBoardAction() : act::delay(0.f);
    // The unlocking waits for the zoom alone; the close button's 0.3 s growth runs beside it. If
    // the state leaves before the zoom ends, onExit() releases the lock instead.
    runAction(act::parallel({act::sequence({zoom, act::call([self] {
                                                if (NoticeBoardState* s = self.get()) s->lockScreen(false);
                                            })}),
                             act::onTarget(close_, act::ease(engine::EaseKind::QuadIn, act::scaleTo(0.3f, 1.f)))}));
    SE::play("se_open", 0.2f);
}

void NoticeBoardState::onExit() {
    State::onExit();
    // Closed from outside mid-flow: the locks this screen took go with it.
    while (getLockCount() > 0) lockScreen(false);
    if (NoticeBoard* b = board()) {
        b->sleepCoinBarrel();
        b->setEnableTap(false);
        b->hidePowerStoneUnreadIcon();
    }
}

void NoticeBoardState::update(float dt) {
    State::update(dt);
    // Taken off even while closing, so a late tap is dropped and cannot start a second zoom out.
    const StateEvent e = popEvent();
    if (closing_) return;
    switch (e.event) {
        case EVENT_CLOSE: {
            closing_ = true;
            lockScreen(true);
            engine::Weak<NoticeBoardState> self(this);
            // Releases the lock taken just above, then leaves. It runs when the zoom out ends, or
            // at once when there is no home scene to zoom.
            auto done = [self] {
                NoticeBoardState* s = self.get();
                if (!s) return;
                s->lockScreen(false);
                // Covered meanwhile, the board leaves once it is on top again.
                StateManager::getInstance()->closeState(s);
            };
            if (HomeScene* home = getHomeScene()) {
                home->zoomOutRunIn(done, false);
            } else {
                done();
            }
            close_->runAction(act::scaleTo(0.1f, 0.f));
            setOperable(false);
            SE::play("se_close", 0.2f);
            break;
        }
        case EVENT_LIST:
            // Taps go off before the kind of list is known, so each branch of openList() has to
            // turn them on again: when the pushed screen closes, or directly when nothing was
            // pushed.
            setBoardTaps(false);
            openList();
            break;
        case EVENT_POWER_STONE:
            openStoneSharing();
            break;
        case EVENT_COIN_BARREL:
            collectCoins();
            break;
        default:
            break;
    }
}

void NoticeBoardState::openList() {
    HomeScene* home = getHomeScene();
    const TowerType type = home ? home->getType() : TOWER_TYPE_PLAYER;
    engine::Weak<NoticeBoardState> self(this);
    switch (type) {
        case TOWER_TYPE_PLAYER:
            if (MyNoticeBoardDetailState* details = MyNoticeBoardDetailState::create()) {
                StateManager::getInstance()->pushState(details, [self](StateEvent) {
                    if (NoticeBoardState* s = self.get()) s->setBoardTaps(true);
                });
            } else {
                setBoardTaps(true);
            }
            break;
        case TOWER_TYPE_UNDERGROUND:
        case TOWER_TYPE_CENTRAL:
        case TOWER_TYPE_DUEL:
        case TOWER_TYPE_GOLDEN:
            openRanking(type, 0);
            break;
        case TOWER_TYPE_EVENT:
            openRanking(type, home ? home->getEventTowerId() : 0);
            break;
        default:
            setBoardTaps(true);
            break;
    }
}

void NoticeBoardState::openRanking(int towerType, int eventId) {
    engine::Weak<NoticeBoardState> self(this);
    // Only event towers are asked for by id: event 12 gives "12", the other types give "0".
    const std::string towerId = towerType == TOWER_TYPE_EVENT ? std::to_string(eventId) : std::string("0");
    UserDataManager::getInstance()->getCoinRankingAsync(
        TowerType(towerType), towerId, RankingType(BOARD_RANK_TYPE),
        [self, towerType, eventId](int status, std::vector<std::shared_ptr<RankingPlayerModel>> ranking) {
            NoticeBoardState* s = self.get();
            if (!s) return;
            // A failed request and a screen that could not be made take the same path: no push,
            // and the taps come back on.
            CentralTowerRankingState* screen =
                status == 0 ? CentralTowerRankingState::create(TowerType(towerType), eventId, ranking, 0, false) : nullptr;
            if (!screen) {
                s->setBoardTaps(true);
                return;
            }
            s->setBoardTaps(false);
            StateManager::getInstance()->pushState(screen, [self](StateEvent) {
                if (NoticeBoardState* st = self.get()) st->setBoardTaps(true);
            });
        });
}

void NoticeBoardState::openStoneSharing() {
    setBoardTaps(false);
    if (NoticeBoard* b = board()) b->hidePowerStoneUnreadIcon();
    // The icon and both flags are cleared at the tap, before the list is requested, so they stay
    // cleared even if the request fails.
    UserDataManager::getInstance()->setIsPowerStoneShareAvailable(false);
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_NOTICEBOARD_IS_POWER_STONE_FIEST_SHOW, false);
    engine::Weak<NoticeBoardState> self(this);
    SocialManager::getInstance()->stoneSharedListAsync(
        [self](int status, std::shared_ptr<StoneSharingContainerModel> container) {
            NoticeBoardState* s = self.get();
            if (!s) return;
            // On again before the checks, so each early return leaves the board usable. They go
            // off once more only when the list is really pushed.
            s->setBoardTaps(true);
            if (status != 0 || !container) return;
            if (StoneSharingListState* list = StoneSharingListState::create(container)) {
                s->setBoardTaps(false);
                StateManager::getInstance()->pushState(list, [self](StateEvent) {
                    if (NoticeBoardState* st = self.get()) st->setBoardTaps(true);
                });
            }
        });
}

void NoticeBoardState::collectCoins() {
    HomeScene* home = getHomeScene();
    auto summary = UserDataManager::getInstance()->getVisitorSummary();
    // With 0 coins waiting a tap does nothing. collecting_ stays set from here until the
    // confirmation fails or the result screen is due, so the same coins are not confirmed twice by
    // a second tap.
    if (!home || !summary || summary->getGetCoins() < 1 || collecting_) return;
    collecting_ = true;
    lockScreen(true);
    home->setCoinEnabled(false);
    setBoardTaps(false);
    engine::Weak<NoticeBoardState> self(this);
    // The scene is held weakly as well, since the answer may come after it has gone.
    engine::Weak<HomeScene> weakHome(home);
    UserDataManager::getInstance()->confirmTowerVisitorSummaryCheckedAsync(
        summary->getGetCoins(), summary->getVisitors(),
        [self, weakHome](int status, bool complete, int level, int max, int current, int previous, int runningDays,
                         int wonItemId) {
            NoticeBoardState* s = self.get();
            if (!s) return;
            // Undone for both outcomes: a failure leaves the board ready for another try, while
            // onCoinsConfirmed() takes its own lock straight away for the coin flight.
            s->lockScreen(false);
            s->setBoardTaps(true);
            if (status != 0 || !complete) {
                // A confirmation without its values is taken as failed: nothing was shown.
                if (HomeScene* h = weakHome.get()) h->setCoinEnabled(true);
                s->collecting_ = false;
                return;
            }
            s->onCoinsConfirmed(level, max, current, previous, runningDays, wonItemId);
        });
}

void NoticeBoardState::onCoinsConfirmed(int level, int max, int current, int previous, int runningDays,
                                        int wonItemId) {
    HomeScene* home = getHomeScene();
    NoticeBoard* b = board();
    lockScreen(true);
    setBoardTaps(false);
    engine::Weak<NoticeBoardState> self(this);
    // Runs after the coin flight, or at once without a board, and releases the lock taken above.
    // The taps stay off until the result screen closes; if that screen cannot be made, they come
    // back on here, since no close callback would do it.
    auto showResult = [self, level, max, current, previous, runningDays, wonItemId] {
        NoticeBoardState* s = self.get();
        if (!s) return;
        s->lockScreen(false);
        HomeScene* h = s->getHomeScene();
        CoinBarrelResultState* result =
            CoinBarrelResultState::create(level, max, current, previous, runningDays, wonItemId);
        if (h) h->setCoinEnabled(true);
        s->collecting_ = false;
        if (!result) {
            s->setBoardTaps(true);
            return;
        }
        StateManager::getInstance()->pushState(result, [self, wonItemId](StateEvent closed) {
            if (NoticeBoardState* st = self.get()) st->onResultClosed(closed.event, wonItemId);
        });
    };
    const engine::Vec2 target = home ? home->getCoinPosition() : engine::Vec2();
    // Done once the server has confirmed and before the flight starts, so the read flag and the
    // cancelled notification hold even if the state is left during the animation.
    UserDataManager::getInstance()->setCoinBarrelReadFlag(true);
    LocalNotificationManager::getInstance()->cancel(COIN_NOTIFICATION_ID);
    if (b) {
        b->takeCoins(int(target.x), int(target.y), showResult);
    } else {
        showResult();
    }
}

// Any result other than RESULT_GET_ITEM ends the chain here with the taps on. For a won item the
// lock and the taps are taken again and held across the barrel's animation and the item dialog.
void NoticeBoardState::onResultClosed(int event, int wonItemId) {
    setBoardTaps(true);
    if (event != CoinBarrelResultState::RESULT_GET_ITEM) return;
    NoticeBoard* b = board();
    CoinBarrel* barrel = b ? b->getCoinBarrel() : nullptr;
    lockScreen(true);
    setBoardTaps(false);
    engine::Weak<NoticeBoardState> self(this);
    auto showItem = [self, wonItemId] {
        NoticeBoardState* s = self.get();
        if (!s) return;
        ItemGetDialog* dialog =
            ItemGetDialog::create(wonItemId, 1, false, ItemGetDialog::TYPE_COIN_BARREL, false, false, 1);
        // The one release for the lock taken above. It runs when the dialog closes, or at once if
        // the dialog could not be made, so the lock count comes out even on both paths.
        auto finish = [self] {
            if (NoticeBoardState* st = self.get()) {
                st->lockScreen(false);
                st->setBoardTaps(true);
            }
        };
        if (!dialog) {
            finish();
            return;
        }
        StateManager::getInstance()->pushState(dialog, [finish](StateEvent) { finish(); });
    };
    if (barrel) {
        barrel->itemGet(wonItemId, showItem);
    } else {
        showItem();
    }
}

}  // namespace tovra
