// tovra::RecipeModelStruct: one row of the recipe list: the player's recipe record (none for an
// event or daily recipe the player does not own) and the recipe's master row. Held by shared
// pointer; main thread.
#pragma once

#include <memory>

namespace tovra {

class MasterRecipeModel;
class UserRecipeBooksModel;

struct RecipeModelStruct {
    std::shared_ptr<UserRecipeBooksModel> userRecipe;
    std::shared_ptr<MasterRecipeModel> masterRecipe;
};

}  // namespace tovra
