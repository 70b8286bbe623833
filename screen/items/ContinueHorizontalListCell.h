// tovra::ContinueHorizontalListCell: one cell (132 x 150) of the continue dialog's item strip:
// a yellow frame background (tag 0, hidden; the dialog shows it to mark a cell), the frame
// (tag 1), the item's picture as a button posting (6, master item id), the new badge (tag 4)
// of an item not yet in the item book, and "Lv.N" for a levelled kind from level 2. A rebinding
// removes what the previous item added. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace tovra {

class UserItemModel;

class ContinueHorizontalListCell : public ViewBase {
public:
    static constexpr float WIDTH = 132.f;
    static constexpr float HEIGHT = 150.f;
    static constexpr float BG_WIDTH = 108.f;
    static constexpr float BG_HEIGHT = 108.f;
    static constexpr float BG_POSITION_X = 66.f;
    static constexpr float BG_POSITION_Y = 106.f;
    static constexpr int BG_OPACITY = 64;
    static constexpr float WINDOW_WIDTH = 108.f;
    static constexpr float WINDOW_HEIGHT = 108.f;
    static constexpr float WINDOW_POSITION_X = 66.f;
    static constexpr float WINDOW_POSITION_Y = 106.f;
    static constexpr float THUMBNAIL_SCALE = 3.5f;
    static constexpr float THUMBNAIL_X = 66.f;
    static constexpr float THUMBNAIL_Y = 76.f;
    static constexpr float COLLIDER_SIZE = 160.f / 7.f;
    static constexpr float NEW_ICON_SCALE = 0.4f;
    static constexpr float NEW_ICON_X = 66.f;
    static constexpr float NEW_ICON_Y = 132.f;
    static constexpr int ITEM_LEVEL_FONT_SIZE = 26;
    static constexpr float ITEM_LEVEL_X = 66.f;
    static constexpr float ITEM_LEVEL_Y = 26.f;
    static constexpr int EVENT_ITEM = 6;
    static constexpr int TAG_BG = 0;
    static constexpr int TAG_FRAME = 1;
    static constexpr int TAG_BUTTON = 3;
    static constexpr int TAG_NEW = 4;
    static constexpr int TAG_LEVEL = 5;

    static ContinueHorizontalListCell* create();

    bool init() override;
    void setModel(const std::shared_ptr<UserItemModel>& item);

protected:
    ContinueHorizontalListCell() = default;
};

}  // namespace tovra
