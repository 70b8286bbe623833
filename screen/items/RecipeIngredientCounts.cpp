/*
 * Reads the player's materials and free items once into two maps, then answers count and isReady
 * from those maps alone. create sorts each level list before handing the object out, because count
 * relies on binary search.
 */
#include "screen/items/RecipeIngredientCounts.h"

#include <algorithm>

#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterRecipeModel.h"
#include "model/UserItemModel.h"
#include "model/UserMaterialModel.h"

namespace tovra {

std::shared_ptr<RecipeIngredientCounts> RecipeIngredientCounts::create() {
    std::shared_ptr<RecipeIngredientCounts> counts(new RecipeIngredientCounts());
    UserDataManager* users = UserDataManager::getInstance();
    for (const auto& material : users->getUserMaterials()) {
        // The store answers with the first record of an id; so does the snapshot.
        if (material != nullptr) counts->materials.emplace(material->getItemId(), material->getQuantity());
    }
    for (const auto& item : users->getFreeItems()) {
        counts->freeLevels[item->getMasterItemId()].push_back(item->getLevel());
    }
    for (auto& [id, levels] : counts->freeLevels) {
        (void)id;
        std::sort(levels.begin(), levels.end());
    }
    return counts;
}

int RecipeIngredientCounts::count(int masterItemId, int minLevel) const {
    // For a material minLevel plays no part, and an id not held counts as 0.
    if (MasterItemModel::isMaterial(masterItemId)) {
        const auto found = materials.find(masterItemId);
        return found == materials.end() ? 0 : found->second;
    }
    const auto found = freeLevels.find(masterItemId);
    if (found == freeLevels.end()) {
        return 0;
    }
    const auto& levels = found->second;
    // With levels 1, 3, 3, 7 and minLevel 3, lower_bound stops at the first 3 and the distance to
    // the end gives 3.
    return int(levels.end() - std::lower_bound(levels.begin(), levels.end(), minLevel));
}

bool RecipeIngredientCounts::isReady(const MasterRecipeModel& recipe) const {
    const int slots[3][3] = {
        {recipe.getIngredients1(), recipe.getIngredients1LV(), recipe.getIngredients1Count()},
        {recipe.getIngredients2(), recipe.getIngredients2LV(), recipe.getIngredients2Count()},
        {recipe.getIngredients3(), recipe.getIngredients3LV(), recipe.getIngredients3Count()},
    };
    for (const auto& slot : slots) {
        // An id below 1 marks an unused slot; holding exactly the needed number is enough.
        if (slot[0] >= 1 && count(slot[0], slot[1]) < slot[2]) return false;
    }
    return true;
}

}  // namespace tovra
