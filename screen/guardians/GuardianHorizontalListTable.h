// tovra::GuardianHorizontalListTable: a one-row strip of guardian figures (132 x 160 each, all
// guardians in one row), for the ability strengthening dialog (list type 0: figures at 0.32 with
// the ability level) and the release confirmation (list type 1: figures at 0.4). Selected
// guardians are framed; with the lock on, the others are dimmed and take no taps. The selection
// and the lock take effect when cells are next drawn. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class GuardianInfoModel;

class GuardianHorizontalListTable : public vantor::GridViewLayer<std::shared_ptr<GuardianInfoModel> > {
public:
    enum ListType : int { LIST_TYPE_ABILITY = 0, LIST_TYPE_RELEASE = 1 };

    static GuardianHorizontalListTable* create(ListType type);
    using vantor::GridViewLayer<std::shared_ptr<GuardianInfoModel> >::init;
    virtual bool init(ListType type);

    // The current data again (content size and visible cells redone).
    void reload();
    virtual std::vector<int> getSelectedIds() const { return selectedIds; }
    virtual void setSelectedIds(const std::vector<int>& ids) { selectedIds = ids; }
    virtual bool getLock() const { return lock; }
    virtual void setLock(bool on) { lock = on; }
    ListType getListType() const { return listType; }

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override;
    float getItemHeight(int row) override;
    int getColumnCount() override;

    // The list's visible rectangle in scene coordinates: every button of every row clips to
    // it. Unset, the buttons keep their own clipping area.
    void setClippingArea(const engine::Rect& rect) {
        clippingArea = rect;
        hasClippingArea = true;
    }
    engine::Rect getClippingArea() const { return clippingArea; }

protected:
    GuardianHorizontalListTable() = default;

private:
    engine::Rect clippingArea;
    bool hasClippingArea = false;
    std::vector<int> selectedIds;
    bool lock = false;
    ListType listType = LIST_TYPE_RELEASE;
};

}  // namespace tovra
