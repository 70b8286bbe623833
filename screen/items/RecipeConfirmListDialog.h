// tovra::RecipeConfirmListDialog: the last question before a combination: a grey window
// titled "txt_recipe_confirm" whose horizontal strip shows every owned item the combination
// will consume (as chosen by UserDataManager::getIngredientUserItems) and then every material
// it needs with the number, with no (2) and yes (1). Yes closes with the event 3, no with
// (0, 0); a long press on a cell opens the item detail of that item or material above the
// dialog. An id that no longer names an owned item is left out of the strip. Nothing is
// changed here: the combination starts in the opener. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"
#include "screen/items/RecipeHorizontalTableStruct.h"

class CircleButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class MasterRecipeModel;
class RecipeHorizontalListTable;

class RecipeConfirmListDialog : public State {
public:
    static constexpr int EVENT_YES = 1;
    static constexpr int EVENT_NO = 2;
    // The closing event after yes.
    static constexpr int EVENT_CONFIRMED = 3;

    // None for no recipe or when the dialog cannot be built.
    static RecipeConfirmListDialog* create(std::shared_ptr<MasterRecipeModel> recipe);

    using State::init;
    virtual bool init(std::shared_ptr<MasterRecipeModel> recipe);
    void update(float dt) override;

    // Inspection.
    const std::vector<std::shared_ptr<RecipeHorizontalTableStruct>>& getEntries() const { return entries; }
    RecipeHorizontalListTable* getStrip() const { return strip; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }

protected:
    RecipeConfirmListDialog() = default;

private:
    void close(bool confirmed);

    std::vector<std::shared_ptr<RecipeHorizontalTableStruct>> entries;
    CircleButton* noButton = nullptr;  // children
    CircleButton* yesButton = nullptr;
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    RecipeHorizontalListTable* strip = nullptr;    // in the scroll layer
    bool closing = false;
};

}  // namespace tovra
