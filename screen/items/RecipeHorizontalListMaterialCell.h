// tovra::RecipeHorizontalListMaterialCell: a 132 x 160 cell of the combination's strip for a
// material: its icon and "x" with the number needed. A long press (0.5 s) posts (4322, material
// id); a short tap posts nothing, and the area does not swallow touches, so the strip still
// scrolls. Main thread only.
#pragma once

#include "app/ViewBase.h"

class ItemImage;

namespace tovra {

class DefaultLabel;
class ScreenButton;

class RecipeHorizontalListMaterialCell : public ViewBase {
public:
    static constexpr float WIDTH = 132.f;
    static constexpr float HEIGHT = 160.f;
    static constexpr int EVENT_LONG_PRESS = 4322;

    static RecipeHorizontalListMaterialCell* create();

    bool init() override;
    void setModel(int materialId, int count);

    ItemImage* getIcon() const { return icon; }
    DefaultLabel* getCountLabel() const { return countLabel; }
    ScreenButton* getLongPressArea() const { return longPress; }

protected:
    RecipeHorizontalListMaterialCell() = default;

private:
    ItemImage* icon = nullptr;  // children
    DefaultLabel* countLabel = nullptr;
    ScreenButton* longPress = nullptr;
};

}  // namespace tovra
