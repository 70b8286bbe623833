/*
 * Builds the triangles, number and MAX label once, then handles each change in two parts: step(),
 * up() or down() only moves the target, and refresh() brings the screen into line with it. Nothing
 * visible follows a press until refresh() runs, and the number gets its first text there too.
 * build() must have returned true beforehand, because refresh() uses all four parts without
 * checking them.
 */
#include "screen/items/StrengthenLevelStepper.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "ui/CommonButton.h"
#include "ui/Number.h"

namespace tovra {

namespace {
constexpr int kBackOut = 42;
constexpr float kTriangleGap = 70.f;
}  // namespace

bool StrengthenLevelStepper::build(engine::Node* window, const engine::Vec2& centre, int numberTag, int maxTag,
                                   int itemLevel, int itemMaxLevel) {
    level = itemLevel;
    maxLevel = itemMaxLevel;
    targetLevel = level + 1;
    const std::string triangle = AssetPathLookup::getAssetPath("image/ui/btn_triangle.png");
    upButton = CommonButton::create(triangle, EVENT_UP);
    downButton = CommonButton::create(triangle, EVENT_DOWN);
    number = Number::create();
    maxLabel = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_max.png"));
    // Checked before the first addChild, so a failed build leaves the window without any of the
    // parts.
    if (upButton == nullptr || downButton == nullptr || number == nullptr || maxLabel == nullptr) {
        return false;
    }
    upButton->setFlippedY(true);
    upButton->setPosition(centre + engine::Vec2(0.f, kTriangleGap));
    downButton->setPosition(centre - engine::Vec2(0.f, kTriangleGap));
    downButton->setActive(false);
    number->setScale(NUMBER_SCALE);
    number->setPosition(centre);
    maxLabel->setScale(0.7f);
    // With the anchor at the left middle, the x that placeMaxLabel() sets is the label's left
    // edge.
    maxLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    maxLabel->setVisible(false);
    window->addChild(upButton);
    window->addChild(downButton);
    window->addChild(number, 0, numberTag);
    window->addChild(maxLabel, 0, maxTag);
    return true;
}

void StrengthenLevelStepper::up() { targetLevel = std::min(targetLevel + 1, maxLevel); }

void StrengthenLevelStepper::down() {
    targetLevel -= 1;
    // At level 7 a target of 9 drops to 8; a further call gives 7, which is put back to 8.
    if (targetLevel <= level) {
        targetLevel = level + 1;
    }
}

bool StrengthenLevelStepper::step(int event) {
    if (event == EVENT_UP) {
        up();
    } else if (event == EVENT_DOWN) {
        down();
    } else {
        return false;
    }
    return true;
}

void StrengthenLevelStepper::refresh() {
    downButton->setActive(level + 1 < targetLevel);
    upButton->setActive(targetLevel < maxLevel);
    char text[24];
    std::snprintf(text, sizeof text, "L%d", targetLevel);
    number->setString(text);
    // Ends a pop still running from the last press, so two scale tweens never compete for the
    // number.
    number->stopAllActions();
    // The strings repeat NUMBER_SCALE and POP_SCALE as text; change them together with those
    // constants.
    engine::Action* pop = Between::tween(number, "scale:3.0", "scale:3.9", POP_SECONDS, kBackOut);
    if (targetLevel < maxLevel) {
        maxLabel->setVisible(false);
        number->runAction(pop);
        return;
    }
    // The label goes beside the number once the pop has settled its size.
    upButton->setOperable(false);
    downButton->setOperable(false);
    // The callback uses this stepper, so it must live as long as the number can run the sequence.
    number->runAction(engine::act::sequence({pop, engine::act::call([this] {
                                                 placeMaxLabel();
                                                 upButton->setOperable(true);
                                                 downButton->setOperable(true);
                                             })}));
}

void StrengthenLevelStepper::placeMaxLabel() {
    maxLabel->setPosition(number->getPositionX() + number->getContentSize().width / 2.f, number->getPositionY());
    maxLabel->setVisible(true);
}

}  // namespace tovra
