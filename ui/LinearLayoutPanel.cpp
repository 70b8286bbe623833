/*
 * Places labels and sprites in a row by means of one running x, currentX, which addText and
 * addImage read and then advance, so the order of calls is the order on screen. An item that is
 * null is skipped and leaves x where it was.
 */
#include "ui/LinearLayoutPanel.h"

#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"

namespace tovra {

LinearLayoutPanel* LinearLayoutPanel::create() { return engine::twoPhaseCreate(new LinearLayoutPanel()); }

void LinearLayoutPanel::addText(const std::string& text, int fontSize, float y) {
    DefaultLabel* label = DefaultLabel::create(text, float(fontSize));
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(engine::Vec2(float(currentX), y));
    label->setColor(currentColor);
    addChild(label);
    currentX = static_cast<int>(float(currentX) + label->getContentSize().width * label->getScaleX());
}

void LinearLayoutPanel::addImage(engine::Sprite* sprite) {
    if (sprite == nullptr) return;
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    sprite->setPositionX(float(currentX + 4));
    sprite->setColor(currentColor);
    addChild(sprite);
    // The 8 covers the gap on both sides: from x 10, a sprite 50 wide at scale 0.5 sits at 14 and
    // the next item starts at 10 + 25 + 8 = 43.
    currentX = static_cast<int>(float(currentX) + sprite->getContentSize().width * sprite->getScaleX() + 8.f);
}

void LinearLayoutPanel::setColor(const engine::Rgb& colour) { (void)colour; }

}  // namespace tovra
