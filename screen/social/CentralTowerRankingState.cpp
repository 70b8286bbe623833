/*
 * Shows one ranking screen whose tabs share a single scroll view holding two tables, one for
 * player rankings and one for friends. Selecting a tab runs selectTab, which shows rows already
 * held or starts a request; answers come back through one of the two setModel overloads, which
 * swap the tables, refill one and resize the scroll area. Buttons only raise events, and update
 * carries them out. Asynchronous callbacks hold a weak reference to alive_, which expires with the
 * screen, and test it before they touch members.
 */
#include "screen/social/CentralTowerRankingState.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/LoadingState.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bridge/device/ShareMedia.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/DuelManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/RankingPlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/EquipmentState.h"
#include "screen/social/RankingListTable.h"
#include "screen/social/ShareState.h"
#include "screen/social/SocialRankingListTable.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/SocialLoginButton.h"
#include "ui/TabBar.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

// The tower id doubles as the event id, but only for event towers, so other types return before
// the lookup. An unknown event counts as not damage based.
bool isDamageEvent(TowerType type, int towerId) {
    if (type != TOWER_TYPE_EVENT) return false;
    auto event = MasterEventModel::create(towerId);
    return event && static_cast<int>(event->getRankingType()) == 2;
}

// The format must hold exactly two %s. The buffer bounds the result: text beyond 511 bytes is cut
// off.
std::string joined(const char* format, const std::string& a, const std::string& b) {
    char text[512];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
    return text;
}

}  // namespace

CentralTowerRankingState* CentralTowerRankingState::create(TowerType type, int towerId, const Rows& rows, int myRank,
                                                           bool showShare) {
    return engine::twoPhaseCreate(new CentralTowerRankingState(), [&](CentralTowerRankingState* s) {
        return s->init(type, towerId, rows, myRank, showShare);
    });
}

// A null row compares as rank 0 and would sort to the front; callers in this class remove nulls
// first.
void CentralTowerRankingState::sortRows(Rows& rows) {
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const int ra = a ? a->getRank() : 0;
        const int rb = b ? b->getRank() : 0;
        return ra < rb;
    });
}

