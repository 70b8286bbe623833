// tovra::ComponentsTestState: the component test of the debug menu. Twelve money panels (one of
// each type) count towards an amount that sweeps up and down every frame without leaving the
// 32-bit range, and a dialog body gets its rows one tap at a time: a tap anywhere (888) first
// makes the dialog, then adds the script's entries 0 to 3 as rows (entry 3 with its item's
// icon), then replaces all rows by entries 4 to 7 one at a time; the tap after the last entry
// closes the scene. The window's close button (999) pops the running scene at any point.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/State.h"
#include "platform/engine/Types.h"

class Dialog;

namespace tovra {

class MoneyPanel;

class ComponentsTestState : public State {
public:
    static constexpr int EVENT_TAP = 888;
    static constexpr int EVENT_CLOSE = 999;
    static constexpr int PANEL_COUNT = 12;
    static constexpr std::int32_t STEP = 7654321;
    static constexpr std::int32_t TURN_DOWN_AT = 2000000000;   // at or above: the step turns negative
    static constexpr std::int32_t TURN_UP_BELOW = -1999999999;  // below: it turns positive
    // Entries below this index are added as rows; from it on they replace the rows.
    static constexpr int ADDED_ENTRIES = 4;

    struct DialogStruct {
        DialogStruct(std::string text, engine::Rgb colour, int itemId)
            : text(std::move(text)), colour(colour), itemId(itemId) {}
        std::string text;
        engine::Rgb colour;
        int itemId;
    };

    static ComponentsTestState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::ComponentsTestState"; }

    // One frame of the counter sweep: the step turns at the bounds, then moves the amount.
    static void sweep(std::int32_t& amount, std::int32_t& step);

    Dialog* getDialog() const { return dialog; }
    const std::vector<DialogStruct>& getScript() const { return script; }
    int getScriptIndex() const { return scriptIndex; }
    const std::vector<MoneyPanel*>& getPanels() const { return panels; }
    std::int32_t getAmount() const { return amount; }
    std::int32_t getStep() const { return step; }

protected:
    ComponentsTestState() = default;

private:
    void showNext();

    Dialog* dialog = nullptr;  // child, made by the first tap
    std::vector<DialogStruct> script;
    int scriptIndex = 0;
    std::vector<MoneyPanel*> panels;  // children of the window
    std::int32_t amount = 0;
    std::int32_t step = 0;
};

}  // namespace tovra
