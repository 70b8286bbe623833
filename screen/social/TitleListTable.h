// tovra::TitleListTable: the titles the player owns, headed by the row that takes the title off
// (title id 0); the row of the title worn on the side being edited (0 front, else back) is
// highlighted. Cells are reused; the rows' buttons carry the title id, not the row. Main thread
// only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class UserTitleModel;

class TitleListTable : public vantor::ListViewLayer<std::shared_ptr<UserTitleModel>> {
public:
    static TitleListTable* create(int side, int frontId, int backId, const engine::Rect& clippingArea);
    virtual bool init(int side, int frontId, int backId, const engine::Rect& clippingArea);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    // The rows become the take-off row followed by the titles; then reload.
    void setModel(int side, int frontId, int backId, const std::vector<std::shared_ptr<UserTitleModel>>& titles);
    void reload(int side, int frontId, int backId);
    const std::vector<std::shared_ptr<UserTitleModel>>& getRows() const { return rows_; }

protected:
    TitleListTable() = default;

private:
    using vantor::ListViewLayer<std::shared_ptr<UserTitleModel>>::init;
    int side_ = 0;
    int frontId_ = 0;
    int backId_ = 0;
    engine::Rect clippingArea_;
    std::vector<std::shared_ptr<UserTitleModel>> rows_;
};

}  // namespace tovra
