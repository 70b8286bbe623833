/*
 * Lists the effect master as menu rows and plays the selected effect with an adjustable duration.
 * A row's event is the effect id plus EVENT_ROW_BASE, which onMenuEvent subtracts again to select
 * it. effectId and duration are the shared state: a row sets both, plus and minus change the
 * duration, and play uses both. writeLabels must follow each change to keep the bar in step.
 */
#include "debug/EffectsTestState.h"

#include <cstdio>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "debug/TestMenuWindow.h"
#include "master/MasterDataManager.h"
#include "master/MasterEffectModel.h"
#include "master/MasterType.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "view/CommonEffect.h"

namespace tovra {

namespace {

constexpr float kBarY = 870;
constexpr double kStep = 0.1;

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

EffectsTestState* EffectsTestState::create() { return engine::twoPhaseCreate(new EffectsTestState()); }

bool EffectsTestState::init() {
    TestMenuWindow::Rows rows;
    bool first = true;
    for (const std::string& text : MasterDataManager::getInstance()->findAll(MASTER_EFFECT, "id", true)) {
        const auto effect = MasterEffectModel::create(Converter::toInt(text));
        if (!effect) continue;
        rows.push_back(TestMenuWindow::row("Id: " + std::to_string(effect->getId()), effect->getId() + EVENT_ROW_BASE));
        // The first effect that loads is preselected, so play has something to show before a row
        // is tapped. Ids without a model are skipped and do not count as first.
        if (first) {
            effectId = effect->getId();
            duration = effect->getDuration();
            first = false;
        }
    }
    if (!initMenu("Effects", EVENT_CLOSE, Close::PopScene, rows)) return false;

    // A control that could not be made is skipped without failing init, which is why writeLabels
    // checks its lookups.
    auto place = [this](engine::Node* node, float x, int tag) {
        if (node == nullptr) return;
        node->setPosition(engine::Vec2(x, kBarY));
        if (tag != 0) node->setTag(tag);
        addChild(node);
    };
    place(CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_minus.png"), EVENT_MINUS, 0, true), 260, 0);
    place(DefaultLabel::create("", 30), 190, TAG_ID);
    place(DefaultLabel::create("", 30), 390, TAG_DURATION);
    place(CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"), EVENT_PLUS, 0, true), 520, 0);
    if (CommonButton* play = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/navi_finger.png"), EVENT_PLAY)) {
        play->setScale(0.4f);
        place(play, 580, TAG_PLAY);
    }
    writeLabels();
    return true;
}

void EffectsTestState::writeLabels() {
    if (auto* id = dynamic_cast<DefaultLabel*>(getChildByTag(TAG_ID))) id->setString("Id " + std::to_string(effectId));
    if (auto* seconds = dynamic_cast<DefaultLabel*>(getChildByTag(TAG_DURATION)))
        seconds->setString(format("Duration:%.2f", static_cast<double>(duration)));
}

// Replaces any duration set by plus and minus with the effect's own, or with 0 when the id has no
// model.
void EffectsTestState::select(int id) {
    effectId = id;
    const auto effect = MasterEffectModel::create(id);
    duration = effect ? effect->getDuration() : 0.f;
    writeLabels();
}

void EffectsTestState::displayEffect(int id) {
    CommonEffect* effect = CommonEffect::create(id, true);
    if (effect == nullptr) return;
    // Set before play so that the effect starts with the duration from the bar, not the master's.
    effect->setResetDuration(duration);
    const engine::Size size = getContentSize();
    effect->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 170));
    addChild(effect);
    effect->play();
}

void EffectsTestState::onMenuEvent(int event, int value) {
    (void)value;
    switch (event) {
        case EVENT_MINUS:
            // The step goes through double precision: the float nearest 0.1 counts as above it.
            if (static_cast<double>(duration) > kStep) {
                // Cannot go below zero, as the step is taken only above 0.1. From the float
                // nearest 0.1 it leaves about 0.0000000015, shown as 0.00, and further presses do
                // nothing.
                duration = static_cast<float>(static_cast<double>(duration) - kStep);
                writeLabels();
            }
            return;
        case EVENT_PLUS:
            duration = static_cast<float>(static_cast<double>(duration) + kStep);
            writeLabels();
            return;
        case EVENT_PLAY:
            displayEffect(effectId);
            return;
        default:
            // With the base taken off, EVENT_ROW_BASE + 12 selects effect 12; other events at or
            // below the base are ignored.
            if (event > EVENT_ROW_BASE) select(event - EVENT_ROW_BASE);
            return;
    }
}

}  // namespace tovra
