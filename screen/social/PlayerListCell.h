// tovra::PlayerListCell and tovra::PlayerMapListCell: the rows (612 x 110) of the warp map's
// lists: the owner's figure (still), name and a new badge for towers not seen yet; the map row
// adds how far the player climbed that tower ("-" for values below 1, grey once cleared to the
// top) and, in edit mode, a remove button posting (8, owner's user id). Rows are recycled: a
// rebinding removes the previous remove button first. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace tovra {

class PlayerModel;
struct PlayerListModelStruct;

class PlayerListCell : public ViewBase {
public:
    static constexpr float HEIGHT = 110.f;
    enum Tag : int { TAG_FIGURE = 1, TAG_NAME = 2, TAG_NEW = 3, TAG_FLOOR = 4, TAG_REMOVE = 5 };

    static PlayerListCell* create(const engine::Rect& clipRect);
    virtual bool init(const engine::Rect& clipRect);
    void setModel(const std::shared_ptr<PlayerModel>& player);

protected:
    PlayerListCell() = default;
    // The figure, name and new badge, with the name and badge at that height.
    bool initRow(const engine::Rect& clipRect, float rowY);
    void bindPlayer(const std::shared_ptr<PlayerModel>& player);

    engine::Rect clipRect_;

private:
    using ViewBase::init;
};

class PlayerMapListCell : public PlayerListCell {
public:
    static constexpr float REMOVE_BUTTON_X = 580.f;
    static constexpr float REMOVE_BUTTON_Y = 80.f;
    static constexpr int EVENT_REMOVE = 8;

    static PlayerMapListCell* create(const engine::Rect& clipRect);
    bool init(const engine::Rect& clipRect) override;
    void setModel(const std::shared_ptr<PlayerListModelStruct>& row, bool editMode);

    // "txt_warpzone_other_tower" with the cleared floor and the height ("-" below 1).
    static std::string floorText(int maxClearedFloor, int maxHeight);

protected:
    PlayerMapListCell() = default;
};

}  // namespace tovra
