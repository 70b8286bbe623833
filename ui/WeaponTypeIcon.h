// WeaponTypeIcon: the small kind icon of an item (armour, accessory, shield, weapon, material,
// seed), drawn at scale 0.4. An item of none of these kinds shows the armour icon.
#pragma once

#include <string>

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

class WeaponTypeIcon : public ViewBase {
public:
    static constexpr float ICON_SCALE = 0.4f;

    static WeaponTypeIcon* create(int itemId);
    // The asset name of the icon of `itemId`, before resolution ("image/ui/stat_atk.png").
    static std::string iconName(int itemId);

    using ViewBase::init;
    virtual bool init(int itemId);
    virtual engine::Sprite* getSprite() const { return sprite; }

protected:
    WeaponTypeIcon() = default;

private:
    engine::Sprite* sprite = nullptr;  // child
};
