// tovra::RecipeHorizontalTableStruct: one entry of the strip of a combination's confirmation:
// an owned item the combination consumes, or a material it needs with the number. Held by
// shared pointer; main thread.
#pragma once

#include <memory>

namespace tovra {

class UserItemModel;

struct RecipeHorizontalTableStruct {
    std::shared_ptr<UserItemModel> ownedItem;  // none for a material entry
    bool isMaterialEntry = false;
    int materialCount = 0;
    int materialId = 0;
};

}  // namespace tovra