bool CentralTowerRankingState::init(TowerType type, int towerId, const Rows& rows, int myRank, bool showShare) {
    if (!State::initView(true)) return false;
    myselfRows_ = rows;
    // Nulls go before the sort and before the table is filled, so that an index found in
    // myselfRows_ is also the row number in the table, as scrollAt needs.
    myselfRows_.erase(std::remove(myselfRows_.begin(), myselfRows_.end(), nullptr), myselfRows_.end());
    sortRows(myselfRows_);
    towerType_ = type;
    owners_.clear();
    // Read once here and kept for the life of the screen; with no provider the player counts as
    // not a guest.
    if (auto provider = vek::KivoAuthProvider::getKivoProvider()) guest_ = provider->isGuestLogin();

    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    addChild(window_);
    setWindow(window_);
    if (engine::Sprite* line = WindowFactory::createLine(96)) window_->addChild(line, 90);
    if (engine::Sprite* line = WindowFactory::createLine(736)) window_->addChild(line, 90);

    if (CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE)) {
        close->setPosition(306.f, 48.f);
        close->setName("close");
        close->setTag(TAG_CLOSE);
        window_->addChild(close, 2);
    }
    if (showShare) {
        if (CommonButton* shareButton =
                CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_social.png"), EVENT_SHARE)) {
            shareButton->setPosition(Window::DEFAULT_WINDOW_WIDTH - 48.f, 48.f);
            shareButton->setScale(Config::CAMERA_SOCIAL_DEFAULT_SCALE);
            shareButton->setTag(TAG_SHARE);
            window_->addChild(shareButton, 2);
        }
    }

    towerId_ = towerId;
    myRank_ = myRank;
    const std::string ranking = MasterGameTextModel::get("txt_ranking");
    std::string title;
    switch (type) {
        case TOWER_TYPE_UNDERGROUND:
            towerName_ = MasterGameTextModel::get("txt_tower_underground");
            title = joined("%s %s", towerName_, ranking);
            break;
        case TOWER_TYPE_CENTRAL:
            towerName_ = MasterGameTextModel::get("txt_tower_central");
            title = joined("\"%s\" %s", towerName_, ranking);
            break;
        case TOWER_TYPE_EVENT:
            // An unknown event leaves towerName_ empty, so the title is then just a space and the
            // ranking word. The share text uses the same name.
            if (auto event = MasterEventModel::create(towerId)) towerName_ = event->getName();
            title = joined("%s %s", towerName_, ranking);
            break;
        case TOWER_TYPE_DUEL:
            towerName_ = MasterGameTextModel::get("txt_tower_duel");
            title = joined("%s %s", towerName_, ranking);
            break;
        case TOWER_TYPE_GOLDEN:
            towerName_ = MasterGameTextModel::get("txt_tower_golden");
            title = joined("%s %s", towerName_, ranking);
            break;
        default:
            break;
    }
    if (DefaultLabel* label = DefaultLabel::create(title, 28.f)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(305.f, 843.f);
        label->setColor(ColorCode::TEXT);
        label->setTag(TAG_TITLE);
        window_->addChild(label, 1);
    }
    if (DefaultLabel* empty = DefaultLabel::create(MasterGameTextModel::get("txt_empty_ranking"), 28.f)) {
        empty->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        empty->setPosition(305.f, 480.f);
        empty->setColor(ColorCode::TEXT);
        empty->setTag(TAG_EMPTY);
        // Starts from the player's own rows, since that tab opens first; each setModel call
        // decides it again for the rows it shows.
        empty->setVisible(myselfRows_.empty());
        window_->addChild(empty, 1);
    }

    listView_ = vantor::FastScrollView::create();
    if (listView_ == nullptr) return false;
    listView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    listView_->setPosition(1.f, 96.f);
    listView_->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, 640));
    window_->addChild(listView_);

    const bool damage = isDamageEvent(type, towerId);
    // A damage event takes the damage layout, a duel the one without a value type, and the rest
    // coins. The friends table below knows just damage and coin, which is enough because a duel
    // has no friends tab.
    const int listType = damage ? RankingListCell::TYPE_DAMAGE
                                : (type == TOWER_TYPE_DUEL ? RankingListCell::TYPE_NONE : RankingListCell::TYPE_COIN);
    // The clip rectangle is taken from listView_, so the view must already have its position, size
    // and parent.
    rankingTable_ = RankingListTable::create(ScrollViewClip::sceneRect(listView_), type == TOWER_TYPE_UNDERGROUND,
                                             listType);
    friendsTable_ = SocialRankingListTable::create(
        false, damage ? SocialRankingListCell::TYPE_DAMAGE : SocialRankingListCell::TYPE_COIN);
    if (rankingTable_ == nullptr || friendsTable_ == nullptr) return false;
    engine::Layer* scrollLayer = listView_->getScrollLayer();
    rankingTable_->setTag(TAG_RANKING_TABLE);
    rankingTable_->setPosition(0.f, 0.f);
    rankingTable_->setScroll(listView_);
    rankingTable_->setOnTouchCallback([](engine::Node*, std::shared_ptr<RankingPlayerModel>) {});
    scrollLayer->addChild(rankingTable_);
    rankingTable_->setModel(myselfRows_);
    rankingTable_->prepare();
    friendsTable_->setTag(TAG_FRIENDS_TABLE);
    friendsTable_->setPosition(0.f, 0.f);
    friendsTable_->setScroll(listView_);
    scrollLayer->addChild(friendsTable_);
    friendsTable_->setModel(friendsRows_);
    friendsTable_->prepare();
    friendsTable_->setVisible(false);
    // Must follow the filling of the ranking table, whose height it reads, and come before
    // scrollAt below, which compares this scroll height with the view height.
    listView_->setScrollSize(engine::Size(listView_->getContentSize().width, rankingTable_->getContentSize().height));
    listView_->scrollToTop();

    // The duel bar is 500 wide for two tabs of 250; the others split the default width into
    // thirds.
    tabs_ = TabBar::create(type == TOWER_TYPE_DUEL ? 500 : TabBar::DEFAULT_3TAB_WIDTH, 50);
    if (tabs_ == nullptr) return false;
    auto tabLabel = [](const char* key) { return DefaultLabel::create(MasterGameTextModel::get(key), 28.f); };
    if (type == TOWER_TYPE_DUEL) {
        tabs_->addTab(tabLabel("txt_top"), 250);
        tabs_->addRightTab(tabLabel("txt_myself"));
    } else {
        const int w = TabBar::DEFAULT_3TAB_WIDTH / 3;
        tabs_->addTab(tabLabel("txt_top"), w);
        tabs_->addTab(tabLabel("txt_myself"), w);
        tabs_->addRightTab(tabLabel("txt_friends"));
    }
    tabs_->setPosition(305.f, 790.f);
    // Done before the select callback is registered further down, so this first selection doesn't
    // run selectTab. The rows for tab 1 are already in the table.
    tabs_->setSelectedIndex(1);

    scrollAt(RankingPlayerModel::findIndexWhereUserId(myselfRows_, UserDataManager::getInstance()->getUid()));

    if (DefaultLabel* notice = DefaultLabel::create(MasterGameTextModel::get("txt_need_login_for_friend_list"), 24.f)) {
        notice->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        notice->setHorizontalAlignment(engine::TextHAlignment::Center);
        notice->setVerticalAlignment(engine::TextVAlignment::Center);
        notice->setPosition(305.f, -220.f);
        notice->setColor(ColorCode::TEXT);
        notice->setTag(TAG_GUEST_NOTICE);
        notice->setVisible(false);
        scrollLayer->addChild(notice);
        if (SocialLoginButton* loginButton = SocialLoginButton::create(EVENT_LOGIN)) {
            // Placed from the measured notice, so longer translations push the button down. With a
            // notice 60 high it sits at -220 - 60 - 40 = -320.
            loginButton->setPosition(notice->getPositionX(),
                                     notice->getPositionY() - notice->getContentSize().height - 40.f);
            loginButton->setTag(TAG_LOGIN);
            loginButton->setVisible(false);
            scrollLayer->addChild(loginButton);
        }
    }
    tabs_->setOnSelectCallback([this](int index) { selectTab(index); });
    tabs_->setTag(TAG_TABS);
    window_->addChild(tabs_);
    AnimIn({});
    return true;
}

