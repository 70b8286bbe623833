// tovra::MaterialListCell: one 610 x 150 row of the material box: icon, kind icon, name, the
// count out of 999 (a larger stack is shown in full), the appeal panel of the material's effect
// and a sell button that posts (2, item id) and shows only for a quantity of 1 or more. Holding
// the row posts (3, item id). The row's buttons ignore touches outside the clipping area (the
// list's visible rectangle). The table builds a new row for every placement; setModel still
// replaces its kind icon and long-press area when called twice. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class AppealPanel;
class CommonButton;
class ItemImage;
class WeaponTypeIcon;

namespace tovra {

class DefaultLabel;
class ScreenButton;
class UserMaterialModel;

class MaterialListCell : public ViewBase {
public:
    static constexpr float HEIGHT = 150.f;
    static constexpr int EVENT_SELL = 2;
    static constexpr int EVENT_DETAIL = 3;
    // The count shown after the quantity.
    static constexpr const char* COUNT_SUFFIX = "/999";

    static MaterialListCell* create(const engine::Rect& clip);

    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    void setModel(std::shared_ptr<UserMaterialModel> material);

    const engine::Rect& getClippingArea() const { return clip; }
    void setClippingArea(const engine::Rect& rect) { clip = rect; }

    // Inspection.
    ItemImage* getIcon() const { return icon; }
    DefaultLabel* getNameLabel() const { return nameLabel; }
    DefaultLabel* getCountLabel() const { return countLabel; }
    AppealPanel* getAppealPanel() const { return appeal; }
    CommonButton* getSellButton() const { return sellButton; }
    ScreenButton* getLongPressArea() const { return longPress; }
    WeaponTypeIcon* getKindIcon() const { return kindIcon; }

protected:
    MaterialListCell() = default;

private:
    engine::Rect clip;
    ItemImage* icon = nullptr;  // children
    DefaultLabel* nameLabel = nullptr;
    DefaultLabel* countLabel = nullptr;
    AppealPanel* appeal = nullptr;
    CommonButton* sellButton = nullptr;
    ScreenButton* longPress = nullptr;  // replaced by setModel
    WeaponTypeIcon* kindIcon = nullptr;  // replaced by setModel
};

}  // namespace tovra
