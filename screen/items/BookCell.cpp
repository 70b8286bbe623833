/*
 * Builds a picture button and its new label from one entry's look, and can be run again on the
 * same cell because it first removes the pair it added before. A tap reaches back through the
 * callback handed in, which decides whether the label goes.
 */
#include "screen/items/BookCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Sprite.h"
#include "ui/CommonButton.h"

namespace tovra {

bool BookCell::init() { return ViewBase::init(); }

void BookCell::build(const Look& look, bool isNew, const engine::Rect& clip, ClearNewFlag clearNewFlag) {
    removeChildByTag(TAG_BUTTON, true);
    removeChildByTag(TAG_NEW, true);
    CommonButton* button = CommonButton::create(look.picture, look.event, look.masterId);
    if (button == nullptr) {
        return;
    }
    button->setScale(look.scale);
    button->setPosition(look.position);
    if (look.colliderSide > 0.f) {
        button->setColliderSize(engine::Size(look.colliderSide, look.colliderSide));
    }
    button->setSwallow(false);
    button->setName("book.entry");
    if (look.pixelArt) {
        button->setAntiAlias(false);
    }
    button->setClippingArea(clip);
    addChild(button, 0, TAG_BUTTON);

    engine::Sprite* label = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    // Anchored at its top left corner, the label starts at the button's x, but its height is fixed
    // and ignores look.position.y.
    label->setPosition(engine::Vec2(look.position.x, NEW_ICON_HEIGHT));
    label->setScale(NEW_ICON_SCALE);
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setVisible(isNew);
    addChild(label, 0, TAG_NEW);

    button->setOnPressedCallback([this, clear = std::move(clearNewFlag)] {
        // Looked up by tag at tap time, so no label pointer is kept. A second tap gets false from
        // the callback and changes nothing.
        engine::Node* shown = getChildByTag(TAG_NEW);
        if (shown != nullptr && clear && clear()) {
            shown->setVisible(false);
        }
    });
}

}  // namespace tovra
