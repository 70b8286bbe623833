/*
 * Draws one text twice, as a front label over a back label in a second font, and sends each text,
 * anchor and colour change to both so that they stay aligned. The numeric setters turn their
 * argument into text and end in setString. init sets the two label pointers and the other methods
 * use them unchecked, so it must have succeeded first.
 */
#include "ui/Number.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace {
constexpr float kLabelScale = 0.33f;
constexpr uint8_t kBackOpacity = 200;

engine::Label* makeLabel(const char* font) {
    engine::Label* label = engine::Label::createWithBitmapFont(tovra::AssetPathLookup::getAssetPath(font), "0",
                                                               engine::TextHAlignment::Left, 0.f, engine::Vec2::Zero);
    if (label != nullptr) {
        label->setScale(kLabelScale);
        label->setHorizontalAlignment(engine::TextHAlignment::Center);
        label->setSmooth(true);
    }
    return label;
}
}  // namespace

Number* Number::create() { return engine::twoPhaseCreate(new Number()); }

Number* Number::createWithBorder(bool withBorder) {
    return engine::twoPhaseCreate(new Number(), [&](Number* n) { return n->init(withBorder); });
}

bool Number::init() { return init(true); }

bool Number::init(bool withBorder) {
    if (!ViewBase::init()) {
        return false;
    }
    border = withBorder;
    front = makeLabel(FRONT_FONT);
    back = makeLabel(BACK_FONT);
    // Both are checked before either is attached, so a failed init leaves no child behind.
    if (front == nullptr || back == nullptr) {
        return false;
    }
    addChild(front, 2, FRONT_TAG);
    back->setColor(engine::Rgb::Black);
    back->setOpacity(kBackOpacity);
    back->setVisible(border);
    addChild(back, 1, BACK_TAG);
    return true;
}

engine::Size Number::getContentSize() const {
    const engine::Size& s = front->getContentSize();
    // The label's scale and this node's are both multiplied in, so a caller can place a neighbour
    // without scaling again: a front label 100 wide in a Number at scale 0.8 reports 100 * 0.33 *
    // 0.8 = 26.4.
    return engine::Size(s.width * front->getScaleX() * getScaleX(), s.height * front->getScaleY() * getScaleY());
}

void Number::setAlign(int align) {
    engine::Vec2 anchor;
    switch (align) {
    case LEFT: anchor = engine::Vec2(0.f, 0.5f); break;
    case CENTER: anchor = engine::Vec2(0.5f, 0.5f); break;
    case RIGHT: anchor = engine::Vec2(1.f, 0.5f); break;
    default: return;
    }
    front->setAnchorPoint(anchor);
    back->setAnchorPoint(anchor);
}

void Number::setString(const std::string& text) {
    front->setString(text);
    back->setString(text);
}

void Number::setNumber(int n) { setString(std::to_string(n)); }

void Number::setMoney(int n) { setString(tovra::Converter::toMoney(static_cast<std::int64_t>(n))); }

void Number::setCoin(int n) {
    // The colours outlast this call: a later setNumber or setString changes the text alone.
    setColor(engine::Rgb(255, 232, 0), engine::Rgb::Black);
    setNumber(n);
}

void Number::setColor(const engine::Rgb& colour) { setColor(colour, engine::Rgb::Black); }

// Replaces the back colour too, so a caller that wants a border other than black has to pass it
// with every colour change.
void Number::setColor(const engine::Rgb& frontColour, const engine::Rgb& backColour) {
    front->setColor(frontColour);
    back->setColor(backColour);
}

void Number::fadeColor(const engine::Rgb& frontColour, const engine::Rgb& backColour) {
    front->runAction(engine::act::sequence({engine::act::show(), engine::act::tintTo(0.05f, frontColour)}));
    back->runAction(engine::act::sequence({engine::act::show(), engine::act::tintTo(0.05f, backColour)}));
}

void Number::remove() { removeFromParent(true); }
