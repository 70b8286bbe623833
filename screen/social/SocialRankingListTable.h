// tovra::SocialRankingListTable: the recycling list of friends-ranking rows
// (SocialRankingListCell, 144 high), in the platform's order. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/social/SocialRankingListCell.h"
#include "ui/GridViewLayer.h"

namespace tovra {

// Declares a list that keeps its own copy of the ranking rows beside the data held by its base
// class. Call setModel to replace the rows, or reload to hand the kept ones to the base again.
class SocialRankingPlayerModel;

class SocialRankingListTable : public vantor::ListViewLayer<std::shared_ptr<SocialRankingPlayerModel>> {
public:
    static SocialRankingListTable* create(bool isDown, int type);
    virtual bool init(bool isDown, int type);
    virtual bool getIsDown() const { return isDown_; }
    // Only stores the flag; rows already on screen are not bound again until the list next asks
    // for them.
    virtual void setIsDown(bool isDown) { isDown_ = isDown; }

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;

    void setModel(const std::vector<std::shared_ptr<SocialRankingPlayerModel>>& rows);
    void reload();
    const std::vector<std::shared_ptr<SocialRankingPlayerModel>>& getModel() const { return rows_; }

protected:
    SocialRankingListTable() = default;

private:
    using vantor::ListViewLayer<std::shared_ptr<SocialRankingPlayerModel>>::init;

    bool isDown_ = false;
    std::vector<std::shared_ptr<SocialRankingPlayerModel>> rows_;
    // Read when a new cell is made, so recycled cells keep the type they were created with.
    int type_ = SocialRankingListCell::TYPE_COIN;
};

}  // namespace tovra
