// tovra::PackMaterialListCell: a good of a pack that is a material, 612 x 150: icon, kind icon
// (always), name with its amount and the status appeal; a long press posts 206 with the row
// index. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class AppealPanel;
class ItemImage;
class WeaponTypeIcon;

namespace tovra {

class DefaultLabel;
class MasterItemModel;

class PackMaterialListCell : public ViewBase {
public:
    static constexpr int HEIGHT = 150;
    static constexpr int EVENT_ITEM_DETAIL = 206;

    static PackMaterialListCell* create(const engine::Rect& clip);
    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    void setModel(const std::shared_ptr<MasterItemModel>& item, int amount, int index);
    void addLongPressButton(int index);

    ItemImage* getIcon() const { return icon; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    WeaponTypeIcon* getKindIcon() const { return kindIcon; }

protected:
    PackMaterialListCell() = default;

private:
    engine::Rect clip;
    ItemImage* icon = nullptr;  // children
    DefaultLabel* nameLabel = nullptr;
    AppealPanel* appeal = nullptr;
    WeaponTypeIcon* kindIcon = nullptr;
    engine::Node* longPress = nullptr;
};

}  // namespace tovra
