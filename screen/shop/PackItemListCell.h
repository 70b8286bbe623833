// tovra::PackItemListCell: a good of a pack that is an item (not a material), 612 x 150: icon,
// rarity stars (none for special items), skill mark, kind icon, name with its amount and the
// status appeal; a long press posts 206 with the row index. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class AppealPanel;
class ItemImage;
class RarityPanel;
class WeaponTypeIcon;

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;
class MasterItemModel;

class PackItemListCell : public ViewBase {
public:
    static constexpr int CellHeight = 150;
    static constexpr int EVENT_ITEM_DETAIL = 206;

    static PackItemListCell* create(const engine::Rect& clip);
    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    void setModel(const std::shared_ptr<MasterItemModel>& item, int amount, int index);
    void addLongPressButton(int index);

    ItemImage* getIcon() const { return icon; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    engine::Sprite* getSkillIcon() const { return skillIcon; }
    RarityPanel* getRarity() const { return rarity; }
    WeaponTypeIcon* getKindIcon() const { return kindIcon; }

protected:
    PackItemListCell() = default;

private:
    engine::Rect clip;
    ItemImage* icon = nullptr;  // children
    engine::Sprite* skillIcon = nullptr;
    DefaultLabel* nameLabel = nullptr;
    AppealPanel* appeal = nullptr;
    engine::Sprite* lockIcon = nullptr;
    RarityPanel* rarity = nullptr;
    WeaponTypeIcon* kindIcon = nullptr;
    engine::Node* longPress = nullptr;
};

}  // namespace tovra
