// tovra::OtherTowerRankingState: the coin ranking of another player's tower, shown after a run
// in that tower and titled "<owner>'s tower ranking". The share button (2) shares the tower
// title and the player's own rank given at creation; a row's detail button (4, user id) opens
// that player's sheet through the owner cache; the close button (1) closes it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "screen/social/TowerOwnerCache.h"

namespace vantor {
class FastScrollView;
}

namespace tovra {

class RankingListTable;
class RankingPlayerModel;
class Window;

class OtherTowerRankingState : public State {
public:
    using Rows = std::vector<std::shared_ptr<RankingPlayerModel>>;
    enum Event : int { EVENT_CLOSE = 1, EVENT_SHARE = 2, EVENT_SHOW_PLAYER = 4 };
    enum Tag : int { TAG_WINDOW = 1, TAG_RANKING = 2 };

    static OtherTowerRankingState* create(const Rows& rows, const std::string& ownerName, int rank);

    using State::init;
    virtual bool init(const Rows& rows, const std::string& ownerName, int rank);
    void update(float dt) override;
    std::string getName() const override { return "tovra::OtherTowerRankingState"; }

    const Rows& getRows() const { return rows; }
    const std::string& getOwnerName() const { return ownerName; }
    int getRank() const { return rank; }
    const std::string& getTowerTitle() const { return towerTitle; }
    std::string getHeaderText() const;
    Window* getWindowNode() const { return window_; }
    RankingListTable* getRankingList() const { return table_; }
    const TowerOwnerCache& getOwnerCache() const { return owners_; }

protected:
    OtherTowerRankingState() = default;

private:
    void share();

    Rows rows;
    std::string ownerName;
    std::string towerTitle;
    int rank = 0;
    bool closing_ = false;
    Window* window_ = nullptr;  // children below are held by the engine's child references
    vantor::FastScrollView* scrollView_ = nullptr;
    RankingListTable* table_ = nullptr;
    TowerOwnerCache owners_;
};

}  // namespace tovra
