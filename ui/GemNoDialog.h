// tovra::GemNoDialog: the base of the purchase dialogs: a price (or other circular) button
// sending 1234 and a no button sending 1235, with no body of its own (subclasses add their
// content). update() hands 1234 and 1235 to yes() and no() like the yes/no base and leaves
// every other pending pair in place.
#pragma once

#include <optional>

#include "app/State.h"
#include "platform/engine/Types.h"

class CircleButton;

namespace tovra {

class GemNoDialog : public State {
public:
    static constexpr float OFFSET_BUTTON_X_FROM_DIALOG_CENTER = 100.0f;
    static constexpr float OFFSET_BUTTON_Y_FROM_DIALOG_BOTTOM = 95.0f;
    static constexpr int YES_TAG = 2;
    static constexpr int NO_TAG = 3;

    // The gem-price badge (type 5) showing `price`.
    virtual bool initGem(int price, bool enabled, bool backdrop, int x, int y);
    // The plain yes button (type 0), no backdrop.
    virtual bool initYes(bool enabled, int x, int y);
    using State::init;
    virtual bool init(int type, bool enabled, bool backdrop, int value, int x, int y);
    // The size is not used.
    virtual bool init(int type, bool enabled, bool backdrop, int value, int x, int y,
                      std::optional<engine::Size> size);
    virtual void yes() = 0;
    virtual void no() = 0;

    void update(float dt) override;

    // The yes and no buttons' out animation, as a closing dialog plays it.
    void animOutButtons();

    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }

protected:
    GemNoDialog() = default;

    CircleButton* yesButton = nullptr;  // children
    CircleButton* noButton = nullptr;
};

}  // namespace tovra
