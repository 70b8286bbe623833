// tovra::MyNoticeBoardDetailState: the board details of the player's own tower, on two tabs:
// who visited lately ("visitor/get", fetched when the screen first steps; the window is built
// when the answer comes) and the tower's coin ranking ("ranking/get", fetched the first time
// its tab is chosen and kept). Either request failing closes the screen after the request
// layer's error dialog. A row's detail button (4, user id) opens that player's sheet through the
// owner cache. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"
#include "screen/social/TowerOwnerCache.h"

namespace engine {
class Label;
}

namespace vantor {
class FastScrollView;
}

namespace tovra {

class RankingListTable;
class RankingPlayerModel;
class TabBar;
class VisitorListModel;
class VisitorListTable;

class MyNoticeBoardDetailState : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_SHOW_PLAYER = 4 };
    static constexpr float HIDDEN_X = 2000.f;

    static MyNoticeBoardDetailState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::MyNoticeBoardDetailState"; }

    void createView();
    void setVisitorModel(const std::vector<std::shared_ptr<VisitorListModel>>& list);
    void setRankingModel(const std::vector<std::shared_ptr<RankingPlayerModel>>& list);
    void selectTab(int index);

    bool getRequesting() const { return requesting_; }
    bool getVisitorsLoaded() const { return visitorsLoaded_; }
    bool getRankingLoaded() const { return rankingLoaded_; }
    engine::Label* getEmptyLabel() const { return empty_; }
    vantor::FastScrollView* getVisitorView() const { return visitorView_; }
    vantor::FastScrollView* getRankingView() const { return rankingView_; }
    VisitorListTable* getVisitorList() const { return visitorList_; }
    RankingListTable* getRankingList() const { return rankingList_; }
    TabBar* getTabs() const { return tabs_; }
    const TowerOwnerCache& getOwnerCache() const { return owners_; }

protected:
    MyNoticeBoardDetailState() = default;

private:
    void requestVisitors();
    void requestRanking();
    void closeOnFailure();

    bool requesting_ = false;
    bool visitorsLoaded_ = false;
    bool rankingLoaded_ = false;
    bool closing_ = false;
    engine::Label* empty_ = nullptr;  // children below are held by the engine's child references
    vantor::FastScrollView* visitorView_ = nullptr;
    vantor::FastScrollView* rankingView_ = nullptr;
    VisitorListTable* visitorList_ = nullptr;
    RankingListTable* rankingList_ = nullptr;
    TabBar* tabs_ = nullptr;
    std::vector<std::shared_ptr<VisitorListModel>> visitors_;
    std::vector<std::shared_ptr<RankingPlayerModel>> ranking_;
    TowerOwnerCache owners_;
};

}  // namespace tovra
