/*
 * Keeps one delay in seconds, which the plus and minus events change and the two schedule events
 * use. The buttons only send events; update takes one per frame from the global mailbox, clears it
 * and acts on it. Changes to the delay go through setDelay, which limits the value and refreshes
 * the label, so the number shown matches the one used for scheduling.
 */
#include "debug/LocalNotificationTestState.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "Classes/Util/AssetPathLookup.h"
#include "app/EventManager.h"
#include "bridge/device/LocalNotification.h"
#include "debug/TestSceneParts.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CounterButton.h"
#include "ui/SystemFontLabel.h"

namespace tovra {

LocalNotificationTestState* LocalNotificationTestState::create() {
    return engine::twoPhaseCreate(new LocalNotificationTestState());
}

bool LocalNotificationTestState::init() {
    if (!initView(true)) return false;
    struct Counter {
        const char* texture;
        int event;
        float x;
    };
    for (const Counter& c : {Counter{"image/ui/btn_plus.png", EVENT_PLUS, 460}, Counter{"image/ui/btn_minus.png", EVENT_MINUS, 180}}) {
        // Both buttons carry the same positive step as their value; the event alone tells update
        // whether to add or subtract it.
        CounterButton* button = CounterButton::create(AssetPathLookup::getAssetPath(c.texture), c.event, STEP_SECONDS, false);
        if (button == nullptr) return false;
        button->setGlobal(true);
        button->setPosition(engine::Vec2(c.x, 690));
        addChild(button);
    }
    engine::Label* label = SystemFontLabel::create("", 30.f);
    if (label == nullptr) return false;
    label->setPosition(engine::Vec2(320, 590));
    label->setTag(TAG_LABEL);
    addChild(label);
    // Must follow the adding of the label, which showDelay finds by its tag. It writes the
    // starting text "Time :0(s)".
    showDelay();
    const engine::Size size(300, 80);
    for (const auto& [text, event, y] : {std::tuple{"Set(Barrel)", EVENT_SET_BARREL, 490.f},
                                         std::tuple{"Reset(Barrel)", EVENT_RESET_BARREL, 390.f},
                                         std::tuple{"Set(MyTower)", EVENT_SET_MYTOWER, 290.f},
                                         std::tuple{"Reset(MyTower)", EVENT_RESET_MYTOWER, 190.f}}) {
        if (!TestSceneParts::addTextButtons(this, {{text, event, 320}}, size, y, true)) return false;
    }
    return true;
}

// Compares with the room left instead of adding first, so the sum cannot overflow. From 86,390 a
// step of 15 exceeds the 10 left and gives 86,400; from 86,370 it gives 86,385. The first test
// keeps MAX_DELAY - delay from wrapping round when delay is already above the limit.
std::uint64_t LocalNotificationTestState::added(std::uint64_t delay, std::uint64_t seconds) {
    return delay >= MAX_DELAY || seconds >= MAX_DELAY - delay ? MAX_DELAY : delay + seconds;
}

// The values are unsigned, so the comparison must come before the subtraction: 10 minus 15 gives 0
// instead of wrapping round to a huge number.
std::uint64_t LocalNotificationTestState::subtracted(std::uint64_t delay, std::uint64_t seconds) {
    return seconds >= delay ? 0 : delay - seconds;
}

// Limits the value again because callers outside the buttons can pass any number.
void LocalNotificationTestState::setDelay(std::uint64_t seconds) {
    delay = std::min(seconds, MAX_DELAY);
    showDelay();
}

void LocalNotificationTestState::showDelay() {
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(TAG_LABEL));
    if (label == nullptr) return;
    char text[48];
    // The cast matches %llu on platforms where the 64-bit type is not unsigned long long. Even the
    // largest such value fits in the 48 bytes.
    std::snprintf(text, sizeof text, "Time :%llu(s)", static_cast<unsigned long long>(delay));
    label->setString(text);
}

void LocalNotificationTestState::update(float dt) {
    (void)dt;
    EventManager* mailbox = EventManager::getInstance();
    // Copies the slot, so the event and its value remain usable after the mailbox is cleared
    // below.
    const EventManager::Slot pending = mailbox->getEvent();
    const int event = static_cast<int>(pending.event);
    if (event == 0) return;
    mailbox->clear();
    // Within one day, so the bridge's 32-bit seconds always hold it.
    const int seconds = static_cast<int>(delay);
    // A negative value converted to unsigned would become an enormous step, so anything not above
    // 0 counts as no change.
    const std::uint64_t step = pending.value > 0 ? static_cast<std::uint64_t>(pending.value) : 0;
    switch (event) {
        case EVENT_PLUS:
            setDelay(added(delay, step));
            break;
        case EVENT_MINUS:
            setDelay(subtracted(delay, step));
            break;
        case EVENT_SET_BARREL:
            // Uses the delay as it stands at the tap; changing it afterwards does not alter a
            // notification already scheduled.
            LocalNotification::show(MasterGameTextModel::get("txt_barrel_is_full"), seconds,
                                    LocalNotification::NOTIFICATION_ID_COIN_BARREL_FULL);
            break;
        case EVENT_RESET_BARREL:
            // Cancels by the same id that the schedule case passes to show, so the my-tower
            // notification is left alone.
            LocalNotification::cancel(LocalNotification::NOTIFICATION_ID_COIN_BARREL_FULL);
            break;
        case EVENT_SET_MYTOWER:
            LocalNotification::show(MasterGameTextModel::get("txt_unlock_mytower_admission_limit"), seconds,
                                    LocalNotification::NOTIFICATION_ID_MYTOWER_ADMISSION);
            break;
        case EVENT_RESET_MYTOWER:
            LocalNotification::cancel(LocalNotification::NOTIFICATION_ID_MYTOWER_ADMISSION);
            break;
        default:
            break;  // consumed and ignored
    }
}

}  // namespace tovra
