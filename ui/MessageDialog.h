// tovra::MessageDialog: a message on a white Dialog body with the next-page indicator, closed
// by a tap anywhere (a full-screen tap catcher, tag 2, sending event 1). It animates out and
// pops itself; the opener's callback receives (0, 0). Without the backdrop argument there is
// no backdrop.
#pragma once

#include <string>

#include "app/State.h"
#include "platform/engine/Types.h"
#include "ui/Gravity.h"

namespace tovra {

class MessageDialog : public State {
public:
    static constexpr int DIALOG_DEFAULT_WIDTH = 600;
    static constexpr int DIALOG_DEFAULT_HEIGHT = 280;
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int TAG_WINDOW = 1;
    static constexpr int TAG_SCREEN_BUTTON = 2;

    static MessageDialog* create(const std::string& text, Gravity gravity);
    static MessageDialog* create(const std::string& text, bool backdrop, Gravity gravity);
    static MessageDialog* create(const std::string& text, bool backdrop, const engine::Size& size, Gravity gravity);

    using State::init;
    virtual bool init(const std::string& message, bool backdrop, const engine::Size& size, Gravity gravity);
    void update(float dt) override;
    void setScreenButtonGlobalZOrder(int z);

    const std::string& getText() const { return text; }
    // The y of a gravity value.
    static float positionYFor(Gravity gravity) { return float(messageY(gravity)); }

protected:
    MessageDialog() = default;

private:
    std::string text;
};

}  // namespace tovra
