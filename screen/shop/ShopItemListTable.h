// tovra::ShopItemListTable: the shop's one-column list of offer rows. Each row record names its
// kind and the row view is chosen by it: item offers (1-3) ShopItemListCell, lucky boxes (4,
// 10) ShopItemListLuckyBoxCell, guardian boxes (5, 11) ShopItemListGuardianBoxCell, guardian
// offers (7-9) ShopItemListGuardianCell; other kinds get no view and no height. Rows are never
// recycled: each placement builds a new row over the table's visible rectangle, so a row never
// shows what an earlier row left. The current item and player are accessors for the owning
// screen only. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class PlayerModel;
class UserItemModel;
struct ShopItemListModelStruct;

class ShopItemListTable : public vantor::ListViewLayer<std::shared_ptr<ShopItemListModelStruct>> {
public:
    static constexpr int CELL_WIDTH = 610;
    static constexpr int CELL_HEIGHT_NORMAL = 150;
    static constexpr int CELL_HEIGHT_WIDE = 210;

    // `rect`: the visible rectangle of the list, handed to every row as its clipping area. With
    // `attention` the table's hidden node pulses.
    static ShopItemListTable* create(const engine::Rect& rect, bool attention);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int index) override;

    using vantor::ListViewLayer<std::shared_ptr<ShopItemListModelStruct>>::init;
    virtual bool init(const engine::Rect& rect, bool attention);
    virtual std::shared_ptr<UserItemModel> getCurrent() const { return current; }
    virtual void setCurrent(const std::shared_ptr<UserItemModel>& item) { current = item; }
    virtual std::shared_ptr<PlayerModel> getPlayerModel() const { return playerModel; }
    virtual void setPlayerModel(const std::shared_ptr<PlayerModel>& player) { playerModel = player; }

    // Keeps a copy of the rows; reload() hands them to the list.
    void setModel(const std::vector<std::shared_ptr<ShopItemListModelStruct>>& rows);
    void reload();
    const std::vector<std::shared_ptr<ShopItemListModelStruct>>& getModels() const { return models; }
    const engine::Rect& getRect() const { return rect; }
    engine::Node* getAttentionNode() const { return attentionNode; }

protected:
    ShopItemListTable() = default;

private:
    std::vector<std::shared_ptr<ShopItemListModelStruct>> models;
    engine::Rect rect;
    engine::Node* attentionNode = nullptr;  // child, hidden
    std::shared_ptr<UserItemModel> current;
    std::shared_ptr<PlayerModel> playerModel;
};

}  // namespace tovra