// Exactly one table ends up visible. The other is also moved aside to HIDDEN_X, so both properties
// must change together; code that sets just one leaves a table shown off screen or hidden in
// place.
void CentralTowerRankingState::showRankingTable(bool show) {
    rankingTable_->setVisible(show);
    rankingTable_->setPositionX(show ? 0.f : HIDDEN_X);
    friendsTable_->setVisible(!show);
    friendsTable_->setPositionX(show ? HIDDEN_X : 0.f);
}

void CentralTowerRankingState::setGuestLoginVisible(bool visible) {
    engine::Layer* layer = listView_->getScrollLayer();
    if (engine::Node* n = layer->getChildByTag(TAG_GUEST_NOTICE)) n->setVisible(visible);
    if (engine::Node* n = layer->getChildByTag(TAG_LOGIN)) n->setVisible(visible);
}

void CentralTowerRankingState::selectTab(int index) {
    if (index == 0) {
        showRankingTable(true);
        setGuestLoginVisible(false);
        // While a top request is running neither branch applies, and the table keeps the rows it
        // had. After a failure both flags are false, so selecting the tab asks again.
        if (topLoaded_) {
            setModel(topRows_, false);
        } else if (!topInFlight_) {
            requestTop();
        }
        return;
    }
    if (index == 1) {
        showRankingTable(true);
        setGuestLoginVisible(false);
        setModel(myselfRows_, true);
        return;
    }
    // Also turns away index 2 for a duel, whose bar has only indexes 0 and 1.
    if (index != 2 || towerType_ == TOWER_TYPE_DUEL) return;
    if (guest_) {
        // The notice and login button sit at negative y in the scroll layer, outside any table
        // height, so the scroll area shrinks to nothing while they are shown.
        listView_->setScrollSize(engine::Size(0, 0));
        listView_->scrollToTop();
        setGuestLoginVisible(true);
        if (engine::Node* empty = window_->getChildByTag(TAG_EMPTY)) empty->setVisible(false);
        rankingTable_->setVisible(false);
        rankingTable_->setPositionX(HIDDEN_X);
        friendsTable_->setPositionX(0.f);
        return;
    }
    if (friendsLoaded_) {
        setModel(friendsRows_);
        return;
    }
    if (friendsInFlight_) return;
    showRankingTable(false);
    // Picks the friends board from the game environment. It stays 0 when there is no environment
    // or no case for the tower type, and 0 means there is no board to ask for.
    int board = 0;
    if (auto env = UserDataManager::getInstance()->getGameEnvironmentModel()) {
        switch (towerType_) {
            case TOWER_TYPE_UNDERGROUND: board = env->getUndergroundFactor(); break;
            case TOWER_TYPE_CENTRAL: board = env->getCentralTowerFactor(); break;
            case TOWER_TYPE_EVENT: board = env->getEventTowerFactor(towerId_); break;
            case TOWER_TYPE_GOLDEN: board = env->getGoldenTowerFactor(); break;
            default: break;
        }
    }
    if (board == 0) {
        // Shows the still empty friends list without a request. As friendsLoaded_ stays false, the
        // board is looked up again at the next selection.
        setModel(friendsRows_);
        return;
    }
    friendsInFlight_ = true;
    // The screen's own spinner, under the one the request brings; both answers end it.
    LoadingState* spinner = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
    if (spinner != nullptr) StateManager::getInstance()->pushState(spinner, nullptr);
    // Held weakly because the spinner may be gone by the time the answer arrives.
    engine::Weak<LoadingState> overlay(spinner);
    std::weak_ptr<bool> alive = alive_;
    SocialManager::getInstance()->getRankingScoreList(
        board, 1, Config::SOCIAL_LANKING_LIST_LENGTH,
        [this, alive, overlay](FriendRows rows) {
            // Ended before the alive test, so that the spinner goes away even if this screen has
            // already been destroyed.
            if (LoadingState* own = overlay.get()) own->done();
            if (alive.expired()) return;
            friendsLoaded_ = true;
            friendsInFlight_ = false;
            friendsRows_ = std::move(rows);
            setModel(friendsRows_);
        },
        [this, alive, overlay](int, std::string) {
            if (LoadingState* own = overlay.get()) own->done();
            if (alive.expired()) return;
            // With friendsLoaded_ still false, the next selection of the tab sends a new request.
            // Until then the friends table shows what it last held.
            friendsInFlight_ = false;
            showRankingTable(false);
        });
}

