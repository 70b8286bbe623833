// tovra::ItemListRowParts: what the narrow and the wide rows of the item list share: the fixed
// children made once per row (separators, item icon, "new" badge, skill icon, name, lock icon),
// the per-item children that every fill removes and makes again (tap area, kind icon, and
// whatever the row's own fill adds through addPerItem), and the common steps of filling a row
// from an item. A row holds one by value. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Types.h"

class ItemImage;
class ViewBase;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class MasterItemModel;
class ScreenButton;
class UserItemModel;

class ItemListRowParts {
public:
    // Where a row kind places the fixed children (positions inside the row).
    struct Layout {
        float height;
        engine::Vec2 icon;
        engine::Vec2 badge;
        engine::Vec2 skill;
        engine::Vec2 name;
        engine::Vec2 lock;
        float kindIconY;
    };

    static constexpr float ROW_WIDTH = 610.f;
    // Opacity of a row that cannot be chosen (another kind than the item being replaced).
    static constexpr uint8_t INACTIVE_OPACITY = 160;

    // The master row of an item at its level, or null when the item is null or its master id
    // has no row in the master data.
    static std::shared_ptr<MasterItemModel> masterOf(const std::shared_ptr<UserItemModel>& item);

    // Makes the fixed children on `row`; false when one of them cannot be made.
    bool build(ViewBase* row, const Layout& layout, const engine::Rect& clip);

    // The shared steps of a fill: keeps the id, drops every per-item child, switches icon, name,
    // skill icon and "new" badge to the item, adds the kind icon and the tap area (touch mode 3:
    // 2 on release, 16 on a long press, both with the id), and compares the kind with the
    // current item's. Returns the master row (null without one: placeholder picture, no skill
    // icon, no badge).
    std::shared_ptr<MasterItemModel> fill(ViewBase* row, const std::shared_ptr<UserItemModel>& item,
                                          const std::shared_ptr<UserItemModel>& current);

    // Replaces the tap area by one of the mode with the given events (value: the row's id).
    ScreenButton* replaceTapArea(ViewBase* row, int touchMode, int event, int longPressEvent);
    // Adds a node that the next fill removes.
    engine::Node* addPerItem(ViewBase* row, engine::Node* node, int z);
    // Removes a per-item node now (null is fine) and clears the pointer.
    void dropPerItem(engine::Node*& node);
    // The same for a pointer of a node class.
    template <class T>
    void drop(T*& node) {
        engine::Node* plain = node;
        dropPerItem(plain);
        node = nullptr;
    }
    void dropAllPerItem();

    // Opacity 255 or 160 over the whole row; the tap area follows.
    void setActive(ViewBase* row, bool active);

    // The event value of the row's id (the id's decimal text as an int).
    int idValue() const;

    std::string userItemId;
    engine::Rect clip;
    bool active = true;
    ItemImage* icon = nullptr;           // fixed children of the row
    engine::Sprite* badge = nullptr;
    engine::Sprite* skillIcon = nullptr;
    DefaultLabel* name = nullptr;
    engine::Sprite* lockIcon = nullptr;
    ScreenButton* tapArea = nullptr;     // per-item
    engine::Node* kindIcon = nullptr;    // per-item

private:
    Layout layout{};
    std::vector<engine::Node*> perItem;  // children of the row, removed on the next fill
};

}  // namespace tovra
