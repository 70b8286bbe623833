// tovra::InvitationListTable: a list of invitation rows (a friend with an invitation button that
// posts (-2, row) and then dims its row, and the power-stone reward mark). The invitation screen
// lists its friends through FriendListTable instead. Rows are 96 high and rebound when reused.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class FriendModel;

class InvitationListTable : public vantor::GridViewLayer<std::shared_ptr<FriendModel>> {
public:
    static constexpr float ROW_HEIGHT = 96.f;

    // 610 x 716.
    static InvitationListTable* create();
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int index) override;
    float getItemWidth() override { return 0.f; }
    int getColumnCount() override { return 1; }
    virtual bool init(const engine::Size& size);
    virtual engine::Rect getClippingArea() const { return clippingArea; }
    virtual void setClippingArea(const engine::Rect& area) { clippingArea = area; }

    void setModel(const std::vector<std::shared_ptr<FriendModel>>& friends) { model = friends; }
    void reload() { setData(model); }

private:
    InvitationListTable() = default;

    std::vector<std::shared_ptr<FriendModel>> model;
    engine::Rect clippingArea;
};

}  // namespace tovra