// Gets the top rows, from the duel in progress if there is one and otherwise from the server. Each
// path must clear topInFlight_ and unlock the screen, or the tab could never load and input would
// stay blocked.
void CentralTowerRankingState::requestTop() {
    topInFlight_ = true;
    lockScreen(true);
    if (towerType_ == TOWER_TYPE_DUEL && DuelManager::getInstance()->getInDuel()) {
        // During a duel the ranking is already at hand, so this path finishes at once, with no
        // callback.
        topRows_ = DuelManager::getInstance()->getBattleEndRanking();
        topLoaded_ = true;
        setModel(topRows_, false);
        topInFlight_ = false;
        lockScreen(false);
        return;
    }
    // Only event towers are told apart by id: event 12 sends "12", while every other type sends
    // "0".
    const std::string id = towerType_ == TOWER_TYPE_EVENT ? std::to_string(towerId_) : "0";
    std::weak_ptr<bool> alive = alive_;
    // Captured by the callback below, this reference keeps the screen from being freed until the
    // request lets go of the callback.
    engine::RefPtr<CentralTowerRankingState> keep(this);
    UserDataManager::getInstance()->getCoinRankingAsync(
        towerType_, id, RANKING_TYPE_1, [this, alive, keep](int status, Rows rows) {
            if (alive.expired()) return;
            // A success with no rows is an empty top list; a failure shows the myself rows and
            // asks again at the next selection of the tab.
            if (status == 0) {
                topRows_ = std::move(rows);
                topLoaded_ = true;
                setModel(topRows_, false);
            } else {
                setModel(myselfRows_, false);
            }
            topInFlight_ = false;
            lockScreen(false);
        });
}

