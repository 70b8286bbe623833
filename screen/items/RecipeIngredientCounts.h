// tovra::RecipeIngredientCounts: a snapshot of what recipe ingredients the player holds, taken
// once per list reload so that filling a row or testing a recipe's readiness does not read the
// whole box again: the material box's quantities and, per master id, the levels of the free
// owned items (in no equipment preset and not locked). count() and isReady() answer exactly as
// UserDataManager::getIngredientCount and isRecipeReadyToEnhance did when the snapshot was
// taken. Main thread only (it reads the player-data store when made); it lives in memory only,
// so a crash loses nothing but the snapshot, which the next reload takes again.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace tovra {

class MasterRecipeModel;

class RecipeIngredientCounts {
public:
    // The player's holdings now.
    static std::shared_ptr<RecipeIngredientCounts> create();

    // The material count for a material id, else the number of free items of that master id
    // with at least the level.
    int count(int masterItemId, int minLevel) const;
    // Every used slot held in its count; a recipe with no ingredient is ready.
    bool isReady(const MasterRecipeModel& recipe) const;

private:
    RecipeIngredientCounts() = default;

    std::unordered_map<int, int> materials;
    std::unordered_map<int, std::vector<int>> freeLevels;  // ascending
};

}  // namespace tovra
