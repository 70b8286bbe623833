/*
 * Drives a row of counting money panels and a tapped dialog script from one window. init builds
 * the window, the tap area, the panels and the script; after that update takes one pending event
 * per frame, hands a tap to showNext and, unless the scene is closing, sends the panels their next
 * amount. The sweep lives in amount and step, the place in the script in scriptIndex.
 */
#include "debug/ComponentsTestState.h"

#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Dialog.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/Window.h"

namespace tovra {

namespace {
constexpr int kItemWithIcon = 1000017;
constexpr engine::Rgb kYellow{255, 255, 0};
}  // namespace

ComponentsTestState* ComponentsTestState::create() { return engine::twoPhaseCreate(new ComponentsTestState()); }

bool ComponentsTestState::init() {
    if (!initView(true)) return false;
    Window* window = Window::createFullScreen();
    if (window == nullptr) return false;
    window->setPosition(engine::Vec2(320, 455));
    window->addCloseButtonWithBorder(EVENT_CLOSE);
    window->setTextHeader("ComponentsTestState", Window::LEFT, true);
    addChild(window);

    ScreenButton* anywhere = ScreenButton::create(0, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0);
    if (anywhere == nullptr) return false;
    // Under the close button, so a finger on it closes instead of tapping the script on.
    window->addChild(anywhere, -1);

    for (int type = 0; type < PANEL_COUNT; ++type) {
        MoneyPanel* panel = MoneyPanel::create(type, 0, 0, false, "");
        if (panel == nullptr) return false;
        panel->setPosition(engine::Vec2(50, 180 + 55 * type));
        window->addChild(panel);
        panels.push_back(panel);
    }
    // The member starts at 0, and sweep changes the step only at the bounds, so without this the
    // amount would stay at 0.
    step = STEP;
    const engine::Rgb text = ColorCode::TEXT;
    script = {
        {"Welcome to the tower.", text, 0},
        {"Mind the traps on the next floor.", text, 0},
        {"Treasure ahead!", kYellow, 0},
        {"You found a weapon.", text, kItemWithIcon},
        {"Welcome to the tower.", text, 0},
        {"Mind the traps on the next floor.", text, 0},
        {"Treasure ahead!", kYellow, 0},
        {"You found a weapon.", text, kItemWithIcon},
    };
    setWindow(window);
    return true;
}

// The bound is tested before the move, so the amount overshoots by less than one step. From 0 it
// climbs to 1997777781, then 2005432102, turns, and is back at 1997777781 a frame later; the int32
// limit of 2147483647 is never reached.
void ComponentsTestState::sweep(std::int32_t& amount, std::int32_t& step) {
    if (amount >= TURN_DOWN_AT) {
        step = -STEP;
    } else if (amount < TURN_UP_BELOW) {
        step = STEP;
    }
    amount += step;
}

void ComponentsTestState::showNext() {
    if (scriptIndex >= static_cast<int>(script.size())) {
        setEvent(EVENT_CLOSE, 0);
        return;
    }
    // The first tap uses up no entry. If the dialog cannot be made, the pointer stays null and the
    // next tap tries again.
    if (dialog == nullptr) {
        dialog = Dialog::create(true);
        if (dialog == nullptr) return;
        dialog->setPosition(engine::Vec2(320, 480));
        addChild(dialog);
        return;
    }
    const DialogStruct& entry = script[static_cast<size_t>(scriptIndex)];
    // Only the adding branch reads itemId, so entry 3 gets its icon while entry 7, with the same
    // item, shows just its text.
    if (scriptIndex < ADDED_ENTRIES) {
        if (entry.itemId != 0) {
            dialog->addText(entry.text, MasterItemModel::create(entry.itemId));
        } else {
            dialog->addText(entry.text, entry.colour);
        }
    } else {
        dialog->setText(entry.text, entry.colour);
    }
    ++scriptIndex;
}

void ComponentsTestState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    if (pending.event == EVENT_CLOSE) {
        engine::Director::getInstance()->popScene();
        return;
    }
    if (pending.event == EVENT_TAP) showNext();
    // Panels get the amount before it moves, so the first frame counts to 0.
    for (MoneyPanel* panel : panels) panel->countTo(static_cast<std::int64_t>(amount));
    sweep(amount, step);
}

}  // namespace tovra
