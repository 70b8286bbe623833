/*
 * Lays out six icon and value rows over a ruled frame, and afterwards changes only the value
 * labels. The row number serves as icon type, child tag and Tag value at once, so these three
 * orders must stay the same. Setters find their label by that tag and ignore a tag out of range.
 */
#include "ui/StatusPanel.h"

#include <string>

#include "app/ColorCode.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/FrameBox.h"
#include "ui/StatusIcon.h"

namespace tovra {

StatusPanel* StatusPanel::create() {
    return engine::twoPhaseCreate(new StatusPanel(), [](StatusPanel* p) { return p->init(false); });
}

StatusPanel* StatusPanel::createMonster() {
    return engine::twoPhaseCreate(new StatusPanel(), [](StatusPanel* p) { return p->init(true); });
}

DefaultLabel* StatusPanel::getLabel() const {
    // Placeholder text until a setter replaces it. Each call makes a new label that belongs to no
    // parent yet, and its tag 0 is overwritten when init adds it.
    auto* label = DefaultLabel::create("99999999", 22.f);
    label->setTag(0);
    label->setColor(ColorCode::TEXT);
    label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    return label;
}

bool StatusPanel::init(bool monster) {
    if (!ViewBase::init()) {
        return false;
    }
    FrameBox* frame = FrameBox::create(engine::Size(150.f, 220.f));
    if (frame == nullptr) {
        return false;
    }
    for (int y : {36, 72, 108, 144, 180}) {
        frame->addLine(y);
    }
    addChild(frame);
    for (int i = 0; i < 6; ++i) {
        // Row centres run from 90 for hp down to -90 for coin, 36 apart like the frame's lines.
        const float y = 90.f - 36.f * float(i);
        StatusIcon* icon = StatusIcon::create(i, 0, true);
        icon->setPosition(-56.f, y);
        addChild(icon);
        DefaultLabel* value = getLabel();
        // The coin value ends 16 further left to leave room for the suffix, which ends at 70.
        value->setPosition(i == COIN ? 54.f : 70.f, y);
        addChild(value, 0, i);
    }
    auto* suffix = DefaultLabel::create(monster ? "G" : "%", 18.f);
    suffix->setColor(ColorCode::TEXT);
    suffix->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    suffix->setPosition(70.f, -92.f);
    addChild(suffix, 20);
    return true;
}

DefaultLabel* StatusPanel::getValueLabel(int tag) const {
    if (tag < HP || tag > COIN) {
        return nullptr;
    }
    return dynamic_cast<DefaultLabel*>(getChildByTag(tag));
}

void StatusPanel::setValue(int tag, int value) {
    if (DefaultLabel* label = getValueLabel(tag)) {
        label->setString(std::to_string(value));
    }
}

void StatusPanel::setQuestionAll() {
    for (int i = HP; i <= COIN; ++i) {
        // Not checked for null, so it needs the six labels that a successful init adds. The coin
        // suffix stays visible beside the question marks.
        getValueLabel(i)->setString("???");
    }
}

void StatusPanel::setColorAt(int tag, const engine::Rgb& colour) {
    if (DefaultLabel* label = getValueLabel(tag)) {
        label->setColor(colour);
    }
}

}  // namespace tovra
