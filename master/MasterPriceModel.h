// tovra::MasterPriceModel: the prices of single purchases inside the game ("price"), by key:
// "continue_gem_cost", "porter_cost" (gems), "change_deco", "change_name", "change_face",
// "accessory_unlock_1" ... "accessory_unlock_5" (coins).
#pragma once

#include <string>

namespace tovra {

class MasterPriceModel {
public:
    MasterPriceModel() = delete;

    // The "value" of the row with that key; 0 when the row or the column is missing.
    static int get(const std::string& key);
};

}  // namespace tovra
