/*
 * Lays out text rows in a window by keeping one running height. nextRowPosition() turns that
 * height into the next free top-left spot; a row is placed there first and its height added
 * afterwards, so the following one lands beneath it. The rows list remembers what was stacked,
 * icons and added nodes included, so that setText can clear it while the window body and the
 * indicator stay.
 */
#include "ui/Dialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/AnimationFactory.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/WindowFactory.h"

const engine::Vec2 Dialog::ANCHOR_POINT_CENTER(0.f, 1.f);

Dialog* Dialog::create(bool showNext) { return create(showNext, std::nullopt); }

Dialog* Dialog::create(bool showNext, std::optional<engine::Size> size) {
    return engine::twoPhaseCreate(new Dialog(), [&](Dialog* d) { return d->init(showNext, size); });
}

engine::Sprite* Dialog::createIndicator(const engine::Size& body) {
    namespace act = engine::act;
    engine::Sprite* sprite = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"));
    if (sprite == nullptr) return nullptr;
    sprite->setScale(0.75f);
    // 30 in from the right edge and 40 up from the bottom: a 600 x 280 body gives (270, -100).
    const engine::Vec2 at(body.width / 2.f - 30.f, 40.f - body.height / 2.f);
    sprite->setPosition(at);
    const engine::Vec2 low(at.x, at.y - 10.f);
    sprite->runAction(act::repeatForever(act::bezierTo(0.4f, at, low, low)));
    return sprite;
}

bool Dialog::init(bool showNext, std::optional<engine::Size> newSize) {
    if (!common::Component::init(false)) {
        return false;
    }
    size = newSize.value_or(engine::Size(WINDOW_SIZE_X_DEFAULT, WINDOW_SIZE_Y_DEFAULT));
    engine::SlicedSprite* body = WindowFactory::createWhiteWindow(size);
    if (body == nullptr) {
        return false;
    }
    body->setOpacity(static_cast<uint8_t>(OPACITY_WINDOW_DEFAULT));
    addChild(body, 0, BODY_TAG);
    if (showNext) {
        indicator = createIndicator(size);
        // Left out of rows, so setText keeps it; without its image the dialog still opens.
        if (indicator != nullptr) addChild(indicator);
    }
    return true;
}

void Dialog::animIn() { runAction(tovra::AnimationFactory::windowIn(this)); }

void Dialog::animOut() { runAction(tovra::AnimationFactory::windowOut(this)); }

engine::Vec2 Dialog::nextRowPosition() const {
    // For the default 600 x 280 body the first row starts at (-280, 120); after 40 of text the
    // next is at (-280, 80).
    return engine::Vec2(OFFSET_MSG_LINE_X_FROM_BORDER - size.width / 2.f,
                        size.height / 2.f - OFFSET_MSG_LINE_Y_FROM_BORDER - float(textHeight));
}

engine::Node* Dialog::addRowLabel(const std::string& text) {
    tovra::DefaultLabel* label = tovra::DefaultLabel::create(text, ROW_FONT_SIZE);
    if (label == nullptr) return nullptr;
    label->setDimensions(size.width - 50.f, 0.f);
    label->setAnchorPoint(ANCHOR_POINT_CENTER);
    label->setPosition(nextRowPosition());
    addChild(label);
    rows.push_back(label);
    return label;
}

void Dialog::addText(const std::string& text) {
    if (engine::Node* label = addRowLabel(text)) {
        // The cast drops fractions: a label 40.7 high advances the rows by 40.
        textHeight += static_cast<int>(label->getContentSize().height);
    }
}

void Dialog::addText(const std::string& text, const engine::Rgb& colour) {
    if (engine::Node* label = addRowLabel(text)) {
        label->setColor(colour);
        textHeight += static_cast<int>(label->getContentSize().height);
    }
}

void Dialog::addText(const std::string& text, const std::shared_ptr<tovra::MasterItemModel>& item) {
    engine::Node* label = addRowLabel(text);
    if (label == nullptr) return;
    // A null item or a type without an icon leaves a plain text row.
    if (item != nullptr && tovra::MasterItemModel::showWeaponTypeIcon(item->getType())) {
        if (WeaponTypeIcon* icon = WeaponTypeIcon::create(item->getId())) {
            // textHeight has not advanced yet, so this is still the label's own row: at (-280,
            // 120) the icon goes to (-267, 100) and the label moves to x = -251.
            const engine::Vec2 row = nextRowPosition();
            icon->setPosition(engine::Vec2(row.x + 13.f, row.y - 20.f));
            addChild(icon);
            rows.push_back(icon);
            label->setPositionX(label->getPositionX() + 29.f);
        }
    }
    textHeight += static_cast<int>(label->getContentSize().height);
}

void Dialog::setText(const std::string& text, const engine::Rgb& colour) {
    for (engine::Node* row : rows) {
        removeChild(row);
    }
    // Emptied together with the removal, as these raw pointers do not keep the nodes alive.
    rows.clear();
    textHeight = 0;
    addText(text, colour);
}

void Dialog::addNode(engine::Node* node, int height) {
    if (node == nullptr) return;
    node->setPosition(nextRowPosition());
    addChild(node);
    rows.push_back(node);
    // The caller's figure is used as given; the node's own size is not read.
    textHeight += height;
}