// Works on a copy, so the caller's rows, often topRows_ or myselfRows_, keep their order. The
// scroll size has to be set from the refilled table before scrolling, because scrollAt calculates
// with it.
void CentralTowerRankingState::setModel(const Rows& rows, bool scrollToOwnRow) {
    showRankingTable(true);
    Rows sorted = rows;
    sorted.erase(std::remove(sorted.begin(), sorted.end(), nullptr), sorted.end());
    if (engine::Node* empty = window_->getChildByTag(TAG_EMPTY)) empty->setVisible(sorted.empty());
    sortRows(sorted);
    rankingTable_->setModel(sorted);
    listView_->setScrollSize(engine::Size(listView_->getContentSize().width, rankingTable_->getContentSize().height));
    if (scrollToOwnRow) {
        scrollAt(RankingPlayerModel::findIndexWhereUserId(sorted, UserDataManager::getInstance()->getUid()));
    } else {
        listView_->scrollToTop();
    }
}

// Unlike the player overload, this one keeps the rows in the order they were delivered and always
// starts at the top.
void CentralTowerRankingState::setModel(const FriendRows& rows) {
    showRankingTable(false);
    if (engine::Node* empty = window_->getChildByTag(TAG_EMPTY)) empty->setVisible(rows.empty());
    friendsTable_->setModel(rows);
    listView_->setScrollSize(engine::Size(listView_->getContentSize().width, friendsTable_->getContentSize().height));
    listView_->scrollToTop();
}

// Scrolls a row to the top of the view. Row 0, a negative index and a list that fits the view all
// go to the top.
void CentralTowerRankingState::scrollAt(int row) {
    const float viewHeight = listView_->getContentSize().height;
    const float scrollHeight = listView_->getScrollSize().height;
    if (row >= 1 && viewHeight < scrollHeight) {
        // Offsets run from view minus scroll height at the top up to 0 at the end. With a view of
        // 640, a scroll height of 2000 and rows 100 high, row 5 gives -1360 + 500 = -860; row 15
        // would give 140 and is capped at 0, so the list can't scroll past its end.
        float y = (viewHeight - scrollHeight) + row * RankingListCell::HEIGHT;
        y = std::min(y, 0.f);
        listView_->scrollToPoint(engine::Vec2(0.f, y), false);
    } else {
        listView_->scrollToTop();
    }
}

void CentralTowerRankingState::update(float) {
    // Takes one event per call; anything not listed below is discarded.
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_CLOSE:
            // The pop waits for the exit animation, so the screen stays on the stack until it
            // ends.
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_SHARE:
            share();
            break;
        case EVENT_LOGIN:
            login();
            break;
        case EVENT_VISIT:
            visit(e.value);
            break;
        default:
            break;
    }
}

void CentralTowerRankingState::visit(int userId) { owners_.showPlayer(this, userId); }

// Uses the name and rank stored by init, whichever tab is showing; the result of the share screen
// is ignored.
void CentralTowerRankingState::share() {
    const std::string text = ShareMedia::getShareTextForRanking(towerName_, myRank_);
    if (ShareState* s = ShareState::createText(SHARE_TYPE_RANKING, text, 0)) {
        StateManager::getInstance()->pushState(s, [](StateEvent) {});
    }
}

// Once the login leads on, the cached user data and stored defaults are reset before the title
// scene is built, so that it starts without the guest's state.
void CentralTowerRankingState::login() {
    std::weak_ptr<bool> alive = alive_;
    SocialManager::getInstance()->leadLogin([this, alive] {
        UserDataManager::getInstance()->reset();
        UserDefaultManager::getInstance()->reset();
        // Only the lock touches this screen and needs the test; the resets and the scene change go
        // through singletons and run either way.
        if (!alive.expired()) lockScreen(true);
        if (engine::Scene* title = TitleScene::createScene()) engine::Director::instance()->replaceScene(title);
    });
}

void CentralTowerRankingState::onExit() {
    // Drops the fetched tower owners as soon as the screen leaves, before the base class handles
    // its own exit.
    owners_.clear();
    State::onExit();
}

}  // namespace tovra
