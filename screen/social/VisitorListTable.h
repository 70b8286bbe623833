// tovra::VisitorListTable: the visitors of the player's own tower, one VisitorListCell (144
// high) per visit; "down" puts "B" before the floors. A cell's tag is its row index. Main
// thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class VisitorListModel;

class VisitorListTable : public vantor::ListViewLayer<std::shared_ptr<VisitorListModel>> {
public:
    // The int is not used.
    static VisitorListTable* create(bool isDown, int unused);
    virtual bool init(bool isDown, int unused);
    virtual bool getIsDown() const { return isDown_; }
    virtual void setIsDown(bool isDown) { isDown_ = isDown; }

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    void setModel(const std::vector<std::shared_ptr<VisitorListModel>>& rows);
    void reload();

protected:
    VisitorListTable() = default;

private:
    using vantor::ListViewLayer<std::shared_ptr<VisitorListModel>>::init;
    bool isDown_ = false;
    std::vector<std::shared_ptr<VisitorListModel>> rows_;
};

}  // namespace tovra
