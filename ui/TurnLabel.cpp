/*
 * Draws a number with a dark edge by stacking displaced copies behind a main one. init builds the
 * stack once; setNumber and setAnchorPoint then walk all the children, so that the copies keep
 * matching the main number.
 */
#include "ui/TurnLabel.h"

#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Number.h"

namespace {
constexpr float kEdge = 3.f;
constexpr float kChildScale = 1.8f;

Number* makeNumber() {
    Number* n = Number::createWithBorder(false);
    if (n != nullptr) {
        n->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        n->setScale(kChildScale);
    }
    return n;
}
}  // namespace

TurnLabel* TurnLabel::create() { return engine::twoPhaseCreate(new TurnLabel()); }

bool TurnLabel::init() {
    if (!ViewBase::init()) {
        return false;
    }
    Number* main = makeNumber();
    if (main == nullptr) {
        return false;
    }
    addChild(main, 1, MAIN_TAG);
    // The nine positions run from (-3, -3) to (3, 3) and include (0, 0), directly behind the main
    // number.
    for (float dy : {-kEdge, 0.f, kEdge}) {
        for (float dx : {-kEdge, 0.f, kEdge}) {
            Number* copy = makeNumber();
            if (copy == nullptr) {
                return false;
            }
            copy->setPosition(engine::Vec2(dx, dy));
            addChild(copy, 0);
        }
    }
    return true;
}

// Passes the anchor on to the stacked numbers; the label's own anchor is not changed.
void TurnLabel::setAnchorPoint(const engine::Vec2& anchor) {
    for (engine::Node* child : getChildren()) {
        child->setAnchorPoint(anchor);
    }
}

void TurnLabel::setNumber(int n) {
    setScale(1.5f);
    // 5 gives red on dark red, 6 gives white on black.
    const bool low = n < 6;
    for (engine::Node* child : getChildren()) {
        // The cast relies on every child being a Number; init adds nothing else.
        auto* number = static_cast<Number*>(child);
        number->setNumber(n);
        const bool main = child->getTag() == MAIN_TAG;
        if (low) {
            number->setColor(main ? engine::Rgb(255, 0, 0) : engine::Rgb(100, 0, 0));
        } else {
            number->setColor(main ? engine::Rgb::White : engine::Rgb::Black);
        }
    }
    // Shrinks from the 1.5 set above, and the closing call leaves the scale at exactly 1.
    runAction(engine::act::sequence({engine::act::scaleTo(0.075f, 1.f),
                                     engine::act::call([this] { setScale(1.f); })}));
}
