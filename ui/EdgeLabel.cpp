/*
 * Fakes an outline by stacking copies of one text: nine black labels at offsets of -3, 0 and 3 in
 * both directions lie at z-order 0, and the main label sits over them at 1. Setters pass their
 * value on to the children, and the main label's tag is what tells it from the copies.
 */
#include "ui/EdgeLabel.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"

namespace tovra {

namespace {
constexpr float kEdge = 3.f;
constexpr float kSizePadding = 4.f;
}  // namespace

EdgeLabel* EdgeLabel::create(const std::string& text, float fontSize) {
    return engine::twoPhaseCreate(new EdgeLabel(), [&](EdgeLabel* l) { return l->init(text, fontSize); });
}

bool EdgeLabel::init(const std::string& text, float fontSize) {
    if (!ViewBase::init()) {
        return false;
    }
    DefaultLabel* main = DefaultLabel::create(text, fontSize);
    if (main == nullptr) {
        return false;
    }
    main->setTag(MAIN_TAG);
    addChild(main, 1);
    // Lets a fade of this node reach all ten labels.
    setCascadeOpacityEnabled(true);
    for (float dy : {-kEdge, 0.f, kEdge}) {
        for (float dx : {-kEdge, 0.f, kEdge}) {
            DefaultLabel* edge = DefaultLabel::create(text, fontSize);
            if (edge == nullptr) {
                return false;
            }
            edge->setColor(engine::Rgb::Black);
            edge->setPosition(engine::Vec2(dx, dy));
            addChild(edge, 0);
        }
    }
    return true;
}

DefaultLabel* EdgeLabel::getMainLabel() const {
    return static_cast<DefaultLabel*>(getChildByTag(MAIN_TAG));
}

void EdgeLabel::setString(const std::string& text) {
    for (engine::Node* child : getChildren()) {
        // The cast relies on init adding DefaultLabel children only; another kind of child would
        // break it.
        static_cast<DefaultLabel*>(child)->setString(text);
    }
}

void EdgeLabel::setAnchorPoint(const engine::Vec2& anchor) {
    for (engine::Node* child : getChildren()) {
        // Every copy needs the same anchor, or the outline would drift away from the text.
        child->setAnchorPoint(anchor);
    }
}

void EdgeLabel::setMainColor(const engine::Rgb& colour) {
    if (DefaultLabel* main = getMainLabel()) {
        main->setColor(colour);
    }
}

void EdgeLabel::setEdgeColor(const engine::Rgb& colour) {
    for (engine::Node* child : getChildren()) {
        if (child->getTag() != MAIN_TAG) {
            child->setColor(colour);
        }
    }
}

engine::Size EdgeLabel::getContentSize() const {
    const DefaultLabel* main = getMainLabel();
    if (main == nullptr) {
        return engine::Size::Zero;
    }
    const engine::Size& s = main->getContentSize();
    // A main label of 100 x 30 reports 104 x 34.
    return engine::Size(s.width + kSizePadding, s.height + kSizePadding);
}

}  // namespace tovra
