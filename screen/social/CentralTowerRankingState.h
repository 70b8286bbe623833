// tovra::CentralTowerRankingState: the ranking screen of one tower kind (central 3, underground
// 2, golden 100, event 5, duel 10), pushed over the current screen. Three tabs: top (the
// server's top ranking, fetched once on first selection), myself (the ranking around the
// player, given at creation) and friends (the publisher platform's ranking of the player's
// game friends; a guest sees a login invitation instead). The duel tower has no friends tab.
// A row's detail button opens that player's character sheet, fetched once through "tower/info"
// and kept while the screen lives (a TowerOwnerCache). Opened at the end of a run, it also offers a share of the rank.
//
// While a top request or a tower fetch runs the screen is locked; the friends request runs
// under a loading spinner. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "rules/TowerType.h"
#include "screen/social/TowerOwnerCache.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class RankingListTable;
class RankingPlayerModel;
class SocialRankingListTable;
class SocialRankingPlayerModel;
class TabBar;
class TowerOwnerModel;
class Window;

class CentralTowerRankingState : public State {
public:
    using Rows = std::vector<std::shared_ptr<RankingPlayerModel>>;
    using FriendRows = std::vector<std::shared_ptr<SocialRankingPlayerModel>>;

    enum Event : int { EVENT_CLOSE = 1, EVENT_SHARE = 2, EVENT_LOGIN = 3, EVENT_VISIT = 4 };
    // Children of the window, and of the list view's scroll layer.
    enum Tag : int {
        TAG_EMPTY = 2,
        TAG_TITLE = 3,
        TAG_CLOSE = 4,
        TAG_SHARE = 5,
        TAG_TABS = 6,
        TAG_RANKING_TABLE = 8,
        TAG_FRIENDS_TABLE = 9,
        TAG_GUEST_NOTICE = 10,
        TAG_LOGIN = 11,
    };
    static constexpr float HIDDEN_X = 2000.f;

    static CentralTowerRankingState* create(TowerType type, int towerId, const Rows& rows, int myRank,
                                            bool showShare);
    virtual bool init(TowerType type, int towerId, const Rows& rows, int myRank, bool showShare);

    void update(float dt) override;
    void onExit() override;

    void scrollAt(int row);
    void setModel(const Rows& rows, bool scrollToOwnRow);
    void setModel(const FriendRows& rows);
    void setGuestLoginVisible(bool visible);
    // The tab strip's selection (0 top, 1 myself, 2 friends).
    void selectTab(int index);

    // Ascending by rank (not stable).
    static void sortRows(Rows& rows);

    const Rows& getMyselfRows() const { return myselfRows_; }
    const Rows& getTopRows() const { return topRows_; }
    bool getTopLoaded() const { return topLoaded_; }
    bool getFriendsLoaded() const { return friendsLoaded_; }
    size_t getVisitedCount() const { return owners_.size(); }
    bool getGuest() const { return guest_; }
    const std::string& getTowerName() const { return towerName_; }
    Window* getWindowNode() const { return window_; }
    vantor::FastScrollView* getListView() const { return listView_; }
    RankingListTable* getRankingTable() const { return rankingTable_; }
    SocialRankingListTable* getFriendsTable() const { return friendsTable_; }
    TabBar* getTabs() const { return tabs_; }

protected:
    CentralTowerRankingState() = default;

private:
    using State::init;
    void showRankingTable(bool show);
    void requestTop();
    void visit(int userId);
    void share();
    void login();

    Window* window_ = nullptr;
    bool topInFlight_ = false;
    bool friendsInFlight_ = false;
    bool topLoaded_ = false;
    bool friendsLoaded_ = false;
    bool guest_ = false;
    vantor::FastScrollView* listView_ = nullptr;
    RankingListTable* rankingTable_ = nullptr;
    SocialRankingListTable* friendsTable_ = nullptr;
    TabBar* tabs_ = nullptr;
    Rows myselfRows_;
    Rows topRows_;
    FriendRows friendsRows_;
    TowerOwnerCache owners_;
    TowerType towerType_ = TOWER_TYPE_CENTRAL;
    std::string towerName_;
    int towerId_ = 0;
    int myRank_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~CentralTowerRankingState() override { *alive_ = false; }
};

}  // namespace tovra
