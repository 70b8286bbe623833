// tovra::RecipeListCell: one row of the recipe list: the product's picture (grey while the
// product is not in the item book) with a sparkle while the recipe can be combined now, "No."
// and the recipe id (ordinary recipes), the product's name and kind icon, a "new" badge for an
// unread owned recipe, up to three ingredient texts "name (owned/needed)" (grey when short), and
// for a daily recipe, 40 higher, the weekdays it is open or the end of its event period.
// A tap posts (9, recipe id) and hides the badge at once; the tap area ignores touches outside
// the list's visible rectangle and does not swallow them, so a drag still scrolls the list.
// Rows are recycled: setModel sets every child again. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class ItemImage;
class TwinkleEffect;
class WeaponTypeIcon;

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;
class EdgeLabel;
class RecipeIngredientCounts;
class ScreenButton;
struct RecipeModelStruct;

class RecipeListCell : public ViewBase {
public:
    static constexpr int NORMAL_HEIGHT = 140;
    static constexpr int LARGE_HEIGHT = 180;
    static constexpr int WIDTH = 610;
    static constexpr int EVENT_RECIPE = 9;
    static constexpr int EVERY_DAY = 127;

    static RecipeListCell* create(const engine::Rect& clip);

    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    void setModel(const std::shared_ptr<RecipeModelStruct>& row);
    void setIngredAt(int itemId, int level, int count, int slot);
    void setHeight(int height);
    // The holdings the row counts ingredients against; without one it asks the player data.
    void setCounts(std::shared_ptr<const RecipeIngredientCounts> counts) { this->counts = std::move(counts); }

    // Inspection.
    ItemImage* getProductPicture() const { return product; }
    EdgeLabel* getNumberLabel() const { return numberLabel; }
    engine::Sprite* getNewBadge() const { return newBadge; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    DefaultLabel* getLimitLabel() const { return limitLabel; }
    TwinkleEffect* getSparkle() const { return sparkle; }
    // Slots 1 to 3.
    DefaultLabel* getIngredientText(int slot) const;
    ItemImage* getIngredientIcon(int slot) const;
    engine::Sprite* getUpperLine() const { return upperLine; }
    ScreenButton* getTapArea() const { return tapArea; }
    WeaponTypeIcon* getKindIcon() const { return kindIcon; }

protected:
    RecipeListCell() = default;

private:
    int ingredientCount(int itemId, int level) const;

    engine::Rect clip;
    std::shared_ptr<const RecipeIngredientCounts> counts;
    engine::Sprite* upperLine = nullptr;  // children
    ItemImage* product = nullptr;
    EdgeLabel* numberLabel = nullptr;
    engine::Sprite* newBadge = nullptr;
    DefaultLabel* nameLabel = nullptr;
    DefaultLabel* limitLabel = nullptr;
    TwinkleEffect* sparkle = nullptr;  // child of the product picture
    DefaultLabel* ingredientTexts[3] = {nullptr, nullptr, nullptr};
    ItemImage* ingredientIcons[3] = {nullptr, nullptr, nullptr};
    WeaponTypeIcon* kindIcon = nullptr;  // replaced by setModel
    ScreenButton* tapArea = nullptr;     // replaced by setModel
};

}  // namespace tovra
