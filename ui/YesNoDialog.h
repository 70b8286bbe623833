// tovra::YesNoDialog: the base of the yes/no dialogs: a white Dialog body (the state's window
// node) with a yes button (1234) and a no button (1235) under it at the fixed screen x 420 and
// 220. update() reads the pending pair without taking it: 1234 and 1235 are cleared and go to
// yes() and no(); every other pair stays pending for the subclass. Closing is the subclass's.
#pragma once

#include <optional>
#include <string>

#include "app/State.h"
#include "platform/engine/Types.h"
#include "ui/Gravity.h"

class CircleButton;
class Dialog;

namespace tovra {

class YesNoDialog : public State {
public:
    static constexpr int EVENT_YES = 1234;
    static constexpr int EVENT_NO = 1235;
    static constexpr float OFFSET_BUTTON_X_FROM_DIALOG_CENTER = 100.0f;
    static constexpr float OFFSET_BUTTON_Y_FROM_DIALOG_BOTTOM = 105.0f;
    static constexpr int DIALOG_TAG = 1;
    static constexpr int YES_TAG = 2;
    static constexpr int NO_TAG = 3;

    using State::init;
    virtual bool init(bool backdrop, const std::string& text, bool yesEnabled, Gravity gravity);
    virtual bool init(bool backdrop, const std::string& text, bool yesEnabled, int x, int y);
    virtual bool init(bool backdrop, const std::string& text, bool yesEnabled, int x, int y,
                      std::optional<engine::Size> size);
    virtual void createYesButton(bool enabled, float y, float height);
    // Always enabled; the flag is not used.
    virtual void createNoButton(bool enabled, float y, float height);
    virtual void yes() = 0;
    virtual void no() = 0;

    void update(float dt) override;

    // When `state`'s pending event is `event`: clears it and answers true; otherwise leaves
    // the pending pair alone. The answer step of the yes/no, price and choice dialogs.
    static bool takePending(State& state, int event);

    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }
    Dialog* getDialog() const { return dialog; }

protected:
    YesNoDialog() = default;

    CircleButton* yesButton = nullptr;  // children
    CircleButton* noButton = nullptr;
    Dialog* dialog = nullptr;
};

}  // namespace tovra
