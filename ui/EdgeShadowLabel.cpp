/*
 * Draws a text with a drop shadow by stacking two labels built from the same text and size. Text
 * and anchor changes go to both, so the shadow keeps its offset; main and edge colours go to the
 * front label alone, and the shadow is coloured by its own call. The setters use both children
 * unchecked, so they need a successful init.
 */
#include "ui/EdgeShadowLabel.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "ui/EdgeLabel.h"

namespace tovra {

EdgeShadowLabel* EdgeShadowLabel::create(const std::string& text, float fontSize) {
    return engine::twoPhaseCreate(new EdgeShadowLabel(), [&](EdgeShadowLabel* l) { return l->init(text, fontSize); });
}

bool EdgeShadowLabel::init(const std::string& text, float fontSize) {
    if (!ViewBase::init()) {
        return false;
    }
    main = EdgeLabel::create(text, fontSize);
    shadow = EdgeLabel::create(text, fontSize);
    if (main == nullptr || shadow == nullptr) {
        return false;
    }
    addChild(main, 2);
    shadow->setPosition(engine::Vec2(4.f, -4.f));
    addChild(shadow, 1);
    return true;
}

void EdgeShadowLabel::setString(const std::string& text) {
    main->setString(text);
    shadow->setString(text);
}

void EdgeShadowLabel::setAnchorPoint(const engine::Vec2& anchor) {
    main->setAnchorPoint(anchor);
    shadow->setAnchorPoint(anchor);
}

void EdgeShadowLabel::setMainColor(const engine::Rgb& colour) { main->setMainColor(colour); }

void EdgeShadowLabel::setEdgeColor(const engine::Rgb& colour) { main->setEdgeColor(colour); }

void EdgeShadowLabel::setShadowColor(const engine::Rgb& colour) {
    shadow->setMainColor(colour);
    shadow->setEdgeColor(colour);
}

// The shadow's overhang of 4 is not counted, so a layout that needs room for it must add it.
engine::Size EdgeShadowLabel::getContentSize() const { return main->getContentSize(); }

}  // namespace tovra
