/*
 * Builds a framed table of three captions with right-aligned numbers, whose numbers can be
 * replaced later. The total and the win rate are worked out once, in init, and the value labels
 * are put into the frame under tags 0, 1 and 2. No pointers to them are kept: the setters go
 * through setValue and getValueLabel, which search the frame again by tag, so the order of the
 * values in init and the tags used by the setters must stay matched.
 */
#include "ui/GuardianStatsPanel.h"

#include "Classes/Util/MasterTextLookup.h"
#include "app/ColorCode.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/FrameBox.h"

namespace tovra {

GuardianStatsPanel* GuardianStatsPanel::create(int wins, int losses) {
    return engine::twoPhaseCreate(new GuardianStatsPanel(), [&](GuardianStatsPanel* p) { return p->init(wins, losses); });
}

// Anchored at the middle of its right edge, so a number with more digits grows to the left and the
// column stays aligned.
DefaultLabel* GuardianStatsPanel::getLabel(const std::string& text) const {
    auto* label = DefaultLabel::create(text, 22.f);
    label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    label->setColor(ColorCode::TEXT);
    return label;
}

bool GuardianStatsPanel::init(int wins, int losses) {
    if (!ViewBase::init()) {
        return false;
    }
    const int total = wins + losses;
    FrameBox* frame = FrameBox::create(engine::Size(150.f, 130.f));
    if (frame == nullptr) {
        return false;
    }
    frame->addLine(30);
    frame->addLine(80);
    addChild(frame, 0, FRAME_TAG);
    const struct {
        const char* key;
        float y;
    } captions[] = {{"txt_total_battles", 47.f}, {"txt_total_wins", -3.f}, {"txt_wins_percent", -50.f}};
    for (const auto& c : captions) {
        auto* label = DefaultLabel::create(MasterTextLookup::gameText(c.key), 20.f);
        label->setColor(ColorCode::TEXT);
        label->setPosition(-43.f, c.y);
        frame->addChild(label);
    }
    auto* percent = DefaultLabel::create("%", 20.f);
    percent->setAnchorPoint(engine::Vec2(1.f, 0.f));
    percent->setColor(ColorCode::TEXT);
    percent->setPosition(66.f, -65.f);
    // Whole-number division drops the fraction: 2 wins and 1 loss give 200 / 3 = 66. The test on
    // total avoids dividing by zero for a guardian without battles.
    const int rate = total > 0 ? wins * 100 / total : 0;
    DefaultLabel* values[] = {getLabel(std::to_string(total)), getLabel(std::to_string(wins)),
                              getLabel(std::to_string(rate))};
    values[0]->setPosition(66.f, 30.f);
    values[1]->setPosition(66.f, -20.f);
    // Moved left by the width of the percent sign, which ends at x 66 itself, so the digits stop
    // where the sign begins.
    values[2]->setPosition(66.f - percent->getContentSize().width, -50.f);
    for (int tag = 0; tag < 3; ++tag) {
        frame->addChild(values[tag], 0, tag);
    }
    frame->addChild(percent);
    return true;
}

DefaultLabel* GuardianStatsPanel::getValueLabel(int tag) const {
    // The frame's own picture also carries tag 0, so the value is the label with that tag.
    engine::Node* frame = getChildByTag(FRAME_TAG);
    if (frame == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : frame->getChildren()) {
        if (child->getTag() == tag) {
            if (auto* label = dynamic_cast<DefaultLabel*>(child)) {
                return label;
            }
        }
    }
    return nullptr;
}

// Replaces one text only. A new win count does not change the total or the rate, so a caller sets
// each of them; an unknown tag is ignored.
void GuardianStatsPanel::setValue(int tag, int value) {
    if (DefaultLabel* label = getValueLabel(tag)) {
        label->setString(std::to_string(value));
    }
}

}  // namespace tovra
