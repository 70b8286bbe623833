// tovra::ItemHorizontalListCell: one 132 x 160 cell of the horizontal item strip: the item's
// icon, its level for weapons, shields and armour, a "new" badge for items not yet in the item
// book, and optionally a selection frame or a greyed icon. A long press (0.5 s) sets (4321,
// user item id as an int) on the current state; a short tap posts nothing. Cells are never
// refilled: the strip builds a new one for every placement. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

class ItemImage;

namespace engine {
class SlicedSprite;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class ScreenButton;
class UserItemModel;

class ItemHorizontalListCell : public ViewBase {
public:
    static constexpr float WIDTH = 132.f;
    static constexpr float HEIGHT = 160.f;
    static constexpr int EVENT_LONG_PRESS = 4321;

    static ItemHorizontalListCell* create();

    bool init() override;
    void setModel(std::shared_ptr<UserItemModel> item);
    // The frame exactly when checked; a grey icon when neither checked nor enabled.
    void setToggle(bool checked, bool disable);

    engine::Node* getFrame() const { return frame; }
    ItemImage* getIcon() const { return icon; }
    engine::Sprite* getNewBadge() const { return badge; }
    DefaultLabel* getLevelLabel() const { return level; }
    ScreenButton* getLongPressArea() const { return longPress; }

protected:
    ItemHorizontalListCell() = default;

private:
    engine::Node* frame = nullptr;  // children
    ItemImage* icon = nullptr;
    engine::Sprite* badge = nullptr;
    DefaultLabel* level = nullptr;
    ScreenButton* longPress = nullptr;
};

}  // namespace tovra
