// tovra::RankingListTable: the recycling list of tower ranking rows (RankingListCell, 144 high).
// It shows the rows in the given order (the hosts sort them); isDown marks the underground,
// whose floors carry "B". The clip rect is the hosting scroll view's visible rectangle in scene
// coordinates: the rows' buttons take no touches outside it. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/social/RankingListCell.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class RankingPlayerModel;

class RankingListTable : public vantor::ListViewLayer<std::shared_ptr<RankingPlayerModel>> {
public:
    using RankingListType = RankingListCell::RankingListType;

    static RankingListTable* create(const engine::Rect& clipRect, bool isDown, int type);
    virtual bool init(const engine::Rect& clipRect, bool isDown, int type);
    virtual bool getIsDown() const { return isDown_; }
    virtual void setIsDown(bool isDown) { isDown_ = isDown; }

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;

    // A copy of the rows, then reload().
    void setModel(const std::vector<std::shared_ptr<RankingPlayerModel>>& rows);
    void reload();
    const std::vector<std::shared_ptr<RankingPlayerModel>>& getModel() const { return rows_; }
    int getType() const { return type_; }

protected:
    RankingListTable() = default;

private:
    using vantor::ListViewLayer<std::shared_ptr<RankingPlayerModel>>::init;

    bool isDown_ = false;
    std::vector<std::shared_ptr<RankingPlayerModel>> rows_;
    engine::Rect clipRect_;
    int type_ = RankingListCell::TYPE_COIN;
};

}  // namespace tovra
