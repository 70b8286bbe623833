// tovra::PlayerListTable (the tower history) and tovra::PlayerMapListTable (the map players and,
// in edit mode, the bookmarks): the warp map's recycling lists, rows 110 high. The clip rect is
// the hosting scroll view's visible rectangle: buttons take no touches outside it. The map
// list's edit mode set with the rows applies to every row bound afterwards (all of them, on the
// next frame). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/social/PlayerListModelStruct.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class PlayerModel;

class PlayerListTable : public vantor::ListViewLayer<std::shared_ptr<PlayerModel>> {
public:
    static PlayerListTable* create(const engine::Rect& clipRect);
    virtual bool init(const engine::Rect& clipRect);
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    void setModel(const std::vector<std::shared_ptr<PlayerModel>>& rows);

protected:
    PlayerListTable() = default;

private:
    using vantor::ListViewLayer<std::shared_ptr<PlayerModel>>::init;
    engine::Rect clipRect_;
};

class PlayerMapListTable : public vantor::ListViewLayer<std::shared_ptr<PlayerListModelStruct>> {
public:
    static PlayerMapListTable* create(const engine::Rect& clipRect);
    virtual bool init(const engine::Rect& clipRect);
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    void setModel(const std::vector<std::shared_ptr<PlayerListModelStruct>>& rows, bool editMode);
    bool getEditMode() const { return editMode_; }

protected:
    PlayerMapListTable() = default;

private:
    using vantor::ListViewLayer<std::shared_ptr<PlayerListModelStruct>>::init;
    engine::Rect clipRect_;
    bool editMode_ = false;
};

}  // namespace tovra
