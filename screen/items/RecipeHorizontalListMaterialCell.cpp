/*
 * Builds a fixed-size cell whose icon and count label are made once in init and then refilled by
 * setModel. The long-press area is different: the material id is given to it at creation, so
 * setModel makes a new one on each call. setModel writes to the children init made, so it needs a
 * cell that create returned.
 */
#include "screen/items/RecipeHorizontalListMaterialCell.h"

#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/ScreenButton.h"

namespace tovra {

RecipeHorizontalListMaterialCell* RecipeHorizontalListMaterialCell::create() {
    return engine::twoPhaseCreate(new RecipeHorizontalListMaterialCell());
}

bool RecipeHorizontalListMaterialCell::init() {
    if (!ViewBase::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));
    // This picture is only a starting value until setModel changes it.
    icon = ItemImage::create(1000000);
    countLabel = DefaultLabel::create("", 26.f);
    if (icon == nullptr || countLabel == nullptr) {
        return false;
    }
    icon->setScale(3.5f);
    icon->setPosition(engine::Vec2(66.f, 106.f));
    addChild(icon);
    countLabel->setPosition(engine::Vec2(66.f, 36.f));
    countLabel->setColor(ColorCode::WHITE);
    addChild(countLabel);
    return true;
}

void RecipeHorizontalListMaterialCell::setModel(int materialId, int count) {
    icon->changeImage(MasterItemModel::create(materialId)->getId());
    countLabel->setString("x" + std::to_string(count));
    // A reused cell would otherwise keep an area that still posts the previous material's id.
    if (longPress != nullptr) {
        longPress->removeFromParent();
    }
    longPress = ScreenButton::create(ScreenButton::TOUCH_MODE_LONG_PRESS, engine::Rect(0.f, 0.f, WIDTH, HEIGHT),
                                     EVENT_LONG_PRESS, materialId);
    if (longPress != nullptr) {
        longPress->setIsColliderFromParentPos(true);
        longPress->setColliderSize(engine::Size(WIDTH, HEIGHT));
        longPress->setSwallow(false);
        // The middle of the 132 by 160 cell.
        longPress->setPosition(engine::Vec2(66.f, 80.f));
        addChild(longPress);
    }
}

}  // namespace tovra
