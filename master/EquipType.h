#pragma once
// tovra::EquipType: the attack kind of an item ("equip_type" of the item table), which tower
// levels allow or refuse.

namespace tovra {

enum EquipType : int {
    EQUIP_TYPE_NONE = 0,
    EQUIP_TYPE_BLOW = 1,
    EQUIP_TYPE_SLASH = 2,
    EQUIP_TYPE_SORCERY = 3,
};

}  // namespace tovra
