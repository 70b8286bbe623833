// tovra::MessageDialog: a message that any tap closes. The dialog window sits at (320, y) by
// its gravity; a full-screen tap catcher (tag 2, z 2) sends event 1, on which the dialog
// animates out and pops, so the opener's callback runs.
// Not drawn yet: the window is a plain node holding the text until the dialog frame and
// labels exist.
#pragma once

#include <string>

#include "app/State.h"
#include "platform/engine/Types.h"
#include "ui/Gravity.h"

namespace engine {
class Node;
}

namespace tovra {

class MessageDialog : public State {
public:
    static constexpr int DIALOG_DEFAULT_WIDTH = 600;
    static constexpr int DIALOG_DEFAULT_HEIGHT = 280;
    static constexpr int TAG_WINDOW = 1;
    static constexpr int TAG_SCREEN_BUTTON = 2;
    static constexpr int EVENT_CLOSE = 1;

    // Without a backdrop.
    static MessageDialog* create(const std::string& text, Gravity gravity);
    static MessageDialog* create(const std::string& text, bool backdrop, Gravity gravity);
    static MessageDialog* create(const std::string& text, bool backdrop, const engine::Size& size, Gravity gravity);
    virtual bool init(const std::string& text, bool backdrop, const engine::Size& size, Gravity gravity);

    void update(float dt) override;
    void setScreenButtonGlobalZOrder(int z);

    const std::string& getText() const { return text_; }
    // The y of a gravity value.
    static float positionYFor(Gravity gravity);

protected:
    MessageDialog() = default;

private:
    std::string text_;
};

}  // namespace tovra
