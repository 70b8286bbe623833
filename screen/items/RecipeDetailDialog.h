// tovra::RecipeDetailDialog: one recipe and its combination. Names the product (grey picture
// while the product is not in the item book) with its status rows as they will be after the
// combination (the product inherits the seeds of its own status keys from the owned items the
// combination consumes), lists up to three ingredients with the owned and needed numbers (a
// check mark when enough, red when short) and shows the price with the gem top-up. Missing
// ingredients disable both yes buttons. Yes opens the confirmation (RecipeConfirmListDialog);
// its yes sends "item/combine" with the items UserDataManager::getIngredientUserItems chooses,
// and on success the dialog gives way to the obtained notice of the product (ItemGetDialog,
// type 4); any failure just closes it (the request layer has shown why), and so does an answer
// that names no new item ("result_user_item_id" missing or not a decimal id text).
//
// create gives no dialog for a recipe id without a master row or a product without one. An
// ingredient id that no longer names an owned item is skipped in the inherited seeds. The
// screen is locked from the confirmation's yes until the answer. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

class ItemImage;
class WeaponTypeIcon;

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;
class LinearLayoutPanel;
class MasterItemModel;
class MasterRecipeModel;
class PayingCoinsDialogPanel;
class TaneStructModel;

class RecipeDetailDialog : public State {
public:
    static constexpr int EVENT_INGREDIENT = 1;
    static constexpr int EVENT_PRODUCT = 2;
    static constexpr int EVENT_HELP = 3;
    static constexpr int INGREDIENT_TOP_Y = 400;

    // What addIngredView built for one ingredient (children of the panel's window).
    struct IngredientRow {
        int itemId = 0;
        float y = 0.f;
        DefaultLabel* name = nullptr;
        DefaultLabel* count = nullptr;
        engine::Sprite* check = nullptr;  // none when short
    };

    static RecipeDetailDialog* create(int recipeId);

    using State::init;
    virtual bool init(int recipeId);
    // Adds one ingredient row `offset` below the first row's place; whether enough is owned.
    bool addIngredView(int itemId, int level, int count, int offset);
    void update(float dt) override;
    void eventNo();
    void eventYes();

    // Inspection.
    std::shared_ptr<MasterRecipeModel> getRecipe() const { return recipe; }
    std::shared_ptr<MasterItemModel> getProduct() const { return product; }
    PayingCoinsDialogPanel* getPaymentPanel() const { return paymentPanel; }
    bool getProductIsNew() const { return productIsNew; }
    bool getIngredientsReady() const { return ready; }
    std::shared_ptr<TaneStructModel> getInheritedSeeds() const { return inheritedSeeds; }
    WeaponTypeIcon* getKindIcon() const { return kindIcon; }
    ItemImage* getProductPicture() const { return productPicture; }
    const std::vector<IngredientRow>& getIngredientRows() const { return ingredientRows; }
    const std::vector<LinearLayoutPanel*>& getStatusRows() const { return statusRows; }
    bool isCombining() const { return combining; }

protected:
    RecipeDetailDialog() = default;

private:
    void addProductRow();
    void addStatusRows();
    void combine();

    std::shared_ptr<MasterRecipeModel> recipe;
    std::shared_ptr<MasterItemModel> product;
    std::shared_ptr<TaneStructModel> inheritedSeeds;
    PayingCoinsDialogPanel* paymentPanel = nullptr;  // child
    WeaponTypeIcon* kindIcon = nullptr;              // in the panel's window
    ItemImage* productPicture = nullptr;             // in the panel's window
    std::vector<IngredientRow> ingredientRows;
    std::vector<LinearLayoutPanel*> statusRows;      // in the panel's window
    bool productIsNew = false;
    bool ready = true;
    bool combining = false;
};

}  // namespace tovra
